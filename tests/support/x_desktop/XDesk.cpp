/*
 * Asks the X server what lies on the screen, over one connection that lives as long as the object.
 * The pop-up queries build on one another: a single walk over the root window's children yields
 * the list, and the id, difference and presence checks each repeat that walk, so no answer is
 * cached. Keyboard focus is found by climbing the window tree, the owning process by reading a
 * property.
 */
#include "tests/support/x_desktop/XDesk.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace testing_x {

namespace {

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

// A window property of 8- or 32-bit items, as raw bytes and item count.
struct Property {
    std::vector<unsigned char> bytes;
    unsigned long items = 0;
};

// A property that is missing leaves the count at 0, which callers take for "not said". The length
// is counted in four-byte units, so at most 256 KiB is read.
Property readProperty(Display* d, Window w, const char* name, Atom type) {
    Atom actualType;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    Property p;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 16, False, type, &actualType, &format,
                           &items, &after, &data) != Success ||
        !data)
        return p;
    // Xlib hands out 32-bit items as C longs, which take eight bytes each on 64-bit Linux.
    // Reckoning with format / 8 there would copy only half of the data.
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    p.bytes.assign(data, data + items * itemSize);
    p.items = items;
    XFree(data);
    return p;
}

} // namespace

XDesk::XDesk() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
}

XDesk::~XDesk() {
    XCloseDisplay(asDisplay(display_));
}

std::vector<ManagedWindow> XDesk::popups() {
    Display* d = asDisplay(display_);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // The server lists the children bottom first, and the loop keeps that order.
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return {};
    std::vector<ManagedWindow> found;
    for (unsigned i = 0; i < count; ++i) {
        // Override-redirect marks a window that the window manager leaves alone, which tells
        // pop-ups from managed windows. As these are children of the root, a.x and a.y are already
        // screen positions.
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable || !a.override_redirect)
            continue;
        found.push_back({children[i], "", a.x, a.y, a.width, a.height});
    }
    if (children) XFree(children);
    return found;
}

std::vector<unsigned long> XDesk::popupIds() {
    std::vector<unsigned long> ids;
    for (const ManagedWindow& popup : popups())
        ids.push_back(popup.id);
    return ids;
}

std::vector<ManagedWindow> XDesk::popupsSince(const std::vector<unsigned long>& before) {
    std::vector<ManagedWindow> added;
    for (const ManagedWindow& popup : popups())
        if (std::find(before.begin(), before.end(), popup.id) == before.end()) added.push_back(popup);
    return added;
}

bool XDesk::showsPopup(unsigned long id) {
    const std::vector<unsigned long> ids = popupIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool XDesk::hasFocus(const ManagedWindow& window) {
    Display* d = asDisplay(display_);
    Window focus = 0;
    int revert = 0;
    // The answer may be None or PointerRoot, which are not windows and have no parent to climb to,
    // so the loop below stops at them.
    XGetInputFocus(d, &focus, &revert);
    // Up from the focus window to the root, through the window's own children.
    while (focus && focus != PointerRoot && focus != DefaultRootWindow(d)) {
        if (focus == window.id) return true;
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, focus, &root, &parent, &children, &count)) return false;
        // Only the parent is wanted, but Xlib allocates the list of children all the same.
        if (children) XFree(children);
        focus = parent;
    }
    return false;
}

int XDesk::processOf(const ManagedWindow& window) {
    Display* d = asDisplay(display_);
    const Property pid = readProperty(d, window.id, "_NET_WM_PID", XA_CARDINAL);
    // The single item is stored as a long, hence the cast before it is narrowed to int.
    return pid.items == 1 ? static_cast<int>(*reinterpret_cast<const unsigned long*>(pid.bytes.data())) : 0;
}

} // namespace testing_x
