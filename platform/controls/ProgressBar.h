#pragma once

// A gauge from min to max.

#include "QtControl.h"

class QProgressBar;

namespace platform::controls {

class ProgressBar : public QtControl {
public:
    explicit ProgressBar(ui::Component* owner);

    int min() const;
    int max() const;
    void setRange(int min, int max);
    int position() const;
    // Clamped to the range.
    void setPosition(int position);

private:
    QProgressBar* bar_;
};

} // namespace platform::controls
