#pragma once

// Starting work that outlives the caller, without a window and without waiting.

#include <filesystem>

namespace platform::proc {

// Runs `/bin/sh script` in a new session with `workingDir` as its current
// directory and the standard streams on /dev/null. Returns once the shell has
// started; never waits for it and leaves no child to reap. ProcError when the
// shell cannot be started.
void startDetachedScript(const std::filesystem::path& script, const std::filesystem::path& workingDir);

} // namespace platform::proc
