#pragma once

// A message box's caption drawn by the program: its whole title and a close
// button, as a dialog has. A window manager may frame a dialog with
// minimise and maximise buttons whatever the window asks (and did), and
// sized the box for its text alone, cutting its caption to "Q...".

#include <QMessageBox>

namespace platform::boxes {

// Before the box is shown: takes the window manager's frame away, draws the
// caption and a border instead, and widens the box for the whole title. The
// caption moves the box when dragged; its button closes the box as the
// window manager's close would.
void giveOwnCaption(QMessageBox& box);

} // namespace platform::boxes
