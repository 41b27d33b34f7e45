/*
 * Lets a windowless tool button react to mouse and control messages through the shared button
 * core, and picks which look to paint. Transparency has no field of its own: it is the absence of
 * csOpaque in the control style, and the painting and fading code reads it from there. Both paint
 * methods check the down, active and transparent states, and their transparent rest look goes
 * through PaintTransparentRest. Glyph and caption are drawn by DrawGlyphAndCaption, which uses the
 * tool bar's image lists when the button has no glyph of its own.
 */
#include "TskSkinSpeedButton.h"

#include "Accelerator.h"

#include "skin/window/ParentBackground.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

TskSkinSpeedButton::TskSkinSpeedButton(ui::Component* owner)
    : TskGraphicSkinCustomControl(owner),
      TskButtonCore(static_cast<ui::Control&>(*this), static_cast<TskSkinDataUser&>(*this),
                    static_cast<TskCustomSkinLook&>(*this)) {
    // Sets the style as a whole instead of adding to it. With csOpaque in it the button starts out
    // not transparent.
    setControlStyle(ui::csCaptureMouse | ui::csOpaque | ui::csDoubleClicks);
    SetSkinDataName("toolbutton");
    setBounds(left(), top(), 25, 25);
}

// The index is stored under any parent, but a repaint is asked for only on a tool bar with images,
// where the index selects a picture.
void TskSkinSpeedButton::SetImageIndex(int index) {
    imageIndex_ = index;
    if (dynamic_cast<TskToolBarImages*>(parent())) invalidate();
}

// SetFlat(false) also ends a transparency set directly with SetTransparent. The reverse does not
// hold: SetTransparent leaves flat_ alone, so a flat button can be made opaque again.
void TskSkinSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    SetTransparent(flat);
}

void TskSkinSpeedButton::SetTransparent(bool transparent) {
    setControlStyle(transparent ? controlStyle() & ~ui::csOpaque : controlStyle() | ui::csOpaque);
    invalidate();
}

void TskSkinSpeedButton::SetShowCaption(bool show) {
    if (show == showCaption_) return;
    showCaption_ = show;
    // The width changes only when both widths are above zero: with 80 and 25, hiding the caption
    // sets the width to 25. If either is missing the button keeps its size and is just repainted.
    if (WidthWithCaption > 0 && WidthWithoutCaption > 0)
        setWidth(show ? WidthWithCaption : WidthWithoutCaption);
    else
        invalidate();
}

void TskSkinSpeedButton::ButtonClick() {
    click();
}

void TskSkinSpeedButton::LoadSkinParams() {
    TskGraphicSkinCustomControl::LoadSkinParams();
    LoadButtonParams();
    // Comes after both loads so that neither can switch the fade back on for a transparent button.
    if (Transparent()) SkinMorphing = false;
}

void TskSkinSpeedButton::ApplySkinData() {
    ResetEffects();
    TskGraphicSkinCustomControl::ApplySkinData();
    ShowActiveAfterApply();
}

// Leaves the proposed width and height untouched unless the button follows the skin's size.
void TskSkinSpeedButton::CalcSize(int& width, int& height) {
    if (FollowsSkinSize()) TskGraphicSkinCustomControl::CalcSize(width, height);
}

void TskSkinSpeedButton::RaiseGroup() {
    RaiseGroupOf(*this);
}

// The button's own glyph wins over the bar's images. Null also stands for a parent that is no such
// tool bar, and the caller then draws the core's way.
const TskToolBarImages* TskSkinSpeedButton::ToolBarImages() const {
    return Glyph().isEmpty() ? dynamic_cast<const TskToolBarImages*>(parent()) : nullptr;
}

void TskSkinSpeedButton::DrawGlyphAndCaption(gfx::Bitmap& image, const Rect& textRect, const gfx::Font& font,
                                             bool pressed, int glyphIndex) {
    const TskToolBarImages* bar = ToolBarImages();
    if (!bar) {
        TskButtonCore::DrawGlyphAndCaption(image, textRect, font, pressed, glyphIndex);
        return;
    }
    const platform::controls::ImageList* list = bar->Images();
    bool greyed = !enabled();
    // A list of disabled pictures is drawn as it is, so greying is turned off for it. Without such
    // a list a disabled button shows the normal pictures greyed.
    if (!enabled() && bar->DisabledImages()) {
        list = bar->DisabledImages();
        greyed = false;
    } else if (!drawingStraight_ && (ActiveLook || Down()) && bar->HotImages()) {
        // Reached only when the disabled list was not chosen, so a disabled button that is down or
        // active can still get the hot images, greyed.
        list = bar->HotImages();
    }
    DrawImageListGlyphText(image, font, textRect, Margin(), Spacing(), Layout(), ShownCaption(), imageIndex_,
                           list, pressed, !greyed);
}

bool TskSkinSpeedButton::ShowsTransparentRest() const {
    // A transparent button never fades, so nothing else shows it active.
    return Transparent() && !DownLookCondition() && !ActiveLook;
}

// Needs SkinData() to be set. The colour is replaced whichever font was chosen: the shadow colour
// when disabled, otherwise the skin's text colour or the default font's.
gfx::Font TskSkinSpeedButton::TransparentSkinFont() const {
    gfx::Font font = LookFont(false, false);
    if (!UseSkinFont) font = DefaultFont();
    const TskSkinColors& colors = SkinData()->SkinColors;
    font.color = !enabled() ? colors.cbtnshadow : UseSkinFontColor ? colors.cbtntext : DefaultFont().color;
    return font;
}

void TskSkinSpeedButton::PaintTransparentRest(gfx::Bitmap& image, const Rect& textRect,
                                              const gfx::Font& font) {
    ui::Canvas canvas(image);
    PaintParentBackground(this, canvas);
    // Keeps DrawGlyphAndCaption from taking the hot images even while Down() is true. It must be
    // cleared again afterwards, or the other looks would lose them too.
    drawingStraight_ = true;
    DrawGlyphAndCaption(image, textRect, font, false, GlyphIndex(false, false));
    drawingStraight_ = false;
}

void TskSkinSpeedButton::paint(ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    LoadSkinParams();
    // Inside the parent's own copy of its background (asked for by this
    // button or a sibling) a transparent button at rest adds nothing.
    if (ShowsTransparentRest() && parent() && (parent()->controlState() & ui::csPaintCopy)) return;
    TskGraphicSkinCustomControl::paint(canvas);
}

// A running fade paints everything itself. After that the order of the tests decides: down beats
// active, active beats the transparent rest look, and that beats disabled, so a transparent button
// at rest never uses DisabledSkinRect. A morph factor of exactly 1.0 counts as the active look.
void TskSkinSpeedButton::PaintSkinImage(gfx::Bitmap& image) {
    if (PaintFade(image)) return;
    if (DownLookCondition())
        DrawLook(image, DownSkinRect, true, true);
    else if (ActiveLook || (CanMorph() && MorphFactor() == 1.0))
        DrawLook(image, ActiveSkinRect, true, false);
    else if (Transparent())
        PaintTransparentRest(image, CurClientRect, TransparentSkinFont());
    else if (!enabled() && !DisabledSkinRect.isEmpty())
        DrawLook(image, DisabledSkinRect, false, false);
    else
        DrawLook(image, SkinPictureRect, false, false);
}

void TskSkinSpeedButton::PaintDefaultImage(gfx::Bitmap& image) {
    const Rect box = clientRect();
    const bool downLook = DownLookCondition();
    if (ShowsTransparentRest()) {
        PaintTransparentRest(image, box, DefaultLookFont());
        return;
    }
    PaintDefaultBox(image, box,
                    downLook     ? TskDefaultBox::Down
                    : ActiveLook ? TskDefaultBox::Active
                    : !flat_     ? TskDefaultBox::Normal
                                 : TskDefaultBox::Face);
    // On a tool bar with images a button that looks down draws its content as pressed only while
    // it is also active; elsewhere the down look is enough.
    const bool pressed = downLook && (!ToolBarImages() || ActiveLook);
    DrawGlyphAndCaption(image, box, DefaultLookFont(), pressed, GlyphIndex(Down(), ActiveLook));
}

void TskSkinSpeedButton::mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    TskGraphicSkinCustomControl::mouseDown(button, shift, x, y);
    if (button == ui::MouseButton::Left) LeftButtonPressed();
}

void TskSkinSpeedButton::mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) {
    // The inherited mouseUp may run code that destroys this button. The token, taken beforehand,
    // tells whether the object still exists before the core is touched.
    auto token = lifeToken();
    TskGraphicSkinCustomControl::mouseUp(button, shift, x, y);
    if (!token.expired() && button == ui::MouseButton::Left) LeftButtonReleased();
}

// The inherited handler runs before the core reacts to enter, leave and enabled changes. A
// disabled button passes neither enter nor leave to the core.
void TskSkinSpeedButton::wndProc(ui::Message& m) {
    switch (m.msg) {
    case ui::CM_MOUSEENTER:
        TskGraphicSkinCustomControl::wndProc(m);
        if (enabled()) PointerEntered();
        return;
    case ui::CM_MOUSELEAVE:
        TskGraphicSkinCustomControl::wndProc(m);
        if (enabled()) PointerLeft(false);
        return;
    case ui::CM_ENABLEDCHANGED:
        TskGraphicSkinCustomControl::wndProc(m);
        EnabledChanged();
        return;
    case ui::CM_TEXTCHANGED:
        TskGraphicSkinCustomControl::wndProc(m);
        invalidate();
        return;
    case ui::CM_DIALOGCHAR:
        // The accelerator counts only when the button is enabled, visible and on a showing parent.
        // A match clicks, sets the result to 1 and ends here; any other character goes on to the
        // inherited handler.
        if (IsAccel(static_cast<unsigned char>(m.wParam), caption()) && enabled() && visible() && parent() &&
            parent()->isShowing()) {
            ButtonClick();
            m.result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TskGraphicSkinCustomControl::wndProc(m);
}

} // namespace skin
