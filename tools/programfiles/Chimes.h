#pragma once

// The default notice sounds: short, soft chimes that start and end in
// silence, so that they never click.

#include <cstdint>
#include <vector>

namespace programfiles {

constexpr int kSampleRate = 44100;
// The loudest sample of a chime, well below full scale.
constexpr std::int16_t kChimePeak = 11000;

// A visitor arrives: two rising tones.
std::vector<std::int16_t> ArrivalChime();
// A message comes: one short tone.
std::vector<std::int16_t> MessageChime();

} // namespace programfiles
