#pragma once

// The main window's small pictures, drawn by the program: the tray marks
// and the pictures of the visitor and colleague trees.

#include "platform/gfx/Bitmap.h"

#include <array>

namespace platform::controls {
class ImageList;
}

namespace client {

// The product mark, the mark with an envelope arriving in four steps, the
// mark again: the pictures the tray cycles through when a message waits.
void FillTrayImages(platform::controls::ImageList& list);
// The mark with a red minus: the operator is away.
void FillTrayLeaveImages(platform::controls::ImageList& list);
// The trees' twelve pictures: 0 a person (a visitor browsing, a colleague
// online), 1 the person grey (gone, offline), 2 two persons (chatting, the
// group of everybody), 3 a number badge, 4 a card, 5 "IP", 6 a house, 7 a
// clock, 8 a list, 9 a group, 10 an "i" sign, 11 an envelope (blinking).
void FillVisitorStatusImages(platform::controls::ImageList& list);
// The glyphs of the visitor tree's tool strip, in its order: a grey person
// crossed out (clear who left), a speech bubble crossed out (close the
// chat), a plus (expand), a minus (shrink), a map pin (locate). Their
// bottom left pixel is the transparent colour.
std::array<platform::gfx::Bitmap, 5> VisitorToolGlyphs();

} // namespace client
