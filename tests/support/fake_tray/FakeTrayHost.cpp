#include "FakeTrayHost.h"

namespace platform::tray {

bool FakeTrayHost::add(const gfx::Bitmap& image, const std::string& text) {
    shown = desktopHasTray;
    return modify(image, text);
}

bool FakeTrayHost::modify(const gfx::Bitmap& image, const std::string& text) {
    icon = image;
    tip = text;
    return shown;
}

} // namespace platform::tray
