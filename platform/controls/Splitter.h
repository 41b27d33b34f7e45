#pragma once

// A bar between aligned controls: dragging it resizes the control aligned
// to the same side right before it.

#include "platform/ui/Control.h"

namespace platform::controls {

class Splitter : public ui::Control {
public:
    explicit Splitter(ui::Component* owner);

    // The smallest size the resized control and the space beyond the splitter keep.
    int minSize() const { return minSize_; }
    void setMinSize(int minSize) { minSize_ = minSize; }
    // The control the splitter resizes, or null.
    ui::Control* resizedControl() const;

    ui::NotifyEvent onMoved;

protected:
    void wndProc(ui::Message& message) override;
    void paint(ui::Canvas& canvas) override;
    void mouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;
    void mouseMove(ui::ShiftState shift, int x, int y) override;
    void mouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y) override;

private:
    bool vertical() const { return align() == ui::Align::Left || align() == ui::Align::Right; }
    int sizeOf(const ui::Control& control) const { return vertical() ? control.width() : control.height(); }
    // Room the parent's client area leaves for the resized control.
    int maxSizeOf(const ui::Control& control) const;

    int minSize_ = 30;
    ui::Control* dragged_ = nullptr;
    ui::Point dragStart_;
    int startSize_ = 0;
};

} // namespace platform::controls
