// The canvas's shapes beyond rectangles and lines: focus frames, rounded
// rectangles, polygons and turned text.

#include "Canvas_p.h"

#include "QtConvert_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace platform::ui {

namespace {

// Outlines follow the pen mode: their colour, or the inverse of what is under them.
void preparePen(QPainter& painter, PenMode mode, gfx::Color pen) {
    painter.setPen(QPen(toQColor(pen), 1));
    if (mode == PenMode::Invert) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
}

} // namespace

void Canvas::drawFocusRect(const Rect& r) {
    if (r.isEmpty()) return;
    d_->painter->save();
    d_->painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    // Every other pixel of the frame, on a checkerboard of the surface.
    auto dot = [this](int x, int y) {
        if ((x + y) % 2 == 0) d_->painter->fillRect(x, y, 1, 1, Qt::black);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.height() > 1) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.width() > 1) dot(r.right - 1, y);
    }
    d_->painter->restore();
}

void Canvas::roundRect(const Rect& r, int ellipseWidth, int ellipseHeight, gfx::Color fill, gfx::Color pen) {
    if (r.isEmpty()) return;
    d_->painter->save();
    d_->painter->setRenderHint(QPainter::Antialiasing, false);
    QRectF area(r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1);
    QPainterPath path;
    path.addRoundedRect(area, ellipseWidth / 2.0, ellipseHeight / 2.0);
    d_->painter->fillPath(path, toQColor(fill));
    preparePen(*d_->painter, penMode_, pen);
    d_->painter->drawPath(path);
    d_->painter->restore();
}

void Canvas::polygon(const std::vector<Point>& points, gfx::Color fill, gfx::Color pen) {
    if (points.size() < 2) return;
    QPolygon shape;
    for (Point p : points)
        shape << toQPoint(p);
    d_->painter->save();
    d_->painter->setRenderHint(QPainter::Antialiasing, false);
    d_->painter->setPen(Qt::NoPen);
    d_->painter->setBrush(toQColor(fill));
    d_->painter->drawPolygon(shape, Qt::OddEvenFill);
    d_->painter->setBrush(Qt::NoBrush);
    preparePen(*d_->painter, penMode_, pen);
    d_->painter->drawPolygon(shape);
    d_->painter->restore();
}

void Canvas::textOutTurned(Point origin, const std::string& text, const gfx::Font& font) {
    d_->painter->save();
    d_->painter->translate(origin.x, origin.y);
    d_->painter->rotate(-90);
    QFont qFont = gfx::qtFontOf(font);
    d_->painter->setFont(qFont);
    d_->painter->setPen(toQColor(font.color));
    // The text's line lies to the right of the origin once turned.
    QFontMetrics metrics(qFont);
    d_->painter->drawText(QPoint(0, metrics.ascent()), qt::toQString(text));
    d_->painter->restore();
}

} // namespace platform::ui
