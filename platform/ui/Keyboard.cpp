#include "Keyboard.h"

namespace platform::ui {

namespace {
ShiftState currentState = 0; // window thread only
} // namespace

void setKeyboardState(ShiftState state) {
    currentState = state;
}

ShiftState keyDataToShiftState(LPARAM keyData) {
    ShiftState s = currentState & (ssShift | ssCtrl);
    if (keyData & KF_ALTDOWN_BIT) s |= ssAlt;
    return s;
}

} // namespace platform::ui
