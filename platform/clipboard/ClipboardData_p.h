#pragma once

// What the desktop clipboard holds, for the layer's editors.

namespace platform::clipboard {

// True when the clipboard holds data in some format. With no owner on X
// this Qt (6.4) hands back data of no format at all, and an editor that
// pastes it reads a format that is not there; such data must never reach
// an editor's paste.
bool holdsData();

} // namespace platform::clipboard
