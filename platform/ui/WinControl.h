#pragma once

// A windowed control: it owns a window (a Qt widget host with a client area
// inside an optional non-client frame), keeps the windowless children it
// paints and routes the mouse to, and turns the window system's events into
// the message sequences the controls are written against.

#include "Clock.h"
#include "Control.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Region.h"

#include <map>
#include <memory>
#include <vector>

namespace platform::ui {

class WindowBridge;

using KeyEvent = std::function<void(Control& sender, unsigned& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Control& sender, char& key)>;

class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    ~WinControl() override;

    bool isWindowed() const override { return true; }

    // Child controls in z-order, bottom first.
    const std::vector<Control*>& controls() const { return controls_; }
    // The topmost visible, enabled windowless child at a client point, or null.
    Control* controlAtPos(Point clientPoint) const;
    // Sends the message to each child until one answers with a non-zero result.
    void broadcast(Message& message);

    // The client area: WM_NCCALCSIZE decides where it lies in the window.
    Rect clientRect() const override { return {0, 0, clientSize_.width, clientSize_.height}; }
    Point clientOrigin() const override;
    // The client area's top-left corner in window coordinates.
    Point clientOffset() const { return clientOffset_; }
    // The window in screen coordinates.
    Rect windowRect() const;
    // Asks for the client area again (WM_NCCALCSIZE) and repaints the frame.
    void frameChanged();

    void invalidate() override;
    void repaint() override;
    void invalidateRect(const Rect& clientArea);

    // The retained picture of the non-client area (empty without one), in window
    // coordinates; draw into it through a WindowDC, which shows the result when done.
    gfx::Bitmap& nonClientImage();
    void updateNonClient();

    // The window's shape in window coordinates; an empty region removes
    // the shape, as clearWindowRegion() does.
    void setWindowRegion(const gfx::Region& region);
    void clearWindowRegion() { setWindowRegion({}); }
    bool hasWindowRegion() const { return !region_.isEmpty(); }
    const gfx::Region& windowRegion() const { return region_; }

    // Window timers: WM_TIMER with the id every interval; setting an id again restarts it.
    void setTimer(unsigned id, int intervalMs);
    void killTimer(unsigned id);

    void setFocus();
    bool focused() const;
    bool canFocus() const;
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);

    // A window of its own on the desktop while it has no parent, placed in
    // screen coordinates, kept on top and shown without taking the
    // activation: hints, menus, drop-down lists.
    void setPopup(bool popup);
    bool isPopup() const { return popup_; }
    // While shown, the window takes the mouse and keyboard, even when the
    // application is not active: keys go to it, and a press outside it
    // cancels the grab (Application::cancelInputGrab). The grab ends when
    // the window is hidden or freed, or the screen goes.
    void grabInput();
    void releaseInput();
    bool hasInputGrab() const;

    // Whether text may be dropped into the Qt text widget inside; refused
    // unless the control allows it.
    bool acceptTextDrops() const { return acceptTextDrops_; }
    void setAcceptTextDrops(bool accept) { acceptTextDrops_ = accept; }

    // The window as it shows now, frame and children included, for screenshots.
    gfx::Bitmap grabImage();

    // Lays out the aligned and anchored children in the client area.
    virtual void alignControls();
    // The part of the client area the aligned children fill: all of it here;
    // containers with a frame, caption or scrolled content of their own
    // change it.
    virtual void adjustClientRect(Rect& rect);
    // Aligning waits while switched off, and runs when switched on again;
    // the calls nest.
    void disableAlign() { ++alignDisabled_; }
    void enableAlign();
    // Moves every child by the offset, without aligning (a tool bar scrolling its buttons).
    void scrollBy(int dx, int dy);

    // Paints the client area alone; WM_PAINT calls it before the windowless children.
    virtual void paintWindow(Canvas& canvas);

    KeyEvent onKeyDown, onKeyUp;
    KeyPressEvent onKeyPress;
    NotifyEvent onEnter, onExit;

protected:
    void wndProc(Message& message) override;
    void defaultHandler(Message& message) override;
    void applyBounds(const Rect& bounds) override;
    void parentChanged() override;
    // Paints the windowless children, bottom first.
    void paintControls(Canvas& canvas);
    // True when the key was taken (the key set to 0) by the form's preview or the handler.
    bool doKey(Message& message, KeyEvent WinControl::*handler);
    bool doKeyPress(Message& message);
    // A window of its own on the desktop while it has no parent.
    virtual bool isTopLevelWindow() const { return popup_; }
    WindowBridge& bridge() { return *bridge_; }
    // Sends WM_DESTROY and stops the window's timers; once. Destructors call
    // it before freeing owned components, which may still be hooked in.
    void destroyWindow();
    void setInitialVisible(bool visible);

private:
    friend class Control;
    friend class WindowBridge;
    friend WindowBridge& bridgeOf(const WinControl& control);
    friend bool dispatchInput(WinControl& target, Message& message);
    friend void noteDefaultReached(const WinControl& window);
    void insertControl(Control* control);
    void removeControl(Control* control);
    void moveToFront(Control* control);
    void routeClientMouse(Message& message);
    // Moves the window to `bounds` (parent coordinates) and asks for its client area.
    void placeWindow(const Rect& bounds, bool frameChanged);
    void sendNonClientPaint();
    void syncWindowVisibility();

    std::vector<Control*> controls_;
    std::unique_ptr<WindowBridge> bridge_;
    Point clientOffset_;
    Size clientSize_;
    gfx::Bitmap nonClientImage_;
    // Whether the window has a frame around its client area.
    bool framed_ = false;
    gfx::Region region_;
    std::map<unsigned, Clock::TimerId> timers_;
    bool aligning_ = false;
    int alignDisabled_ = 0;
    bool tabStop_ = false;
    bool popup_ = false;
    bool windowDestroyed_ = false;
    bool acceptTextDrops_ = false;
    // Set while an input message is dispatched to the window: whether it
    // reached the default handling.
    bool* inputReachedDefault_ = nullptr;
};

// Draws into a window's retained non-client image; shows it when destroyed.
class WindowDC {
public:
    explicit WindowDC(WinControl& control);
    ~WindowDC();
    Canvas& canvas() { return *canvas_; }

private:
    WinControl& control_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace platform::ui
