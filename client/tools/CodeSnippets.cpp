/*
 * Builds the chat markup for an account by joining strings and appends such markup to a page file.
 * The script snippets share one path: scriptHead opens the tags, pageOf picks the page, and script
 * adds the query and closes the tag. EmbedSnippet reads the whole page, decides whether it may be
 * changed, and only then hands the complete new text to replaceFile.
 */
#include "CodeSnippets.h"

#include "client/core/ServiceEndpoints.h"

#include "platform/files/ReplaceFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace client {

namespace {

// The position is the language choice, so the order matters; the first entry is also the fallback.
constexpr std::string_view kLanguages[] = {"zh-cn", "zh-tw", "en-us"};
// Found in every page that holds one of the snippets.
constexpr std::string_view kEmbeddedMark = "/chatLine";

// Ends inside the src attribute of a second script element, so the caller has to add the page, the
// closing quote and the end tag.
std::string scriptHead(const SnippetAccount& account) {
    const std::string base = account.chatHost + std::string(endpoint::ChatJs);
    return "<script language=\"javascript\" src=\"" + base +
           "common.js\"></script><script language=\"javascript\" src=\"" + base;
}

std::string_view pageOf(SnippetKind kind) {
    switch (kind) {
    case SnippetKind::List:
        return "chatLine.jsp";
    case SnippetKind::LinkScript:
        return "chatLine1.jsp";
    case SnippetKind::Picture:
        break;
    }
    return "chatLine2.jsp";
}

std::string script(const SnippetAccount& account, SnippetKind kind, std::string_view lan,
                   std::string_view extra) {
    // The extra text lands inside the quoted src after the language, so a further parameter has to
    // bring its own "&".
    return scriptHead(account) + std::string(pageOf(kind)) + "?eprId=" + account.eprId +
           "&oem=0&lan=" + std::string(lan) + std::string(extra) + "\"></script>";
}

bool writable(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const perms mode = std::filesystem::status(file, error).permissions();
    // A failed status reports perms::unknown, which has the write bits set, so the error has to be
    // tested as well.
    return !error && (mode & (perms::owner_write | perms::group_write | perms::others_write)) != perms::none;
}

} // namespace

std::string_view LanguageValue(int choice) {
    return choice >= 0 && choice < static_cast<int>(std::size(kLanguages)) ? kLanguages[choice]
                                                                           : kLanguages[0];
}

std::string ScriptSnippet(const SnippetAccount& account, SnippetKind kind, std::string_view lan) {
    return script(account, kind, lan, {});
}

std::string CustomPictureSnippet(const SnippetAccount& account, std::string_view lan,
                                 std::string_view pictureUrl) {
    return script(account, SnippetKind::Picture, lan, "&url=" + std::string(pictureUrl));
}

// The anchor brings no script along: the page has to define halvaneChatClassObj for the link to
// work.
std::string LinkAnchorSnippet(const SnippetAccount& account) {
    // 在线客服
    return "<a href=\"javascript:halvaneChatClassObj.openChatWin('" + account.eprId + "','" + account.userId +
           "','" + account.nickName + "',halvaneChatClassObj.isUserOnline('" + account.userId +
           "'))\">\xD4\xDA\xCF\xDF\xBF\xCD\xB7\xFE</a>";
}

EmbedResult EmbedSnippet(const std::filesystem::path& page, std::string_view snippet) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) return EmbedResult::Missing;
    // Binary mode keeps "\r\n" as two bytes; text mode on Windows would hide it from the line
    // break search below.
    std::ifstream in(page, std::ios::binary);
    if (!in) return EmbedResult::NotWritable;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return EmbedResult::NotWritable;
    if (text.find(kEmbeddedMark) != std::string::npos) return EmbedResult::AlreadyThere;
    if (!writable(page)) return EmbedResult::NotWritable;
    // The page's own line breaks.
    const std::string lineBreak = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // A page ending in "</html>" without a line break gets one first, so the snippet does not
    // share its last line.
    if (!text.empty() && text.back() != '\n') text += lineBreak;
    text += std::string(snippet) + lineBreak;
    // Errors of std::filesystem derive from std::system_error and are caught here too; other
    // exceptions reach the caller.
    try {
        platform::files::replaceFile(page, text);
    } catch (const std::system_error&) {
        return EmbedResult::NotWritable;
    }
    return EmbedResult::Embedded;
}

} // namespace client
