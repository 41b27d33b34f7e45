/*
 * Keeps range and position in the Qt bar alone, so the getters read back what Qt holds after
 * clamping.
 */
#include "ProgressBar_p.h"
#include "QtControl_p.h"
#include "platform/ui/WinControl_p.h"

#include <QProgressBar>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

ProgressBar::ProgressBar(Component* owner)
    : QtControl(owner), d_(makeWindowPart<ProgressBarPrivate>(*this, new QProgressBar)) {
    d_->bar->setRange(0, 100);
    d_->bar->setValue(0);
    d_->bar->setTextVisible(false);
    QtControlPrivate::setWidget(*this, d_->bar);
}

int ProgressBar::min() const {
    return d_->bar->minimum();
}

int ProgressBar::max() const {
    return d_->bar->maximum();
}

void ProgressBar::setRange(int min, int max) {
    // A max below min is raised to min: setRange(10, 5) gives 10..10, which also keeps the bounds
    // in setPosition ordered.
    d_->bar->setRange(min, std::max(min, max));
}

int ProgressBar::position() const {
    return d_->bar->value();
}

void ProgressBar::setPosition(int position) {
    d_->bar->setValue(std::clamp(position, min(), max()));
}

} // namespace platform::controls
