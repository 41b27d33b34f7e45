#pragma once

// The skinned container: a frame, an optional caption bar with a glyph, a
// check box in the caption (checked mode) and a roll-up arrow that folds
// the panel to its caption. Children are laid out only through the client
// rectangle it leaves them and the layer's aligning.

#include "FoldMemory.h"
#include "SkinBorderStyle.h"
#include "TskSkinCustomControl.h"

#include <string>

namespace skin {

class TskSkinPanel : public TskSkinCustomControl {
public:
    explicit TskSkinPanel(platform::ui::Component* owner);

    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool value);
    bool Checked() const { return checked_; }
    // Every assignment, of the same value too, sets the children's Enabled
    // (in checked mode with AutoEnabledControls) and fires OnChecked.
    void SetChecked(bool value);
    platform::ui::NotifyEvent OnChecked;
    bool AutoEnabledControls = true;

    // A strip of NumGlyphs frames: the first normal, the second disabled.
    const platform::gfx::Bitmap& Glyph() const { return glyph_; }
    void SetGlyph(const platform::gfx::Bitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);

    // Folding to the caption, in roll-up mode.
    bool RollUpMode() const { return rollUpMode_; }
    void SetRollUpMode(bool value);
    bool RollUpState() const { return rollUpState_; }
    void SetRollUpState(bool value);
    // The height before folding; -1 while not folded.
    int RealHeight() const { return realHeight_; }
    platform::ui::NotifyEvent OnChangeRollUpState;

    bool CaptionMode() const { return captionMode_; }
    virtual void SetCaptionMode(bool value);
    // Of the default look.
    TskSkinBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TskSkinBorderStyle value);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    virtual void SetDefaultCaptionHeight(int value);
    TAlignment DefaultAlignment() const { return defaultAlignment_; }
    void SetDefaultAlignment(TAlignment value);

    // Copies of the description's keys.
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0;
    TAlignment SkinAlignment = taLeftJustify;
    Rect SkinCaptionRect;
    // "bgpictureindex"; -1 also for an index beyond the skin's pictures.
    int SkinBgPictureIndex = -1;
    Rect SkinCheckImageRect, SkinUncheckImageRect, SkinMarkFrameRect, SkinFrameRect, SkinFrameTextRect;
    int SkinFrameLeftOffset = 0, SkinFrameRightOffset = 0;
    // The caption at the current size.
    Rect CurCaptionRect;

    void LoadSkinParams() override;
    // Besides the base's: children realigned, or the folded height taken
    // again for the new skin.
    void ApplySkinData() override;
    void setBounds(int left, int top, int width, int height) override;
    void adjustClientRect(Rect& rect) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void paint(platform::ui::Canvas& canvas) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;

    // The picture of "bgpictureindex", or null.
    const platform::gfx::Bitmap* BgPicture() const;
    // The skin's client piece: the area a frameless panel repeats over itself.
    Rect ClientPiece() const;
    // Whether a skinned frameless captionless panel of resize mode 1 only repeats its client piece.
    bool TilesClientPieceOnly() const;
    // The height of the panel folded to its caption, for the current skin.
    int FoldedHeight();

private:
    void fold();
    void unfold();
    void repaintAndRealign();
    // Pieces of the caption.
    void paintDefaultCaption(platform::gfx::Bitmap& image);
    void paintSkinCaption(platform::gfx::Bitmap& image);
    void drawCaptionText(platform::gfx::Bitmap& image, const platform::gfx::Font& font, Rect area,
                         TAlignment alignment, int indent, bool framed);

    bool checkedMode_ = false;
    bool checked_ = false;
    platform::gfx::Bitmap glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
    int realHeight_ = -1;
    bool rollUpState_ = false;
    bool rollUpMode_ = false;
    bool captionMode_ = false;
    TskSkinBorderStyle borderStyle_ = bvFrame;
    int defaultCaptionHeight_ = 22;
    TAlignment defaultAlignment_ = taLeftJustify;
    TskFoldMemory folded_;
};

} // namespace skin
