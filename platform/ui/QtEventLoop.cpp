/*
 * Sets up Qt in dependency order, application, translations, then the object that receives posted
 * work, and drives its event loop. The members are destroyed in reverse.
 */
#include "QtEventLoop_p.h"

#include "QtChinese_p.h"

#include <QApplication>
#include <QMetaObject>

namespace platform::ui {

QtEventLoop::QtEventLoop(int& argc, char** argv) {
    if (!QApplication::instance()) ownQt_ = std::make_unique<QApplication>(argc, argv);
    chinese_ = std::make_unique<QtChinese>();
    dispatcher_ = std::make_unique<QObject>();
}

QtEventLoop::~QtEventLoop() = default;

void QtEventLoop::post(std::function<void()> work) {
    // The queued call runs on dispatcher_'s thread; work still waiting when dispatcher_ is
    // destroyed is dropped.
    QMetaObject::invokeMethod(dispatcher_.get(), std::move(work), Qt::QueuedConnection);
}

void QtEventLoop::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

} // namespace platform::ui
