/*
 * Builds each chime by adding tones into one buffer of doubles, then scales the whole to a fixed
 * peak and rounds it to 16-bit samples. Scaling comes last because overlapping tones add up and
 * their joint peak is known only then.
 */
#include "Chimes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace programfiles {
namespace {

constexpr double kAttackSeconds = 0.008;
constexpr double kReleaseSeconds = 0.04;

using Sound = std::vector<double>;

// A struck tone with a soft overtone: a quick rise, a decay, and a fade to
// nothing at its end.
void addTone(Sound& sound, double startSeconds, double lengthSeconds, double frequency) {
    const auto start = static_cast<std::size_t>(startSeconds * kSampleRate);
    const auto length = static_cast<std::size_t>(lengthSeconds * kSampleRate);
    // The loop below includes index `length`, hence the extra sample. The buffer only grows, so a
    // tone that ends early does not cut off a longer one.
    sound.resize(std::max(sound.size(), start + length + 1));
    for (std::size_t i = 0; i <= length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double left = lengthSeconds - t;
        // A quarter sine wave rises from 0 at t = 0 to 1 at 8 ms; the fall mirrors it over the
        // last 40 ms.
        const double rise = t < kAttackSeconds ? std::sin(std::numbers::pi / 2 * t / kAttackSeconds) : 1.0;
        const double fall =
            left < kReleaseSeconds ? std::sin(std::numbers::pi / 2 * left / kReleaseSeconds) : 1.0;
        const double phase = 2 * std::numbers::pi * frequency * t;
        const double wave = std::sin(phase) + 0.25 * std::sin(2 * phase);
        sound[start + i] += rise * fall * std::exp(-5.0 * t) * wave;
    }
}

std::vector<std::int16_t> toSamples(const Sound& sound) {
    double loudest = 0;
    for (double s : sound)
        loudest = std::max(loudest, std::abs(s));
    std::vector<std::int16_t> samples;
    samples.reserve(sound.size());
    // Dividing by the peak keeps each value within plus or minus kChimePeak, which fits 16 bits.
    // The sound must hold at least one sample that is not zero.
    for (double s : sound)
        samples.push_back(static_cast<std::int16_t>(std::lround(s / loudest * kChimePeak)));
    return samples;
}

} // namespace

std::vector<std::int16_t> ArrivalChime() {
    Sound sound;
    addTone(sound, 0.0, 0.2, 659.26);  // E
    // Starts at 0.16 s, just as the first tone of 0.2 s begins its 0.04 s fade, so the two overlap
    // without a gap.
    addTone(sound, 0.16, 0.36, 880.0); // the A above
    return toSamples(sound);
}

std::vector<std::int16_t> MessageChime() {
    Sound sound;
    addTone(sound, 0.0, 0.24, 987.77); // B
    return toSamples(sound);
}

} // namespace programfiles
