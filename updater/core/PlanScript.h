#pragma once

// Renders an update plan as a POSIX sh script. Every path is single-quoted,
// so no file name can become a command. A failing step stops the script
// before the commits, so the update is tried again on the next run.

#include "UpdatePlan.h"

#include <filesystem>
#include <string>

namespace updater {

// `path` as one shell word; a relative path gets "./" so it is neither
// looked up on PATH nor read as an option. std::invalid_argument when it
// holds a control byte.
std::string shellQuote(const std::filesystem::path& path);

std::string renderScript(const UpdatePlan& plan);

} // namespace updater
