#pragma once

// The Qt progress bar under a ProgressBar.

#include "ProgressBar.h"

class QProgressBar;

namespace platform::controls {

struct ProgressBarPrivate {
    QProgressBar* bar;
};

} // namespace platform::controls
