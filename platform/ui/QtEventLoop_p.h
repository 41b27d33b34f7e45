#pragma once

// The application's Qt side: the QApplication (made unless one exists) in
// Chinese, posted work and the event loop.

#include <functional>
#include <memory>

class QApplication;
class QObject;

namespace platform::ui {

class QtChinese;

class QtEventLoop {
public:
    QtEventLoop(int& argc, char** argv);
    ~QtEventLoop();
    QtEventLoop(const QtEventLoop&) = delete;
    QtEventLoop& operator=(const QtEventLoop&) = delete;

    // Runs the work on the window thread later; callable from any thread.
    void post(std::function<void()> work);
    // Handles what is pending and returns.
    void processEvents();
    // Waits for events and handles them.
    void waitForEvents();

private:
    std::unique_ptr<QApplication> ownQt_;
    std::unique_ptr<QtChinese> chinese_; // goes before the application
    std::unique_ptr<QObject> dispatcher_;
};

} // namespace platform::ui
