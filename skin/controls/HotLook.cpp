#include "HotLook.h"

namespace skin {

void PaintHotPart(platform::ui::Canvas& canvas, const platform::gfx::Rect& rect, bool mouseIn, bool down) {
    const platform::gfx::Color fill = !mouseIn ? platform::gfx::clBtnFace : down ? kHotDownFill : kHotFill;
    canvas.fillRect(rect, fill);
    canvas.frameRect(rect, mouseIn ? platform::gfx::clNavy : platform::gfx::clBtnShadow);
}

} // namespace skin
