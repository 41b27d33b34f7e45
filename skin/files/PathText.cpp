/*
 * Converts paths between the file system's UTF-8 bytes and GBK text, for display or exchange.
 */
#include "PathText.h"

#include "platform/text/Gbk.h"

namespace skin {

std::string ShownText(const std::filesystem::path& path) {
    return platform::text::utf8ToGbk(path.native());
}

std::optional<std::string> GbkPathText(const std::filesystem::path& path) {
    std::string text = platform::text::utf8ToGbk(path.native());
    // Converting back exposes lost characters: a "?" in their place no longer equals the original
    // bytes.
    if (platform::text::gbkToUtf8(text) != path.native()) return std::nullopt;
    return text;
}

std::filesystem::path PathFromGbk(std::string_view text) {
    return std::filesystem::path(platform::text::gbkToUtf8(text));
}

} // namespace skin
