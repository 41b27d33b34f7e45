#include "InsideFolder.h"

#include <algorithm>

namespace platform::paths {

namespace fs = std::filesystem;

std::optional<fs::path> resolveInside(const fs::path& folder, const fs::path& path) {
    // The system ends a path at its first NUL, so a part such as "..<NUL>"
    // would be checked as a name and used as "..".
    if (path.native().find('\0') != std::string::npos || folder.native().find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code ec;
    fs::path root = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    auto [inRoot, inResolved] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (inRoot != root.end()) return std::nullopt;
    // Something must follow the folder's own parts.
    if (std::none_of(inResolved, resolved.end(), [](const fs::path& part) { return !part.empty(); }))
        return std::nullopt;
    return resolved;
}

} // namespace platform::paths
