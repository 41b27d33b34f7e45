#pragma once

// What the client and the updater know of each other in the program folder:
// the programs' and the script's names on this system, and the one
// argument that asks the updater to run the script.

namespace platform::proc {

inline constexpr const char* kClientProgram = "Vexa_Qorn";
inline constexpr const char* kUpdaterProgram = "UpdateQorn";
// Holds a POSIX sh script; the name stays because both programs look for it.
inline constexpr const char* kUpdateScript = "Override.bat";
inline constexpr const char* kRunUpdateScriptArgument = "RUN_UPDATE_BAT";

} // namespace platform::proc
