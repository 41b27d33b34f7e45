/*
 * Resizes the aligned neighbour of a bar while the left button drags it. mouseDown picks the
 * neighbour and records the starting point and size, mouseMove works out each new size from that
 * start, and mouseUp ends the drag and raises onMoved. They share dragged_, which is null outside
 * a drag.
 */
#include "Splitter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

Splitter::Splitter(Component* owner) : Control(owner) {
    setBounds(0, 0, 3, 100);
    setAlign(Align::Left);
    setCursor(Cursor::SizeWE);
}

Control* Splitter::resizedControl() const {
    if (!parent() || align() == Align::None || align() == Align::Client) return nullptr;
    for (Control* c : parent()->controls()) {
        if (c == this || !c->visible() || c->align() != align()) continue;
        const Rect r = c->boundsRect();
        // The edges must meet exactly: a left-aligned control whose right is 100 matches a
        // splitter at left 100, but not one at 101.
        const bool touches = align() == Align::Left    ? r.right == left()
                             : align() == Align::Right ? r.left == left() + width()
                             : align() == Align::Top   ? r.bottom == top()
                                                       : r.top == top() + height();
        if (touches) return c;
    }
    return nullptr;
}

// The visible splitter is aligned itself and counts among the others. With a client width of 400,
// a splitter of 3, another left control of 50 and minSize_ 30, the limit is 400 - 53 - 30 = 317.
// It never drops below minSize_, which keeps the clamp in mouseMove ordered.
int Splitter::maxSizeOf(const Control& control) const {
    // Everything of the parent that is not aligned to either side stays at least minSize.
    const int available = vertical() ? parent()->clientWidth() : parent()->clientHeight();
    int others = 0;
    for (Control* c : parent()->controls()) {
        if (c == &control || !c->visible() || c->align() == Align::None || c->align() == Align::Client)
            continue;
        const bool sameAxis = (c->align() == Align::Left || c->align() == Align::Right) == vertical();
        if (sameAxis) others += sizeOf(*c);
    }
    return std::max(minSize_, available - others - minSize_);
}

void Splitter::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && (dragged_ = resizedControl())) {
        // Screen coordinates stay comparable if the splitter itself moves during the drag.
        dragStart_ = clientToScreen({x, y});
        startSize_ = sizeOf(*dragged_);
    }
    Control::mouseDown(button, shift, x, y);
}

void Splitter::mouseMove(ShiftState shift, int x, int y) {
    if (dragged_) {
        const Point now = clientToScreen({x, y});
        int delta = vertical() ? now.x - dragStart_.x : now.y - dragStart_.y;
        // A control on the right or bottom grows as the pointer moves away from its edge: 20
        // pixels to the left is -20, turned into +20.
        if (align() == Align::Right || align() == Align::Bottom) delta = -delta;
        const int size = std::clamp(startSize_ + delta, minSize_, maxSizeOf(*dragged_));
        if (size != sizeOf(*dragged_)) {
            if (vertical()) {
                dragged_->setWidth(size);
            } else {
                dragged_->setHeight(size);
            }
        }
    }
    Control::mouseMove(shift, x, y);
}

void Splitter::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    // Remembered because dragged_ is cleared before the handlers run. onMoved follows a drag even
    // when the size stayed the same.
    const bool moved = dragged_ != nullptr;
    dragged_ = nullptr;
    Control::mouseUp(button, shift, x, y);
    if (moved && onMoved) onMoved(*this);
}

void Splitter::wndProc(Message& message) {
    Control::wndProc(message);
    // The align may have changed since the cursor was chosen.
    if (message.msg == CM_MOUSEENTER) setCursor(vertical() ? Cursor::SizeWE : Cursor::SizeNS);
}

void Splitter::paint(Canvas& canvas) {
    canvas.fillRect({0, 0, width(), height()}, color());
}

} // namespace platform::controls
