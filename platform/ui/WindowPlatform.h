#pragma once

// The windowing platform of the programs: X11 (xcb), because Wayland lets a
// program neither place its windows nor read the cursor. A platform chosen
// in the environment (the tests choose offscreen) stays. Call before the
// Application is created.

namespace platform::ui {

void useX11UnlessChosen();

} // namespace platform::ui
