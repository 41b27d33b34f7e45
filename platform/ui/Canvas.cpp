#include "Canvas.h"

#include "QtConvert_p.h"
#include "platform/gfx/QtBitmap_p.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdlib>

namespace platform::ui {

Canvas::Canvas(QPainter& painter) : painter_(&painter) {}

Canvas::Canvas(gfx::Bitmap& bitmap)
    : bitmapView_(std::make_unique<QImage>(gfx::qtImageView(bitmap))),
      ownPainter_(std::make_unique<QPainter>(bitmapView_.get())), painter_(ownPainter_.get()) {}

Canvas::~Canvas() = default;

void Canvas::fillRect(const Rect& r, gfx::Color color) {
    if (!r.isEmpty()) painter_->fillRect(toQRect(r), toQColor(color));
}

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
    painter_->save();
    if (penMode_ == PenMode::Invert) painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while (p != to) {
        painter_->fillRect(p.x, p.y, 1, 1, c);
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
    painter_->restore();
}

void Canvas::draw(int x, int y, const gfx::Bitmap& bitmap) {
    painter_->drawImage(x, y, gfx::qtImageView(bitmap));
}

void Canvas::draw(int x, int y, const gfx::Bitmap& bitmap, const Rect& source) {
    painter_->drawImage(QPoint(x, y), gfx::qtImageView(bitmap), toQRect(source));
}

void Canvas::excludeClipRect(const Rect& r) {
    QRegion current = painter_->clipRegion();
    if (!painter_->hasClipping()) {
        QRect device(0, 0, painter_->device()->width(), painter_->device()->height());
        current = QRegion(painter_->combinedTransform().inverted().mapRect(device));
    }
    painter_->setClipRegion(current.subtracted(QRegion(toQRect(r))));
}

void Canvas::intersectClipRect(const Rect& r) {
    painter_->setClipRect(toQRect(r), Qt::IntersectClip);
}

void Canvas::translate(int dx, int dy) {
    painter_->translate(dx, dy);
}

void Canvas::save() {
    painter_->save();
}

void Canvas::restore() {
    painter_->restore();
}

} // namespace platform::ui
