#pragma once

// A device context: where paint handlers draw. It draws on a window's client
// area, on a window's non-client image or on an off-screen image, in the
// coordinates of that surface.

#include "Geometry.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

#include <memory>

class QImage;
class QPainter;

namespace platform::ui {

class WindowBridge;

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

    // Clipping and origin; save() and restore() nest.
    void excludeClipRect(const Rect& r);
    void intersectClipRect(const Rect& r);
    void translate(int dx, int dy);
    void save();
    void restore();

private:
    friend class WindowBridge;
    // Draws with a painter owned elsewhere (a paint event).
    explicit Canvas(QPainter& painter);

    // The view of the bitmap drawn on; it outlives the painter on it.
    std::unique_ptr<QImage> bitmapView_;
    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_;
};

} // namespace platform::ui
