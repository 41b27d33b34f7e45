#pragma once

// How far a gauge has come: its fraction, percentage and bar rectangle.
// The fraction stays within 0..1 whatever the minimum, maximum and value hold.

#include "platform/gfx/Geometry.h"

namespace skin {

// (value - min) / (max - min) kept within 0..1; 0 when min equals max.
double GaugeFraction(int minValue, int maxValue, int value);
// The fraction in per cent, rounded to the nearest, halves to even.
int GaugePercent(int minValue, int maxValue, int value);
// The part of `area` the bar covers: from the left, or from the bottom up when vertical.
platform::gfx::Rect GaugeBarRect(const platform::gfx::Rect& area, double fraction, bool vertical);

} // namespace skin
