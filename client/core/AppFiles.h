#pragma once

// The program folder and what the client reads beside it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The files beside the program, under their names on this system.
inline constexpr std::string_view kCommonDatabaseFile = "Database/common.db";

// The folder of the program file, with a trailing separator.
std::filesystem::path GetAppPath();

// Size of the file in bytes; std::system_error when it cannot be opened.
std::int64_t GetFileSizeBytes(const std::filesystem::path& file);

// Names (GBK) of the plain sub-folders of `folder`, in name order; hidden
// folders, links and entries that cannot be read are left out, and a folder
// that cannot be read gives none.
std::vector<std::string> ListSubDirs(const std::filesystem::path& folder);

} // namespace client
