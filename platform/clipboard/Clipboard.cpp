#include "Clipboard.h"

#include "platform/text/QtText.h"

#include <QClipboard>
#include <QGuiApplication>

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
    desktopClipboard().setText(text::toQString(text));
}

std::string QtClipboard::text() const {
    return text::fromQString(desktopClipboard().text());
}

} // namespace platform::clipboard
