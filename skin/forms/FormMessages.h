#pragma once

// Messages the form skinner answers beside the skin-change messages: the
// frame painted into a given canvas, and the notes between an MDI form and
// its children (numbered after the menu messages 1228 and 1229).

#include "platform/ui/Messages.h"

namespace skin {

// WParam: a platform::ui::Canvas* (or 0); answered only when LParam is
// kPaintTextKey, and then always with kPaintTextKey.
constexpr unsigned SKIN_MSG_PAINTTEXT = 0xBC4B;
constexpr platform::ui::LPARAM kPaintTextKey = 0x41A2;

constexpr unsigned SKIN_MSG_MDICHILDFIT = 1230;
constexpr unsigned SKIN_MSG_MDICHILDMAXIMIZED = 1231;
constexpr unsigned SKIN_MSG_MDICHILDRESTORED = 1232;

} // namespace skin
