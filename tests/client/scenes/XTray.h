#pragma once

// A system tray on the private X server, as a desktop panel gives one: it
// owns the tray selection, takes the icon windows programs dock into it and
// shows them side by side in a strip at the screen's top-right corner.

#include <atomic>
#include <thread>

namespace scenes {

class XTray {
public:
    // Throws when there is no X server or another tray is running.
    XTray();
    ~XTray();
    XTray(const XTray&) = delete;
    XTray& operator=(const XTray&) = delete;

    // The screen point in the middle of the icon docked last; false while none is docked.
    bool newestIcon(int& x, int& y) const;
    int docked() const { return icons_; }

private:
    void serve();

    void* display_;
    unsigned long strip_ = 0;
    std::atomic<int> icons_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace scenes
