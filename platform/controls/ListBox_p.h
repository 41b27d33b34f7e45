#pragma once

// The Qt list under a ListBox.

#include "ListBox.h"

class QListWidget;

namespace platform::controls {

struct ListBoxPrivate {
    QListWidget* list;
};

} // namespace platform::controls
