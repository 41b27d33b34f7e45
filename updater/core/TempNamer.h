#pragma once

// Names for downloaded files in the temporary folder: a digits-only stamp of
// the local time and a counter of this run before the file's own name, so
// names never hold characters of the date format and never collide.

#include <chrono>
#include <filesystem>
#include <functional>

namespace updater {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

class TempNamer {
public:
    TempNamer(std::filesystem::path tempDir, WallClock clock);

    // tempDir/"YYYYMMDDhhmmss_N_" + the file name of `path`.
    std::filesystem::path next(const std::filesystem::path& path);

private:
    std::filesystem::path tempDir_;
    WallClock clock_;
    unsigned counter_ = 0;
};

} // namespace updater
