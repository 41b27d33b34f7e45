#pragma once

// Controls over Qt buttons show their caption and font on the button.

#include "platform/ui/Control.h"

class QAbstractButton;

namespace platform::controls {

// Applies a caption or font change (WM_SETTEXT, CM_FONTCHANGED) of `control` to `button`.
void showOnButton(QAbstractButton& button, const ui::Control& control, unsigned msg);

} // namespace platform::controls
