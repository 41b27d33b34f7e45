#pragma once

// The desktop the windows live on: monitors with their work areas, the
// cursor and the user's mouse settings.

#include "Geometry.h"
#include "platform/gfx/Bitmap.h"

#include <vector>

namespace platform::ui {

// The cursor's picture as far as the window system tells: its size, the
// pixels it covers (black in the mask; an empty mask when unknown) and its hot spot.
struct CursorShape {
    Size size{32, 32};
    gfx::Bitmap mask;
    Point hotSpot;
};

struct Monitor {
    Rect bounds;   // the whole monitor
    Rect workArea; // without panels and docks
    bool primary = false;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Never empty; the primary monitor first.
    virtual std::vector<Monitor> monitors() const = 0;
    virtual Point cursorPos() const = 0;
    virtual int doubleClickTimeMs() const = 0;
    // Windows are always dragged with their contents shown.
    virtual bool dragFullWindows() const { return true; }
    // The shape of the cursor shown now.
    virtual CursorShape cursorShape() const = 0;
    // Whether the window system shows windows partly transparent.
    virtual bool supportsWindowOpacity() const = 0;
    // The desktop's short warning sound.
    virtual void beep() = 0;

    // The monitor holding the point, else the nearest one.
    Monitor monitorFromPoint(Point p) const;
    // The monitor sharing the largest area with the rectangle, else the nearest one.
    Monitor monitorFromRect(const Rect& r) const;
    // The bounding rectangle of all monitors.
    Rect desktopArea() const;
};

} // namespace platform::ui
