#pragma once

// The small pictures the chat views put before their lines, on the views'
// white ground.

#include "platform/gfx/Bitmap.h"

namespace programfiles {

// Even, so that the info mark's letter falls on whole 2 x 2 blocks of the
// JPEG's colour planes and stays white.
constexpr int kIconSize = 18;

// A visitor's line: a person in blue.
platform::gfx::Bitmap VisitorIcon();
// The operator's own line: a person in orange with a headset.
platform::gfx::Bitmap OperatorIcon();
// An information line: a white "i" on a blue disc.
platform::gfx::Bitmap InfoIcon();

} // namespace programfiles
