/*
 * Paints the bitmap that lies under a notice's text, either from a picture or as a gradient.
 * NoticePicture lays the picture out on a layer of its own and then copies that layer over the
 * face colour, leaving out one transparent colour. NoticeGradient takes each line's colour from
 * GradientLine.
 */
#include "NoticeBackground.h"

#include "NoticeGeometry.h"

#include "skin/draw/PixelCopy.h"

namespace client {

namespace gfx = platform::gfx;

gfx::Bitmap NoticePicture(const gfx::Bitmap& picture, BackgroundDrawMethod method, int width, int height,
                          gfx::Color face) {
    gfx::Bitmap result(width, height);
    result.fill(face);
    if (picture.isEmpty() || result.isEmpty()) return result;
    const gfx::Color transparent = picture.pixel(0, picture.height() - 1);
    // The picture as the method lays it out, transparent wherever it is not.
    gfx::Bitmap layer(width, height);
    // Filled with the transparent colour first, so parts the picture does not cover are skipped by
    // CopyTransparent and keep the face colour.
    layer.fill(transparent);
    switch (method) {
    case BackgroundDrawMethod::ActualSize:
        // The same rectangle on both sides keeps the picture at its own size, in the top left
        // corner.
        skin::StretchCopy(picture, picture.rect(), layer, picture.rect());
        break;
    case BackgroundDrawMethod::Tile:
        skin::TileBoth(picture, picture.rect(), layer, layer.rect());
        break;
    case BackgroundDrawMethod::Fit:
        skin::StretchCopy(picture, picture.rect(), layer, layer.rect());
        break;
    }
    skin::CopyTransparent(layer, layer.rect(), result, {0, 0}, transparent);
    return result;
}

gfx::Bitmap NoticeGradient(gfx::Color from, gfx::Color to, GradientOrientation orientation, int width,
                           int height) {
    gfx::Bitmap picture(width, height);
    const bool vertical = orientation == GradientOrientation::Vertical;
    const int lines = vertical ? height : width;
    for (int i = 0; i < lines; ++i) {
        const auto color = GradientLine(from, to, i, lines - 1);
        for (int j = 0; j < (vertical ? width : height); ++j)
            vertical ? picture.setPixel(j, i, color) : picture.setPixel(i, j, color);
    }
    return picture;
}

} // namespace client
