#include "QtButtons.h"

#include "platform/gfx/QtFont_p.h"
#include "platform/text/QtText.h"
#include "platform/ui/QtConvert.h"

#include <QAbstractButton>

namespace platform::ui {

void showOnButton(QAbstractButton& button, const Control& control, unsigned msg) {
    if (msg == WM_SETTEXT) button.setText(text::toQString(control.caption()));
    if (msg == CM_FONTCHANGED) button.setFont(gfx::qtFontOf(control.font()));
}

} // namespace platform::ui
