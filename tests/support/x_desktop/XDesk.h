#pragma once

// What the screen of the X server shows, beyond the managed windows and
// their pictures: the pop-ups (menus) over it, the keyboard focus, and
// which process owns a window.

#include "tests/support/x_input/XWindows.h"

#include <optional>
#include <vector>

namespace testing_x {

class XDesk {
public:
    // Throws when there is no X server.
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;

    // The pop-ups on the screen (menus, notices and the tray's strip, not
    // managed by the window manager), bottom first.
    std::vector<ManagedWindow> popups();
    std::vector<unsigned long> popupIds();
    // The pop-ups on the screen that are not among `before` (ids), bottom first.
    std::vector<ManagedWindow> popupsSince(const std::vector<unsigned long>& before);
    bool showsPopup(unsigned long id);
    // Whether the window, or one inside it, has the keyboard.
    bool hasFocus(const ManagedWindow& window);
    // The process that owns the window, as it says itself; 0 when it does not say.
    int processOf(const ManagedWindow& window);

private:
    void* display_;
};

} // namespace testing_x
