#pragma once

// What the screen of the X server shows, beyond the managed windows:
// pictures of its pixels, the pop-ups (menus) over it, and which process
// owns a window.

#include "tests/support/x_input/XWindows.h"

#include <filesystem>
#include <optional>

namespace scenes {

class XDesk {
public:
    // Throws when there is no X server.
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;

    // The top-most pop-up on the screen (a menu, not managed by the window manager).
    std::optional<testing_x::ManagedWindow> topPopup();
    // The process that owns the window, as it says itself; 0 when it does not say.
    int processOf(const testing_x::ManagedWindow& window);
    // The screen's pixels of the window's rectangle (pop-ups over it included) as a PNG file.
    void shoot(const testing_x::ManagedWindow& area, const std::filesystem::path& file);
    void shootScreen(const std::filesystem::path& file);

private:
    void* display_;
};

} // namespace scenes
