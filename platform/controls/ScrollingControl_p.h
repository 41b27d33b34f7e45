#pragma once

// How the platform's scrolling controls hand their Qt widget to the base.

#include "ScrollingControl.h"

class QAbstractScrollArea;

namespace platform::controls {

// Puts the widget in the client area, dressed as every Qt-backed control,
// and reports its scrolling with CM_SCROLLCHANGED.
void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area);
// Shows another widget given to setScrollArea before in the client area; its
// bars are the ones reported and commanded from then on.
void showScrollArea(ScrollingControl& control, QAbstractScrollArea* area);

} // namespace platform::controls
