#pragma once

// Held buttons of small parts (up-downs, list captions) repeat their step:
// first after this delay, then at this interval, and faster once the
// pointer came back onto the held button.

namespace skin {

constexpr int kRepeatFirstDelayMs = 500;
constexpr int kRepeatIntervalMs = 100;
constexpr int kRepeatReturnMs = 50;

} // namespace skin
