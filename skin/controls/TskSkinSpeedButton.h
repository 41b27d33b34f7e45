#pragma once

// The windowless skinned tool button: the looks, fades, animations, repeat
// mode and groups of the push button, without focus or keys; it can be
// flat and transparent, hide its caption, and take its images from the
// tool bar it sits on.

#include "TskButtonCore.h"
#include "TskGraphicSkinCustomControl.h"
#include "TskToolBarImages.h"

namespace skin {

class TskSkinSpeedButton : public TskGraphicSkinCustomControl, public TskButtonCore {
public:
    explicit TskSkinSpeedButton(platform::ui::Component* owner);

    // Index into the tool bar's image lists.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    // Flat buttons are transparent too.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // At rest only caption and glyph are drawn, over the parent.
    bool Transparent() const { return !(controlStyle() & platform::ui::csOpaque); }
    void SetTransparent(bool transparent);
    // Without the caption every look shows none; the width follows when both widths are given.
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool show);
    int WidthWithCaption = 0;
    int WidthWithoutCaption = 0;

    void ButtonClick() override;
    void LoadSkinParams() override;
    void ApplySkinData() override;
    void CalcSize(int& width, int& height) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void paint(platform::ui::Canvas& canvas) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

    bool CanMorph() const override { return !Transparent() && TskButtonCore::CanMorph(); }
    bool FramesSideBySide() const override { return true; }
    void RaiseGroup() override;
    std::string ShownCaption() const override { return showCaption_ ? caption() : std::string(); }
    void DrawGlyphAndCaption(platform::gfx::Bitmap& image, const Rect& textRect,
                             const platform::gfx::Font& font, bool pressed, int glyphIndex) override;

    // The tool bar the button sits on, when it offers images and the button has no glyph.
    const TskToolBarImages* ToolBarImages() const;
    // The look at rest of a transparent button: nothing but caption and glyph.
    virtual bool ShowsTransparentRest() const;
    // Caption and glyph over the parent's background in the text rectangle.
    void PaintTransparentRest(platform::gfx::Bitmap& image, const Rect& textRect,
                              const platform::gfx::Font& font);
    // The font of the transparent rest look when skinned.
    platform::gfx::Font TransparentSkinFont() const;

private:
    int imageIndex_ = 0;
    bool flat_ = false;
    bool showCaption_ = true;
    // The transparent look at rest draws with the plain (or disabled) images.
    bool drawingStraight_ = false;
};

} // namespace skin
