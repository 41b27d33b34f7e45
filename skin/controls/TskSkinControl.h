#pragma once

// The base of every windowed skinned control: it paints its whole look in
// one off-screen bitmap, never erases its background separately, and
// follows the skin it draws from.

#include "TskSkinDataUser.h"

#include "platform/ui/WinControl.h"

namespace skin {

class TskSkinControl : public platform::ui::WinControl, public TskSkinDataUser {
public:
    explicit TskSkinControl(platform::ui::Component* owner);
    ~TskSkinControl() override;

protected:
    // True while the control handles WM_PAINT: descendants that answer
    // WM_ERASEBKGND paint their whole look into its canvas only outside it,
    // which is how a transparent child asking for its parent's background
    // receives the full image.
    bool InWMPaint = false;

    void wndProc(platform::ui::Message& message) override;
    void paint(platform::ui::Canvas& canvas) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
};

} // namespace skin
