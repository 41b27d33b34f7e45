/*
 * Computes image effects on a buffer of blue, green, red bytes. An image usually comes in from a
 * bitmap, is changed in place and goes back out through Draw. The gradient morphs differ only in
 * the weight they give each column or row and share two blending loops; the slides and the push
 * copy pixels instead of mixing them. Brightness, darkness and inversion go through a table of 256
 * values, while the turns and the flip write into a second buffer. Operations on two images first
 * check that the sizes fit and otherwise do nothing.
 */
#include "EffectBmp.h"

#include "platform/gfx/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>

namespace skin {

namespace {

// Nearest integer, halves to the even one (the default rounding mode).
int nearest(double v) {
    // For example 2.5 gives 2, while 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

std::uint8_t clampChannel(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Here l is the share kept of p: with l = 0.25, p = 200 and q = 100 the result is 50 + 75 = 125.
std::uint8_t blend(double l, int p, int q) {
    return clampChannel(nearest(l * p + (1 - l) * q));
}

double limitFactor(double k) {
    return std::clamp(k, 0.0, 1.0);
}

// A per-channel lookup table built from a function of the channel value.
template <typename F> std::array<std::uint8_t, 256> channelTable(F f) {
    // The function runs 256 times whatever the image size; clamping lets it return values outside
    // a byte.
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[static_cast<std::size_t>(v)] = clampChannel(f(v));
    return table;
}

} // namespace

// Width mod 4 padding bytes bring a row to a multiple of 4, since 3w + w is 4w: a width of 5 gives
// 15 + 1 = 16. The stride is computed from the clamped width, which relies on width_ being
// declared before stride_. A negative size gives an empty buffer.
TskEffectBmp::TskEffectBmp(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), stride_(width_ * 3 + width_ % 4),
      bits_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_)) {}

TskEffectBmp::TskEffectBmp(const platform::gfx::Bitmap& source)
    : TskEffectBmp(source.width(), source.height()) {
    for (int y = 0; y < height_; ++y) {
        const platform::gfx::Pixel* from = source.row(y);
        std::uint8_t* to = GetRowAddress(y);
        for (int x = 0; x < width_; ++x, to += 3) {
            // Blue is the lowest byte of a bitmap pixel; the top byte is dropped, and Draw writes
            // it back as 255.
            to[0] = from[x] & 0xFF;
            to[1] = (from[x] >> 8) & 0xFF;
            to[2] = (from[x] >> 16) & 0xFF;
        }
    }
}

void TskEffectBmp::Draw(platform::gfx::Bitmap& target, int x, int y) const {
    // The ranges are clipped to both images in source coordinates. With x = -3 the first column
    // copied is 3, which lands on target column 0; with no overlap the loops do not run.
    int firstRow = std::max(0, -y), lastRow = std::min(height_, target.height() - y);
    int firstColumn = std::max(0, -x), lastColumn = std::min(width_, target.width() - x);
    for (int row = firstRow; row < lastRow; ++row) {
        const std::uint8_t* from = GetRowAddress(row) + firstColumn * 3;
        platform::gfx::Pixel* to = target.row(y + row) + x;
        for (int column = firstColumn; column < lastColumn; ++column, from += 3)
            to[column] = 0xFF000000u | (from[2] << 16) | (from[1] << 8) | from[0];
    }
}

bool TskEffectBmp::sameSize(const TskEffectBmp& other) const {
    return width_ == other.width_ && height_ == other.height_;
}

bool TskEffectBmp::contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

void TskEffectBmp::SetPixel(int x, int y, std::uint32_t color) {
    if (!contains(x, y)) return;
    std::uint8_t* p = GetRowAddress(y) + x * 3;
    p[0] = color & 0xFF;
    p[1] = (color >> 8) & 0xFF;
    p[2] = (color >> 16) & 0xFF;
}

std::uint32_t TskEffectBmp::GetPixel(int x, int y) const {
    if (!contains(x, y)) return 0;
    const std::uint8_t* p = GetRowAddress(y) + x * 3;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

void TskEffectBmp::GetRow(int y, std::uint8_t* buffer) const {
    // The padding is left out, so the caller's buffer needs Width * 3 bytes and not Stride.
    if (y >= 0 && y < height_) std::memcpy(buffer, GetRowAddress(y), static_cast<std::size_t>(width_) * 3);
}

void TskEffectBmp::SetRow(int y, const std::uint8_t* buffer) {
    if (y >= 0 && y < height_) std::memcpy(GetRowAddress(y), buffer, static_cast<std::size_t>(width_) * 3);
}

std::uint8_t* TskEffectBmp::GetRowAddress(int y) {
    return bits_.data() + static_cast<std::size_t>(y) * stride_;
}

const std::uint8_t* TskEffectBmp::GetRowAddress(int y) const {
    return bits_.data() + static_cast<std::size_t>(y) * stride_;
}

// Both ends are included and are clipped to the image, so callers may pass a range that sticks
// out. The other image is not checked here: the caller must have compared the sizes, or its rows
// would be read out of bounds.
template <typename Weight>
void TskEffectBmp::blendColumns(const TskEffectBmp& other, int from, int to, Weight weight) {
    from = std::max(from, 0);
    to = std::min(to, width_ - 1);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = GetRowAddress(y);
        const std::uint8_t* q = other.GetRowAddress(y);
        for (int x = from; x <= to; ++x) {
            double l = weight(x);
            for (int c = x * 3; c < x * 3 + 3; ++c)
                p[c] = blend(l, p[c], q[c]);
        }
    }
}

template <typename Weight>
void TskEffectBmp::blendRows(const TskEffectBmp& other, int from, int to, Weight weight) {
    from = std::max(from, 0);
    to = std::min(to, height_ - 1);
    for (int y = from; y <= to; ++y) {
        // The weight is the same along a whole row, so it is computed once for each row.
        double l = weight(y);
        std::uint8_t* p = GetRowAddress(y);
        const std::uint8_t* q = other.GetRowAddress(y);
        for (int c = 0; c < width_ * 3; ++c)
            p[c] = blend(l, p[c], q[c]);
    }
}

void TskEffectBmp::Morph(const TskEffectBmp& other, double k) {
    if (!sameSize(other)) return;
    k = limitFactor(k);
    // Both products are tabulated by channel value, which spares two multiplications per byte.
    // With k = 0.25, an own value of 200 and another of 100 add up to 150 + 25 = 175. Rounding
    // comes after the sum, so the two parts do not each add an error.
    std::array<double, 256> own{}, theirs{};
    for (int v = 0; v < 256; ++v) {
        own[static_cast<std::size_t>(v)] = (1 - k) * v;
        theirs[static_cast<std::size_t>(v)] = k * v;
    }
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = GetRowAddress(y);
        const std::uint8_t* q = other.GetRowAddress(y);
        for (int c = 0; c < width_ * 3; ++c)
            p[c] = clampChannel(nearest(own[p[c]] + theirs[q[c]]));
    }
}

// The fade runs along the longer side; a square fades horizontally.
void TskEffectBmp::MorphGrad(const TskEffectBmp& other, double k) {
    if (width_ < height_)
        MorphVGrad(other, k);
    else
        MorphHGrad(other, k);
}

// The band of the other image in the middle, of size nearest(n * k), and
// the step by which it fades into this one over the rest on both sides.
namespace {
struct Band {
    int first, last;
    double step;
};
// For n = 10 and k = 0.4, a is 4, b is 3 and the step is 1/3. The band runs from 3 to 7 with both
// ends included, and columns 2, 1 and 0 keep 1/3, 2/3 and all of their own colour. When the band
// leaves no room at the sides, b is 0 and the step falls back to 1 to avoid a division by zero.
Band middleBand(int n, double k) {
    int a = nearest(n * k);
    int b = (n - a) / 2;
    double step = b != 0 ? 1.0 / b : 1.0;
    return {std::max(0, n / 2 - a / 2), std::min(n - 1, n / 2 + a / 2), step};
}
} // namespace

void TskEffectBmp::MorphHGrad(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || width_ == 0) return;
    Band band = middleBand(width_, limitFactor(k));
    // The band is copied first with weight 0. The two side passes start on its edge columns, where
    // their weight is 0 as well, so blending these a second time changes nothing.
    blendColumns(other, band.first, band.last, [](int) { return 0.0; });
    blendColumns(other, 0, band.first, [&](int x) { return std::min(1.0, (band.first - x) * band.step); });
    blendColumns(other, band.last, width_ - 1,
                 [&](int x) { return std::min(1.0, (x - band.last) * band.step); });
}

void TskEffectBmp::MorphVGrad(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || height_ == 0) return;
    Band band = middleBand(height_, limitFactor(k));
    blendRows(other, band.first, band.last, [](int) { return 0.0; });
    blendRows(other, 0, band.first, [&](int y) { return std::min(1.0, (band.first - y) * band.step); });
    blendRows(other, band.last, height_ - 1,
              [&](int y) { return std::min(1.0, (y - band.last) * band.step); });
}

void TskEffectBmp::MorphLeftGrad(const TskEffectBmp& other, double k) {
    // The fade needs a column of each image.
    if (!sameSize(other) || width_ < 2) return;
    // The lower limit of 1 keeps the division below valid. With a width of 10 and k = 0.4, a is 4,
    // and columns 0 to 4 keep 0, 0.25, 0.5, 0.75 and all of their own colour.
    int a = std::clamp(nearest(width_ * limitFactor(k)), 1, width_ - 1);
    blendColumns(other, 0, a, [&](int x) { return std::min(1.0, static_cast<double>(x) / a); });
}

void TskEffectBmp::MorphRightGrad(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || width_ == 0) return;
    // The limit of width - 1 keeps the divisor at 1 or more. With a width of 10 and k = 0.4, a is
    // 6, and columns 6 to 9 keep 0.75, 0.5, 0.25 and 0 of their own colour.
    int a = std::clamp(width_ - nearest(width_ * limitFactor(k)), 0, width_ - 1);
    double step = 1.0 / (width_ - a);
    blendColumns(other, a, width_ - 1, [&](int x) { return std::min(1.0, (width_ - 1 - x) * step); });
}

void TskEffectBmp::MorphLeftSlide(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || width_ < 2) return;
    // The other image enters from the left with its right edge leading, over an own image that
    // stands still. With a width of 10 and k = 0.3, its columns 7 to 9 cover columns 0 to 2.
    int n = std::clamp(nearest(width_ * limitFactor(k)), 1, width_ - 1);
    for (int y = 0; y < height_; ++y)
        std::memcpy(GetRowAddress(y), other.GetRowAddress(y) + (width_ - n) * 3,
                    static_cast<std::size_t>(n) * 3);
}

void TskEffectBmp::MorphRightSlide(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || width_ < 2) return;
    // The mirror case: with the same numbers, columns 0 to 2 of the other image cover columns 7 to
    // 9.
    int n = std::clamp(nearest(width_ * limitFactor(k)), 1, width_ - 1);
    for (int y = 0; y < height_; ++y)
        std::memcpy(GetRowAddress(y) + (width_ - n) * 3, other.GetRowAddress(y),
                    static_cast<std::size_t>(n) * 3);
}

void TskEffectBmp::MorphPush(const TskEffectBmp& other, double k) {
    if (!sameSize(other) || width_ == 0) return;
    // One column more than a is taken over, so a stops at width - 1. With a width of 10 and k =
    // 0.3, a is 3: own columns 0 to 5 move to 4 to 9, and columns 6 to 9 of the other image fill 0
    // to 3.
    int a = std::clamp(nearest(width_ * limitFactor(k)), 0, width_ - 1);
    for (int y = 0; y < height_; ++y) {
        // The shift works in place and must run from right to left; the other way it would read
        // columns it had already overwritten.
        std::uint8_t* p = GetRowAddress(y);
        // Shift right by a + 1 columns; column a repeats column 0.
        for (int x = width_ - 1; x >= a; --x)
            std::memcpy(p + x * 3, p + std::max(x - a - 1, 0) * 3, 3);
        // This also covers column a, the one that had been given a copy of column 0.
        std::memcpy(p, other.GetRowAddress(y) + (width_ - a - 1) * 3, static_cast<std::size_t>(a + 1) * 3);
    }
}

namespace {
// Rows are stepped by stride but only width * 3 bytes are mapped, so the padding keeps its value.
void applyTable(std::vector<std::uint8_t>& bits, int width, int height, int stride,
                const std::array<std::uint8_t, 256>& table) {
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = bits.data() + static_cast<std::size_t>(y) * stride;
        for (int c = 0; c < width * 3; ++c)
            p[c] = table[p[c]];
    }
}
} // namespace

// Moves each channel towards 255 by the share k: 100 with k = 0.2 becomes 80 + 51 = 131, and k = 1
// gives white.
void TskEffectBmp::Brightness(double k) {
    k = limitFactor(k);
    applyTable(bits_, width_, height_, stride_,
               channelTable([k](int p) { return nearest((1 - k) * p + 255 * k); }));
}

void TskEffectBmp::Darkness(double k) {
    k = limitFactor(k);
    applyTable(bits_, width_, height_, stride_, channelTable([k](int p) { return nearest((1 - k) * p); }));
}

void TskEffectBmp::Invert() {
    applyTable(bits_, width_, height_, stride_, channelTable([](int p) { return 255 - p; }));
}

void TskEffectBmp::Grayscale() {
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = GetRowAddress(y);
        for (int x = 0; x < width_; ++x, p += 3) {
            // The weights are for red, green and blue in that order, hence the falling index. Red
            // 200, green 100 and blue 0 give 60 + 59 = 119.
            std::uint8_t g = clampChannel(nearest(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
            p[0] = p[1] = p[2] = g;
        }
    }
}

void TskEffectBmp::AddNoise(int amount) {
    // Besides sparing work, this keeps the bounds of the distribution below in order, as it needs
    // a maximum no less than its minimum.
    if (amount <= 0) return;
    // One generator per thread, seeded on first use, so threads share no state and the noise
    // differs from call to call.
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, amount - 1);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = GetRowAddress(y);
        for (int x = 0; x < width_; ++x, p += 3) {
            // One offset serves all three channels, so the noise shifts brightness and not hue,
            // apart from clamping. An amount of 10 gives offsets from -5 to 4.
            int d = draw(engine) - amount / 2;
            for (int c = 0; c < 3; ++c)
                p[c] = clampChannel(p[c] + d);
        }
    }
}

void TskEffectBmp::SplitBlur(int amount) {
    if (amount <= 0) return;
    // The rule for the lower row and the right column can name one past the
    // end of a small buffer; such a neighbour is the last row or column.
    auto upperOf = [&](int y) { return y - amount < 0 ? y : y - amount; };
    auto lowerOf = [&](int y) {
        return std::min(y + amount < height_ ? y + amount : height_ - y, height_ - 1);
    };
    auto leftOf = [&](int x) { return x - amount < 0 ? x : x - amount; };
    auto rightOf = [&](int x) { return std::min(x + amount < width_ ? x + amount : width_ - x, width_ - 1); };
    // The finished row is collected aside because a pixel's neighbours may lie in the row being
    // computed. Rows are still written back one by one, so later rows average in upper rows that
    // are already blurred.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width_) * 3);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* upper = GetRowAddress(upperOf(y));
        const std::uint8_t* lower = GetRowAddress(lowerOf(y));
        for (int x = 0; x < width_; ++x) {
            int left = leftOf(x) * 3, right = rightOf(x) * 3;
            for (int c = 0; c < 3; ++c)
                row[static_cast<std::size_t>(x * 3 + c)] = static_cast<std::uint8_t>(
                    (upper[left + c] + lower[left + c] + upper[right + c] + lower[right + c]) / 4);
        }
        SetRow(y, row.data());
    }
}

// A quarter turn counter-clockwise: the top right pixel becomes the top left one. The target must
// be another buffer, because a square image turned into itself would read pixels it had already
// replaced.
void TskEffectBmp::RotateLeftTo(TskEffectBmp& target) const {
    if (target.width_ != height_ || target.height_ != width_) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            target.SetPixel(y, width_ - 1 - x, GetPixel(x, y));
}

// A quarter turn clockwise: the top left pixel goes to the top right. Here too the target must be
// a separate buffer.
void TskEffectBmp::RotateRightTo(TskEffectBmp& target) const {
    if (target.width_ != height_ || target.height_ != width_) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            target.SetPixel(height_ - 1 - y, x, GetPixel(x, y));
}

// Swaps top and bottom by whole rows, leaving each row's order from left to right. Flipping into
// the same buffer would lose the lower half before it is read.
void TskEffectBmp::FlipVertTo(TskEffectBmp& target) const {
    if (!sameSize(target)) return;
    for (int y = 0; y < height_; ++y)
        target.SetRow(height_ - 1 - y, GetRowAddress(y));
}

} // namespace skin
