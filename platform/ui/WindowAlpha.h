#pragma once

// Partly transparent windows, where the window system shows them.

namespace platform::ui {

class WinControl;

// Whether windows can be shown partly transparent, as the desktop says.
bool supportsLayeredAlpha();
// The window's opacity, 0 (invisible) to 255 (opaque); nothing where
// windows cannot be transparent.
void setWindowAlpha(WinControl& window, int alpha);
// The opacity last given, 255 for a window never given one.
int windowAlpha(const WinControl& window);

} // namespace platform::ui
