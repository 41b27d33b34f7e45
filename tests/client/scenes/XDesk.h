#pragma once

// What the screen of the X server shows, beyond the managed windows:
// pictures of its pixels, the pop-ups (menus) over it, and which process
// owns a window.

#include "tests/support/x_input/XWindows.h"

#include "platform/gfx/Bitmap.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace scenes {

class XDesk {
public:
    // Throws when there is no X server.
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;

    // The pop-ups on the screen (menus, notices and the tray's strip, not
    // managed by the window manager), bottom first.
    std::vector<testing_x::ManagedWindow> popups();
    // Whether the window, or one inside it, has the keyboard.
    bool hasFocus(const testing_x::ManagedWindow& window);
    // The process that owns the window, as it says itself; 0 when it does not say.
    int processOf(const testing_x::ManagedWindow& window);
    // The screen's pixels of the window's rectangle, pop-ups over it included.
    platform::gfx::Bitmap picture(const testing_x::ManagedWindow& area);
    // The same as a PNG file.
    void shoot(const testing_x::ManagedWindow& area, const std::filesystem::path& file);
    void shootScreen(const std::filesystem::path& file);

private:
    void* display_;
};

} // namespace scenes
