#pragma once

// The names of the files the updater keeps beside the program (the script
// and the updater program are named in platform/proc/ProgramNames.h).

namespace updater {

inline constexpr const char* kLocalDescription = "AutoUpgrade.ini";
inline constexpr const char* kRemotePrefix = "Remote_";
inline constexpr const char* kLastPrefix = "Last_";
inline constexpr const char* kTempFolder = "UpdateTemp";
// Stands in for the named mutex "UpdateQorn".
inline constexpr const char* kLockFile = "UpdateQorn.lock";
// Stands in for the registry: [key path] sections with name=value lines.
inline constexpr const char* kRegistryFile = "Registry.ini";

} // namespace updater
