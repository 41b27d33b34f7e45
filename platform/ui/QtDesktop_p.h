#pragma once

// The desktop as Qt sees it.

#include "Desktop.h"

class QCursor;

namespace platform::ui {

class QtDesktop : public Desktop {
public:
    std::vector<Monitor> monitors() const override;
    Point cursorPos() const override;
    int doubleClickTimeMs() const override;
    // The cursor of the widget under the pointer.
    CursorShape cursorShape() const override;
    // One rule: the platforms that apply a window's opacity, X11 and Wayland.
    bool supportsWindowOpacity() const override;
    void beep() override;
};

// A cursor's shape; the standard shapes are drawn by the window system and
// give their hot spot alone.
CursorShape cursorShapeOf(const QCursor& cursor);

} // namespace platform::ui
