#pragma once

// A skinned push button that opens a pop-up menu below itself: from the
// whole button, or in track mode only from its arrow part.

#include "TskMenuButtonCore.h"
#include "TskSkinButton.h"

namespace skin {

class TskSkinMenuButton : public TskSkinButton, public TskMenuButtonCore {
public:
    explicit TskSkinMenuButton(platform::ui::Component* owner);

    void LoadSkinParams() override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void DrawLook(platform::gfx::Bitmap& image, const Rect& source, bool active, bool down) override;

private:
    // Space and the access key open the menu; true when the key was taken.
    bool MenuKey(platform::ui::Message& message);
    void OpenFromKeyboard();
};

} // namespace skin
