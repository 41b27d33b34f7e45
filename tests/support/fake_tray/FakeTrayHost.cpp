/*
 * Both calls store image, mask and tip even while no icon shows; the result alone tells whether
 * one does.
 */
#include "FakeTrayHost.h"

namespace platform::tray {

bool FakeTrayHost::add(const gfx::Bitmap& image, gfx::Color mask, const std::string& text) {
    shown = desktopHasTray;
    return modify(image, mask, text);
}

bool FakeTrayHost::modify(const gfx::Bitmap& image, gfx::Color mask, const std::string& text) {
    icon = image;
    transparent = mask;
    tip = text;
    return shown;
}

} // namespace platform::tray
