/*
 * Answers questions about monitors, pointer and window system by asking Qt anew at each call, so
 * nothing is cached or can go stale. Cursor pictures are reduced to a black and white mask with a
 * hot spot.
 */
#include "QtDesktop_p.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>

namespace platform::ui {

namespace {
Rect toRect(const QRect& r) {
    return Rect::fromSize(r.x(), r.y(), r.width(), r.height());
}
} // namespace

std::vector<Monitor> QtDesktop::monitors() const {
    std::vector<Monitor> result;
    QScreen* primary = QGuiApplication::primaryScreen();
    // The primary monitor goes first; Screen takes the front entry as the primary one.
    if (primary) result.push_back({toRect(primary->geometry()), toRect(primary->availableGeometry()), true});
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            result.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry()), false});
    // Keeps the list from ever being empty, so callers may use front() without a check.
    if (result.empty()) result.push_back({{0, 0, 1024, 768}, {0, 0, 1024, 768}, true});
    return result;
}

Point QtDesktop::cursorPos() const {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

int QtDesktop::doubleClickTimeMs() const {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace platform::ui

namespace platform::ui {

CursorShape QtDesktop::cursorShape() const {
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // Over no widget of this application, widgetAt gives null and the default arrow is used.
    return cursorShapeOf(under ? under->cursor() : QCursor());
}

bool QtDesktop::supportsWindowOpacity() const {
    const QString platform = QGuiApplication::platformName();
    // Wayland is matched by prefix because its platform names may carry a suffix, as in
    // wayland-egl.
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

CursorShape cursorShapeOf(const QCursor& cursor) {
    CursorShape shape;
    shape.hotSpot = {cursor.hotSpot().x(), cursor.hotSpot().y()};
    // A bitmap cursor's mask, else the opaque pixels of a picture cursor.
    QImage covered;
    if (const QBitmap mask = cursor.mask(); !mask.isNull())
        covered = mask.toImage().convertToFormat(QImage::Format_Mono);
    else if (!cursor.pixmap().isNull())
        covered = cursor.pixmap().toImage().createAlphaMask();
    // Without a picture the size and mask stay at their defaults, and only the hot spot is set.
    if (covered.isNull()) return shape;
    shape.size = {covered.width(), covered.height()};
    shape.mask.setSize(covered.width(), covered.height());
    shape.mask.fill(gfx::clWhite);
    // The mask starts white; index 1 marks a covered pixel, which turns black.
    for (int y = 0; y < covered.height(); ++y)
        for (int x = 0; x < covered.width(); ++x)
            if (covered.pixelIndex(x, y) == 1) shape.mask.setPixel(x, y, gfx::clBlack);
    return shape;
}

void QtDesktop::beep() {
    QApplication::beep();
}

} // namespace platform::ui
