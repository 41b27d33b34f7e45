/*
 * Starts the updater program beside the application, if the files needed at that moment exist;
 * StartUpdater returns false when one is missing.
 */
#include "UpdaterStart.h"

#include "platform/proc/ProgramNames.h"

#include <string>
#include <vector>

namespace client {

bool StartUpdater(UpdaterMoment moment, const std::filesystem::path& appDir,
                  platform::launch::ProgramLauncher& launcher) {
    const std::filesystem::path updater = appDir / platform::proc::kUpdaterProgram;
    // With an error_code, exists() reports a failed check as false instead of throwing, so an
    // unreadable folder counts as no updater.
    std::error_code error;
    if (!std::filesystem::exists(updater, error)) return false;
    std::vector<std::string> arguments;
    if (moment == UpdaterMoment::AfterLoop) {
        if (!std::filesystem::exists(appDir / platform::proc::kUpdateScript, error)) return false;
        arguments.push_back(platform::proc::kRunUpdateScriptArgument);
    }
    return launcher.startDetached(updater, arguments);
}

} // namespace client
