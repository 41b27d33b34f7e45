/*
 * Shortens message text for a notice, by bytes for a preview and by pixel width for each line.
 */
#include "NoticeText.h"

#include "client/text/ChatText.h"
#include "client/text/TextCut.h"

#include "skin/draw/SkinText.h"

namespace client {

std::string MessagePreview(std::string_view messageHtml, std::size_t bytes) {
    // The dots are added even when nothing was cut: "hi" becomes "hi...".
    return LeftString(StripHTMLTags(messageHtml), bytes) + "...";
}

std::string NoticeLines(std::string_view text, const platform::gfx::Font& font,
                        const platform::gfx::Font& hoverFont, int width) {
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr stops at the end of the text.
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Cut for both fonts, so the line still fits when the notice changes to the hover font.
        skin::ShortenTextToWidth(hoverFont, line, width);
        skin::ShortenTextToWidth(font, line, width);
        result += line;
        if (end == std::string_view::npos) return result;
        result += "\r\n";
        start = end + 1;
    }
}

} // namespace client
