/*
 * Turns a bitmap into the bytes of a GIF file in one pass over its pixels and one over their
 * palette indexes. The first pass gathers the distinct colours and gives each pixel its index; the
 * palette's size then decides both the colour table and the starting width of the LZW codes. The
 * codes are collected as a bit stream and cut into blocks only at the end, after the header, table
 * and image descriptor have been written.
 */
#include "Gif.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace programfiles {
namespace {

using platform::gfx::Bitmap;
using platform::gfx::Pixel;

constexpr int kMaxCodeBits = 12;
constexpr int kCodeLimit = 1 << kMaxCodeBits;

// Low byte first: 300 becomes 2C 01.
void putWord(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Codes packed least significant bit first, cut into counted sub-blocks.
class CodeWriter {
public:
    void put(int code, int bits) {
        // At most 7 bits are left over from earlier calls and a code has at most 12, so 32 bits
        // are ample. `code` must fit in `bits`, or it would spill into the next code.
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            bytes_.push_back(static_cast<char>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    void finishInto(std::string& out) {
        // The last bits go out as a full byte with zeros above them.
        if (pendingBits_ > 0) bytes_.push_back(static_cast<char>(pending_ & 0xFF));
        // A block's length is a single byte, so 600 bytes become blocks of 255, 255 and 90. The
        // zero length after them ends the data.
        for (std::size_t at = 0; at < bytes_.size(); at += 255) {
            const std::size_t count = std::min<std::size_t>(255, bytes_.size() - at);
            out += static_cast<char>(count);
            out.append(bytes_, at, count);
        }
        out += '\0';
    }

private:
    std::string bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

// Needs at least one index, and each index below 1 << minCodeBits, since the codes from there on
// have other meanings. With two bits, the indexes 0 0 0 0 give the codes 4 (clear), 0, 6, 0, 5
// (end): 6 stands for the pair 0 0.
void encodeLzw(const std::vector<std::uint8_t>& indexes, int minCodeBits, std::string& out) {
    const int clearCode = 1 << minCodeBits;
    const int endCode = clearCode + 1;
    // Maps a known string's code and the index that follows it to the code of the longer string.
    // Single indexes are their own codes and need no entry.
    std::map<std::pair<int, std::uint8_t>, int> table;
    int codeBits = minCodeBits + 1;
    int nextCode = endCode + 1;
    CodeWriter writer;
    writer.put(clearCode, codeBits);

    int prefix = indexes.front();
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        const std::uint8_t index = indexes[i];
        if (auto found = table.find({prefix, index}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        writer.put(prefix, codeBits);
        table[{prefix, index}] = nextCode;
        // The reader widens its codes once it knows a code of this width.
        if (nextCode == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
        // Once code 4095 is given out the table is full. The clear code must still go out in the
        // old width, before the width is reset, because the reader changes its width only after
        // reading it.
        if (++nextCode == kCodeLimit) {
            writer.put(clearCode, codeBits);
            table.clear();
            codeBits = minCodeBits + 1;
            nextCode = endCode + 1;
        }
        prefix = index;
    }
    // The loop writes a string only when the next index breaks it, so the last one is still
    // waiting here.
    writer.put(prefix, codeBits);
    writer.put(endCode, codeBits);

    out += static_cast<char>(minCodeBits);
    writer.finishInto(out);
}

} // namespace

std::string encodeGif(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) throw std::invalid_argument("a GIF needs a picture");
    if (bitmap.width() > 0xFFFF || bitmap.height() > 0xFFFF)
        throw std::invalid_argument("the picture is too large for a GIF");

    std::vector<Pixel> palette;
    std::map<Pixel, std::uint8_t> paletteIndex;
    std::vector<std::uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // The top byte is forced to one value, so pixels that differ only there share a
            // palette entry.
            const Pixel pixel = bitmap.row(y)[x] | 0xFF000000u;
            // For a 257th colour the cast would wrap to 0, but the check below throws before that
            // index is used.
            auto [at, added] = paletteIndex.try_emplace(pixel, static_cast<std::uint8_t>(palette.size()));
            if (added) {
                if (palette.size() == 256) throw std::invalid_argument("a GIF holds at most 256 colours");
                palette.push_back(pixel);
            }
            indexes.push_back(at->second);
        }

    // The table holds 2^bits colours; the LZW codes start at two bits at least.
    int tableBits = 1;
    // Five colours need 3 bits, a table of 8; a single colour keeps 1 bit and a table of 2.
    while ((1u << tableBits) < palette.size())
        ++tableBits;

    std::string out = "GIF87a";
    putWord(out, bitmap.width());
    putWord(out, bitmap.height());
    // The top bit announces a colour table and the low three bits hold its bits less one: 3 table
    // bits give A2 in hex.
    out += static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1));
    out += '\0'; // background colour
    out += '\0'; // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        // Entries beyond the colours in use are filled with black, as the table must have its full
        // announced size.
        const Pixel pixel = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
        out += static_cast<char>((pixel >> 16) & 0xFF);
        out += static_cast<char>((pixel >> 8) & 0xFF);
        out += static_cast<char>(pixel & 0xFF);
    }

    out += ',';
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, bitmap.width());
    putWord(out, bitmap.height());
    out += '\0'; // no local table, not interlaced
    encodeLzw(indexes, std::max(2, tableBits), out);
    out += ';';
    return out;
}

} // namespace programfiles
