#pragma once

// Pictures of windows for a person to look at, written as PNG files to the
// build's shots folder.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"

#include <string>

namespace platform::ui::testing {

// Writes the picture as `name`.png into the shots folder.
void saveShot(const gfx::Bitmap& picture, const std::string& name);

// Shows the form, waits until the window system shows it and it has
// painted, then saves its picture (frame included) and returns it.
gfx::Bitmap shootForm(Form& form, const std::string& name);

} // namespace platform::ui::testing
