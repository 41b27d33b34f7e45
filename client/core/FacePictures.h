#pragma once

// The program's own face (emoticon) pictures: twenty faces of 19 by 19
// pixels, drawn in code, each different, for the face picker.

#include "platform/gfx/Bitmap.h"

namespace platform::controls {
class ImageList;
}

namespace client {

inline constexpr int kFaceCount = 20;
inline constexpr int kFacePictureSize = 19;
// The colour of the pixels around a face, left out when it is drawn.
inline constexpr platform::gfx::Color kFaceBackground = platform::gfx::rgb(255, 0, 255);

// Face n (0 to kFaceCount - 1).
platform::gfx::Bitmap FacePicture(int n);
// Adds the faces in order to a list of pictures of their size.
void AddFacePictures(platform::controls::ImageList& list);

} // namespace client
