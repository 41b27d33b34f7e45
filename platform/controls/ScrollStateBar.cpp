/*
 * Passes each slider change except a new orientation to the callback, after Qt's own handling; the
 * callback must not be empty.
 */
#include "ScrollStateBar_p.h"

namespace platform::controls {

ScrollStateBar::ScrollStateBar(Qt::Orientation orientation, std::function<void()> changed)
    : QScrollBar(orientation), changed_(std::move(changed)) {}

void ScrollStateBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    if (change != SliderOrientationChange) changed_();
}

} // namespace platform::controls
