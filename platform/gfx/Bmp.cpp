/*
 * Decodes and encodes bitmap files. Reading goes through the bounds-checked Reader: readHeader()
 * validates the header, imageEnd() works out how many bytes it calls for, and decodeRows() fills
 * the Bitmap. loadBmpFile() runs the first two steps on a short prefix to learn how much to read,
 * then passes those bytes to readBmp(), which parses the header afresh. Writing assembles the
 * whole file in memory before the target is opened. Malformed data and file errors surface as
 * BitmapError.
 */
#include "Bmp.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::gfx {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
// The file header, the largest information header and the bit-field masks.
constexpr std::size_t kLongestHead = kFileHeaderSize + 124 + 12;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitFields = 3;

[[noreturn]] void invalid() {
    throw BitmapError("Bitmap image is not valid");
}

// Little-endian reads that refuse to pass the end of the data.
class Reader {
public:
    // Keeps only a view, so the bytes must outlive the Reader and the pointers bytes() returns.
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
    std::uint32_t u32(std::size_t at) const {
        need(at, 4);
        // The top byte is widened to unsigned first; as a promoted int, a value of 128 or more
        // would be shifted into the sign bit.
        return data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16) |
               (std::uint32_t(data_[at + 3]) << 24);
    }
    std::uint16_t u16(std::size_t at) const {
        need(at, 2);
        return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    const std::uint8_t* bytes(std::size_t at, std::size_t count) const {
        need(at, count);
        return data_.data() + at;
    }

private:
    void need(std::size_t at, std::size_t count) const {
        // Subtracts instead of adding at + count, which could wrap around for huge values. With 10
        // bytes, at 8 and count 4, 4 > 10 - 8 is refused.
        if (at > data_.size() || count > data_.size() - at) invalid();
    }
    std::span<const std::uint8_t> data_;
};

struct Header {
    int width = 0;
    int height = 0; // rows in the file
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = kBiRgb;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue for bit fields
    // This and pixelsAt are offsets from the start of the file, not from the end of the header.
    std::size_t paletteAt = 0;
    std::size_t paletteEntries = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t pixelsAt = 0;
};

// Returns only headers whose depth, compression and size decodeRows() can handle. Whether the
// palette and pixels are really present is left to imageEnd() and its callers.
Header readHeader(const Reader& in) {
    Header h;
    std::uint32_t headerSize = in.u32(kFileHeaderSize);
    h.pixelsAt = in.u32(10);
    std::size_t afterHeader = kFileHeaderSize + headerSize;
    if (headerSize == kCoreHeaderSize) {
        h.width = in.u16(18);
        h.height = in.u16(20);
        if (in.u16(22) != 1) invalid();
        h.bits = in.u16(24);
        // This short header has no colour count, so paletteEntries stays 0 and becomes the full
        // table further down.
        h.paletteEntrySize = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        h.width = in.i32(18);
        std::int32_t height = in.i32(22);
        // INT32_MIN has no positive counterpart, so negating it below would overflow.
        if (height == INT32_MIN) invalid();
        h.topDown = height < 0;
        h.height = height < 0 ? -height : height;
        if (in.u16(26) != 1) invalid();
        h.bits = in.u16(28);
        h.compression = in.u32(30);
        std::uint32_t colorsUsed = in.u32(46);
        // The count is capped at what the depth can index: 300 colours at 4 bits become 16.
        if (h.bits <= 8 && colorsUsed != 0)
            h.paletteEntries = std::min<std::size_t>(colorsUsed, std::size_t{1} << h.bits);
        if (h.compression == kBiBitFields) {
            // Masks follow a 40-byte header and sit inside the larger ones.
            std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
            for (std::size_t i = 0; i < 3; ++i)
                h.masks[i] = in.u32(masksAt + 4 * i);
            // Only here do the masks push the palette back, from offset 54 to 66; in the larger
            // headers they are already part of headerSize.
            if (headerSize == kInfoHeaderSize) afterHeader += 12;
        }
    } else {
        invalid();
    }
    bool knownDepth = h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 24 || h.bits == 32;
    bool knownCompression = h.compression == kBiRgb || (h.compression == kBiBitFields && h.bits == 32);
    if (!knownDepth || !knownCompression) invalid();
    // The product is formed in 64 bits, as two sides of 32768 give 2^30 pixels, which the limit of
    // 2^25 then refuses. 32768 by 1024 just passes.
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxBitmapSide || h.height > kMaxBitmapSide ||
        static_cast<long long>(h.width) * h.height > kMaxBitmapPixels)
        invalid();
    // A count of 0 means the full table, for example 16 entries at 4 bits.
    if (h.bits <= 8 && h.paletteEntries == 0) h.paletteEntries = std::size_t{1} << h.bits;
    if (h.bits > 8) h.paletteEntries = 0;
    h.paletteAt = afterHeader;
    if (h.pixelsAt < afterHeader) invalid();
    return h;
}

// Where the palette and the pixel rows the header declares end.
std::size_t imageEnd(const Header& h) {
    // Rows are padded to a multiple of four bytes. A width of 5 at 24 bits gives (120 + 31) / 32 *
    // 4 = 16 bytes, 15 of them used.
    std::size_t stride = (static_cast<std::size_t>(h.width) * h.bits + 31) / 32 * 4;
    // The header sets the pixel offset independently of the palette's length, so either may end
    // last.
    return std::max(h.pixelsAt + stride * static_cast<std::size_t>(h.height),
                    h.paletteAt + h.paletteEntries * h.paletteEntrySize);
}

// Scales a bit-field channel to eight bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m != 0) {
            // A mask of 0x00F80000 gives shift 19 and width 5.
            shift = std::countr_zero(m);
            width = std::popcount(m);
        }
    }
    std::uint32_t of(std::uint32_t v) const {
        // A zero mask leaves the channel at 0 and must return here, since the division below would
        // be by zero.
        if (width == 0) return 0;
        std::uint32_t c = (v & mask) >> shift;
        if (width >= 8) return c >> (width - 8);
        // Maps the channel's full range onto 0 to 255: with 5 bits, 31 gives 255 and 16 gives 16 *
        // 255 / 31 = 131. Wider channels keep their top eight bits instead.
        return c * 255 / ((1u << width) - 1);
    }
};

// Expects a header from readHeader() and an out of exactly its width and height, because rows are
// written without further checks.
void decodeRows(const Reader& in, const Header& h, Bitmap& out) {
    std::vector<Pixel> palette(h.paletteEntries, pixelOf(clBlack));
    for (std::size_t i = 0; i < h.paletteEntries; ++i) {
        const std::uint8_t* p = in.bytes(h.paletteAt + i * h.paletteEntrySize, 3);
        palette[i] = pixelOf(rgb(p[2], p[1], p[0]));
    }
    std::size_t stride = (static_cast<std::size_t>(h.width) * h.bits + 31) / 32 * 4;
    // Checks the whole pixel block at once, which is what lets the loops below use raw pointers.
    const std::uint8_t* pixels = in.bytes(h.pixelsAt, stride * static_cast<std::size_t>(h.height));
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    for (int fileRow = 0; fileRow < h.height; ++fileRow) {
        const std::uint8_t* src = pixels + stride * static_cast<std::size_t>(fileRow);
        // Bottom-up files store the last row first: with 3 rows, file row 0 goes to bitmap row 2.
        Pixel* dst = out.row(h.topDown ? fileRow : h.height - 1 - fileRow);
        for (int x = 0; x < h.width; ++x) {
            switch (h.bits) {
            case 1:
            case 4:
            case 8: {
                int perByte = 8 / h.bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives shift 4 and
                // x = 1 gives shift 0.
                int shift = 8 - h.bits * (x % perByte + 1);
                std::size_t index = (src[x / perByte] >> shift) & ((1u << h.bits) - 1);
                // A file may declare fewer colours than its depth can index; indexes past them
                // turn black.
                dst[x] = index < palette.size() ? palette[index] : pixelOf(clBlack);
                break;
            }
            case 24:
                dst[x] = pixelOf(rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]));
                break;
            case 32: {
                const std::uint8_t* p = src + 4 * x;
                if (h.compression == kBiRgb) {
                    dst[x] = pixelOf(rgb(p[2], p[1], p[0]));
                } else {
                    std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
                    dst[x] = pixelOf(rgb(red.of(v), green.of(v), blue.of(v)));
                }
                break;
            }
            }
        }
    }
}

// Writes the low byte first whatever the host's byte order; put32() builds on this.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Without `why` the reason comes from errno, so call this straight after the failing call, before
// anything else can change errno.
std::string fileError(const char* what, const std::filesystem::path& path, const char* why = nullptr) {
    return std::string(what) + " \"" + path.string() + "\". " + (why ? why : std::strerror(errno));
}

// Owns an already open descriptor and closes it on every way out, exceptions included. Copying is
// barred because two owners would close it twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The first `count` bytes of the file.
std::vector<std::uint8_t> readStart(const FileDescriptor& file, std::size_t count,
                                    const std::filesystem::path& path) {
    std::vector<std::uint8_t> data(count);
    std::size_t done = 0;
    while (done < count) {
        // pread() may deliver less than asked, hence the loop. It takes an explicit offset and
        // leaves the file position alone, so each call starts at byte 0.
        ssize_t n = ::pread(file.get(), data.data() + done, count - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw BitmapError(fileError("Cannot read file", path));
        // End of file before `count` bytes means the file shrank after its size was taken.
        if (n == 0) throw BitmapError(fileError("Cannot read file", path, "The file is shorter than it was"));
        done += static_cast<std::size_t>(n);
    }
    return data;
}

} // namespace

// Checks only the signature and the length field, which must be at least 14 + 12 = 26; the image
// itself may still be refused by readBmp().
std::size_t bmpLength(std::span<const std::uint8_t> data) {
    Reader in(data);
    if (in.u16(0) != 0x4D42) // "BM"
        invalid();
    std::uint32_t length = in.u32(2);
    if (length < kFileHeaderSize + kCoreHeaderSize || length > data.size()) invalid();
    return length;
}

Bitmap readBmp(std::span<const std::uint8_t> data) {
    Reader in(data);
    if (in.u16(0) != 0x4D42) invalid();
    Header h = readHeader(in);
    // Done before the Bitmap is created, so a short file with a large declared size allocates no
    // pixels. Bytes beyond the end are ignored.
    if (imageEnd(h) > data.size()) invalid();
    Bitmap out(h.width, h.height);
    decodeRows(in, h, out);
    return out;
}

// Only a regular file is opened (without blocking, so a FIFO cannot hang the
// open), and only as much of it is read as its header declares, after
// checking that the file holds that much.
Bitmap loadBmpFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw BitmapError(fileError("Cannot open file", path));
    FileDescriptor file(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0) throw BitmapError(fileError("Cannot read file", path));
    if (!S_ISREG(st.st_mode)) throw BitmapError(fileError("Cannot open file", path, "Not a regular file"));
    const auto size = static_cast<std::size_t>(st.st_size);
    // readStart() treats an early end as an error, so the count is capped at the file's size.
    std::vector<std::uint8_t> head = readStart(file, std::min(size, kLongestHead), path);
    Reader in(head);
    if (in.u16(0) != 0x4D42) invalid();
    std::size_t end = imageEnd(readHeader(in));
    // Must precede the second read, which allocates `end` bytes up front.
    if (end > size) invalid();
    return readBmp(readStart(file, end, path));
}

std::vector<std::uint8_t> encodeBmp24(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) throw BitmapError("Cannot write an empty bitmap");
    const std::uint32_t width = static_cast<std::uint32_t>(bitmap.width());
    const std::uint32_t height = static_cast<std::uint32_t>(bitmap.height());
    // Rounds up to four bytes: a width of 5 gives (15 + 3) / 4 * 4 = 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    put16(out, 0x4D42);
    put32(out, offset + imageSize);
    put32(out, 0);
    put32(out, offset);
    put32(out, kInfoHeaderSize);
    put32(out, width);
    // A positive height declares bottom-up rows, so the loop below has to start with the last one.
    put32(out, height);
    put16(out, 1);
    put16(out, 24);
    put32(out, kBiRgb);
    put32(out, imageSize);
    for (int i = 0; i < 4; ++i) // resolution and palette counts
        put32(out, 0);
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const Pixel* row = bitmap.row(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(row[x] & 0xFF);
            out.push_back((row[x] >> 8) & 0xFF);
            out.push_back((row[x] >> 16) & 0xFF);
        }
        // Adds 0 to 3 zero bytes to fill the row up to the stride.
        out.insert(out.end(), stride - width * 3, 0);
    }
    return out;
}

void saveBmpFile(const Bitmap& bitmap, const std::filesystem::path& path) {
    // Encoding comes first: if it throws, as for an empty bitmap, an existing file has not been
    // truncated yet.
    std::vector<std::uint8_t> data = encodeBmp24(bitmap);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw BitmapError(fileError("Cannot create file", path));
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Buffered data may fail to reach the file only now; an earlier failed write() also shows
    // here, as the stream stays in its failed state.
    if (!file.flush()) throw BitmapError(fileError("Cannot write file", path));
}

} // namespace platform::gfx
