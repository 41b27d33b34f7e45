/*
 * Scales a value to a fraction, from which the percentage and the bar's length are rounded in the
 * same way.
 */
#include "GaugeBar.h"

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// Rounding to the nearest integer with halves to even.
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

double GaugeFraction(int minValue, int maxValue, int value) {
    if (maxValue == minValue) return 0.0;
    // Converting before subtracting avoids int overflow, and a reversed range works too: 5 between
    // 10 and 0 gives -5 / -10 = 0.5.
    const double f = (static_cast<double>(value) - minValue) / (static_cast<double>(maxValue) - minValue);
    return std::clamp(f, 0.0, 1.0);
}

int GaugePercent(int minValue, int maxValue, int value) {
    // A value of 1 in 0..8 is 12.5 and gives 12.
    return roundEven(GaugeFraction(minValue, maxValue, value) * 100.0);
}

platform::gfx::Rect GaugeBarRect(const platform::gfx::Rect& area, double fraction, bool vertical) {
    platform::gfx::Rect bar = area;
    if (vertical)
        bar.top = area.bottom - roundEven(area.height() * fraction);
    else
        bar.right = area.left + roundEven(area.width() * fraction);
    return bar;
}

} // namespace skin
