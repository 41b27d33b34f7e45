/*
 * Copies a control's caption or font to its Qt button when the matching message comes; any other
 * message leaves the button as it is.
 */
#include "QtButtons_p.h"

#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QAbstractButton>

using namespace platform::ui;

namespace platform::controls {

void showOnButton(QAbstractButton& button, const Control& control, unsigned msg) {
    if (msg == WM_SETTEXT) button.setText(qt::toQString(control.caption()));
    if (msg == CM_FONTCHANGED) button.setFont(gfx::qtFontOf(control.font()));
}

} // namespace platform::controls
