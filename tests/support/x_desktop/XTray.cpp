/*
 * Plays a desktop's system tray. The constructor claims the tray selection, shows a strip and
 * announces it, then starts a thread that takes in dock requests until the destructor stops it.
 * Constructor and thread share one connection, so the setup is finished before the thread starts;
 * the newest icon and the count reach other threads through atomics.
 */
#include "tests/support/x_desktop/XTray.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace testing_x {

namespace {

constexpr int kIconSize = 24;
// Room for eight icons, 192 pixels: slots 0 to 7 begin at 0, 24 and so on up to 168.
constexpr int kStripWidth = 8 * kIconSize;
constexpr long kRequestDock = 0;

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

} // namespace

XTray::XTray() : display_(XOpenDisplay(nullptr)) {
    Display* d = asDisplay(display_);
    if (!d) throw std::runtime_error("no X display");
    const int screen = DefaultScreen(d);
    const Window root = RootWindow(d, screen);
    const Atom selection = XInternAtom(d, ("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str(), False);
    // A selection has one owner at a time, so claiming it would push out a running tray. The
    // connection is closed here because no destructor runs when a constructor throws.
    if (XGetSelectionOwner(d, selection) != None) {
        XCloseDisplay(d);
        throw std::runtime_error("a tray is running already");
    }
    XSetWindowAttributes attributes{};
    // Keeps the window manager from framing or moving the strip, whose place newestIcon() computes
    // instead of asking for it.
    attributes.override_redirect = True;
    attributes.background_pixel = 0x404040;
    strip_ = XCreateWindow(d, root, DisplayWidth(d, screen) - kStripWidth, 0, kStripWidth, kIconSize, 0,
                           CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                           &attributes);
    XMapRaised(d, strip_);
    XSetSelectionOwner(d, selection, strip_, CurrentTime);
    // Programs that started before the tray learn of it from this announcement.
    XEvent manager{};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = root;
    manager.xclient.message_type = XInternAtom(d, "MANAGER", False);
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = static_cast<long>(selection);
    manager.xclient.data.l[2] = static_cast<long>(strip_);
    XSendEvent(d, root, False, StructureNotifyMask, &manager);
    // Waits until the server has processed all of the above, so the tray is in place when the
    // constructor returns.
    XSync(d, False);
    thread_ = std::thread([this] { serve(); });
}

XTray::~XTray() {
    stopping_ = true;
    // The thread must have ended before the connection it reads from is closed. It sees the flag
    // after its current nap of 20 ms at the latest, once no events are pending.
    thread_.join();
    XDestroyWindow(asDisplay(display_), strip_);
    XCloseDisplay(asDisplay(display_));
}

std::optional<ManagedWindow> XTray::newestIcon() const {
    const int icons = icons_;
    if (icons == 0) return std::nullopt;
    Display* d = asDisplay(display_);
    // On a screen 1280 wide the third icon lies at 1280 - 192 + 2 * 24 = 1136. The width comes
    // from what the connection already holds, so no request crosses those of the thread.
    const int left = DisplayWidth(d, DefaultScreen(d)) - kStripWidth + (icons - 1) * kIconSize;
    return ManagedWindow{newest_, "", left, 0, kIconSize, kIconSize};
}

void XTray::serve() {
    Display* d = asDisplay(display_);
    const Atom opcode = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
    while (!stopping_) {
        // XNextEvent alone would block while nothing arrives, and the thread would not notice that
        // it is to stop.
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type != ClientMessage || event.xclient.message_type != opcode ||
                event.xclient.data.l[1] != kRequestDock)
                continue;
            const auto icon = static_cast<Window>(event.xclient.data.l[2]);
            const int slot = icons_;
            XReparentWindow(d, icon, strip_, slot * kIconSize, 0);
            XResizeWindow(d, icon, kIconSize, kIconSize);
            XMapWindow(d, icon);
            // The icon is in the strip on the server before it is counted, so whoever waits for
            // docked() to rise can look for it at once. The id is stored ahead of the count for
            // the same reason.
            XSync(d, False);
            newest_ = icon;
            ++icons_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace testing_x
