#pragma once

// The Qt widget of a control over one, and how the control hands it to the base.

#include "QtControl.h"

class QWidget;

namespace platform::controls {

struct QtControlPrivate {
    // Puts the widget in the client area, its input through the window
    // procedure, and dresses it in the control's look.
    static void setWidget(QtControl& control, QWidget* widget);

    QWidget* widget = nullptr;
};

} // namespace platform::controls
