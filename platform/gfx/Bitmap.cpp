#include "Bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::gfx {

namespace {

// A word loop is not vectorised at our optimisation level; copying a filled
// chunk that stays in the cache is several times faster.
void fillPixels(Pixel* first, std::size_t count, Pixel value) {
    constexpr std::size_t kChunk = 1024;
    const std::size_t chunk = std::min(count, kChunk);
    std::fill_n(first, chunk, value);
    for (std::size_t done = chunk; done < count; done += chunk)
        std::memcpy(first + done, first, std::min(chunk, count - done) * sizeof(Pixel));
}

} // namespace

Bitmap::Bitmap(int width, int height) {
    setSize(width, height);
}

Bitmap::Bitmap(const Bitmap& other) {
    *this = other;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    if (other.isEmpty()) {
        clear();
        return *this;
    }
    allocate(other.width_, other.height_);
    std::memcpy(pixels_.get(), other.pixels_.get(), count() * sizeof(Pixel));
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
    }
    return *this;
}

void Bitmap::allocate(int width, int height) {
    const std::size_t wanted = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The storage of a bitmap of the same pixel count serves again. A failed
    // allocation leaves the bitmap as it was.
    if (wanted != count() || !pixels_) pixels_ = std::make_unique_for_overwrite<Pixel[]>(wanted);
    width_ = width;
    height_ = height;
}

void Bitmap::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        clear();
        return;
    }
    allocate(width, height);
    fillPixels(pixels_.get(), count(), pixelOf(clBlack));
}

void Bitmap::clear() {
    width_ = 0;
    height_ = 0;
    pixels_.reset();
}

void Bitmap::fill(Color c) {
    if (pixels_) fillPixels(pixels_.get(), count(), pixelOf(colorToRGB(c)));
}

bool Bitmap::operator==(const Bitmap& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    constexpr Pixel kColourBits = 0x00FFFFFF;
    return std::equal(pixels_.get(), pixels_.get() + count(), other.pixels_.get(),
                      [](Pixel a, Pixel b) { return ((a ^ b) & kColourBits) == 0; });
}

} // namespace platform::gfx
