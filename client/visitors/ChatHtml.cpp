/*
 * Builds the HTML pieces that a visitor's ChatHTML is made of: picture tags, coloured warnings,
 * whole entries and the line for a page visit. TVisitorManager makes the ChatPictures once, then
 * passes them with a kind, a text and a time to ChatEntry and appends the result to the
 * transcript. PageLine's result goes the same way, as the text of an info entry.
 */
#include "ChatHtml.h"

#include "client/text/HtmlEscape.h"
#include "client/text/MessageSanitizer.h"
#include "client/text/TextCut.h"
#include "client/text/UrlParts.h"
#include "platform/paths/FileUrl.h"

namespace client {

namespace {

// Escaped here because image() puts the URL between double quotes as it stands.
std::string picture(const std::filesystem::path& programFolder, const char* name) {
    return EscapeHtml(platform::paths::fileUrl(programFolder / "img" / name));
}

std::string image(const std::string& url) {
    return "<img src=\"" + url + "\"/>";
}

} // namespace

std::string WarningHtml(std::string_view text) {
    return "<font color=\"#FF1F1F\">" + std::string(text) + "</font>";
}

ChatPictures ChatPictures::in(const std::filesystem::path& programFolder) {
    return {picture(programFolder, "cus.gif"), picture(programFolder, "me.gif"),
            picture(programFolder, "info.jpg")};
}

// Only ckVisitor text passes SanitizeMessageHtml. For the other kinds the text goes in as HTML
// unchanged, so the caller must escape any plain text in it first. The time appears in visitor and
// own entries alone.
std::string ChatEntry(const ChatPictures& pictures, int kind, std::string_view text, std::string_view time) {
    const std::string t(time);
    switch (kind) {
    case ckVisitor:
        return image(pictures.visitor) + " <strong>\xBF\xCD\xBB\xA7 \xCB\xB5\xA3\xBA</strong>" + t +
               "<br/>" + // 客户 说：
               SanitizeMessageHtml(text) + "<br/><br/>";
    case ckOwn:
        return image(pictures.own) + " <strong>\xCE\xD2 \xCB\xB5\xA3\xBA</strong>" + t + "<br/>" + // 我 说：
               std::string(text) + "<br/><br/>";
    case ckInfo:
        return image(pictures.info) + "<font color=\"#3F3F3F\">" + std::string(text) + "</font><br/><br/>";
    case ckWarning:
        return WarningHtml(text) + "<br/><br/>";
    default:
        return std::string(text) + "<br/><br/>";
    }
}

std::string PageLine(const TVisitor& visitor) {
    if (Trim(visitor.FromURL).empty() && Trim(visitor.ToURL).empty()) return {};
    const std::string title =
        visitor.PageTitle.empty() ? std::string() : " ( " + EscapeHtml(visitor.PageTitle) + " ) ";
    const std::string host = GetURLHost(visitor.ToURL);
    // When nothing but blanks is left of FromURL, the "from" part is dropped and the line starts
    // with the space before the "enters page" words.
    const std::string from = StripURLPrefix(host, visitor.FromURL);
    std::string line;
    if (!Trim(from).empty()) line = "\xB4\xD3 " + EscapeHtml(from); // 从
    return line + " \xBD\xF8\xC8\xEB\xD2\xB3\xC3\xE6 " + EscapeHtml(GetURLPath(visitor.ToURL)) +
           title; // 进入页面
}

} // namespace client
