#pragma once

// The Qt line under an Edit.

#include "Edit.h"

class QLineEdit;

namespace platform::controls {

struct EditPrivate {
    QLineEdit* line;
};

} // namespace platform::controls
