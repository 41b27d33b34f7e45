/*
 * Shows hints as Qt tool tips, passing the text through toLiteralRichText before QToolTip
 * interprets it.
 */
#include "HintDisplay.h"

#include "platform/qt/QtText_p.h"

#include <QToolTip>

namespace platform::ui {

void QtHintDisplay::show(const std::string& text, Point cursor) {
    QToolTip::showText(QPoint(cursor.x, cursor.y), qt::toLiteralRichText(text));
}

void QtHintDisplay::hide() {
    QToolTip::hideText();
}

} // namespace platform::ui
