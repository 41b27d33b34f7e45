#pragma once

// Sound files: mono 16-bit PCM in a RIFF/WAVE file.

#include <cstdint>
#include <span>
#include <string>

namespace programfiles {

std::string encodeWav(std::span<const std::int16_t> samples, int sampleRate);

} // namespace programfiles
