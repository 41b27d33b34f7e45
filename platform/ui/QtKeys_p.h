#pragma once

// Qt's keys, buttons and modifiers in the platform's terms.

#include "Control.h"

#include <Qt>

namespace platform::ui {

// The virtual-key code of a Qt key, 0 when it has none.
unsigned virtualKeyOf(int qtKey);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);
unsigned mouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace platform::ui
