#pragma once

// The application's Qt side: the QApplication (made unless one exists),
// posted work and the event loop.

#include <functional>
#include <memory>
#include <string_view>

class QApplication;
class QObject;

namespace platform::ui {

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
    void setDisplayName(std::string_view gbkTitle);

private:
    std::unique_ptr<QApplication> ownQt_;
    std::unique_ptr<QObject> dispatcher_;
};

} // namespace platform::ui
