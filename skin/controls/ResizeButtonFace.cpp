/*
 * Finds the skin's "resizebutton" and renders it at the size `face` already has. A missing skin,
 * description or picture returns false before either output is written, so the caller can draw its
 * own look.
 */
#include "ResizeButtonFace.h"

#include "skin/data/ControlDescriptions.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/FrameImages.h"

namespace skin {

bool BuildResizeButtonFace(const TskSkinData* skin, bool pressed, bool hot, platform::gfx::Bitmap& face,
                           platform::gfx::Color& arrowColor) {
    const int index = skin ? skin->GetControlIndex("resizebutton") : -1;
    const auto* d = index < 0 ? nullptr
                              : dynamic_cast<const TskDataSkinButtonControl*>(
                                    skin->CtrlList[static_cast<std::size_t>(index)].get());
    const platform::gfx::Bitmap* picture = d ? skin->ActivePicture(d->pictureindex) : nullptr;
    if (!d || !picture) return false;
    const Rect activeRect = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    // Pressed wins over hot. An empty pressed rectangle falls back to the active one, and an empty
    // active one to the normal one.
    const Rect look = pressed ? (d->downskinrect.isEmpty() ? activeRect : d->downskinrect)
                      : hot   ? activeRect
                              : d->skinrect;
    const TskFrameLook frame{d->lefttoppoint, d->righttoppoint, d->leftbottompoint, d->rightbottompoint,
                             d->clientrect};
    // The fit is measured from the normal rectangle in each state, so the corners stay put when
    // the state changes.
    BuildControlFrameImage(
        frame, look, *picture, face,
        FitFrameLook(frame, d->skinrect.width(), d->skinrect.height(), face.width(), face.height()), true);
    arrowColor = pressed ? d->downfontcolor : hot ? d->activefontcolor : d->fontcolor;
    return true;
}

} // namespace skin
