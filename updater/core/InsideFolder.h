#pragma once

// Paths that must stay inside the program folder. Both `..` parts and
// symbolic links are resolved before the check, so neither the text of a
// description nor a link planted in the folder can lead out of it.

#include <filesystem>
#include <optional>

namespace updater {

// `path` with its symbolic links followed and its `..` parts applied; nullopt
// when that is not strictly inside `folder` (the folder itself is not inside).
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
                                                   const std::filesystem::path& path);

} // namespace updater
