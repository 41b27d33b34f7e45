/*
 * Draws a bevel in a light and a dark colour that come from the skin description, or from the
 * platform's button colours without one. ApplySkinData stores the two colours, and paint reads
 * them at each repaint, choosing by the bevel's style which of them goes first. The edges that
 * form a box, divider mode included, go through boxLine.
 */
#include "TskSkinBevel.h"

#include "platform/ui/Canvas.h"

namespace skin {

using platform::controls::BevelCut;
using platform::controls::BevelShape;
using platform::gfx::Color;
using platform::ui::Canvas;
using platform::ui::Point;
using platform::ui::Rect;

TskSkinBevel::TskSkinBevel(platform::ui::Component* owner)
    : Bevel(owner), TskSkinDataUser(static_cast<platform::ui::Control&>(*this)) {
    SetSkinDataName("bevel");
}

void TskSkinBevel::SetDividerMode(bool value) {
    dividerMode_ = value;
    invalidate();
}

// Overwrites both colours each time, so a colour assigned by hand lasts only until the next call.
void TskSkinBevel::ApplySkinData() {
    LoadSkinParams();
    // Another class, or none, takes the defaults rather than the last skin's colours.
    const auto* d = Description<TskDataSkinBevel>();
    LightColor = d ? d->lightcolor : platform::gfx::clBtnHighlight;
    DarkColor = d ? d->darkcolor : platform::gfx::clBtnShadow;
    invalidate();
}

void TskSkinBevel::notification(platform::ui::Component* component, platform::ui::Operation operation) {
    Bevel::notification(component, operation);
    if (operation == platform::ui::Operation::Remove) SkinComponentRemoved(component);
}

namespace {

// The first colour from the bottom-left corner up and along the top, the
// second down the right edge and back along the bottom.
void boxLine(Canvas& canvas, const Rect& r, Color first, Color second) {
    canvas.line({r.left, r.bottom}, {r.left, r.top}, first);
    canvas.line({r.left, r.top}, {r.right, r.top}, first);
    canvas.line({r.right, r.top}, {r.right, r.bottom}, second);
    canvas.line({r.right, r.bottom}, {r.left, r.bottom}, second);
}

} // namespace

void TskSkinBevel::paint(Canvas& canvas) {
    const int w = width(), h = height();
    const bool raised = style() == BevelCut::Raised;
    // c1 is the upper or left colour and c2 the lower or right one; swapping them is all that
    // tells a raised bevel from a lowered one.
    const Color c1 = raised ? LightColor : DarkColor;
    const Color c2 = raised ? DarkColor : LightColor;
    const BevelShape kind = shape();
    if (kind == BevelShape::Spacer) return;
    // The box is one pixel thick, so its two long sides lie next to each other and read as one
    // two-colour line. At a height of 20 they are rows 9 and 10, starting 2 pixels in from the
    // edge. Shapes other than the top and bottom line give a vertical divider.
    if (dividerMode_) {
        if (kind == BevelShape::TopLine || kind == BevelShape::BottomLine)
            boxLine(canvas, {2, h / 2 - 1, w - 2, h / 2}, c1, c2);
        else
            boxLine(canvas, {w / 2 - 1, 2, w / 2, h - 2}, c1, c2);
        return;
    }
    const auto hline = [&](int y, Color c) { canvas.line({0, y}, {w, y}, c); };
    const auto vline = [&](int x, Color c) { canvas.line({x, 0}, {x, h}, c); };
    switch (kind) {
    case BevelShape::Box:
        boxLine(canvas, {0, 0, w - 1, h - 1}, c1, c2);
        break;
    case BevelShape::Frame:
        // The two boxes are offset by one pixel and cross near the top-right and bottom-left
        // corners. The c1 box is drawn second, so it wins at the crossings.
        boxLine(canvas, {1, 1, w - 1, h - 1}, c2, c2);
        boxLine(canvas, {0, 0, w - 2, h - 2}, c1, c1);
        break;
    case BevelShape::TopLine:
        hline(0, c1);
        hline(1, c2);
        break;
    case BevelShape::BottomLine:
        hline(h - 2, c1);
        hline(h - 1, c2);
        break;
    case BevelShape::LeftLine:
        vline(0, c1);
        vline(1, c2);
        break;
    case BevelShape::RightLine:
        vline(w - 2, c1);
        vline(w - 1, c2);
        break;
    case BevelShape::Spacer:
        break;
    }
}

} // namespace skin
