#pragma once

// The start of UpdateQorn: one instance at a time; without arguments it
// checks for updates, with "RUN_UPDATE_BAT" it starts the script the last
// check left behind.

#include "DownloadSettings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace updater {

struct UpdaterSettings {
    // Time for the client to finish ending before its files are replaced.
    std::chrono::milliseconds scriptDelay{5000};
    std::function<void(std::chrono::milliseconds)> sleep = [](std::chrono::milliseconds delay) {
        std::this_thread::sleep_for(delay);
    };
    DownloadSettings downloads;
};

// `programDir` is the folder of the program file; `args` leave out the
// program name. Returns the exit status.
int runUpdateQorn(const std::filesystem::path& programDir, const std::vector<std::string>& args,
                  const UpdaterSettings& settings);

} // namespace updater
