/*
 * Moves text between the desktop clipboard and GBK strings, converting at each call and keeping no
 * copy. Each access goes through desktopClipboard(), which throws when there is no
 * QGuiApplication.
 */
#include "Clipboard.h"
#include "ClipboardData_p.h"

#include "platform/qt/QtText_p.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <stdexcept>

namespace platform::clipboard {

namespace {

QClipboard& desktopClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::logic_error("the clipboard needs the application object");
    return *QGuiApplication::clipboard();
}

} // namespace

void QtClipboard::setText(std::string_view text) {
    desktopClipboard().setText(qt::toQString(text));
}

std::string QtClipboard::text() const {
    return qt::fromQString(desktopClipboard().text());
}

bool holdsData() {
    const QMimeData* data = desktopClipboard().mimeData();
    return data && !data->formats().isEmpty();
}

bool QtClipboard::textIsGbk() const {
    const QString text = desktopClipboard().text();
    // A character without a GBK form does not survive the round trip, so the comparison fails;
    // empty text gives true.
    return qt::toQString(qt::fromQString(text)) == text;
}

} // namespace platform::clipboard
