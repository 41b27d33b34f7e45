#pragma once

// The Qt widget of a control over one, and how the control hands it to the base.

#include "QtControl.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace platform::controls {

struct QtControlPrivate {
    // Puts the widget in the client area, its input through the window
    // procedure, and dresses it in the control's look.
    static void setWidget(QtControl& control, QWidget* widget);
    // What Qt's calls into the control hang on: the context of its signal
    // connections, the parent of the helpers Qt calls (a validator, a
    // model). The widgets live on with the window, so it goes first when
    // the control is destroyed: a control half destroyed hears nothing more.
    static QObject* callbacks(QtControl& control);

    QWidget* widget = nullptr;
    std::unique_ptr<QObject> callbacks_ = std::make_unique<QObject>();
};

// The way to the control for a Qt helper that lives on with the widgets:
// empty from the start of the control's destruction.
template <class Control> class ControlLink {
public:
    explicit ControlLink(Control& control)
        : control_(control), alive_(QtControlPrivate::callbacks(control)) {}
    Control* get() const { return alive_ ? &control_ : nullptr; }

private:
    Control& control_;
    QPointer<QObject> alive_;
};

} // namespace platform::controls
