#pragma once

// How the platform's scrolling controls hand their Qt widget to the base.

#include "ScrollingControl.h"

class QAbstractScrollArea;

namespace platform::controls {

// Puts the widget in the client area; its scrolling sends WM_HSCROLL and
// WM_VSCROLL (SB_THUMBPOSITION with the position) through the window procedure.
void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area);
// Shows another widget given to setScrollArea before in the client area; its
// bars are the ones reported and commanded from then on.
void showScrollArea(ScrollingControl& control, QAbstractScrollArea* area);

} // namespace platform::controls
