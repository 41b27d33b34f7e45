#pragma once

// The windowed skinned label: a skin picture, a frame of its own without a
// skin, alignment and widening to its text. The status panel adds a glyph
// before the text.

#include "SkinBorderStyle.h"
#include "TskSkinCustomControl.h"

#include <string>

namespace skin {

class TskSkinLabel : public TskSkinCustomControl {
public:
    explicit TskSkinLabel(platform::ui::Component* owner);

    // False: any width, the skin's image built as a strip and stretched.
    bool UseSkinSize = true;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    TskSkinBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TskSkinBorderStyle value);
    // False: the text takes DefaultFont's colour.
    bool UseSkinFontColor = true;

    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 0;
    platform::gfx::Color SkinFontColor = 0;

    void LoadSkinParams() override;
    void CalcSize(int& width, int& height) override;
    void UpdateRegion() override;
    // Pixels the label must widen for its text.
    virtual int GetAutoSizeDelta();

protected:
    void wndProc(platform::ui::Message& message) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

    bool FollowsSkinSize() const { return UseSkinSize || SkinResizeMode == 1; }
    platform::gfx::Font TextFont() const;
    // The caption placed by the alignment and clipped to the rectangle.
    void DrawLabelText(platform::gfx::Bitmap& image, const Rect& area);
    void AdjustWidth();

private:
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
    TskSkinBorderStyle borderStyle_ = bvFrame;
};

class TskSkinStatusPanel : public TskSkinLabel {
public:
    explicit TskSkinStatusPanel(platform::ui::Component* owner);

    const platform::gfx::Bitmap& Glyph() const { return glyph_; }
    void SetGlyph(const platform::gfx::Bitmap& value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);

    int GetAutoSizeDelta() override;

protected:
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    int glyphWidth() const { return glyph_.isEmpty() ? 0 : glyph_.width() / numGlyphs_; }
    // The glyph at the left of the area, which then starts after it.
    void drawGlyph(platform::gfx::Bitmap& image, Rect& area, int x);

    platform::gfx::Bitmap glyph_;
    int numGlyphs_ = 1;
};

} // namespace skin
