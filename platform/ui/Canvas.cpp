#include "Canvas.h"

#include "Image.h"
#include "QtConvert.h"
#include "platform/text/QtText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdlib>

namespace platform::ui {

Canvas::Canvas(QPainter& painter) : painter_(&painter) {
    painter_->setFont(toQFont(font_));
}

Canvas::Canvas(QImage& image) : ownPainter_(std::make_unique<QPainter>(&image)), painter_(ownPainter_.get()) {
    painter_->setFont(toQFont(font_));
}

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
}

void Canvas::setFont(const gfx::Font& font) {
    font_ = font;
    painter_->setFont(toQFont(font));
}

Size Canvas::textExtent(std::string_view gbk) const {
    QFontMetrics metrics(painter_->font());
    QString text = text::toQString(gbk);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::textOut(int x, int y, std::string_view gbk) {
    QFontMetrics metrics(painter_->font());
    painter_->save();
    painter_->setPen(toQColor(font_.color));
    painter_->drawText(x, y + metrics.ascent(), text::toQString(gbk));
    painter_->restore();
}

void Canvas::draw(int x, int y, const Image& image) {
    painter_->drawImage(x, y, image.qimage());
}

void Canvas::draw(int x, int y, const Image& image, const Rect& source) {
    painter_->drawImage(QPoint(x, y), image.qimage(), toQRect(source));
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
