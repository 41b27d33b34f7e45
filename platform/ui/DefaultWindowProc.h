#pragma once

// What the window system does with a message no handler took: hit test,
// cursor, background, size limits, the move and size loop, window commands.

#include "Messages.h"

namespace platform::ui {

class WinControl;

void defaultWindowProc(WinControl& window, Message& message);

} // namespace platform::ui
