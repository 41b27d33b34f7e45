#pragma once

// A desktop for tests: one 1024 x 768 monitor with a 40-pixel panel at the
// bottom until a test says otherwise.

#include "platform/ui/Desktop.h"

namespace platform::ui {

class FakeDesktop : public Desktop {
public:
    std::vector<Monitor> monitors() const override { return monitors_; }
    Point cursorPos() const override { return cursor_; }
    int doubleClickTimeMs() const override { return doubleClickTime_; }
    CursorShape cursorShape() const override { return cursorShape_; }
    bool supportsWindowOpacity() const override { return opacity_; }
    void beep() override { ++beeps_; }

    void setMonitors(std::vector<Monitor> monitors) { monitors_ = std::move(monitors); }
    void setCursorPos(Point p) { cursor_ = p; }
    void setDoubleClickTimeMs(int ms) { doubleClickTime_ = ms; }
    void setCursorShape(CursorShape shape) { cursorShape_ = std::move(shape); }
    // Windows are opaque until a test says otherwise, as on the offscreen platform.
    void setSupportsWindowOpacity(bool supported) { opacity_ = supported; }
    int beeps() const { return beeps_; }

private:
    std::vector<Monitor> monitors_{{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true}};
    Point cursor_;
    int doubleClickTime_ = 500;
    CursorShape cursorShape_;
    bool opacity_ = false;
    int beeps_ = 0;
};

} // namespace platform::ui
