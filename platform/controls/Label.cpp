#include "Label.h"

#include "platform/text/Gbk.h"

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
void wrapParagraph(std::string_view text, const gfx::Font& font, int width, std::vector<std::string>& lines) {
    std::string line;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t step = text::charWidthAt(text, pos);
        const std::string_view character = text.substr(pos, step);
        pos += step;
        if (!line.empty() && captionSize(line + std::string(character), font).width > width) {
            const std::size_t blank = line.rfind(' ');
            if (blank != std::string::npos && blank > 0) {
                lines.push_back(line.substr(0, blank));
                line.erase(0, blank + 1);
            } else {
                lines.push_back(line);
                line.clear();
            }
        }
        line += character;
    }
    lines.push_back(line);
}

} // namespace

std::vector<std::string> Label::lines() const {
    std::vector<std::string> lines;
    std::string_view text = caption();
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (wordWrap_) {
            wrapParagraph(paragraph, textFont(), width(), lines);
        } else {
            lines.emplace_back(paragraph);
        }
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
    setBounds(left(), top(), wordWrap_ ? width() : widest, height);
}

void Label::wndProc(Message& message) {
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
    if (clientRect().isEmpty()) return;
    gfx::Bitmap picture(width(), height());
    picture.fill(color());
    const std::vector<std::string> shown = lines();
    const int lineHeight = captionSize(" ", textFont()).height;
    const int textHeight = static_cast<int>(shown.size()) * lineHeight;
    int y = layout_ == TextLayout::Top      ? 0
            : layout_ == TextLayout::Center ? (height() - textHeight) / 2
                                            : height() - textHeight;
    for (const auto& line : shown) {
        drawTextLine(picture, {0, y, width(), y + lineHeight}, line);
        y += lineHeight;
    }
    if (transparent_) {
        drawMasked(canvas, 0, 0, picture, color());
    } else {
        canvas.draw(0, 0, picture);
    }
}

} // namespace platform::controls
