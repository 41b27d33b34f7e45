/*
 * Draws rectangles, lines and bitmaps through one QPainter, either opened here on a bitmap or lent
 * by a paint event. Clip, transform and nested states live in that painter, so they last from call
 * to call. The pen mode lives in the canvas instead, and save() and restore() leave it as it is.
 */
#include "Canvas_p.h"

#include "QtConvert_p.h"
#include "platform/gfx/QtBitmap_p.h"

#include <QRegion>
#include <cstdlib>

namespace platform::ui {

// Runs in declaration order: the view must exist before the painter opens on it, and the plain
// pointer is taken last.
CanvasPrivate::CanvasPrivate(gfx::Bitmap& bitmap)
    : bitmapView(std::make_unique<QImage>(gfx::qtImageView(bitmap))),
      ownPainter(std::make_unique<QPainter>(bitmapView.get())), painter(ownPainter.get()) {}

Canvas::Canvas(std::unique_ptr<CanvasPrivate> d) : d_(std::move(d)) {}

Canvas::Canvas(gfx::Bitmap& bitmap) : Canvas(std::make_unique<CanvasPrivate>(bitmap)) {}

Canvas::~Canvas() = default;

void Canvas::fillRect(const Rect& r, gfx::Color color) {
    if (!r.isEmpty()) d_->painter->fillRect(toQRect(r), toQColor(color));
}

// Right and bottom are exclusive, hence the - 1: for {0, 0, 10, 5} the last row is 4 and the last
// column 9.
void Canvas::frameRect(const Rect& r, gfx::Color color) {
    if (r.isEmpty()) return;
    fillRect({r.left, r.top, r.right, r.top + 1}, color);
    fillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
    fillRect({r.left, r.top, r.left + 1, r.bottom}, color);
    fillRect({r.right - 1, r.top, r.right, r.bottom}, color);
}

void Canvas::line(Point from, Point to, gfx::Color color) {
    // Every pixel of the line but the last, as the platform draws it; Qt's
    // own lines differ in their end points.
    QColor c = toQColor(color);
    d_->painter->save();
    // Inverting ignores the colour; restore() below brings back the old mode.
    if (penMode_ == PenMode::Invert) d_->painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    // Steps by accumulated error: (0,0) to (3,1) starts with error 2 and fills (0,0), (1,0),
    // (2,1). Equal end points fill nothing.
    while (p != to) {
        d_->painter->fillRect(p.x, p.y, 1, 1, c);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
    d_->painter->restore();
}

void Canvas::draw(int x, int y, const gfx::Bitmap& bitmap) {
    d_->painter->drawImage(x, y, gfx::qtImageView(bitmap));
}

void Canvas::draw(int x, int y, const gfx::Bitmap& bitmap, const Rect& source) {
    d_->painter->drawImage(QPoint(x, y), gfx::qtImageView(bitmap), toQRect(source));
}

void Canvas::excludeClipRect(const Rect& r) {
    QRegion current = d_->painter->clipRegion();
    // An unclipped painter reports an empty region, so start from the whole device in logical
    // coordinates: after translate(10, 5), a 100x50 device starts at (-10, -5).
    if (!d_->painter->hasClipping()) {
        QRect device(0, 0, d_->painter->device()->width(), d_->painter->device()->height());
        current = QRegion(d_->painter->combinedTransform().inverted().mapRect(device));
    }
    d_->painter->setClipRegion(current.subtracted(QRegion(toQRect(r))));
}

void Canvas::intersectClipRect(const Rect& r) {
    d_->painter->setClipRect(toQRect(r), Qt::IntersectClip);
}

void Canvas::translate(int dx, int dy) {
    d_->painter->translate(dx, dy);
}

void Canvas::save() {
    d_->painter->save();
}

void Canvas::restore() {
    d_->painter->restore();
}

} // namespace platform::ui
