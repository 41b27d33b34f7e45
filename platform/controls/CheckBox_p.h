#pragma once

// The Qt button under a check box or a radio button.

#include "CheckBox.h"

class QAbstractButton;

namespace platform::controls {

struct CheckableButtonPrivate {
    QAbstractButton* button;
};

} // namespace platform::controls
