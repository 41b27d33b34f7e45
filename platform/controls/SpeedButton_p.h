#pragma once

// The Qt tool button under a SpeedButton.

#include "SpeedButton.h"

class QToolButton;

namespace platform::controls {

struct SpeedButtonPrivate {
    QToolButton* button;
};

} // namespace platform::controls
