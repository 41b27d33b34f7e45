#pragma once

// Renaming that never replaces: an entry of the new name, if any, stays.

#include <filesystem>

namespace platform::fs {

// std::system_error naming both paths when the entry cannot be renamed,
// among others because the new name is taken.
void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace platform::fs
