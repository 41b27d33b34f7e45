#pragma once

// A bar between aligned controls: dragging it resizes the control aligned
// to the same side right before it.

#include "platform/ui/Control.h"

namespace platform::ui {

class Splitter : public Control {
public:
    explicit Splitter(Component* owner);

    // The smallest size the resized control and the space beyond the splitter keep.
    int minSize() const { return minSize_; }
    void setMinSize(int minSize) { minSize_ = minSize; }
    // The control the splitter resizes, or null.
    Control* resizedControl() const;

    NotifyEvent onMoved;

protected:
    void wndProc(Message& message) override;
    void paint(Canvas& canvas) override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;

private:
    bool vertical() const { return align() == Align::Left || align() == Align::Right; }
    int sizeOf(const Control& control) const { return vertical() ? control.width() : control.height(); }
    // Room the parent's client area leaves for the resized control.
    int maxSizeOf(const Control& control) const;

    int minSize_ = 30;
    Control* dragged_ = nullptr;
    Point dragStart_;
    int startSize_ = 0;
};

} // namespace platform::ui
