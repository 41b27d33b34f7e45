#pragma once

// A panel along the bottom of its form with a size grip at its right end:
// dragging the grip sizes the form. The skinned form hides the grip while
// the form is maximized.

#include "TskSkinPanel.h"

namespace skin {

class TskSkinStatusBar : public TskSkinPanel {
public:
    explicit TskSkinStatusBar(platform::ui::Component* owner);

    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool value);
    // The grip is allowed now.
    bool SizeGripVisible() const { return sizeGripVisible_; }
    void SetSizeGripVisible(bool value);

    // "gripperrect", "grippertransparent", "grippertransparentcolor".
    Rect SkinGripperRect;
    bool SkinGripperTransparent = false;
    platform::gfx::Color SkinGripperTransparentColor = 0;

    // Also to every skinned windowed child (the status panels).
    void SetSkinData(TskSkinData* data) override;
    void LoadSkinParams() override;
    void adjustClientRect(Rect& rect) override;
    // Where the grip lies, in client coordinates.
    Rect GripRect();

protected:
    void wndProc(platform::ui::Message& message) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    bool gripShown() const { return sizeGrip_ && sizeGripVisible_; }
    bool skinnedGrip() const { return SkinIndex != -1 && SkinPicture && !SkinGripperRect.isEmpty(); }
    void paintGrip(platform::gfx::Bitmap& image);

    bool sizeGrip_ = false;
    bool sizeGripVisible_ = true;
};

} // namespace skin
