/*
 * Dresses one Qt widget in its control's colours, font and selection look. setWidget stores the
 * widget, places it in the window and calls applyLook, which builds the palette; the setters and
 * the colour, font and focus messages run applyLook again. Until a widget is set, the setters only
 * store their flags.
 */
#include "QtControl_p.h"

#include "platform/gfx/QtFont_p.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QWidget>

using namespace platform::ui;

namespace platform::controls {

QtControl::QtControl(Component* owner) : WinControl(owner), d_(makeWindowPart<QtControlPrivate>(*this)) {}

// Destroying this object disconnects the signals that use it as context and empties each
// ControlLink, before the base destructor runs.
QtControl::~QtControl() {
    // The derived parts are gone already; the window's destruction still to come moves the widgets.
    d_->callbacks_.reset();
}

void QtControl::setTransparent(bool transparent) {
    transparent_ = transparent;
    applyLook();
}

void QtControl::setHideSelection(bool hide) {
    hideSelection_ = hide;
    applyLook();
}

void QtControl::applyLook() {
    QWidget* widget = d_->widget;
    if (!widget) return;
    const QColor text = toQColor(font().color);
    const QBrush background = transparent_ ? QBrush(Qt::transparent) : QBrush(toQColor(color()));
    QPalette palette = widget->palette();
    // A button's box and check mark stay on the window colour of the desktop.
    const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        if (role != QPalette::Base || !button) palette.setBrush(role, background);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, text);
    const bool selectionHidden = hideSelection_ && !focused();
    // The standard brushes come from the application's palette, because the widget's own may
    // already hold the transparent highlight of a hidden selection.
    const QPalette standard = QApplication::palette(widget);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Highlight,
                         selectionHidden ? QBrush(Qt::transparent)
                                         : standard.brush(group, QPalette::Highlight));
        palette.setBrush(group, QPalette::HighlightedText,
                         selectionHidden ? QBrush(text) : standard.brush(group, QPalette::HighlightedText));
    }
    widget->setPalette(palette);
    widget->setFont(gfx::qtFontOf(font()));
}

void QtControl::wndProc(Message& message) {
    // The base goes first, so applyLook reads the state it leaves behind.
    WinControl::wndProc(message);
    switch (message.msg) {
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        applyLook();
        break;
    }
}

QObject* QtControlPrivate::callbacks(QtControl& control) {
    return control.d_->callbacks_.get();
}

void QtControlPrivate::setWidget(QtControl& control, QWidget* widget) {
    control.d_->widget = widget;
    // Qt's own menus never open; the right button goes through the window procedure.
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    // Reaches the children that exist now, at any depth; ones created later keep their own policy.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setContextMenuPolicy(Qt::PreventContextMenu);
    setInnerWidget(control, widget);
    control.applyLook();
}

} // namespace platform::controls
