/*
 * Lays out, draws, measures and shortens text. DrawSkinText splits the text into lines and
 * measures them, then either reports the size or draws; the wide measuring functions run it in its
 * reporting mode, so they follow the same line and "&" rules. Both shortening functions share one
 * search and differ in how they measure and where characters begin. 8-bit text is converted to
 * wide text before it is measured or drawn.
 */
#include "SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <vector>

namespace skin {

using platform::gfx::drawTextLine;
using platform::gfx::gbkToWide;
using platform::gfx::lineHeight;
using platform::gfx::textWidth;

namespace {

constexpr std::u16string_view kEllipsis = u"...";

struct Line {
    std::u16string text;
    int underlined = -1;
};

// "&x" marks x as the access key; "&&" is one "&".
Line stripPrefix(std::u16string_view text) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&Open" gives "Open" with index 0 underlined, and "A&&B" gives "A&B" with none. Only the
        // first marked character counts, and a lone "&" at the very end is kept as text.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && line.underlined < 0) line.underlined = static_cast<int>(line.text.size());
        }
        line.text += text[i];
    }
    return line;
}

std::vector<Line> layoutLines(std::u16string_view text, unsigned flags) {
    std::vector<std::u16string_view> pieces;
    if (flags & DT_SINGLELINE) {
        pieces.push_back(text);
    } else {
        std::size_t start = 0;
        // Runs one step past the end to push the last piece, so an empty text still gives one
        // empty line and "a\n" gives two lines.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
            pieces.push_back(text.substr(start, i - start));
            // Steps over the second half of "\r\n", which would otherwise add an empty line.
            if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    std::vector<Line> lines;
    for (std::u16string_view piece : pieces)
        lines.push_back((flags & DT_NOPREFIX) ? Line{std::u16string(piece), -1} : stripPrefix(piece));
    return lines;
}

} // namespace

int DrawSkinText(Bitmap& canvas, const Font& font, std::u16string_view text, Rect& rect, unsigned flags) {
    std::vector<Line> lines = layoutLines(text, flags);
    const int height = lineHeight(font);
    int widest = 0;
    std::vector<int> widths;
    for (const Line& line : lines) {
        widths.push_back(textWidth(font, line.text));
        widest = std::max(widest, widths.back());
    }
    const int total = height * static_cast<int>(lines.size());
    // Returns before the canvas is used, which is why the measuring functions can pass an empty
    // bitmap.
    if (flags & DT_CALCRECT) {
        rect.right = rect.left + widest;
        rect.bottom = rect.top + total;
        return total;
    }
    int y = rect.top;
    if (flags & DT_SINGLELINE) {
        // Vertical alignment needs DT_SINGLELINE, and DT_VCENTER wins over DT_BOTTOM when both are
        // set.
        if (flags & DT_VCENTER)
            y = rect.top + (rect.height() - height) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.bottom - height;
    }
    const Rect clip = (flags & DT_NOCLIP) ? canvas.rect() : rect;
    for (std::size_t i = 0; i < lines.size(); ++i, y += height) {
        int x = rect.left;
        if (flags & DT_CENTER)
            x = rect.left + (rect.width() - widths[i]) / 2;
        else if (flags & DT_RIGHT)
            x = rect.right - widths[i];
        drawTextLine(canvas, font, lines[i].text, {x, y}, clip, lines[i].underlined);
    }
    // The loop has moved y past the line, so this is its bottom: a 12 pixel line centred in a
    // height of 20 starts at 4 and returns 16.
    return (flags & DT_SINGLELINE) && (flags & (DT_VCENTER | DT_BOTTOM)) ? y - rect.top : total;
}

int MeasureWideTextWidth(const Font& font, std::u16string_view text) {
    Bitmap none;
    Rect rect;
    // Without DT_NOPREFIX a marking "&" adds no width, and without DT_SINGLELINE the result is the
    // widest line.
    DrawSkinText(none, font, text, rect, DT_CALCRECT);
    return rect.width();
}

int MeasureWideTextHeight(const Font& font, std::u16string_view text) {
    Bitmap none;
    Rect rect;
    DrawSkinText(none, font, text, rect, DT_CALCRECT);
    return rect.height();
}

namespace {

// Cuts the text to its longest start of whole characters that fits with
// "..." after it. A start's width grows with its length, so the cut is
// searched, not walked: a field of many kilobytes must not be measured once
// per character.
template <typename Text, typename Measure>
void shorten(Text& text, int maxWidth, Measure measure, const std::vector<std::size_t>& charStarts,
             const Text& ellipsis) {
    if (measure(text) <= maxWidth) return;
    // charStarts[i] is where character i begins: a cut there keeps i characters.
    std::size_t fits = 0, tooLong = charStarts.size();
    // A cut at fits is taken to fit and one at tooLong not to. With 5 characters of which 3 fit,
    // the pair goes (0, 5), (2, 5), (3, 5), (3, 4) and the cut keeps 3. Keeping 0 is never
    // measured, so "..." stays even where it is too wide itself.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (measure(text.substr(0, charStarts[middle]) + ellipsis) <= maxWidth)
            fits = middle;
        else
            tooLong = middle;
    }
    // An empty text has no starts to index; it can get this far with a negative maxWidth.
    text.erase(charStarts.empty() ? 0 : charStarts[fits]);
    text += ellipsis;
}

} // namespace

void ShortenWideTextToWidth(const Font& font, std::u16string& text, int maxWidth) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The second half of a surrogate pair is no start, so a cut cannot split the pair; a stray
        // half counts as a character.
        const bool lowSurrogate = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (!(lowSurrogate && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)) starts.push_back(i);
    }
    shorten(
        text, maxWidth, [&](const std::u16string& t) { return MeasureWideTextWidth(font, t); }, starts,
        std::u16string(kEllipsis));
}

void ShortenTextToWidth(const Font& font, std::string& text, int maxWidth) {
    std::vector<std::size_t> starts;
    // Steps by whole GBK characters, so that a cut does not leave half of one behind.
    for (std::size_t i = 0; i < text.size(); i += platform::text::charWidthAt(text, i))
        starts.push_back(i);
    shorten(
        text, maxWidth, [&](const std::string& t) { return TextWidth(font, t); }, starts,
        std::string(kEllipsis.begin(), kEllipsis.end()));
}

int TextWidth(const Font& font, std::string_view text) {
    return textWidth(font, gbkToWide(text));
}

int TextHeight(const Font& font) {
    return lineHeight(font);
}

void DrawTextLineVCenter(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect) {
    // DrawSkinText takes a rectangle it may change, so it gets a copy.
    Rect area = rect;
    DrawSkinText(canvas, font, gbkToWide(text), area, DT_SINGLELINE | DT_VCENTER);
}

void DrawTextLeftVCenter(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect) {
    DrawTextLeftVCenterIndent(canvas, font, text, rect, 0);
}

void DrawTextLeftVCenterIndent(Bitmap& canvas, const Font& font, std::string_view text, const Rect& rect,
                               int indent) {
    // The halves are rounded separately: a height of 20 with a 13 pixel line gives 10 - 6 = 4,
    // where DrawSkinText gives 7 / 2 = 3.
    int y = rect.top + rect.height() / 2 - TextHeight(font) / 2;
    drawTextLine(canvas, font, gbkToWide(text), {rect.left + indent + 2, y}, rect);
}

} // namespace skin
