#pragma once

// The unit the user measures lengths in, as the locale says.

namespace platform::ui {

enum class MeasurementUnit { Millimetres, Inches };

// From the locale the environment names for measurements (LC_ALL, then
// LC_MEASUREMENT, then LANG), read anew at each call: inches where the
// locale measures the U.S. way, millimetres everywhere else.
MeasurementUnit userMeasurementUnit();

} // namespace platform::ui
