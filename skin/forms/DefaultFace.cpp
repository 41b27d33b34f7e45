/*
 * Plain returns before any frame is drawn; the other faces are filled first, because a later fill
 * would cover the navy edge.
 */
#include "DefaultFace.h"

#include "skin/draw/Pen.h"

namespace skin {

void FillDefaultFace(platform::gfx::Bitmap& image, TskDefaultFace face) {
    using platform::gfx::rgb;
    if (face == TskDefaultFace::Plain) {
        image.fill(platform::gfx::clBtnFace);
        return;
    }
    image.fill(face == TskDefaultFace::Pressed ? rgb(133, 147, 181) : rgb(182, 189, 210));
    DrawRectangle(image, image.rect(), platform::gfx::clNavy);
}

} // namespace skin
