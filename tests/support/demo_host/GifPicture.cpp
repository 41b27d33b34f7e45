/*
 * Draws a smiling face and encodes it as a GIF in memory. smileyGif writes the header, palette and
 * image descriptor, asks pixelAt for a palette index at each point row by row, and has lzwData
 * pack the indices into the data blocks.
 */
#include "tests/support/demo_host/GifPicture.h"

#include <vector>

namespace fixture {

namespace {

// The values index the palette in smileyGif, so the two must keep the same order.
enum Index : std::uint8_t { kWhite, kFace, kBlack };

// LZW with two-bit pixels: a clear code before every second pixel keeps the
// code width at three bits, so no table needs to be kept.
std::string lzwData(const std::vector<std::uint8_t>& pixels) {
    constexpr unsigned kClear = 4, kEnd = 5, kWidth = 3;
    std::string bytes;
    unsigned buffer = 0, bits = 0;
    const auto put = [&](unsigned code) {
        // Codes fill bytes from the low bit up: clear 4, then pixels 1 and 1, make 4 + 8 + 64 =
        // 0x4C, with one bit left over for the next byte.
        buffer |= code << bits;
        bits += kWidth;
        for (; bits >= 8; bits -= 8, buffer >>= 8)
            bytes += static_cast<char>(buffer & 0xFF);
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0) put(kClear);
        put(pixels[i]);
    }
    put(kEnd);
    if (bits > 0) bytes += static_cast<char>(buffer & 0xFF);
    std::string blocks;
    // A block's length is a single byte, hence at most 255; the zero byte after the last block
    // ends the data.
    for (std::size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        blocks += static_cast<char>(block.size());
        blocks += block;
    }
    return blocks + '\0';
}

std::uint8_t pixelAt(int x, int y, int size) {
    const double c = (size - 1) / 2.0, r = size / 2.0;
    const double dx = x - c, dy = y - c, d2 = dx * dx + dy * dy;
    if (d2 > r * r) return kWhite;
    const double eye = size / 5.0, eyeR = size / 12.0 + 0.5;
    for (const double ex : {c - eye, c + eye}) {
        const double ox = x - ex, oy = y - (c - size / 6.0);
        if (ox * ox + oy * oy <= eyeR * eyeR) return kBlack;
    }
    // y grows downwards, so a positive dy is the lower half. At size 32 the mouth is the ring from
    // 7.2 to 10.4 pixels off the centre, more than 3.2 below it.
    const bool smile = dy > size / 10.0 && d2 >= (0.45 * r) * (0.45 * r) && d2 <= (0.65 * r) * (0.65 * r);
    return smile ? kBlack : kFace;
}

void put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

} // namespace

std::string smileyGif(std::uint32_t rgb, int size) {
    std::string gif = "GIF89a";
    put16(gif, size);
    put16(gif, size);
    // Announces a global table of four colours, which the palette must fill exactly; its last
    // entry is padding that no pixel uses.
    gif += "\x81";
    gif += std::string(2, '\0'); // background colour, aspect
    const std::uint32_t palette[4] = {0xFFFFFF, rgb, 0x000000, 0xFFFFFF};
    for (const std::uint32_t colour : palette)
        for (const int shift : {16, 8, 0})
            gif += static_cast<char>((colour >> shift) & 0xFF);
    gif += ',';
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, size);
    put16(gif, size);
    gif += '\0';   // no local colour table, not interlaced
    gif += '\x02'; // LZW minimum code size
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(pixelAt(x, y, size));
    return gif + lzwData(pixels) + ';';
}

} // namespace fixture
