#pragma once

// Paths where they meet the system's GBK text. A path is shown as GBK,
// where characters GBK cannot hold become "?"; a path is handed out as GBK
// text only when that text leads back to the very same path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skin {

// For display only: never turned back into a path.
std::string ShownText(const std::filesystem::path& path);
// The GBK text that names exactly this path; nullopt when GBK cannot hold it.
std::optional<std::string> GbkPathText(const std::filesystem::path& path);
// A path the user typed or a caller gave as GBK text.
std::filesystem::path PathFromGbk(std::string_view text);

} // namespace skin
