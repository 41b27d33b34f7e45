#pragma once

// A 24-bit pixel buffer on which the skin computes its effects: the morph from
// a part's normal look into its hot look, the looks of an inactive frame, and
// the turns that vertical tabs need. Rows run from the top; each row holds
// Width pixels of blue, green, red bytes followed by Width mod 4 padding bytes.

#include <cstdint>
#include <vector>

namespace platform::gfx {
class Bitmap;
}

namespace skin {

class TskEffectBmp {
public:
    // The pixels start black.
    TskEffectBmp(int width, int height);
    // A copy of the bitmap's pixels (CreateFromHBitmap).
    explicit TskEffectBmp(const platform::gfx::Bitmap& source);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }

    // The colour as blue | green << 8 | red << 16, the byte order of the buffer.
    // Reads outside the buffer give 0; writes outside it are ignored.
    void SetPixel(int x, int y, std::uint32_t color);
    std::uint32_t GetPixel(int x, int y) const;
    // Width * 3 bytes; rows outside the buffer are neither read nor written.
    void GetRow(int y, std::uint8_t* buffer) const;
    void SetRow(int y, const std::uint8_t* buffer);
    std::uint8_t* GetRowAddress(int y);
    const std::uint8_t* GetRowAddress(int y) const;

    // Copies the whole buffer into the bitmap with its top-left corner at (x, y).
    void Draw(platform::gfx::Bitmap& target, int x, int y) const;

    // Morphs towards `other` by k, limited to 0..1 (0: this image, 1: the
    // other); nothing when the sizes differ.
    void Morph(const TskEffectBmp& other, double k);
    void MorphGrad(const TskEffectBmp& other, double k);
    void MorphHGrad(const TskEffectBmp& other, double k);
    void MorphVGrad(const TskEffectBmp& other, double k);
    void MorphLeftGrad(const TskEffectBmp& other, double k);
    void MorphRightGrad(const TskEffectBmp& other, double k);
    void MorphLeftSlide(const TskEffectBmp& other, double k);
    void MorphRightSlide(const TskEffectBmp& other, double k);
    void MorphPush(const TskEffectBmp& other, double k);

    void Brightness(double k);
    void Darkness(double k);
    void Grayscale();
    void AddNoise(int amount);
    void SplitBlur(int amount);
    void Invert();

    // The target must have the turned size (Height by Width) or, for the
    // flip, the same size; otherwise it is left alone.
    void RotateLeftTo(TskEffectBmp& target) const;
    void RotateRightTo(TskEffectBmp& target) const;
    void FlipVertTo(TskEffectBmp& target) const;

private:
    bool sameSize(const TskEffectBmp& other) const;
    bool contains(int x, int y) const;
    // Blends every channel of columns [from, to] of every row:
    // p := l * p + (1 - l) * q, with l given per column.
    template <typename Weight> void blendColumns(const TskEffectBmp& other, int from, int to, Weight weight);
    template <typename Weight> void blendRows(const TskEffectBmp& other, int from, int to, Weight weight);

    int width_;
    int height_;
    int stride_;
    std::vector<std::uint8_t> bits_;
};

} // namespace skin
