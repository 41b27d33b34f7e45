#pragma once

// The control descriptions of the default skin, each with its own picture
// whose normal look starts at the picture's top-left corner.

#include "SkinWriter.h"

namespace skingen {

void AddDefaultControls(SkinWriter& writer);

} // namespace skingen
