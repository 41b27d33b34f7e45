#pragma once

// A device context: where paint handlers draw. It draws on a window's client
// area, on a window's non-client image or on an off-screen image, in the
// coordinates of that surface.

#include "Geometry.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

#include <memory>
#include <string_view>

class QPainter;
class QImage;

namespace platform::ui {

class Image;

class Canvas {
public:
    // Draws with a painter owned elsewhere (a paint event).
    explicit Canvas(QPainter& painter);
    // Draws on an image, opening a painter on it for the canvas's lifetime.
    explicit Canvas(QImage& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fillRect(const Rect& r, gfx::Color color);
    // A one-pixel frame inside the rectangle.
    void frameRect(const Rect& r, gfx::Color color);
    // From `from` up to, not including, `to`.
    void line(Point from, Point to, gfx::Color color);

    void setFont(const gfx::Font& font);
    const gfx::Font& font() const { return font_; }
    Size textExtent(std::string_view gbk) const;
    // Text in the font's colour with its cell's top-left corner at (x, y).
    void textOut(int x, int y, std::string_view gbk);

    void draw(int x, int y, const Image& image);
    void draw(int x, int y, const Image& image, const Rect& source);

    // Clipping and origin; save() and restore() nest.
    void excludeClipRect(const Rect& r);
    void intersectClipRect(const Rect& r);
    void translate(int dx, int dy);
    void save();
    void restore();

private:
    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_;
    gfx::Font font_;
};

} // namespace platform::ui
