#pragma once

// The windowing platform of the programs: X11 (xcb), because Wayland lets a
// program neither place its windows nor read the cursor. A platform chosen
// in the environment (the tests choose offscreen) stays. Call before the
// Application is created.

#include <string>

namespace platform::ui {

void useX11UnlessChosen();

// Sets an environment variable that the window system's start reads, unless
// the environment already chose a value; call before the Application is
// created. The Application takes such variables away again once the window
// system has started, so that programs started later do not inherit them.
void setForWindowSystemStart(const std::string& name, const std::string& value);
// Takes away what setForWindowSystemStart set; the Application calls it.
void endWindowSystemStart();

} // namespace platform::ui
