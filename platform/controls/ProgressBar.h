#pragma once

// A gauge from min to max.

#include "QtControl.h"

namespace platform::controls {

struct ProgressBarPrivate;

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
    ProgressBarPrivate* d_; // kept by the window
};

} // namespace platform::controls
