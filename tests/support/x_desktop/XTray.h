#pragma once

// A system tray on the private X server, as a desktop panel gives one: it
// owns the tray selection, takes the icon windows programs dock into it and
// shows them side by side in a strip at the screen's top-right corner.

#include "tests/support/x_input/XWindows.h"

#include <atomic>
#include <optional>
#include <thread>

namespace testing_x {

class XTray {
public:
    // Throws when there is no X server or another tray is running.
    XTray();
    ~XTray();
    XTray(const XTray&) = delete;
    XTray& operator=(const XTray&) = delete;

    // Where the icon docked last lies on the screen; nothing while none is docked.
    std::optional<ManagedWindow> newestIcon() const;
    int docked() const { return icons_; }

private:
    void serve();

    void* display_;
    unsigned long strip_ = 0;
    std::atomic<unsigned long> newest_{0};
    std::atomic<int> icons_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace testing_x
