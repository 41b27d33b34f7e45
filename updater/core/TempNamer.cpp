/*
 * Builds temporary paths from a local-time stamp, a counter and the file's name; the counter keeps
 * two calls within the same second apart.
 */
#include "TempNamer.h"

#include <ctime>

namespace updater {

TempNamer::TempNamer(std::filesystem::path tempDir, WallClock clock)
    : tempDir_(std::move(tempDir)), clock_(std::move(clock)) {}

std::filesystem::path TempNamer::next(const std::filesystem::path& path) {
    std::time_t now = std::chrono::system_clock::to_time_t(clock_());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    // Incremented before use, so numbering starts at 1.
    return tempDir_ /
           (std::string(stamp) + "_" + std::to_string(++counter_) + "_" + path.filename().string());
}

} // namespace updater
