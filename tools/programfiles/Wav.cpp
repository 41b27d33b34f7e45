/*
 * Writes a fixed 44-byte header followed by the samples, with each number low byte first whatever
 * the machine's own byte order.
 */
#include "Wav.h"

namespace programfiles {
namespace {

// 44100 in four bytes becomes 44 AC 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string encodeWav(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's head, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 88200 for 44100 samples of two bytes.
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate * kBytesPerSample), 4);
    putLittleEndian(out, kBytesPerSample, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace programfiles
