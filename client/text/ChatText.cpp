/*
 * Rewrites chat text by plain substitution on GBK bytes, each function returning a new string and
 * sharing no changing state.
 */
#include "ChatText.h"

#include "TextCut.h"
#include "client/core/ServiceEndpoints.h"
#include "platform/regex/Regex.h"
#include "platform/text/Gbk.h"

#include <cstdio>

namespace client {

using platform::text::replaceAllNoCase;

// Matching ignores case but the inserted text is fixed, so "<SCRIPT" also becomes "《script". A
// lone line feed stays; "A&B" gives "A※B".
std::string FilterScript(std::string_view text) {
    std::string out = replaceAllNoCase(text, "&", "\xA1\xF9");           // ※
    out = replaceAllNoCase(out, "<script", "\xA1\xB6script");            // 《script
    out = replaceAllNoCase(out, "</script>", "\xA1\xB6/script\xA1\xB7"); // 《/script》
    return replaceAllNoCase(out, "\r\n", "<br/>");
}

std::string StripHTMLTags(std::string_view text) {
    try {
        // "." takes line breaks too, as the engine the expression was written for does.
        static const platform::regex::Regex tag("(?s)<(.[^>]*)>");
        return tag.replaceAll(text, "");
    } catch (const platform::regex::RegexError&) {
        // A failing expression yields empty text, not the unstripped input.
        return {};
    }
}

std::string FaceCodeToHTML(std::string_view text) {
    std::string faces = ServiceURL(ServiceHost::Chat, endpoint::Faces);
    std::string out(text);
    // The images count from 1, so "[:3]" becomes 4.gif. The closing bracket is part of the match,
    // which keeps "[:1]" from matching inside "[:19]".
    for (int n = 19; n >= 0; --n)
        out = replaceAllNoCase(out, "[:" + std::to_string(n) + "]",
                               "<img src=\"" + faces + std::to_string(n + 1) + ".gif\">");
    return out;
}

std::string ReplaceQuote(std::string_view text) {
    return replaceAllNoCase(text, "'", "\xA1\xAE");
} // ‘

std::string FontToHTML(const platform::gfx::Font& font, std::string_view text) {
    platform::gfx::Color c = platform::gfx::colorToRGB(font.color);
    // Six hex digits and the terminator need seven bytes; red 255, green 128, blue 0 gives
    // "FF8000".
    char color[8];
    std::snprintf(color, sizeof color, "%02X%02X%02X", platform::gfx::redOf(c), platform::gfx::greenOf(c),
                  platform::gfx::blueOf(c));
    return "<font style=\"font-size:" + std::to_string(font.pointSize() + 2) + "px;\" color=\"#" + color +
           "\" face=\"" + font.name + "\">" + std::string(text) + "</font>";
}

// Different IDs with the same last four bytes look alike, so the result is for display and not for
// lookup.
std::string VisitorDisplayName(std::string_view visitorID) {
    return "\xBF\xCD\xBB\xA7*" + RightString(visitorID, 4); // 客户*
}

} // namespace client
