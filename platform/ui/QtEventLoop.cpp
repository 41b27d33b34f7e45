#include "QtEventLoop_p.h"

#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QMetaObject>

namespace platform::ui {

QtEventLoop::QtEventLoop(int& argc, char** argv) {
    if (!QApplication::instance()) ownQt_ = std::make_unique<QApplication>(argc, argv);
    dispatcher_ = std::make_unique<QObject>();
}

QtEventLoop::~QtEventLoop() = default;

void QtEventLoop::post(std::function<void()> work) {
    QMetaObject::invokeMethod(dispatcher_.get(), std::move(work), Qt::QueuedConnection);
}

void QtEventLoop::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void QtEventLoop::setDisplayName(std::string_view gbkTitle) {
    QApplication::setApplicationDisplayName(qt::toQString(gbkTitle));
}

} // namespace platform::ui
