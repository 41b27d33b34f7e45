#pragma once

// How a skinned list view paints its column header: each section from a
// button description ("resizebutton"), pressed while a press on it (not on
// a divider) lasts, with its image and caption or what the owner draws,
// and the rest of the header after the last section.

#include "platform/controls/ListView.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Canvas.h"

#include <functional>

namespace skin {

class TskSkinData;
using platform::gfx::Point;
using platform::gfx::Rect;

// Draws a section's content instead of the built-in caption: the section's
// canvas, its column, whether it is pressed and (0, 0, W, H).
using TskDrawHeaderSectionEvent = std::function<void(
    platform::ui::Canvas& Cnvs, const platform::controls::ListColumn& Column, bool Pressed, const Rect& R)>;

// The header description's copies; no picture gives the unskinned look.
struct ListHeaderLook {
    Point CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom;
    Rect SkinRect, ClientRect, ActiveSkinRect, DownSkinRect;
    const platform::gfx::Bitmap* Picture = nullptr;
    platform::gfx::Color FontColor = 0, ActiveFontColor = 0, DownFontColor = 0;
    bool Stretch = false;
};

// The look of the button description `name`; none when there is no such
// description or it is not a button description.
ListHeaderLook LookUpListHeader(const TskSkinData* data, const std::string& name);

// Paints the whole header of `view` into `bounds` of the canvas (header coordinates).
void PaintListHeader(platform::ui::Canvas& canvas, const Rect& bounds,
                     const platform::controls::ListView& view, const ListHeaderLook& look, int pressedSection,
                     const TskDrawHeaderSectionEvent& onDraw);

// The built-in content of a section of W by H: image and caption, the
// caption shortened with "..." to what fits.
void DrawHeaderCaption(platform::gfx::Bitmap& section, const platform::controls::ListView& view,
                       const platform::controls::ListColumn& column, const platform::gfx::Font& font);

} // namespace skin
