#pragma once

// A Qt scroll bar that tells its control when its position, range or page
// changed, so the control can report its scroll state without polling.

#include <QScrollBar>

#include <functional>

namespace platform::controls {

class ScrollStateBar : public QScrollBar {
public:
    ScrollStateBar(Qt::Orientation orientation, std::function<void()> changed);

protected:
    void sliderChange(SliderChange change) override;

private:
    std::function<void()> changed_;
};

} // namespace platform::controls
