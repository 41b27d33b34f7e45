#pragma once

// The windowed skinned control with a resizable look: its size follows the
// skin picture by the resize mode, its window takes the shape of the mask
// picture, and large descendants may paint in parts without a bitmap of
// their whole size.

#include "TskCustomSkinLook.h"
#include "TskSkinControl.h"

namespace skin {

class TskSkinCustomControl : public TskSkinControl, public TskCustomSkinLook {
public:
    explicit TskSkinCustomControl(platform::ui::Component* owner);

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void ResetSkinIndex() override;
    void setBounds(int left, int top, int width, int height) override;
    // Sets the window region from the mask picture, or removes it without one.
    virtual void UpdateRegion();

protected:
    // With PaintInParts: tile the skin's client piece over the client area.
    bool TileClientArea = true;

    void paint(platform::ui::Canvas& canvas) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    // The four frame strips and the tiled client piece, straight onto the canvas.
    void paintParts(platform::ui::Canvas& canvas);
};

} // namespace skin
