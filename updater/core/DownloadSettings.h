#pragma once

// How far the updater lets a server go: every download ends within its
// deadline and its size cap, so a hostile or broken server can neither fill
// the disk nor keep the updater (and its lock) alive.

#include "platform/http/HttpClient.h"

#include <chrono>
#include <cstdint>

namespace updater {

struct DownloadSettings {
    platform::http::Timeouts timeouts{.connect = std::chrono::seconds(30),
                                      .stall = std::chrono::seconds(60),
                                      .total = std::chrono::minutes(10)};
    platform::http::Trust trust;
    // A description is a small text file.
    std::uint64_t descriptionLimit = 4 * 1024 * 1024;
    // A file is bounded by this and by the free space of the temporary folder.
    std::uint64_t fileLimit = 1024 * 1024 * 1024;
};

} // namespace updater
