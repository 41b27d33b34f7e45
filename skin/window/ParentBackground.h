#pragma once

// The parent's background under a control, painted into the control's
// canvas: how a transparent control shows what lies behind it.

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace skin {

// A parent that paints its own background for the controls on it, instead
// of being asked for its whole image (the skinned tab sheet).
class OwnBackgroundParent {
public:
    virtual ~OwnBackgroundParent() = default;
    // Paints the background in the parent's client coordinates.
    virtual void PaintBackground(platform::ui::Canvas& canvas) = 0;
};

// Paints the parent's background under the control into the canvas, whose
// origin is the control's top-left corner, clipped to the parent's client
// area; the parent carries csPaintCopy meanwhile. Nothing without a control
// or a parent, nor for a parent already painting a copy (its own windowless
// children asking again would never end).
void PaintParentBackground(platform::ui::Control* control, platform::ui::Canvas& canvas);
// The same for a part of the control: the canvas's origin is the offset's
// top-left corner inside the control.
void PaintParentBackgroundAt(platform::ui::Control* control, const platform::gfx::Rect& offset,
                             platform::ui::Canvas& canvas);

} // namespace skin
