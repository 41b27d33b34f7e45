/*
 * Carries rectangles, points and colours to Qt and back, and fonts to Qt only.
 */
#pragma once

// Conversions between the layer's values and Qt's.

#include "Geometry.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>

namespace platform::ui {

inline QRect toQRect(const Rect& r) {
    // Passes sizes, not corners: QRect's right() is x + width - 1, so x 10 and width 20 give 29.
    return QRect(r.left, r.top, r.width(), r.height());
}
inline Rect toRect(const QRect& r) {
    return Rect::fromBounds(r.x(), r.y(), r.width(), r.height());
}
inline QPoint toQPoint(Point p) {
    return QPoint(p.x, p.y);
}
inline Point toPoint(QPoint p) {
    return {p.x(), p.y()};
}
QColor toQColor(gfx::Color color);
gfx::Color fromQColor(const QColor& color);
QFont toQFont(const gfx::Font& font);

} // namespace platform::ui
