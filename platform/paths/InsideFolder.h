#pragma once

// Paths that must stay inside a folder (the program folder, a skin). Both
// `..` parts and symbolic links are resolved before the check, so neither a
// name read from a file nor a link planted in the folder can lead out of it.

#include <filesystem>
#include <optional>

namespace platform::paths {

// `path` with its symbolic links followed and its `..` parts applied; nullopt
// when that is not strictly inside `folder` (the folder itself is not inside),
// and for any path that holds a NUL byte.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
                                                   const std::filesystem::path& path);

} // namespace platform::paths
