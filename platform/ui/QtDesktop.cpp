#include "QtDesktop_p.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace platform::ui {

namespace {
Rect toRect(const QRect& r) {
    return Rect::fromSize(r.x(), r.y(), r.width(), r.height());
}
} // namespace

std::vector<Monitor> QtDesktop::monitors() const {
    std::vector<Monitor> result;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) result.push_back({toRect(primary->geometry()), toRect(primary->availableGeometry()), true});
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            result.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry()), false});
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
