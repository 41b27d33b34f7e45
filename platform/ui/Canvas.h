#pragma once

// A device context: where paint handlers draw. It draws on a window's client
// area, on a window's non-client image or on an off-screen image, in the
// coordinates of that surface.

#include "Geometry.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class WindowBridge;
struct CanvasPrivate;

// How lines and outlines meet what is under them: drawn in their colour, or
// inverting each pixel they cover (drawing twice restores it).
enum class PenMode { Copy, Invert };

class Canvas {
public:
    // Draws on a bitmap, opening a painter on it for the canvas's lifetime.
    explicit Canvas(gfx::Bitmap& bitmap);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fillRect(const Rect& r, gfx::Color color);
    // A one-pixel frame inside the rectangle.
    void frameRect(const Rect& r, gfx::Color color);
    // From `from` up to, not including, `to`.
    void line(Point from, Point to, gfx::Color color);

    // Copies a bitmap, or a part of it, with its top-left corner at (x, y).
    void draw(int x, int y, const gfx::Bitmap& bitmap);
    void draw(int x, int y, const gfx::Bitmap& bitmap, const Rect& source);

    // Lines, frames and outlines below draw in this mode.
    void setPenMode(PenMode mode) { penMode_ = mode; }
    PenMode penMode() const { return penMode_; }
    // The dotted focus frame inside the rectangle, inverting every other
    // pixel; drawn twice it is gone.
    void drawFocusRect(const Rect& r);
    // A rectangle with corners rounded by an ellipse of the given size,
    // filled and outlined.
    void roundRect(const Rect& r, int ellipseWidth, int ellipseHeight, gfx::Color fill, gfx::Color pen);
    // A closed polygon, filled (alternate rule) and outlined.
    void polygon(const std::vector<Point>& points, gfx::Color fill, gfx::Color pen);
    // GBK text turned 90 degrees, reading upwards, with the top-left of its
    // unturned line at `origin`: the line runs up from there.
    void textOutTurned(Point origin, const std::string& text, const gfx::Font& font);

    // Clipping and origin; save() and restore() nest.
    void excludeClipRect(const Rect& r);
    void intersectClipRect(const Rect& r);
    void translate(int dx, int dy);
    void save();
    void restore();

private:
    friend class WindowBridge;
    // Draws with a painter owned elsewhere (a paint event).
    explicit Canvas(std::unique_ptr<CanvasPrivate> d);

    std::unique_ptr<CanvasPrivate> d_;
    PenMode penMode_ = PenMode::Copy;
};

} // namespace platform::ui
