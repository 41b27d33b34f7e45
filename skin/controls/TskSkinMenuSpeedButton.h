#pragma once

// The windowless tool button that opens a pop-up menu: the menu rules of
// the menu button without keys, and a transparent look at rest that draws
// its arrow beside caption and glyph.

#include "TskMenuButtonCore.h"
#include "TskSkinSpeedButton.h"

namespace skin {

class TskSkinMenuSpeedButton : public TskSkinSpeedButton, public TskMenuButtonCore {
public:
    explicit TskSkinMenuSpeedButton(platform::ui::Component* owner);

    void LoadSkinParams() override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void DrawLook(platform::gfx::Bitmap& image, const Rect& source, bool active, bool down) override;
    bool ShowsTransparentRest() const override;

private:
    // Caption, glyph and arrow over the parent's background.
    void PaintTransparentMenuRest(platform::gfx::Bitmap& image);
};

} // namespace skin
