#pragma once

// The main window's small pictures, drawn by the program: the tray marks
// and the colleague tree's pictures.

#include "platform/gfx/Bitmap.h"

namespace platform::controls {
class ImageList;
}

namespace client {

// The product mark, the mark with an envelope arriving in four steps, the
// mark again: the pictures the tray cycles through when a message waits.
void FillTrayImages(platform::controls::ImageList& list);
// The mark with a red minus: the operator is away.
void FillTrayLeaveImages(platform::controls::ImageList& list);
// 0 a colleague online, 1 offline, 2 the group of everybody.
void FillColleagueImages(platform::controls::ImageList& list);

} // namespace client
