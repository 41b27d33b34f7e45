#pragma once

// The windowless skinned control with a resizable look: its size follows
// the skin picture by the resize mode; it has no mask region.

#include "TskCustomSkinLook.h"
#include "TskGraphicSkinControl.h"

namespace skin {

class TskGraphicSkinCustomControl : public TskGraphicSkinControl, public TskCustomSkinLook {
public:
    explicit TskGraphicSkinCustomControl(platform::ui::Component* owner);

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void ResetSkinIndex() override;
    void setBounds(int left, int top, int width, int height) override;

protected:
    void paint(platform::ui::Canvas& canvas) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
};

} // namespace skin
