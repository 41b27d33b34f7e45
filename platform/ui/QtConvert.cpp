#include "QtConvert_p.h"

namespace platform::ui {

QColor toQColor(gfx::Color color) {
    gfx::Color c = gfx::colorToRGB(color);
    return QColor(gfx::redOf(c), gfx::greenOf(c), gfx::blueOf(c));
}

} // namespace platform::ui
