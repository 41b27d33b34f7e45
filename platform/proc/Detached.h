#pragma once

// Starting work that outlives the caller, without a window and without waiting.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::proc {

// Runs `program` (a path, or a name looked up in PATH) with `arguments`, each
// passed as one argument, in a new session with `workingDir` as its current
// directory and the standard streams on /dev/null. Returns once the program
// has started; never waits for it and leaves no child to reap. ProcError when
// it cannot be started. `ended`, when given, learns on a thread of its own
// whether the program exited with status 0 once it has ended.
void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingDir, std::function<void(bool succeeded)> ended = {});

// startDetached of `/bin/sh script`.
void startDetachedScript(const std::filesystem::path& script, const std::filesystem::path& workingDir);

} // namespace platform::proc
