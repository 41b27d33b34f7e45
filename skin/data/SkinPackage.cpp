/*
 * Turns a skin package into bytes and back in two separate layers: a zlib stream outside, and
 * inside it a version, three optional pictures, a counted run of bitmaps and the INI text. A
 * stored block goes through InflateSkinBlock and then ParseSkinPackage; BuildSkinPackage and then
 * CompressSkinBlock go the other way. The fields carry no offsets, so parser and builder must keep
 * the same order.
 */
#include "SkinPackage.h"

#include "platform/gfx/Bmp.h"

#include <zlib.h>

namespace skin {

namespace {

constexpr std::size_t kInflateChunk = 4096;
// File header, smallest info header and one padded row: taken as the least a bitmap file occupies,
// to bound the picture count.
constexpr std::size_t kSmallestBitmapFile = 14 + 12 + 4;

// Reads the inflated package front to back, refusing to pass its end.
class PackageReader {
public:
    explicit PackageReader(std::span<const std::uint8_t> data) : rest_(data) {}

    std::int32_t int32() {
        need(4);
        // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300, and FF FF FF FF gives -1, so a
        // count can come out negative.
        std::uint32_t v = rest_[0] | (rest_[1] << 8) | (rest_[2] << 16) | (std::uint32_t(rest_[3]) << 24);
        rest_ = rest_.subspan(4);
        return static_cast<std::int32_t>(v);
    }
    std::uint8_t byte() {
        need(1);
        std::uint8_t b = rest_[0];
        rest_ = rest_.subspan(1);
        return b;
    }
    Bitmap bitmap() {
        try {
            // The bitmap's own length tells where the next field starts; rest_ moves on only once
            // the picture has been decoded.
            std::size_t length = platform::gfx::bmpLength(rest_);
            Bitmap b = platform::gfx::readBmp(rest_.first(length));
            rest_ = rest_.subspan(length);
            return b;
        } catch (const platform::gfx::BitmapError& e) {
            throw SkinError(e.what());
        }
    }
    // A flag byte and, when it is 0, the picture.
    Bitmap optionalBitmap() {
        std::uint8_t flag = byte();
        if (flag > 1) throw SkinError("Skin package has an invalid picture flag");
        return flag == 0 ? bitmap() : Bitmap();
    }
    std::size_t left() const { return rest_.size(); }
    // Takes everything left without advancing, so it has to be the last read.
    std::string restAsText() const { return std::string(rest_.begin(), rest_.end()); }

private:
    // Has to run before rest_ is indexed or cut, since a span does not check its bounds itself.
    void need(std::size_t count) const {
        if (rest_.size() < count) throw SkinError("Skin package is cut short");
    }
    std::span<const std::uint8_t> rest_;
};

void put32(std::vector<std::uint8_t>& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putBitmap(std::vector<std::uint8_t>& out, const Bitmap& b) {
    auto file = platform::gfx::encodeBmp24(b);
    out.insert(out.end(), file.begin(), file.end());
}

} // namespace

std::vector<std::uint8_t> CompressSkinBlock(std::span<const std::uint8_t> data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    // compressBound gives the worst case; compress2 then sets size to the real length, to which
    // the buffer is cut.
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9) != Z_OK)
        throw SkinError("Cannot compress the skin");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> InflateSkinBlock(std::span<const std::uint8_t> block, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw SkinError("Cannot inflate the skin");
    std::vector<std::uint8_t> out;
    z.next_in = const_cast<Bytef*>(block.data());
    z.avail_in = static_cast<uInt>(block.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= limit) {
            // z has no destructor, so zlib's state must be freed before the throw.
            inflateEnd(&z);
            throw SkinError("Skin package inflates past its limit");
        }
        std::size_t chunk = std::min(kInflateChunk, limit - out.size());
        std::size_t at = out.size();
        out.resize(at + chunk);
        z.next_out = out.data() + at;
        z.avail_out = static_cast<uInt>(chunk);
        status = inflate(&z, Z_NO_FLUSH);
        // Drops the part of the chunk zlib left unfilled, so that out.size() is the true output
        // length for the limit test and the next append.
        out.resize(at + chunk - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0) break; // input ended before the stream did
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) throw SkinError("Skin package is not a valid compressed stream");
    return out;
}

std::optional<SkinPackage> ParseSkinPackage(std::span<const std::uint8_t> data) {
    PackageReader in(data);
    std::int32_t version = in.int32();
    if (version >= 4) return std::nullopt;
    SkinPackage package;
    package.Picture = in.optionalBitmap();
    package.InActivePicture = in.optionalBitmap();
    package.MaskPicture = in.optionalBitmap();
    // These two are read only to step over them; otherwise the count would be taken from their
    // bytes.
    if (version == 2) {
        in.optionalBitmap();
        in.optionalBitmap();
    }
    std::int32_t count = in.int32();
    // Checked before reserve: with 100 bytes left at most 100 / 30 = 3 bitmaps fit, so a count of
    // 4 is refused without allocating.
    if (count < 0 || static_cast<std::size_t>(count) > in.left() / kSmallestBitmapFile)
        throw SkinError("Skin package has an invalid picture count");
    package.ActivePictures.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        package.ActivePictures.push_back(in.bitmap());
    package.Text = in.restAsText();
    return package;
}

std::vector<std::uint8_t> BuildSkinPackage(const SkinPackage& package) {
    std::vector<std::uint8_t> out;
    put32(out, kSkinPackageVersion);
    for (const Bitmap* b : {&package.Picture, &package.InActivePicture, &package.MaskPicture}) {
        out.push_back(b->isEmpty() ? 1 : 0);
        if (!b->isEmpty()) putBitmap(out, *b);
    }
    put32(out, static_cast<std::int32_t>(package.ActivePictures.size()));
    // Unlike the three pictures above, these have no flag byte, as the parser reads them with
    // bitmap() directly.
    for (const Bitmap& b : package.ActivePictures)
        putBitmap(out, b);
    out.insert(out.end(), package.Text.begin(), package.Text.end());
    return out;
}

} // namespace skin
