/*
 * Reports a failed start as plain false: a std::exception thrown while the working folder is read
 * or the program is started ends here and does not reach the caller.
 */
#include "ProgramLauncher.h"

#include "platform/proc/Detached.h"

#include <exception>

namespace platform::launch {

bool ProcessLauncher::startDetached(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments, EndReport ended) {
    try {
        proc::startDetached(program, arguments, std::filesystem::current_path(), std::move(ended));
        return true;
    } catch (const std::exception&) { // ProcError, or a working folder that is gone
        return false;
    }
}

} // namespace platform::launch
