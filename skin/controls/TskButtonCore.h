#pragma once

// What the windowed and the windowless skinned buttons share: their five
// looks (normal, active, down, disabled, focused), the fade between the
// normal and the active look, the frame animation, the repeat mode,
// grouping, the glyph strip and the looks drawn with and without a skin.
// Each button class derives from its skinned base and from this core, and
// answers the few questions in which the two kinds differ.

#include "GlyphText.h"
#include "SkinTimer.h"
#include "TskCustomSkinLook.h"

#include "skin/data/ControlDescriptions.h"

#include "platform/ui/WinControl.h"

#include <string>

namespace skin {

// The boxes of the looks drawn without a skin: pressed and hot in their
// fills with a navy frame, at rest in the button face with a shadow
// frame, the face alone (flat), or nothing (flat and transparent).
enum class TskDefaultBox { Down, Active, Normal, Face, None };
void PaintDefaultBox(platform::gfx::Bitmap& image, const Rect& box, TskDefaultBox kind);

class TskButtonCore {
public:
    TskButtonCore(platform::ui::Control& self, TskSkinDataUser& user, TskCustomSkinLook& look);
    virtual ~TskButtonCore() = default;
    TskButtonCore(const TskButtonCore&) = delete;
    TskButtonCore& operator=(const TskButtonCore&) = delete;

    // Skinned text colours; false keeps DefaultFont's colour for an enabled button.
    bool UseSkinFontColor = true;
    // The size follows the skin; false draws the look at any size.
    bool UseSkinSize = true;
    // While held over the button, a click every RepeatInterval ms.
    bool RepeatMode = false;
    int RepeatInterval = 100;
    // A grouped button that is down goes up when pressed again.
    bool AllowAllUp = false;

    bool Down() const { return down_; }
    virtual void SetDown(bool down);
    int GroupIndex() const { return groupIndex_; }
    virtual void SetGroupIndex(int index) { groupIndex_ = index; }
    // Up to four glyphs side by side: normal, disabled, down, active.
    const platform::gfx::Bitmap& Glyph() const { return glyph_; }
    void SetGlyph(const platform::gfx::Bitmap& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    // -1 centres glyph and caption; values below -1 are refused.
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    TskButtonLayout Layout() const { return layout_; }
    void SetLayout(TskButtonLayout layout);

    // The copies of the button description.
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0, SkinActiveFontColor = 0, SkinDownFontColor = 0,
                         SkinDisabledFontColor = 0;
    Rect ActiveSkinRect, DownSkinRect, DisabledSkinRect, AnimateSkinRect;
    int FrameCount = 0, AnimateInterval = 0;
    bool SkinMorphing = false;
    TskMorphKind SkinMorphKind = mkDefault;
    bool ShowFocus = false;

    // The pointer is over the button (or a default button shows itself ready).
    bool ActiveLook = false;
    // The left button went down on it and is not released yet.
    bool MousePressed = false;
    // The left button went down on a grouped button that was down already.
    bool PressedWhileDown = false;
    // The frame shown by the running animation, 0 for none.
    int AnimFrame = 0;
    bool AnimForward = false;
    // The fade between the normal (0) and the active look (1), in fifths.
    double MorphFactor() const { return morphFifths_ / 5.0; }
    bool Fading() const { return morphTimer_.running(); }
    bool Animating() const { return animTimer_.running(); }
    bool Repeating() const { return repeatTimer_.running(); }

    // Glyph number (from 1) for the state: 3 down, 4 active, 2 disabled, else 1,
    // as far as the strip has them.
    int GlyphIndex(bool down, bool active) const;

    virtual void ButtonClick() = 0;

protected:
    // The questions in which the two kinds differ.
    virtual bool FocusedLook() const { return false; }
    virtual bool CanMorph() const { return SkinMorphing && SkinEffectsOn(); }
    // Frames lie side by side whatever their size.
    virtual bool FramesSideBySide() const { return AnimateSkinRect.width() > look_.SkinPictureRect.width(); }
    // Raises the other buttons of the group that are down.
    virtual void RaiseGroup() = 0;
    // The group rule for buttons of one class: the others of the parent that are down go up.
    template <class Button> void RaiseGroupOf(Button& self) {
        if (!self.parent()) return;
        for (platform::ui::Control* c : self.parent()->controls())
            if (auto* b = dynamic_cast<Button*>(c);
                b && b != &self && b->GroupIndex() == groupIndex_ && b->Down())
                b->SetDown(false);
    }
    // Caption and glyph into the text rectangle of a look.
    virtual void DrawGlyphAndCaption(platform::gfx::Bitmap& image, const Rect& textRect,
                                     const platform::gfx::Font& font, bool pressed, int glyphIndex);
    // The caption the looks show.
    virtual std::string ShownCaption() const { return self_.caption(); }
    // A focus frame around the text rectangle of a look; none here.
    virtual void DrawFocus(platform::gfx::Bitmap&, const Rect&) {}
    // One look from a rectangle of the skin picture, with caption and glyph.
    virtual void DrawLook(platform::gfx::Bitmap& image, const Rect& source, bool active, bool down);

    bool SkinEffectsOn() const;
    bool Skinned() const { return user_.SkinIndex != -1; }
    // The size follows the skin only with UseSkinSize or in resize mode 1.
    bool FollowsSkinSize() const { return UseSkinSize || look_.SkinResizeMode == 1; }
    bool Grouped() const { return groupIndex_ != 0; }
    // Down and either grouped, or active, or focused while no press holds it.
    bool DownLookCondition() const;
    // The skin effects are on and the description has frames.
    bool Animates() const;

    // The button copies after the custom-control look-up; a description
    // of another class counts as none.
    void LoadButtonParams();
    // Repaints at once, or fades toward the new look.
    void RequestRepaint();
    void StartAnimation(bool forward);
    void StopAnimation();
    void StopFade();
    void SetMorphFull() { morphFifths_ = 5; }
    // Down or up without a repaint.
    void SetDownQuietly(bool down) { down_ = down; }
    void ClearMorph() { morphFifths_ = 0; }
    void StartRepeat();
    void StopRepeat() { repeatTimer_.stop(); }
    // Stops animation and fade before a new skin applies.
    void ResetEffects();
    // After the skin applied: an active button shows its active look at once.
    void ShowActiveAfterApply();

    // The fade in progress between the normal and the active look, when one is.
    bool PaintFade(platform::gfx::Bitmap& image);
    // The skinned look: the fade in progress, or the look of the state.
    void PaintButtonSkin(platform::gfx::Bitmap& image);
    // The picture of a look, at the skin's size or free; answers the text rectangle.
    Rect DrawLookPicture(platform::gfx::Bitmap& image, const Rect& source);
    // The look without a skin in the default colours.
    void PaintButtonDefault(platform::gfx::Bitmap& image);
    // The skinned text colour and font of a look.
    platform::gfx::Font LookFont(bool active, bool down) const;
    // DefaultFont, in the button shadow when disabled.
    platform::gfx::Font DefaultLookFont() const;
    // The character set of the skin's texts, else that of the default font.
    int TextCharset() const;

    // Pointer and press rules.
    void PointerEntered();
    void PointerLeft(bool keepActive);
    void LeftButtonPressed();
    void LeftButtonReleased();
    void EnabledChanged();

    platform::ui::Control& self_;
    TskSkinDataUser& user_;
    TskCustomSkinLook& look_;

private:
    // The menu part of the menu buttons works the core's looks and states.
    friend class TskMenuButtonCore;

    // Whether entering or leaving changes what the button shows.
    bool LookChangesOnPointer() const { return Grouped() ? !down_ : (!FocusedLook() || down_); }
    Rect FrameRect(int frame) const;
    void AnimationTick();
    void FadeTick();

    bool down_ = false;
    int groupIndex_ = 0;
    platform::gfx::Bitmap glyph_;
    int numGlyphs_ = 1;
    int margin_ = -1;
    int spacing_ = 1;
    TskButtonLayout layout_ = blGlyphLeft;
    int morphFifths_ = 0;
    SkinTimer animTimer_, morphTimer_, repeatTimer_;
};

} // namespace skin
