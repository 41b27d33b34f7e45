#pragma once

// Starting the updater beside the program: before the message loop to look
// for updates, after it to put a downloaded update in place.

#include "platform/launch/ProgramLauncher.h"

#include <filesystem>

namespace client {

enum class UpdaterMoment { BeforeLoop, AfterLoop };

// Before the loop: the updater without arguments, when it lies in `appDir`.
// After the loop: the updater with "RUN_UPDATE_BAT", when both it and the
// update script lie there. True when it was started.
bool StartUpdater(UpdaterMoment moment, const std::filesystem::path& appDir,
                  platform::launch::ProgramLauncher& launcher);

} // namespace client
