#pragma once

// The screen as the forms see it: their list, the active one, the monitors.

#include "Desktop.h"

#include <vector>

namespace platform::ui {

class Application;
class Control;
class Form;
class WinControl;

class Screen {
public:
    explicit Screen(Application& app) : app_(app) {}

    const std::vector<Form*>& forms() const;
    int formCount() const { return static_cast<int>(forms().size()); }
    Form* activeForm() const;
    Control* activeControl() const;

    std::vector<Monitor> monitors() const;
    Monitor monitorFromPoint(Point p) const;
    Monitor monitorFromRect(const Rect& r) const;
    // The primary monitor's work area and size.
    Rect workAreaRect() const;
    int width() const;
    int height() const;
    Rect desktopRect() const;
    Point cursorPos() const;
    CursorShape cursorShape() const;

    // The primary monitor's work area, or the whole screen from (0, 0).
    Rect desktopArea(bool workArea) const;
    // With one monitor the desktop area; else the work area or the whole of
    // the monitor nearest to the window.
    Rect monitorArea(const WinControl& window, bool workArea) const;

private:
    Application& app_;
};

} // namespace platform::ui
