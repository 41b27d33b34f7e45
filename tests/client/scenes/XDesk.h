#pragma once

// What the screen of the X server shows, beyond the managed windows and
// their pictures: the pop-ups (menus) over it, the keyboard focus, and
// which process owns a window.

#include "tests/support/x_input/XWindows.h"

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

private:
    void* display_;
};

} // namespace scenes
