#pragma once

// The keyboard state the key messages were made with.

#include "Control.h"
#include "Messages.h"

namespace platform::ui {

// Shift and Ctrl as they were at the last input event; Alt from the key data.
ShiftState keyDataToShiftState(LPARAM keyData);
// Recorded by the layer with every input event.
void setKeyboardState(ShiftState state);

} // namespace platform::ui
