/*
 * Runs a nested event loop that moves or sizes a window with the mouse. A filter on the
 * application swallows mouse and key input and queues the cursor positions; the loop turns each
 * position into a rectangle measured from the starting bounds, lets the window adjust it by
 * message and then applies it. Handlers of these messages may free the window, which the life
 * token reveals.
 */
#include "SizeMoveLoop.h"

#include "Application.h"
#include "Desktop.h"
#include "WinControl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <algorithm>
#include <deque>

namespace platform::ui {

namespace {

// Takes every mouse and key event of the application while the loop runs.
class LoopFilter : public QObject {
public:
    bool done = false;
    bool cancelled = false;
    // Cursor positions not yet applied, oldest first; one batch of events may hold several.
    std::deque<Point> moves;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Once the loop is to end, events left in the same batch go to their usual receivers.
        if (done) return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            moves.push_back(
                {static_cast<int>(e->globalPosition().x()), static_cast<int>(e->globalPosition().y())});
            // A release we never saw ends the loop too.
            if (!(e->buttons() & Qt::LeftButton)) done = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A press of any button ends the loop, but of the releases only the left one does;
            // letting go of the right button is swallowed and the drag goes on.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ||
                event->type() != QEvent::MouseButtonRelease)
                done = true;
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) done = cancelled = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// Moves only the dragged edges and holds the opposite ones still. Dragging the left edge of a
// window spanning 100 to 300 by 150 asks for width 50; with a minimum of 120, left becomes 180 and
// right stays 300.
Rect sizedRect(const Rect& start, unsigned edge, Point delta, const MinMaxInfo& limits) {
    Rect r = start;
    bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    // The minimum wins over a smaller maximum: limits of 200 and 100 give 200.
    auto clampSize = [](int size, int low, int high) {
        return std::max(low, std::min(size, std::max(low, high)));
    };
    if (left)
        r.left = r.right - clampSize(start.width() - delta.x, limits.minTrackSize.x, limits.maxTrackSize.x);
    if (right)
        r.right = r.left + clampSize(start.width() + delta.x, limits.minTrackSize.x, limits.maxTrackSize.x);
    if (top)
        r.top = r.bottom - clampSize(start.height() - delta.y, limits.minTrackSize.y, limits.maxTrackSize.y);
    if (bottom)
        r.bottom = r.top + clampSize(start.height() + delta.y, limits.minTrackSize.y, limits.maxTrackSize.y);
    return r;
}

} // namespace

void runSizeMoveLoop(WinControl& window, unsigned edge, Point start) {
    Application& app = Application::instance();
    auto token = window.lifeToken();
    window.perform(WM_ENTERSIZEMOVE);
    if (token.expired()) return;

    Rect desktop = app.desktop().desktopArea();
    Rect work = app.desktop().monitorFromRect(window.windowRect()).workArea;
    // Defaults that the window may change while handling WM_GETMINMAXINFO; sizedRect uses the
    // track sizes as they stand afterwards.
    MinMaxInfo limits{};
    limits.maxSize = {work.width(), work.height()};
    limits.maxPosition = work.topLeft();
    limits.minTrackSize = {1, 1};
    limits.maxTrackSize = {desktop.width(), desktop.height()};
    window.perform(WM_GETMINMAXINFO, 0, toLParam(&limits));
    if (token.expired()) return;

    // WM_MOVING and WM_SIZING speak of the screen, a child window's bounds of its parent.
    const Rect origin = window.windowRect();
    const Point parentOrigin = window.parent() ? window.parent()->clientOrigin() : Point{};
    auto place = [&window, parentOrigin](const Rect& screen) {
        const Rect r = screen.translated(-parentOrigin.x, -parentOrigin.y);
        window.setBounds(r.left, r.top, r.width(), r.height());
    };
    LoopFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    while (!filter.done && !token.expired() && window.isShowing() && !app.terminated()) {
        // Sleeps until events arrive, so the loop's conditions are looked at again only after a
        // batch has been handled.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        while (!filter.moves.empty() && !token.expired() && !filter.cancelled) {
            // Measured from the button press and not from the last step, so adjustments made by a
            // handler do not add up. A start of (100, 50) and a cursor at (130, 45) give (30, -5).
            Point delta = filter.moves.front() - start;
            filter.moves.pop_front();
            Rect proposed;
            if (edge == 0) {
                proposed = origin.translated(delta.x, delta.y);
                window.perform(WM_MOVING, 0, toLParam(&proposed));
            } else {
                proposed = sizedRect(origin, edge, delta, limits);
                window.perform(WM_SIZING, edge, toLParam(&proposed));
            }
            if (token.expired()) break;
            place(proposed);
        }
    }
    QCoreApplication::instance()->removeEventFilter(&filter);
    if (token.expired()) return;
    // Moves still queued were skipped on Esc, and one placement undoes those already applied.
    // WM_EXITSIZEMOVE follows a cancelled drag as well.
    if (filter.cancelled) place(origin);
    window.perform(WM_EXITSIZEMOVE);
}

} // namespace platform::ui
