/*
 * Breaks a caption into lines, sizes the label to them and paints them. lines() is the common
 * source for adjustSize() and paint(), and keeps its last result until caption, font, width or
 * wrapping differ. A change of text or font arrives in wndProc() and leads through textChanged()
 * to measuring first and painting after. Painting goes into a bitmap of the visible part, which is
 * then copied or drawn masked.
 */
#include "Label.h"

#include "platform/text/Gbk.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

Label::Label(Component* owner) : Control(owner) {
    setBounds(0, 0, 65, 13);
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    adjustSize();
}

void Label::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    invalidate();
}

void Label::setLayout(TextLayout layout) {
    layout_ = layout;
    invalidate();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    invalidate();
}

void Label::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    adjustSize();
    invalidate();
}

namespace {

// Greedy breaking: a line ends at its last blank when one is there, else
// before the character that does not fit; every line keeps one character.
// The longest part that fits is found by doubling and halving its length,
// not by measuring character after character: texts from the network can
// be very long.
void wrapParagraph(std::string_view text, const gfx::Font& font, int width, std::vector<std::string>& lines) {
    // Cuts are made only at these offsets, so a two-byte character is never split.
    std::vector<std::size_t> ends; // where each character ends
    for (std::size_t pos = 0; pos < text.size();) {
        pos += text::charWidthAt(text, pos);
        ends.push_back(pos);
    }
    // An empty paragraph still takes up a line.
    if (ends.empty()) lines.emplace_back();
    for (std::size_t first = 0; first < ends.size();) {
        const std::size_t start = first ? ends[first - 1] : 0;
        const std::size_t rest = ends.size() - first;
        auto fits = [&](std::size_t count) {
            return captionSize(text.substr(start, ends[first + count - 1] - start), font).width <= width;
        };
        // good is a count known to fit, or the one character a line must take; bad is one known
        // not to. rest + 1 means that no failure has been met yet.
        std::size_t good = 1, bad = rest + 1;
        // With 10 characters left and 5 fitting, 2 and 4 fit and 8 does not; the halving below
        // then tries 6 and 5 and ends with good = 5. This relies on a longer part never being
        // narrower.
        for (std::size_t count = 2; bad > rest && good < rest; count = std::min(count * 2, rest))
            (fits(count) ? good : bad) = count;
        while (bad - good > 1) {
            const std::size_t middle = (good + bad) / 2;
            (fits(middle) ? good : bad) = middle;
        }
        std::string_view line = text.substr(start, ends[first + good - 1] - start);
        std::size_t taken = good;
        if (good < rest) {
            const std::size_t blank = line.rfind(' ');
            // A blank at the very start would leave an empty line, so such a line is cut between
            // characters instead.
            if (blank != std::string_view::npos && blank > 0) {
                line = line.substr(0, blank);
                // Counts the characters up to and including the blank, which neither line shows:
                // of "ab cde" with 4 fitting, the line is "ab", taken is 3 and the next line
                // starts at "c".
                taken = static_cast<std::size_t>(
                            std::lower_bound(ends.begin(), ends.end(), start + blank + 1) - ends.begin()) -
                        first + 1;
            }
        }
        lines.emplace_back(line);
        first += taken;
    }
}

} // namespace

std::vector<std::string> Label::lines() const {
    const gfx::Font font = textFont();
    // No setter clears the kept lines, so whatever the breaking depends on has to be compared
    // here.
    if (wrapped_.width != width() || wrapped_.wordWrap != wordWrap_ || !(wrapped_.font == font) ||
        wrapped_.caption != caption())
        wrapped_ = {caption(), font, width(), wordWrap_, wrapLines(font)};
    return wrapped_.lines;
}

std::vector<std::string> Label::wrapLines(const gfx::Font& font) const {
    std::vector<std::string> lines;
    std::string_view text = caption();
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // At the last paragraph end is npos, and substr() cuts the huge length down to what is
        // left.
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (wordWrap_) {
            wrapParagraph(paragraph, font, width(), lines);
        } else {
            lines.emplace_back(paragraph);
        }
        // Tested after the line is added, so a caption ending in a line break gets an empty last
        // line.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

void Label::adjustSize() {
    if (!autoSize_ || isLoading()) return;
    const std::vector<std::string> shown = lines();
    const gfx::Font measured = textFont();
    int widest = 0;
    for (const auto& line : shown)
        widest = std::max(widest, captionSize(line.empty() ? " " : line, measured).width);
    const int height = static_cast<int>(shown.size()) * captionSize(" ", measured).height;
    // When wrapping, the width is what the lines were broken to and must stay; only the height
    // follows, 3 lines of 13 giving 39.
    setBounds(left(), top(), wordWrap_ ? width() : widest, height);
}

void Label::wndProc(Message& message) {
    // The inherited handling comes first, so that measuring meets the state it leaves.
    Control::wndProc(message);
    if (message.msg == CM_TEXTCHANGED || message.msg == CM_FONTCHANGED) textChanged();
}

void Label::textChanged() {
    adjustSize();
    invalidate();
}

void Label::drawTextLine(gfx::Bitmap& picture, const Rect& line, std::string_view text) {
    drawCaption(picture, line, text, font(), alignment_, enabled());
}

void Label::paint(Canvas& canvas) {
    // Only the part inside the parent is drawn: a label sized to a long text
    // may be far larger than what shows of it.
    Rect shown = clientRect();
    // The parent's client area in the label's own coordinates: at left -20 the visible part starts
    // at x = 20.
    if (const WinControl* owner = parent())
        shown = shown.intersected(
            {-left(), -top(), owner->clientWidth() - left(), owner->clientHeight() - top()});
    if (shown.isEmpty()) return;
    gfx::Bitmap picture(shown.width(), shown.height());
    // The background doubles as the mask colour when the label is transparent.
    picture.fill(color());
    const std::vector<std::string> all = lines();
    const int lineHeight = captionSize(" ", textFont()).height;
    const int textHeight = static_cast<int>(all.size()) * lineHeight;
    // y counts from the label's top, not from the visible part, and is negative when centred or
    // bottom text is taller than the label.
    int y = layout_ == TextLayout::Top      ? 0
            : layout_ == TextLayout::Center ? (height() - textHeight) / 2
                                            : height() - textHeight;
    for (const auto& line : all) {
        // Lines wholly outside the visible part are skipped. The others keep the label's full
        // width, so alignment does not depend on the clipping: with the visible part from 30, a
        // line at 26 is drawn at -4.
        if (y + lineHeight > shown.top && y < shown.bottom)
            drawTextLine(picture,
                         {-shown.left, y - shown.top, width() - shown.left, y - shown.top + lineHeight},
                         line);
        y += lineHeight;
    }
    if (transparent_) {
        drawMasked(canvas, shown.left, shown.top, picture, color());
    } else {
        canvas.draw(shown.left, shown.top, picture);
    }
}

} // namespace platform::controls
