#pragma once

// The names of the files the updater keeps beside the program, shared with
// the client through the program folder.

namespace updater {

inline constexpr const char* kLocalDescription = "AutoUpgrade.ini";
inline constexpr const char* kRemotePrefix = "Remote_";
inline constexpr const char* kLastPrefix = "Last_";
inline constexpr const char* kTempFolder = "UpdateTemp";
// Holds a POSIX sh script; the name stays because the client looks for it.
inline constexpr const char* kScript = "Override.bat";
// Stands in for the named mutex "UpdateQorn".
inline constexpr const char* kLockFile = "UpdateQorn.lock";
// Stands in for the registry: [key path] sections with name=value lines.
inline constexpr const char* kRegistryFile = "Registry.ini";
inline constexpr const char* kRunScriptArgument = "RUN_UPDATE_BAT";

} // namespace updater
