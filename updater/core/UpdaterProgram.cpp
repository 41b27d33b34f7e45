#include "UpdaterProgram.h"

#include "TAutoUpgrader.h"
#include "UpdaterFiles.h"
#include "platform/proc/ProgramNames.h"

#include "platform/proc/Detached.h"
#include "platform/proc/InstanceLock.h"

namespace updater {

namespace fs = std::filesystem;

int runUpdateQorn(const fs::path& programDir, const std::vector<std::string>& args,
                  const UpdaterSettings& settings) {
    auto lock = platform::proc::InstanceLock::tryAcquire(programDir / kLockFile);
    if (!lock) return 0; // another instance is at work; a waiting script stays for the next run

    if (!args.empty() && args.front() == platform::proc::kRunUpdateScriptArgument) {
        fs::path script = programDir / platform::proc::kUpdateScript;
        // Only the updater's own file: a link could lead the shell anywhere.
        std::error_code ec;
        if (fs::is_regular_file(fs::symlink_status(script, ec))) {
            settings.sleep(settings.scriptDelay);
            platform::proc::startDetachedScript(script, programDir);
        }
        return 0;
    }

    fs::path tempDir = programDir / kTempFolder;
    TAutoUpgrader upgrader(programDir, tempDir, settings.downloads);
    fs::create_directories(tempDir);
    upgrader.Execute(programDir / kLocalDescription);
    return 0;
}

} // namespace updater
