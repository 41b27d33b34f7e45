/*
 * Injects pointer and key events through the server's XTest extension, over a connection of its
 * own. An object exists only once the extension has been found. The actions end in a flush that
 * waits for the server, so their events come in call order; the program under test may still have
 * to handle them when a call returns.
 */
#include "XInput.h"

// Before Xlib, whose macros (None) clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_x {

namespace {

Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

void tolerateVanishedWindows() {
    // The handler holds for the whole process, not for one connection. With it, a call on a
    // vanished window returns its failure status, which the caller has to check.
    XSetErrorHandler(ignoreError);
}

std::unique_ptr<XInput> XInput::open() {
    tolerateVanishedWindows();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XInput>(new XInput(display));
}

std::unique_ptr<XInput> XInput::openForTest() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) != "xcb" || !std::getenv("DISPLAY")) {
        // GTEST_SKIP returns from the function it stands in without a value, which does not fit a
        // function that returns a pointer, so a lambda takes that return. The test body goes on
        // running and must itself return on null.
        [] { GTEST_SKIP() << "needs an X server"; }();
        return nullptr;
    }
    auto input = open();
    if (!input) ADD_FAILURE() << "the X server has no test extension";
    return input;
}

XInput::XInput(void* display) : display_(display) {}

XInput::~XInput() {
    XCloseDisplay(asDisplay(display_));
}

void XInput::flush() {
    // XSync waits until the server has processed the requests, where XFlush would merely send
    // them. False keeps events that have arrived in the queue.
    XSync(asDisplay(display_), False);
}

void XInput::moveTo(int x, int y) {
    // Screen -1 stands for the one the pointer is on.
    XTestFakeMotionEvent(asDisplay(display_), -1, x, y, CurrentTime);
    flush();
}

void XInput::click(int x, int y, unsigned button) {
    press(x, y, button);
    // Held a moment, as a hand holds it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release(button);
}

void XInput::press(int x, int y, unsigned button) {
    moveTo(x, y);
    XTestFakeButtonEvent(asDisplay(display_), button, True, CurrentTime);
    flush();
}

void XInput::release(unsigned button) {
    XTestFakeButtonEvent(asDisplay(display_), button, False, CurrentTime);
    flush();
}

void XInput::doubleClick(int x, int y) {
    moveTo(x, y);
    // Held and apart as a hand's, well inside the double-click time. The
    // server keeps the gaps, each after the event before it: a busy test
    // program could take the two clicks apart.
    Display* display = asDisplay(display_);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    // The last argument is a delay in milliseconds after the event before: press at 0, release at
    // 20, second press at 80, release at 100.
    XTestFakeButtonEvent(display, 1, False, 20);
    XTestFakeButtonEvent(display, 1, True, 60);
    XTestFakeButtonEvent(display, 1, False, 20);
    flush();
}

void XInput::key(const std::string& name) {
    std::vector<KeyCode> codes;
    // "Alt_L+F4" gives "Alt_L" from 0 to 5, then "F4" from 6 to 8, and at = 9 ends the loop.
    // Because of the <=, an empty name or a trailing "+" yields an empty piece, which throws as an
    // unknown key.
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find('+', at), name.size());
        const std::string one = name.substr(at, end - at);
        const KeySym sym = XStringToKeysym(one.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(asDisplay(display_), sym);
        // All names are looked up before the first key goes down, so a wrong one leaves no key
        // held.
        if (code == 0) throw std::invalid_argument("no key named " + one);
        codes.push_back(code);
        at = end + 1;
    }
    for (const KeyCode code : codes)
        XTestFakeKeyEvent(asDisplay(display_), code, True, CurrentTime);
    // Let go in reverse order, so that a modifier named first is held until the keys after it are
    // up.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(asDisplay(display_), *code, False, CurrentTime);
    flush();
}

} // namespace testing_x
