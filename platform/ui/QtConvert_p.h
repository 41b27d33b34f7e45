/*
 * Carries rectangles and points both ways, and colours and cursors to Qt only.
 */
#pragma once

// Conversions between the layer's values and Qt's.

#include "Control.h"
#include "Geometry.h"
#include "platform/gfx/Color.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <Qt>

namespace platform::ui {

inline QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}
inline Rect toRect(const QRect& r) {
    // Built from x, y and sizes, because QRect's right() and bottom() lie one pixel inside the far
    // edges.
    return Rect::fromSize(r.x(), r.y(), r.width(), r.height());
}
inline QPoint toQPoint(Point p) {
    return QPoint(p.x, p.y);
}
inline Point toPoint(QPoint p) {
    return {p.x(), p.y()};
}
QColor toQColor(gfx::Color color);

Qt::CursorShape cursorShapeOf(Cursor cursor);

} // namespace platform::ui
