#pragma once

// The modal loop that moves or sizes a top-level window while the left
// button is down: WM_ENTERSIZEMOVE, WM_GETMINMAXINFO, then WM_MOVING or
// WM_SIZING with a rectangle the window may adjust before it is applied,
// and WM_EXITSIZEMOVE. Releasing the button ends it; Esc puts the window
// back where it was.

#include "Geometry.h"

namespace platform::ui {

class WinControl;

// `edge` is 0 to move, else the WMSZ_ edge to size; `start` is the cursor's
// screen position when the button went down.
void runSizeMoveLoop(WinControl& window, unsigned edge, Point start);

} // namespace platform::ui
