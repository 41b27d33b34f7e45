#pragma once

// A container with a caption bar carrying a close button (hides the panel)
// and a roll button that folds the panel to its caption: upward to the
// caption's height, or sideways to a narrow strip with the caption turned.

#include "FoldMemory.h"
#include "TskSkinCustomControl.h"

#include <array>
#include <string>

namespace skin {

enum TskExPanelRollKind { rkRollHorizontal, rkRollVertical };

class TskSkinExPanel : public TskSkinCustomControl {
public:
    explicit TskSkinExPanel(platform::ui::Component* owner);

    const platform::gfx::Bitmap& Glyph() const { return glyph_; }
    void SetGlyph(const platform::gfx::Bitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    bool ShowRollButton() const { return showRollButton_; }
    void SetShowRollButton(bool value);
    bool ShowCloseButton() const { return showCloseButton_; }
    void SetShowCloseButton(bool value);
    TskExPanelRollKind RollKind() const { return rollKind_; }
    void SetRollKind(TskExPanelRollKind value);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int value);

    bool RollState() const { return rollState_; }
    void SetRollState(bool value);
    // The width or height before rolling that way; 0 when not rolled so.
    int RealWidth() const { return realWidth_; }
    int RealHeight() const { return realHeight_; }
    bool InRollChange = false;
    platform::ui::NotifyEvent OnChangeRollState;
    // After the close button hid the panel; the handler may free it.
    platform::ui::NotifyEvent OnClose;

    enum { kCloseButton = 0, kRollButton = 1 };
    struct CaptionButton {
        Rect rect;
        bool mouseIn = false;
        bool pressed = false;
    };
    // Placed anew by every paint.
    const CaptionButton& Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    int OldActivePart = -1, ActivePart = -1, DownPart = -1;

    // Copies of the description's keys; empty active and down images of the
    // roll and restore buttons take the normal and active ones.
    Rect SkinRollHSkinRect, SkinRollVSkinRect;
    int SkinRollLeftOffset = 0, SkinRollRightOffset = 0, SkinRollTopOffset = 0, SkinRollBottomOffset = 0;
    Rect SkinRollVCaptionRect, SkinRollHCaptionRect;
    Rect SkinCloseButtonRect, SkinCloseButtonActiveRect, SkinCloseButtonDownRect;
    Rect SkinHRollButtonRect, SkinHRollButtonActiveRect, SkinHRollButtonDownRect;
    Rect SkinHRestoreButtonRect, SkinHRestoreButtonActiveRect, SkinHRestoreButtonDownRect;
    Rect SkinVRollButtonRect, SkinVRollButtonActiveRect, SkinVRollButtonDownRect;
    Rect SkinVRestoreButtonRect, SkinVRestoreButtonActiveRect, SkinVRestoreButtonDownRect;
    Rect SkinCaptionRect;
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0;

    // The size folded to: the caption's height upward, its strip's width sideways.
    int RolledHeight() const;
    int RolledWidth() const;
    // Hides the panel, then OnClose.
    void Close();

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void setBounds(int left, int top, int width, int height) override;
    void adjustClientRect(Rect& rect) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseMove(platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;

private:
    bool shown(int index) const { return index == kCloseButton ? showCloseButton_ : showRollButton_; }
    bool rolledSideways() const { return realWidth_ != 0; }
    bool rolledUpward() const { return realHeight_ != 0; }
    void trackHover(platform::ui::Point p);
    // Painting.
    platform::gfx::Font captionFont() const;
    void paintButton(platform::gfx::Bitmap& image, int index);
    void paintTurnedCaption(platform::gfx::Bitmap& image, const Rect& area, int glyphGap);
    void paintCaption(platform::gfx::Bitmap& image, Rect area, int indent);
    void paintSkinCaptionBar(platform::gfx::Bitmap& image, Rect t);
    void paintSkinSideways(platform::gfx::Bitmap& image);

    platform::gfx::Bitmap glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    bool showRollButton_ = true;
    bool showCloseButton_ = true;
    TskExPanelRollKind rollKind_ = rkRollVertical;
    int defaultCaptionHeight_ = 21;
    bool rollState_ = false;
    int realWidth_ = 0;
    int realHeight_ = 0;
    TskFoldMemory folded_;
    std::array<CaptionButton, 2> buttons_;
};

} // namespace skin
