/*
 * Holds the state and painting of a skinned button on behalf of a control that forwards its
 * pointer, enable and paint events. Pointer and press methods change the flags ActiveLook,
 * MousePressed and down_, and the paint methods choose a look from them. Two timers soften the
 * changes: one steps a fade between normal and active, the other plays picture frames, while a
 * third repeats clicks. LoadButtonParams must have copied the description before PaintButtonSkin
 * draws from its rectangles.
 */
#include "TskButtonCore.h"

#include "skin/draw/EffectBmp.h"
#include "skin/draw/EffectMaps.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"

namespace skin {

namespace gfx = platform::gfx;

namespace {
// The default look's pressed and hot fills, with a navy frame.
constexpr gfx::Color kDefaultDownFill = 11899781;
constexpr gfx::Color kDefaultActiveFill = 13811126;
constexpr int kDefaultAnimateInterval = 25;
} // namespace

TskButtonCore::TskButtonCore(platform::ui::Control& self, TskSkinDataUser& user, TskCustomSkinLook& look)
    : self_(self), user_(user), look_(look) {}

// Going down shows at once: the morph is set to full and the fade stopped. Going up starts the
// fade timer, which moves the look to whatever the pointer and focus now call for. A grouped
// button that goes down raises its group unless AllowAllUp is set.
void TskButtonCore::SetDown(bool down) {
    down_ = down;
    if (CanMorph()) {
        if (down) {
            SetMorphFull();
            StopFade();
        } else if (!morphTimer_.running()) {
            morphTimer_.start(20, [this] { FadeTick(); });
        }
    }
    self_.invalidate();
    if (down && Grouped() && !AllowAllUp) RaiseGroup();
}

void TskButtonCore::SetGlyph(const gfx::Bitmap& glyph) {
    glyph_ = glyph;
    self_.invalidate();
}

void TskButtonCore::SetNumGlyphs(int count) {
    // Glyph strips hold one to four pictures, and other counts leave the old value in place.
    if (count < 1 || count > 4 || count == numGlyphs_) return;
    numGlyphs_ = count;
    self_.invalidate();
}

void TskButtonCore::SetMargin(int margin) {
    if (margin == margin_ || margin < -1) return;
    margin_ = margin;
    self_.invalidate();
}

void TskButtonCore::SetSpacing(int spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    self_.invalidate();
}

void TskButtonCore::SetLayout(TskButtonLayout layout) {
    if (layout == layout_) return;
    layout_ = layout;
    self_.invalidate();
}

// Returns a position in the strip counted from 1: normal, disabled, down, active. A strip too
// short for the wanted state falls back, so a pressed, enabled button with two glyphs shows the
// first.
int TskButtonCore::GlyphIndex(bool down, bool active) const {
    if (down && active && numGlyphs_ > 2) return 3;
    if (active && numGlyphs_ > 3) return 4;
    if (self_.enabled() || numGlyphs_ < 2) return 1;
    return 2;
}

bool TskButtonCore::SkinEffectsOn() const {
    return skin::SkinEffectsOn(user_.SkinData());
}

// An ungrouped button held by the mouse stops looking pressed once the pointer leaves it, even
// with focus. Without the mouse, focus alone is enough for the down look.
bool TskButtonCore::DownLookCondition() const {
    return down_ && (Grouped() || ActiveLook || (FocusedLook() && !MousePressed));
}

// Requiring at least one frame also keeps FrameRect from dividing by zero.
bool TskButtonCore::Animates() const {
    return Skinned() && SkinEffectsOn() && !AnimateSkinRect.isEmpty() && FrameCount >= 1;
}

void TskButtonCore::LoadButtonParams() {
    const auto* d = user_.Description<TskDataSkinButtonControl>();
    if (!d) {
        // A custom description that is no button's counts as none.
        if (Skinned()) {
            // Index -1 stands for no description, so the button falls back to the default look
            // from here on.
            user_.SkinIndex = -1;
            look_.ClearCustomParams();
        }
        AnimateSkinRect = {};
        return;
    }
    if (!UseSkinSize) look_.SkinMaskPicture = nullptr;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    SkinActiveFontColor = d->activefontcolor;
    SkinDownFontColor = d->downfontcolor;
    SkinDisabledFontColor = d->disabledfontcolor;
    // Missing rectangles fall back in a chain, down to active and active to normal, so this order
    // matters. The disabled rectangle may stay empty, and PaintButtonSkin tests for that.
    ActiveSkinRect = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    DownSkinRect = d->downskinrect.isEmpty() ? ActiveSkinRect : d->downskinrect;
    DisabledSkinRect = d->disabledskinrect;
    AnimateSkinRect = d->animateskinrect;
    FrameCount = d->framecount;
    AnimateInterval = d->animateinterval;
    SkinMorphing = d->morphing;
    SkinMorphKind = d->morphkind;
    ShowFocus = d->showfocus;
    // Comes after the copies above, which would otherwise overwrite the frame. Forward frames
    // stand in for the active picture and backward frames for the normal one, matching the look
    // the button is heading to.
    if (SkinEffectsOn() && Animating() && AnimFrame >= 1 && AnimFrame <= FrameCount) {
        if (AnimForward)
            ActiveSkinRect = FrameRect(AnimFrame);
        else
            look_.SkinPictureRect = FrameRect(AnimFrame);
    }
}

// Frames count from 1. A strip 100 wide starting at 10 with 4 frames puts frame 2 at 35 to 60.
// Division rounds down, so leftover pixels at the end belong to no frame.
Rect TskButtonCore::FrameRect(int frame) const {
    const Rect& a = AnimateSkinRect;
    if (FramesSideBySide()) {
        const int w = a.width() / FrameCount;
        return {a.left + (frame - 1) * w, a.top, a.left + frame * w, a.bottom};
    }
    const int h = a.height() / FrameCount;
    return {a.left, a.top + (frame - 1) * h, a.right, a.top + frame * h};
}

// With morphing, the repaint is left to the timer's ticks, so the new look fades in instead of
// jumping.
void TskButtonCore::RequestRepaint() {
    if (CanMorph() && Skinned()) {
        if (!morphTimer_.running()) morphTimer_.start(20, [this] { FadeTick(); });
        return;
    }
    self_.invalidate();
}

// Moves the morph one fifth towards the look wanted now, so a full fade takes five ticks of 20 ms.
// The target is read afresh on each tick, and a pointer that leaves halfway reverses the fade from
// where it stands.
void TskButtonCore::FadeTick() {
    const bool toActive = ActiveLook || FocusedLook();
    // If the skin or morphing went away during a fade, the morph jumps to its end value and the
    // timer stops.
    if (!Skinned() || !CanMorph()) {
        morphFifths_ = toActive ? 5 : 0;
        StopFade();
        return;
    }
    if (toActive && morphFifths_ < 5)
        ++morphFifths_;
    else if (!toActive && morphFifths_ > 0)
        --morphFifths_;
    if (morphFifths_ == (toActive ? 5 : 0)) StopFade();
    self_.invalidate();
}

void TskButtonCore::StopFade() {
    morphTimer_.stop();
}

// Restarts from the first frame, or from the last when playing backward, even if another animation
// is still running.
void TskButtonCore::StartAnimation(bool forward) {
    StopAnimation();
    AnimForward = forward;
    AnimFrame = forward ? 1 : FrameCount;
    animTimer_.start(AnimateInterval > 0 ? AnimateInterval : kDefaultAnimateInterval,
                     [this] { AnimationTick(); });
}

void TskButtonCore::StopAnimation() {
    AnimFrame = 0;
    animTimer_.stop();
}

// With 4 frames, forward play counts 1 to 4 and stops on reaching 5, backward play counts 4 to 1
// and stops at 0. That last step invalidates too, so the final frame gives way to the ordinary
// look.
void TskButtonCore::AnimationTick() {
    if (AnimForward) {
        if (AnimFrame <= FrameCount) {
            ++AnimFrame;
            self_.invalidate();
        }
        if (AnimFrame > FrameCount) StopAnimation();
    } else {
        if (AnimFrame >= 0) {
            --AnimFrame;
            self_.invalidate();
        }
        if (AnimFrame <= 0) StopAnimation();
    }
}

void TskButtonCore::StartRepeat() {
    repeatTimer_.start(RepeatInterval, [this] { ButtonClick(); });
}

void TskButtonCore::ResetEffects() {
    StopFade();
    StopAnimation();
    ClearMorph();
}

void TskButtonCore::ShowActiveAfterApply() {
    if (CanMorph() && Skinned() && (ActiveLook || FocusedLook())) SetMorphFull();
}

// Draws both complete looks, text included, and blends them by the current morph. It declines at 0
// and 5 fifths, where a single look is enough, and for a disabled button.
bool TskButtonCore::PaintFade(gfx::Bitmap& image) {
    if (!CanMorph() || morphFifths_ <= 0 || morphFifths_ >= 5 || !self_.enabled()) return false;
    gfx::Bitmap normal(image.width(), image.height()), active(image.width(), image.height());
    DrawLook(normal, look_.SkinPictureRect, false, false);
    DrawLook(active, ActiveSkinRect, true, false);
    TskEffectBmp from(normal);
    MorphByKind(from, TskEffectBmp(active), MorphFactor(), SkinMorphKind);
    from.Draw(image, 0, 0);
    return true;
}

// A running fade comes first, so the down look appears only because SetDown fills the morph. A
// disabled button without its own rectangle goes on to the tests below.
void TskButtonCore::PaintButtonSkin(gfx::Bitmap& image) {
    if (PaintFade(image)) return;
    if (!self_.enabled() && !DisabledSkinRect.isEmpty())
        DrawLook(image, DisabledSkinRect, false, false);
    else if (DownLookCondition())
        DrawLook(image, DownSkinRect, true, true);
    else if (FocusedLook() || ActiveLook || (CanMorph() && morphFifths_ == 5))
        DrawLook(image, ActiveSkinRect, true, false);
    else
        DrawLook(image, look_.SkinPictureRect, false, false);
}

int TskButtonCore::TextCharset() const {
    if (user_.SkinData() && user_.SkinData()->ResourceStrData())
        return user_.SkinData()->ResourceStrData()->CharSet;
    return look_.DefaultFont().charset;
}

// Turning UseSkinFontColor off affects enabled buttons only, and a disabled one still takes the
// description's disabled colour. The down colour needs the active state as well.
gfx::Font TskButtonCore::LookFont(bool active, bool down) const {
    gfx::Font font = look_.DefaultFont();
    if (look_.UseSkinFont) {
        font.name = SkinFontName;
        font.height = SkinFontHeight;
        font.style = SkinFontStyle;
    }
    font.charset = TextCharset();
    if (self_.enabled() && !UseSkinFontColor)
        font.color = look_.DefaultFont().color;
    else if (!self_.enabled())
        font.color = SkinDisabledFontColor;
    else if (active && down)
        font.color = SkinDownFontColor;
    else if (active)
        font.color = SkinActiveFontColor;
    else
        font.color = SkinFontColor;
    return font;
}

// Returns the area left for glyph and text. When the button does not follow the skin's size, the
// client rectangle grows by the size difference: a source 60 wide drawn 100 wide moves a right
// edge of 55 to 95.
Rect TskButtonCore::DrawLookPicture(gfx::Bitmap& image, const Rect& source) {
    const gfx::Bitmap* picture = look_.SkinPicture;
    if (FollowsSkinSize()) {
        look_.PaintSkinPicture(image, picture, source);
        return look_.CurClientRect;
    }
    if (picture && look_.SkinResizeMode == 0)
        StretchCopy(*picture, source, image, image.rect());
    else if (picture && look_.SkinResizeMode > 1)
        BuildNineRegionImage(image, *picture, source, look_.SkinClientRect);
    Rect text = look_.SkinClientRect;
    text.right += image.width() - source.width();
    text.bottom += image.height() - source.height();
    return text;
}

// The focus mark is drawn before glyph and caption, so they stay on top of it.
void TskButtonCore::DrawLook(gfx::Bitmap& image, const Rect& source, bool active, bool down) {
    const Rect text = DrawLookPicture(image, source);
    if (ShowFocus) DrawFocus(image, text);
    DrawGlyphAndCaption(image, text, LookFont(active, down), active && down, GlyphIndex(down, active));
}

void TskButtonCore::DrawGlyphAndCaption(gfx::Bitmap& image, const Rect& textRect, const gfx::Font& font,
                                        bool pressed, int glyphIndex) {
    DrawStripGlyphText(image, font, textRect, margin_, spacing_, layout_, ShownCaption(), glyph_, numGlyphs_,
                       glyphIndex, pressed);
}

// The fill covers the whole box, so the frame has to be drawn after it.
void PaintDefaultBox(gfx::Bitmap& image, const Rect& box, TskDefaultBox kind) {
    switch (kind) {
    case TskDefaultBox::Down:
        FillRect(image, box, kDefaultDownFill);
        DrawRectangle(image, box, gfx::clNavy);
        break;
    case TskDefaultBox::Active:
        FillRect(image, box, kDefaultActiveFill);
        DrawRectangle(image, box, gfx::clNavy);
        break;
    case TskDefaultBox::Normal:
        FillRect(image, box, gfx::clBtnFace);
        DrawRectangle(image, box, gfx::clBtnShadow);
        break;
    case TskDefaultBox::Face:
        FillRect(image, box, gfx::clBtnFace);
        break;
    case TskDefaultBox::None:
        break;
    }
}

gfx::Font TskButtonCore::DefaultLookFont() const {
    gfx::Font font = look_.DefaultFont();
    font.charset = TextCharset();
    if (!self_.enabled()) font.color = gfx::clBtnShadow;
    return font;
}

// The whole client area serves as text area, as no skin picture reserves any border.
void TskButtonCore::PaintButtonDefault(gfx::Bitmap& image) {
    const Rect box = self_.clientRect();
    const bool downLook = DownLookCondition();
    PaintDefaultBox(image, box,
                    downLook                      ? TskDefaultBox::Down
                    : ActiveLook || FocusedLook() ? TskDefaultBox::Active
                                                  : TskDefaultBox::Normal);
    DrawGlyphAndCaption(image, box, DefaultLookFont(), downLook, GlyphIndex(down_, ActiveLook));
}

// A button already down jumps straight to the full look, while one that is up animates and fades
// in. Coming back to a held repeat button resumes its clicks.
void TskButtonCore::PointerEntered() {
    ActiveLook = true;
    if (LookChangesOnPointer()) {
        if (down_) {
            if (CanMorph()) SetMorphFull();
            self_.invalidate();
        } else {
            if (Animates()) StartAnimation(true);
            RequestRepaint();
        }
    }
    if (down_ && !Grouped() && RepeatMode) StartRepeat();
}

// The button stays down while the held pointer is outside, and only the repeat pauses.
void TskButtonCore::PointerLeft(bool keepActive) {
    if (!keepActive) ActiveLook = false;
    if (LookChangesOnPointer()) {
        if (Animates()) StartAnimation(false);
        RequestRepaint();
    }
    if (down_ && !Grouped() && RepeatMode) StopRepeat();
}

// A grouped button clicks on the press, others on release or through the repeat timer.
// PressedWhileDown remembers whether the press found the button already down; without it, the
// release of the press that lowered a grouped button would raise it again.
void TskButtonCore::LeftButtonPressed() {
    StopAnimation();
    MousePressed = true;
    if (!down_) {
        ActiveLook = true;
        SetDown(true);
        if (RepeatMode && !Grouped())
            StartRepeat();
        else if (Grouped())
            ButtonClick();
        PressedWhileDown = false;
    } else if (Grouped()) {
        PressedWhileDown = true;
    }
}

// Releasing outside an ungrouped button raises it without a click. Inside, the button goes up
// before ButtonClick runs, hence the saved wasDown. A repeat button clicks here too, so a tap
// shorter than its interval still counts.
void TskButtonCore::LeftButtonReleased() {
    MousePressed = false;
    if (!Grouped()) {
        StopRepeat();
        if (!ActiveLook) {
            SetDownQuietly(false);
            return;
        }
        const bool wasDown = down_;
        SetDown(false);
        if (wasDown) ButtonClick();
    } else if (down_ && AllowAllUp && PressedWhileDown && ActiveLook) {
        SetDown(false);
        ButtonClick();
    }
}

// Drops a fade in progress, as the new state should show at once rather than blend in.
void TskButtonCore::EnabledChanged() {
    if (CanMorph()) {
        StopFade();
        ClearMorph();
    }
    ActiveLook = false;
    self_.invalidate();
}

} // namespace skin
