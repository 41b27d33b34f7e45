#pragma once

// How a control hands its Qt widget to the base.

#include "QtControl.h"

class QWidget;

namespace platform::controls {

// Puts the widget in the client area, its input through the window procedure,
// and dresses it in the control's look.
void setQtWidget(QtControl& control, QWidget* widget);

} // namespace platform::controls
