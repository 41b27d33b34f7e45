/*
 * Converts between the widget's text and the controls' CR LF text.
 */
#include "TextSync_p.h"

#include "platform/qt/QtText_p.h"

namespace platform::controls {

std::string toWindowsText(const QString& text) {
    QString windows = text;
    windows.replace(QChar(0x2029), '\n'); // paragraph ends of rich text
    windows.replace('\n', QStringLiteral("\r\n"));
    return qt::fromQString(windows);
}

QString fromWindowsText(const std::string& gbk) {
    QString text = qt::toQString(gbk);
    // Pairs go first; otherwise the next step would turn each CR LF into two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');
    return text;
}

} // namespace platform::controls
