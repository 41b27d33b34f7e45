#include "HintDisplay.h"

#include "platform/text/QtText.h"

#include <QToolTip>

namespace platform::ui {

void QtHintDisplay::show(const std::string& text, Point cursor) {
    QToolTip::showText(QPoint(cursor.x, cursor.y), text::toQString(text));
}

void QtHintDisplay::hide() {
    QToolTip::hideText();
}

} // namespace platform::ui
