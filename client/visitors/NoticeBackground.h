#pragma once

// The picture under a notice's title and text: the component's background
// picture, drawn transparently over the panel's face, or else a gradient.

#include "platform/gfx/Bitmap.h"

namespace client {

enum class BackgroundDrawMethod { ActualSize, Tile, Fit };
enum class GradientOrientation { Horizontal, Vertical };

// `picture`'s bottom left pixel is its transparent colour; the face shows
// where the picture does not reach or is transparent.
platform::gfx::Bitmap NoticePicture(const platform::gfx::Bitmap& picture, BackgroundDrawMethod method,
                                    int width, int height, platform::gfx::Color face);

// Lines of a gradient from `from` to `to`: rows for a vertical one, columns
// for a horizontal one.
platform::gfx::Bitmap NoticeGradient(platform::gfx::Color from, platform::gfx::Color to,
                                     GradientOrientation orientation, int width, int height);

} // namespace client
