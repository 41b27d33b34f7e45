#pragma once

// A caption painted by its parent. With auto size it takes the size of its
// text (only the height when it wraps words); transparent, it paints the
// text alone over what lies below.

#include "Bevels.h"
#include "platform/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::controls {

enum class TextLayout { Top, Center, Bottom };

class Label : public ui::Control {
public:
    explicit Label(ui::Component* owner);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    // Vertical placement of the text.
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout layout);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    // Lines broken at blanks, or between characters, to fit the width.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    // The lines the caption shows in.
    std::vector<std::string> lines() const;

protected:
    void wndProc(ui::Message& message) override;
    void paint(ui::Canvas& canvas) override;
    // The font the text is measured and wrapped in.
    virtual gfx::Font textFont() const { return font(); }
    // Draws one line of the text into the label's picture, in the rectangle
    // of its line; labels with a look of their own replace it.
    virtual void drawTextLine(gfx::Bitmap& picture, const ui::Rect& line, std::string_view text);
    // Measures and draws again, after what textFont() gives changed.
    void textChanged();

private:
    void adjustSize();
    std::vector<std::string> wrapLines(const gfx::Font& font) const;

    // The lines of the last caption, font and width: wrapping measures every
    // character, and a label paints far more often than its text changes.
    struct Wrapped {
        std::string caption;
        gfx::Font font;
        int width = -1;
        bool wordWrap = false;
        std::vector<std::string> lines;
    };
    mutable Wrapped wrapped_;

    bool autoSize_ = true;
    TextAlign alignment_ = TextAlign::Left;
    TextLayout layout_ = TextLayout::Top;
    bool transparent_ = false;
    bool wordWrap_ = false;
};

} // namespace platform::controls
