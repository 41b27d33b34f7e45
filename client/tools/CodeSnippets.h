#pragma once

// The HTML and script an enterprise puts into its web pages to show the chat
// list, link or picture, and appending it to a page file. Texts are GBK.

#include <filesystem>
#include <string>
#include <string_view>

namespace client {

// The account the snippets are for; chatHost is "http://" and the chat host.
struct SnippetAccount {
    std::string chatHost;
    std::string eprId;
    std::string userId;
    std::string nickName;
};

// "zh-cn", "zh-tw" and "en-us" for the language choices 0, 1 and 2 (any other: 0).
std::string_view LanguageValue(int choice);

enum class SnippetKind { List, LinkScript, Picture };
// The script of one kind in a language value.
std::string ScriptSnippet(const SnippetAccount& account, SnippetKind kind, std::string_view lan);
// The script of the picture kind with the operator's own picture address.
std::string CustomPictureSnippet(const SnippetAccount& account, std::string_view lan,
                                 std::string_view pictureUrl);
// The anchor that opens the chat window from a text link.
std::string LinkAnchorSnippet(const SnippetAccount& account);

enum class EmbedResult { Embedded, Missing, AlreadyThere, NotWritable };
// Appends the snippet to the page as a line of its own, unless the page
// holds a chat snippet already. A read-only page is left alone; a failed
// write leaves the page as it was.
EmbedResult EmbedSnippet(const std::filesystem::path& page, std::string_view snippet);

} // namespace client
