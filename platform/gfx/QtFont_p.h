#pragma once

// Fonts for the layer's Qt widgets.

#include "Font.h"

#include <QFont>

namespace platform::gfx {

// The Qt font that text in the font record is drawn with, for Qt widgets that
// show text in it.
QFont qtFontOf(const Font& font);

} // namespace platform::gfx
