// Text input into Qt text widgets through the window procedure: committed
// input-method text as WM_CHAR bytes, editing keys as WM_CUT, WM_COPY,
// WM_PASTE and WM_UNDO (a paste only of a clipboard that holds something),
// and drops refused unless the control allows them.

#include "Application.h"
#include "Input_p.h"
#include "Keyboard.h"
#include "QtKeys_p.h"
#include "WinControl.h"
#include "WindowBridge_p.h"
#include "platform/clipboard/ClipboardData_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform::ui {

namespace {

bool isTextWidget(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The text widget a widget is, or is the viewport of.
QWidget* textWidgetOf(QWidget* w) {
    if (isTextWidget(w)) return w;
    return w && isTextWidget(w->parentWidget()) ? w->parentWidget() : nullptr;
}

unsigned commandWhen(bool held, unsigned command) {
    return held ? command : 0;
}

// The editing command a key stands for in an edit, 0 for none.
unsigned editingCommandOf(const QKeyEvent& e) {
    const auto mods = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = mods == Qt::ControlModifier, shift = mods == Qt::ShiftModifier;
    switch (e.key()) {
    case Qt::Key_X:
        return commandWhen(ctrl, WM_CUT);
    case Qt::Key_C:
        return commandWhen(ctrl, WM_COPY);
    case Qt::Key_V:
        return commandWhen(ctrl, WM_PASTE);
    case Qt::Key_Z:
        return commandWhen(ctrl, WM_UNDO);
    case Qt::Key_Insert:
        return shift ? commandWhen(true, WM_PASTE) : commandWhen(ctrl, WM_COPY);
    case Qt::Key_Delete:
        return commandWhen(shift, WM_CUT);
    case Qt::Key_Backspace:
        return commandWhen(mods == Qt::AltModifier, WM_UNDO);
    default:
        return 0;
    }
}

const char* slotOf(unsigned command) {
    switch (command) {
    case WM_CUT:
        return "cut";
    case WM_COPY:
        return "copy";
    case WM_PASTE:
        return "paste";
    default:
        return "undo";
    }
}

} // namespace

bool WindowBridge::inputMethodEvent(QEvent* event) {
    auto* e = static_cast<QInputMethodEvent*>(event);
    if (e->commitString().isEmpty()) return false;
    KeyInput input;
    input.chars = qt::fromQString(e->commitString());
    // The widget inserts the text itself once every byte reached the window's default.
    return !routeKey(inputTarget(), input);
}

bool WindowBridge::editingKey(QKeyEvent* e, const KeyInput& input) {
    QWidget* widget = textWidgetOf(QApplication::focusWidget());
    unsigned command = input.press ? editingCommandOf(*e) : 0;
    if (!command || !widget || &inputTarget() != &control_) return false;
    auto token = control_.lifeToken();
    // The key itself first, then its command: a handler of either may refuse it.
    if (!routeKey(control_, input) || token.expired()) return true;
    Message m{command};
    if (!dispatchInput(control_, m) || token.expired()) return true;
    if (command != WM_PASTE || clipboard::holdsData()) QMetaObject::invokeMethod(widget, slotOf(command));
    return true;
}

bool WindowBridge::refusesDrop(QWidget* receiver, QEvent* event) {
    if (control_.acceptTextDrops() || !textWidgetOf(receiver)) return false;
    event->ignore();
    return true;
}

} // namespace platform::ui
