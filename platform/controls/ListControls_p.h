#pragma once

// The Qt combo box under a ComboBox.

#include "ListControls.h"

class QComboBox;

namespace platform::controls {

struct ComboBoxPrivate {
    QComboBox* combo;
};

} // namespace platform::controls
