#pragma once

// The full-screen region selector of the screen capture: it shows a copy of
// the whole screen, follows the pointer with a cross-hair, and cuts out the
// rectangle between two presses.

#include "platform/controls/Image.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"

#include <functional>

namespace platform::controls {
class Timer;
}
namespace platform::screen {
class ScreenGrabber;
}

namespace client {

// The screen copy with the selector's marks over it, drawn inverting what
// they cover.
class ScreenCopyImage : public platform::controls::Image {
public:
    explicit ScreenCopyImage(platform::ui::Component* owner) : Image(owner) {}

    // A vertical and a horizontal line through the point.
    void ShowCrossHair(platform::ui::Point at);
    // The outline between two corners, in any order.
    void ShowFrame(platform::ui::Point from, platform::ui::Point to);
    void ClearMarks();

protected:
    void paint(platform::ui::Canvas& canvas) override;

private:
    enum class Mark { None, CrossHair, Frame };
    Mark mark_ = Mark::None;
    platform::ui::Point from_, to_;
};

class TCatchScreenShowForm : public platform::ui::Form {
public:
    TCatchScreenShowForm(platform::ui::Component* owner, platform::screen::ScreenGrabber& grabber);

    ScreenCopyImage* ChildImage = nullptr;
    platform::controls::Timer* ChildTimer = nullptr;

    // The cut picture, after the second press; the selector has hidden.
    std::function<void(const platform::gfx::Bitmap& picture)> OnSelected;
    // The screen could not be read; the selector stays hidden.
    std::function<void()> OnScreenUnreadable;

    // Takes the screen once the timer runs out (the capture window is gone by then).
    void StartAfterDelay();
    void ChildTimerTimer();
    void ChildImageMouseMove(int x, int y);
    void ChildImageMouseDown(int x, int y);

    // The rectangle between two corners given in any order.
    static platform::ui::Rect Between(platform::ui::Point a, platform::ui::Point b);

private:
    platform::screen::ScreenGrabber& grabber_;
    bool crossHair_ = false;
    bool selecting_ = false;
    platform::ui::Point start_;
};

} // namespace client
