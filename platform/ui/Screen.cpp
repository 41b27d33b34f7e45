/*
 * Forwards questions about forms and focus to the Application and those about monitors and pointer
 * to its Desktop, storing nothing itself. Sizes and work area come from the first monitor in the
 * list.
 */
#include "Screen.h"

#include "Application.h"
#include "WinControl.h"

namespace platform::ui {

const std::vector<Form*>& Screen::forms() const {
    return app_.forms();
}

Form* Screen::activeForm() const {
    return app_.activeForm();
}

Control* Screen::activeControl() const {
    return app_.activeControl();
}

std::vector<Monitor> Screen::monitors() const {
    return app_.desktop().monitors();
}

Monitor Screen::monitorFromPoint(Point p) const {
    return app_.desktop().monitorFromPoint(p);
}

Monitor Screen::monitorFromRect(const Rect& r) const {
    return app_.desktop().monitorFromRect(r);
}

Rect Screen::workAreaRect() const {
    // Relies on a list that is not empty and has the primary monitor first, as QtDesktop builds
    // it.
    return monitors().front().workArea;
}

int Screen::width() const {
    return monitors().front().bounds.width();
}

int Screen::height() const {
    return monitors().front().bounds.height();
}

Rect Screen::desktopRect() const {
    return app_.desktop().desktopArea();
}

Point Screen::cursorPos() const {
    return app_.desktop().cursorPos();
}

CursorShape Screen::cursorShape() const {
    return app_.desktop().cursorShape();
}

Rect Screen::desktopArea(bool workArea) const {
    // The whole screen is given from (0, 0) with the primary monitor's size, whatever that
    // monitor's own origin.
    return workArea ? workAreaRect() : Rect{0, 0, width(), height()};
}

Rect Screen::monitorArea(const WinControl& window, bool workArea) const {
    // Fewer than two monitors leave nothing to choose, so the window's position is not consulted.
    if (monitors().size() < 2) return desktopArea(workArea);
    Monitor m = monitorFromRect(window.windowRect());
    return workArea ? m.workArea : m.bounds;
}

} // namespace platform::ui
