// The parts of the application that stand in for its window: hooks on the
// application's messages, activation of the application as a whole, its
// icons, and the error box for exceptions that escape a handler.

#include "Application.h"

#include "Form.h"
#include "platform/boxes/OwnCaption_p.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>
#include <exception>

namespace platform::ui {

namespace {

QStyle::StandardPixmap standardPixmapOf(StockIcon which) {
    switch (which) {
    case StockIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case StockIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case StockIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case StockIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case StockIcon::Application:
        break;
    }
    return QStyle::SP_DesktopIcon;
}

// The text may carry what a peer sent: shown as it stands, never as markup.
void showErrorBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, qt::toQString(title), qt::toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    boxes::giveOwnCaption(box);
    box.exec();
}

} // namespace

Application::HookId Application::hookMainWindow(ApplicationHook hook) {
    appHooks_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void Application::unhookMainWindow(HookId id) {
    appHooks_.erase(
        std::remove_if(appHooks_.begin(), appHooks_.end(), [id](const auto& h) { return h.first == id; }),
        appHooks_.end());
}

LRESULT Application::sendApplicationMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
    Message m{msg, wParam, lParam};
    auto hooks = appHooks_; // a hook may hook or unhook
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->second(m)) break;
    return m.result;
}

void Application::trayCreated() {
    unsigned msg = windowMessages_.registerName("TaskbarCreated");
    sendApplicationMessage(msg);
    broadcast(msg);
}

void Application::activationChanged(bool active) {
    if (active == active_) return;
    active_ = active;
    sendApplicationMessage(WM_ACTIVATEAPP, active ? 1 : 0);
    broadcast(WM_ACTIVATEAPP, active ? 1 : 0);
}

void Application::handleException() {
    std::string text = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    if (exceptionReporter_)
        exceptionReporter_(text);
    else
        showErrorBox(title_, text);
}

void Application::setIcon(const gfx::Bitmap& icon) {
    icon_ = icon;
    QApplication::setWindowIcon(icon.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(gfx::qtImageView(icon))));
}

gfx::Bitmap Application::stockIcon(StockIcon which, int size) const {
    QIcon icon = QApplication::style()->standardIcon(standardPixmapOf(which));
    return gfx::bitmapFromQtImage(icon.pixmap(size, size).toImage().scaled(size, size));
}

} // namespace platform::ui
