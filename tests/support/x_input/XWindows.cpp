/*
 * Shows a test the managed windows as the window manager publishes them, and takes pictures of the
 * screen. Lists, states and frames are read from properties on the root or on the window itself;
 * closing and iconifying are requests sent to the root, which the window manager carries out in
 * its own time. Pictures are cut to the screen, read as raw pixels and turned into a bitmap.
 * caughtUp() alone opens a second connection, so that its event selection does not touch the
 * shared one.
 */
#include "XWindows.h"
#include "XInput.h"

#include "platform/gfx/Png.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <poll.h>
#include <stdexcept>

namespace testing_x {

namespace {

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

// A property of 32-bit items, or nothing.
std::vector<unsigned long> longs(Display* d, Window w, const char* name, Atom type) {
    Atom actual;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length is in four-byte units, so at most 4096 items are read. A missing property is no
    // failure: the call succeeds without data and the list stays empty.
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        // Format 32 arrives as an array of C longs whatever their size, so the cast to unsigned
        // long fits where one to a 32-bit type would not.
        auto* values = reinterpret_cast<unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Freed outside the branch, since a property of another format brings a buffer too.
    if (data) XFree(data);
    return items;
}

// Reads only the UTF-8 name, up to 4096 bytes; a window that sets just the older WM_NAME gets an
// empty title.
std::string title(Display* d, Window w) {
    Atom actual;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &actual, &format, &count, &after,
                           &data) == Success &&
        data)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return text;
}

// A request about a window to the window manager, as a pager or task bar sends it.
void askWindowManager(Display* d, unsigned long id, const char* request, long first, long second) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = XInternAtom(d, request, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = first;
    e.xclient.data.l[1] = second;
    // The event goes to the root with the masks a window manager listens for there, while the
    // window field says which window is meant.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    // Ensures that the server has the request, not that the window manager has acted on it.
    // Callers must wait for the effect.
    XSync(d, False);
}

} // namespace

std::unique_ptr<XWindows> XWindows::open() {
    tolerateVanishedWindows();
    Display* display = XOpenDisplay(nullptr);
    return display ? std::unique_ptr<XWindows>(new XWindows(display)) : nullptr;
}

XWindows::XWindows(void* display) : display_(display) {}

XWindows::~XWindows() {
    XCloseDisplay(asDisplay(display_));
}

std::vector<ManagedWindow> XWindows::list() {
    Display* d = asDisplay(display_);
    XSync(d, False);
    const Window root = DefaultRootWindow(d);
    std::vector<ManagedWindow> windows;
    for (unsigned long id : longs(d, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        XWindowAttributes a;
        Window child;
        ManagedWindow w;
        // A managed window usually sits inside a frame, so a.x and a.y would be offsets within
        // that frame. Translating its corner to the root gives the screen position. A window that
        // went away after the list was read fails here and is left out.
        if (!XGetWindowAttributes(d, id, &a) || !XTranslateCoordinates(d, id, root, 0, 0, &w.x, &w.y, &child))
            continue;
        w.id = id;
        w.title = title(d, id);
        w.width = a.width;
        w.height = a.height;
        windows.push_back(w);
    }
    return windows;
}

// Bottom window first, unlike list(), which follows the order of the client list.
std::vector<unsigned long> XWindows::stacking() {
    Display* d = asDisplay(display_);
    XSync(d, False);
    return longs(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

std::vector<std::string> XWindows::atomNames(unsigned long id, const char* property) {
    Display* d = asDisplay(display_);
    XSync(d, False);
    std::vector<std::string> names;
    for (unsigned long atom : longs(d, id, property, XA_ATOM)) {
        // Xlib allocates each name. An atom the server does not know gives null and is passed
        // over.
        if (char* name = XGetAtomName(d, atom)) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

// Widths in the order left, right, top, bottom; empty while the window manager has set none.
std::vector<unsigned long> XWindows::frameExtents(unsigned long id) {
    Display* d = asDisplay(display_);
    XSync(d, False);
    return longs(d, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

std::vector<std::string> XWindows::states(unsigned long id) {
    return atomNames(id, "_NET_WM_STATE");
}

std::vector<std::string> XWindows::allowedActions(unsigned long id) {
    return atomNames(id, "_NET_WM_ALLOWED_ACTIONS");
}

// Finds out whether the program has worked through its events, by pinging the window as a window
// manager does and waiting for the answer. A program answers when it reaches the ping in its
// queue, so what was queued before has been taken by then. False when time runs out, the window is
// gone or there is no display.
bool XWindows::caughtUp(unsigned long id, std::chrono::milliseconds limit) {
    // A connection of its own: the answers come to the root window, whose
    // other news this one need not read. Qt sends them to the root's own
    // listeners, others to those of its children.
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window root = DefaultRootWindow(d);
    // Must come before the first ping, or a quick answer would be missed.
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False),
               ping = XInternAtom(d, "_NET_WM_PING", False);
    // One deadline serves both rounds, so the second gets only the time the first has left.
    const auto end = std::chrono::steady_clock::now() + limit;
    bool answered = true;
    // The second ping goes out only after the first is answered. It therefore queues behind the
    // events that the program's own requests caused before that answer. Without a first answer
    // there is no second round.
    for (long round = 1; round <= 2 && answered; ++round) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = id;
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(ping);
        e.xclient.data.l[1] = round; // the time field, which the answer carries back
        e.xclient.data.l[2] = static_cast<long>(id);
        // With an empty mask the event goes to the client that created the window.
        XSendEvent(d, id, False, NoEventMask, &e);
        XFlush(d);
        answered = false;
        while (!answered && std::chrono::steady_clock::now() < end) {
            while (!answered && XPending(d)) {
                XEvent reply;
                XNextEvent(d, &reply);
                // Answers to other pings reach the root as well, so the window and the round must
                // both match. The round also keeps an answer to ping 1 from counting for ping 2.
                answered = reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                           static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                           reply.xclient.data.l[1] == round &&
                           static_cast<unsigned long>(reply.xclient.data.l[2]) == id;
            }
            if (answered) break;
            // A window gone meanwhile answers nothing.
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(d, id, &attributes)) break;
            // The attribute request may already have pulled the answer into Xlib's own queue,
            // where poll cannot see it. The 50 ms limit brings the loop back to XPending soon even
            // then.
            pollfd socket{ConnectionNumber(d), POLLIN, 0};
            ::poll(&socket, 1, 50);
        }
    }
    XCloseDisplay(d);
    return answered;
}

// Returns once the request is sent; the window may stay open, for instance while its program asks
// the user something.
void XWindows::close(unsigned long id) {
    // From a pager: as the user asks.
    askWindowManager(asDisplay(display_), id, "_NET_CLOSE_WINDOW", 0, 2);
}

void XWindows::iconify(unsigned long id) {
    askWindowManager(asDisplay(display_), id, "WM_CHANGE_STATE", IconicState, 0);
}

// Pixels come row by row from the top left, so (x, y) is at y * width + x. The rectangle must lie
// wholly on the screen, else the server refuses it and the result is empty; picture() cuts its
// area for that reason.
std::vector<unsigned long> XWindows::image(int x, int y, int width, int height) {
    Display* d = asDisplay(display_);
    XSync(d, False);
    std::vector<unsigned long> pixels;
    XImage* shot = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!shot) return pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(XGetPixel(shot, column, row));
    XDestroyImage(shot);
    return pixels;
}

platform::gfx::Bitmap XWindows::picture(const ManagedWindow& area) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    // Clipped on both sides: an area at x = -10 that is 100 wide starts at 0 and keeps 90 columns.
    // The bitmap is then smaller than the area, and its origin is the clipped corner.
    const int width = std::min(area.x + area.width, screenWidth()) - left;
    const int height = std::min(area.y + area.height, screenHeight()) - top;
    if (width <= 0 || height <= 0) throw std::runtime_error("the area is off the screen");
    const std::vector<unsigned long> pixels = image(left, top, width, height);
    if (pixels.empty()) throw std::runtime_error("the screen could not be read");
    platform::gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = pixels[static_cast<std::size_t>(y) * width + x];
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so 0x404040
            // becomes (64, 64, 64). This relies on a screen with eight bits per colour in that
            // order.
            picture.setPixel(x, y, platform::gfx::rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    return picture;
}

void XWindows::shoot(const ManagedWindow& area, const std::filesystem::path& file) {
    // Taken first, so an area off the screen throws before a directory is created.
    const platform::gfx::Bitmap shot = picture(area);
    std::filesystem::create_directories(file.parent_path());
    platform::gfx::writePng(shot, file);
}

ManagedWindow XWindows::wholeScreen() const {
    // Id 0 names no window; picture() uses only the position and size.
    return {0, "", 0, 0, screenWidth(), screenHeight()};
}

platform::gfx::Bitmap XWindows::screenPicture() {
    return picture(wholeScreen());
}

void XWindows::shootScreen(const std::filesystem::path& file) {
    shoot(wholeScreen(), file);
}

// The size is the one the server reported when the connection was opened.
int XWindows::screenWidth() const {
    return DisplayWidth(asDisplay(display_), DefaultScreen(asDisplay(display_)));
}

int XWindows::screenHeight() const {
    return DisplayHeight(asDisplay(display_), DefaultScreen(asDisplay(display_)));
}

} // namespace testing_x
