/*
 * Maps an opacity of 0 to 255 onto Qt's 0.0 to 1.0 on the host widget, and back.
 */
#include "WindowAlpha.h"

#include "Application.h"
#include "Desktop.h"
#include "WinControl_p.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform::ui {

bool supportsLayeredAlpha() {
    return Application::instance().desktop().supportsWindowOpacity();
}

void setWindowAlpha(WinControl& window, int alpha) {
    if (!supportsLayeredAlpha()) return;
    widgetOf(window)->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

int windowAlpha(const WinControl& window) {
    // Rounded, since a cast alone would turn a product just under 128 into 127.
    return static_cast<int>(std::lround(widgetOf(window)->windowOpacity() * 255.0));
}

} // namespace platform::ui
