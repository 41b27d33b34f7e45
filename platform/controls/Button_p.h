#pragma once

// The Qt push button under a Button.

#include "Button.h"

class QPushButton;

namespace platform::controls {

struct ButtonPrivate {
    QPushButton* button;
};

} // namespace platform::controls
