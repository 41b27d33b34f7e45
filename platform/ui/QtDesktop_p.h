#pragma once

// The desktop as Qt sees it.

#include "Desktop.h"

namespace platform::ui {

class QtDesktop : public Desktop {
public:
    std::vector<Monitor> monitors() const override;
    Point cursorPos() const override;
    int doubleClickTimeMs() const override;
};

} // namespace platform::ui
