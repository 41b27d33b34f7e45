#pragma once

// The font record as a QFont and back; the record's size is whole points at
// the screen's 96 pixels per inch, as the classic dialogs work.

#include "platform/gfx/Font.h"

#include <QFont>

namespace platform::dialogs {

QFont toDialogFont(const gfx::Font& font);
// `base` gives what a QFont does not carry: character set and colour.
gfx::Font fromDialogFont(const QFont& font, const gfx::Font& base);

} // namespace platform::dialogs
