#pragma once

// A tray host without a desktop: it keeps the icon and tip, and the test
// plays the operator's mouse.

#include "platform/tray/TrayHost.h"

#include <string>

namespace platform::tray {

class FakeTrayHost : public TrayHost {
public:
    bool desktopHasTray = true;
    bool shown = false;
    gfx::Bitmap icon;
    gfx::Color transparent = gfx::clNone;
    std::string tip;

    bool available() const override { return desktopHasTray; }
    bool add(const gfx::Bitmap& image, gfx::Color mask, const std::string& text) override;
    bool modify(const gfx::Bitmap& image, gfx::Color mask, const std::string& text) override;
    void remove() override { shown = false; }
    // The operator's mouse on the icon.
    void mouse(unsigned mouseMessage) { report(mouseMessage); }
    // The desktop's tray host restarted.
    void trayBack() {
        shown = false;
        reportTrayCreated();
    }
    // A look at the desktop finds a tray or none; a tray going away takes the icon.
    void presence(bool present) {
        if (!present) shown = false;
        trayPresence(present);
    }
};

} // namespace platform::tray
