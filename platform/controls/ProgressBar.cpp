#include "ProgressBar.h"
#include "QtControl_p.h"

#include <QProgressBar>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

ProgressBar::ProgressBar(Component* owner) : QtControl(owner), bar_(new QProgressBar) {
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    setQtWidget(*this, bar_);
}

int ProgressBar::min() const {
    return bar_->minimum();
}

int ProgressBar::max() const {
    return bar_->maximum();
}

void ProgressBar::setRange(int min, int max) {
    bar_->setRange(min, std::max(min, max));
}

int ProgressBar::position() const {
    return bar_->value();
}

void ProgressBar::setPosition(int position) {
    bar_->setValue(std::clamp(position, min(), max()));
}

} // namespace platform::controls
