/*
 * Starts the updater program from the given folder as a detached process, provided its file exists
 * there.
 */
#include "UpdaterStart.h"

#include "AppFiles.h"
#include "updater/core/UpdaterFiles.h"

#include <string>
#include <vector>

namespace client {

bool StartUpdater(UpdaterMoment moment, const std::filesystem::path& appDir,
                  platform::launch::ProgramLauncher& launcher) {
    const std::filesystem::path updater = appDir / std::filesystem::path(kUpdaterProgramFile);
    std::error_code error;
    if (!std::filesystem::exists(updater, error)) return false;
    std::vector<std::string> arguments;
    // After the loop the updater is started only when a script is waiting, and is told to run it;
    // otherwise it starts without arguments.
    if (moment == UpdaterMoment::AfterLoop) {
        if (!std::filesystem::exists(appDir / updater::kScript, error)) return false;
        arguments.push_back(updater::kRunScriptArgument);
    }
    return launcher.startDetached(updater, arguments);
}

} // namespace client
