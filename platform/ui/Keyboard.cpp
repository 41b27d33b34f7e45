/*
 * Stores the keyboard state in the application and rebuilds a key message's shift state from it.
 */
#include "Keyboard.h"

#include "Application.h"

namespace platform::ui {

void setKeyboardState(ShiftState state) {
    Application::instance().setKeyboardState(state);
}

ShiftState keyDataToShiftState(LPARAM keyData) {
    ShiftState s = Application::instance().keyboardState() & (ssShift | ssCtrl);
    if (keyData & KF_ALTDOWN_BIT) s |= ssAlt;
    return s;
}

} // namespace platform::ui
