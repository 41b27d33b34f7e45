/*
 * Paints a panel, a group box and a line or frame shape from their current properties. Setters
 * store a value and invalidate, and paint reads it back later. The two containers compose their
 * picture in a bitmap and draw it to the canvas in one go, while the bevel draws straight on the
 * canvas and leaves the rest of its area untouched.
 */
#include "Panel.h"

using namespace platform::ui;

namespace platform::controls {

Panel::Panel(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 185, 41);
}

void Panel::setBevelOuter(BevelCut cut) {
    bevelOuter_ = cut;
    invalidate();
}

void Panel::setBevelInner(BevelCut cut) {
    bevelInner_ = cut;
    invalidate();
}

void Panel::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    invalidate();
}

void Panel::wndProc(Message& message) {
    WinControl::wndProc(message);
    if (message.msg == CM_TEXTCHANGED) invalidate();
}

void Panel::paint(Canvas& canvas) {
    // With an empty client area there is no picture to build.
    if (clientRect().isEmpty()) return;
    gfx::Bitmap picture(clientWidth(), clientHeight());
    Rect area = picture.rect();
    {
        Canvas frame(picture);
        frame.fillRect(area, color());
        drawBevel(frame, area, bevelOuter_);
        // The inner bevel moves in by a pixel only when an outer one is there. The caption then
        // gets the same area: 183 by 39 in a panel of 185 by 41.
        if (bevelOuter_ != BevelCut::None) area = area.inflated(-1, -1);
        drawBevel(frame, area, bevelInner_);
    }
    // Drawn after the block has ended the frame's canvas on the same picture.
    drawCaption(picture, area, caption(), font(), alignment_, enabled());
    canvas.draw(0, 0, picture);
}

GroupBox::GroupBox(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 185, 105);
}

void GroupBox::wndProc(Message& message) {
    WinControl::wndProc(message);
    if (message.msg == CM_TEXTCHANGED) invalidate();
}

void GroupBox::paint(Canvas& canvas) {
    if (clientRect().isEmpty()) return;
    gfx::Bitmap picture(clientWidth(), clientHeight());
    const Rect area = picture.rect();
    // A space stands in for an empty caption, so the text height, and with it the top of the
    // frame, does not collapse.
    const Size text = captionSize(caption().empty() ? std::string_view(" ") : caption(), font());
    const Rect captionArea{8, 0, 8 + text.width + 2, text.height};
    {
        Canvas frame(picture);
        frame.fillRect(area, color());
        // The frame's top line runs through the middle of the caption: text 12 high puts it at 6.
        const int frameTop = text.height / 2;
        // Etched: a shadow frame with a highlight frame one pixel in.
        frame.frameRect({area.left, frameTop, area.right - 1, area.bottom - 1}, gfx::clBtnShadow);
        frame.frameRect({area.left + 1, frameTop + 1, area.right, area.bottom}, gfx::clBtnHighlight);
        // Wipes the frame lines behind the caption, so it must follow both frames; a caption 50
        // wide clears 8 to 60.
        if (!caption().empty()) frame.fillRect(captionArea, color());
    }
    drawCaption(picture, captionArea, caption(), font(), TextAlign::Center, enabled());
    canvas.draw(0, 0, picture);
}

Bevel::Bevel(Component* owner) : Control(owner) {
    setBounds(0, 0, 50, 50);
}

void Bevel::setShape(BevelShape shape) {
    shape_ = shape;
    invalidate();
}

void Bevel::setStyle(BevelCut style) {
    style_ = style;
    invalidate();
}

void Bevel::paint(Canvas& canvas) {
    // Any style but Raised puts the shadow first, so None still draws frames and lines; only Box
    // passes the style on to drawBevel.
    const gfx::Color first = style_ == BevelCut::Raised ? gfx::clBtnHighlight : gfx::clBtnShadow;
    const gfx::Color second = style_ == BevelCut::Raised ? gfx::clBtnShadow : gfx::clBtnHighlight;
    const int w = width(), h = height();
    // Each line is a dark and a light line side by side, one pixel wide each.
    const auto pair = [&](const Rect& line, int dx, int dy) {
        canvas.fillRect(line, first);
        canvas.fillRect(line.translated(dx, dy), second);
    };
    switch (shape_) {
    case BevelShape::Box:
        drawBevel(canvas, {0, 0, w, h}, style_);
        break;
    case BevelShape::Frame:
        canvas.frameRect({0, 0, w - 1, h - 1}, first);
        canvas.frameRect({1, 1, w, h}, second);
        break;
    case BevelShape::TopLine:
        pair({0, 0, w, 1}, 0, 1);
        break;
    case BevelShape::BottomLine:
        // Starts two pixels up so that both lines fit: with a height of 50 they take rows 48 and
        // 49.
        pair({0, h - 2, w, h - 1}, 0, 1);
        break;
    case BevelShape::LeftLine:
        pair({0, 0, 1, h}, 1, 0);
        break;
    case BevelShape::RightLine:
        pair({w - 2, 0, w - 1, h}, 1, 0);
        break;
    case BevelShape::Spacer:
        break;
    }
}

} // namespace platform::controls
