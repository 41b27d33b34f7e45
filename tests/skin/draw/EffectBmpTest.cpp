/*
 * Checks a 24-bit pixel buffer and its image effects by building small synthetic images, running
 * one operation and reading the pixels back. Blue and green hold a pixel's own coordinates and red
 * tells which of two images it came from, so one read shows both where a pixel came from and how
 * strongly two images were mixed. Morphs and channel effects change the buffer in place, hence the
 * fresh copy before such calls; turns and the flip write into a second buffer that must already
 * have the right size. The last test compares two selector functions with direct calls of the
 * methods they should choose.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "skin/draw/EffectBmp.h"
#include "skin/draw/EffectMaps.h"

#include <gtest/gtest.h>

using skin::TskEffectBmp;

namespace {

// A buffer of width by height whose pixel (x, y) has blue x, green y, red 9.
TskEffectBmp numbered(int width, int height, int red = 9) {
    TskEffectBmp b(width, height);
    // Coordinates must stay below 256: x = 256 would carry into the green channel and y = 256 into
    // the red one, and the pixel would no longer name its own place.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y, x | (y << 8) | (red << 16));
    return b;
}

TskEffectBmp filled(int width, int height, std::uint32_t color) {
    TskEffectBmp b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y, color);
    return b;
}

// Expects 0 to 255, since a larger value would spill into the next channel. gray(100) is 0x646464.
std::uint32_t gray(int v) {
    return static_cast<std::uint32_t>(v | (v << 8) | (v << 16));
}

// The red channel of every pixel of a row: 9 marks "this", 200 "other".
std::vector<int> redsOfRow(const TskEffectBmp& b, int y) {
    // The shift by 16 needs no mask as long as the top byte of a pixel is zero, which holds for
    // colours built from a red of at most 255.
    std::vector<int> reds;
    for (int x = 0; x < b.Width(); ++x)
        reds.push_back(static_cast<int>(b.GetPixel(x, y) >> 16));
    return reds;
}

bool samePixels(const TskEffectBmp& a, const TskEffectBmp& b) {
    // Comparing the sizes first keeps the loops inside both buffers. Two buffers without pixels
    // count as equal when their sizes match.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

} // namespace

TEST(EffectBmp, RowsArePaddedToFourBytes) {
    TskEffectBmp b(5, 2);
    // Five pixels of three bytes take 15 bytes, and one padding byte brings the row to 16.
    EXPECT_EQ(b.Stride(), 5 * 3 + 1);
    EXPECT_EQ(b.GetRowAddress(1) - b.GetRowAddress(0), 16);
    // Pixel 4 starts at byte 4 * 3 = 12 of its row. The bytes lie in the order blue, green, red,
    // so 0x030201 puts 1 at offset 12 and 3 at offset 14.
    b.SetPixel(4, 1, 0x030201);
    EXPECT_EQ(b.GetRowAddress(1)[12], 1);
    EXPECT_EQ(b.GetRowAddress(1)[14], 3);
    // Column 5 is one past the end and column -1 one before the start. Both writes are dropped, a
    // read outside the buffer gives 0, and the untouched pixel (0, 0) still has its initial 0.
    b.SetPixel(5, 1, 0xFFFFFF);
    b.SetPixel(-1, 0, 0xFFFFFF);
    EXPECT_EQ(b.GetPixel(5, 1), 0u);
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
}

TEST(EffectBmp, ConvertsFromAndDrawsIntoABitmap) {
    skintest::Bitmap picture = skintest::coordinatePicture(4, 3);
    TskEffectBmp b(picture);
    EXPECT_EQ(b.GetPixel(3, 2), 0x030207u); // blue 7, green 2, red 3
    skintest::Bitmap target(4, 3);
    // Drawing at (1, -1) makes target pixel (x, y) show buffer pixel (x - 1, y + 1): (1, 0) shows
    // (0, 1) and (3, 1) shows (2, 2). Column 0 lies left of the drawn image and keeps its old
    // content.
    b.Draw(target, 1, -1);
    EXPECT_EQ(skintest::sourceOf(target, 1, 0), (skintest::Source{0, 1}));
    EXPECT_EQ(skintest::sourceOf(target, 3, 1), (skintest::Source{2, 2}));
    EXPECT_EQ(skintest::sourceOf(target, 0, 0), skintest::kUntouched);
}

TEST(EffectBmp, MorphLimitsItsFactor) {
    const TskEffectBmp self = numbered(4, 3), other = numbered(4, 3, 200);
    // Factors outside 0 to 1 act like the nearer end: -3 gives this image and 7 the other. Halfway
    // between 9 and 200 is 104.5, which ends as 104.
    for (auto [k, expected] : {std::pair{0.0, 9}, {1.0, 200}, {-3.0, 9}, {7.0, 200}, {0.5, 104}}) {
        TskEffectBmp b = self;
        b.Morph(other, k);
        EXPECT_EQ(redsOfRow(b, 2), std::vector<int>(4, expected)) << k;
        // Both images have the same blue and green at a given place, so mixing must leave them
        // alone: x = 3 and y = 2 give 0x0203.
        EXPECT_EQ(b.GetPixel(3, 2) & 0xFFFF, 0x0203u);
    }
}

TEST(EffectBmp, MorphsOfOtherSizesDoNothing) {
    const TskEffectBmp other = numbered(5, 3, 200);
    using Morph = void (TskEffectBmp::*)(const TskEffectBmp&, double);
    // One table of member pointers works because the seven morphs share a signature. The other
    // image is one column wider, and 0.6 lies well inside the range, so the size mismatch is what
    // keeps the pixels unchanged.
    for (Morph m : {&TskEffectBmp::Morph, &TskEffectBmp::MorphGrad, &TskEffectBmp::MorphLeftGrad,
                    &TskEffectBmp::MorphRightGrad, &TskEffectBmp::MorphLeftSlide,
                    &TskEffectBmp::MorphRightSlide, &TskEffectBmp::MorphPush}) {
        TskEffectBmp b = numbered(4, 3);
        (b.*m)(other, 0.6);
        EXPECT_TRUE(samePixels(b, numbered(4, 3)));
    }
}

TEST(EffectBmp, GradientAndSlideMorphsAtTheEndsOfTheirRange) {
    const TskEffectBmp self = numbered(5, 2), other = numbered(5, 2, 200);
    // Copies the image for each call, because a morph overwrites its buffer and a second one would
    // start from mixed pixels. One row is enough here, as these images are wider than tall and the
    // morphs vary along x.
    auto morphed = [&](void (TskEffectBmp::*m)(const TskEffectBmp&, double), double k) {
        TskEffectBmp b = self;
        (b.*m)(other, k);
        return redsOfRow(b, 1);
    };
    // Column 0 shows the other image even at k = 0; column a = 1 keeps this one.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphLeftGrad, 0), (std::vector<int>{200, 9, 9, 9, 9}));
    // a = 4 at k = 1: weights 0, 1/4, 1/2, 3/4, 1.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphLeftGrad, 1), (std::vector<int>{200, 152, 104, 57, 9}));
    // a = 0 at k = 1: weights 4/5, 3/5, 2/5, 1/5, 0 from the left.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphRightGrad, 1), (std::vector<int>{47, 85, 124, 162, 200}));
    // At k = 0 the last column already belongs to the other image, the mirror of what the left
    // gradient does with column 0.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphRightGrad, 0), (std::vector<int>{9, 9, 9, 9, 200}));
    // A slide has a hard edge: at 0.4 the first two of five columns come from the other image and
    // nothing is blended.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphLeftSlide, 0.4), (std::vector<int>{200, 200, 9, 9, 9}));
    // Even at k = 1 the right slide leaves column 0 to this image, whereas the push below replaces
    // the whole row.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphRightSlide, 1), (std::vector<int>{9, 200, 200, 200, 200}));
    EXPECT_EQ(morphed(&TskEffectBmp::MorphPush, 1), std::vector<int>(5, 200));
    // The band of width 0 is the middle column, fading out over two columns.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphGrad, 0), (std::vector<int>{9, 104, 200, 104, 9}));
    // At k = 1 the band has grown over the full width, so no fading columns remain.
    EXPECT_EQ(morphed(&TskEffectBmp::MorphGrad, 1), std::vector<int>(5, 200));
}

TEST(EffectBmp, PushShiftsThisImageRightBehindTheOther) {
    TskEffectBmp b = numbered(5, 1);
    // The other image enters from the left with its last a + 1 = 2 columns, blues 3 and 4. This
    // image follows with its columns 0, 1 and 2, and its last two columns drop off the right edge.
    b.MorphPush(numbered(5, 1, 200), 0.2); // a = 1
    std::vector<int> blues;
    for (int x = 0; x < 5; ++x)
        blues.push_back(static_cast<int>(b.GetPixel(x, 0) & 0xFF));
    EXPECT_EQ(redsOfRow(b, 0), (std::vector<int>{200, 200, 9, 9, 9}));
    EXPECT_EQ(blues, (std::vector<int>{3, 4, 0, 1, 2}));
}

TEST(EffectBmp, VerticalGradientForTallBuffers) {
    TskEffectBmp b = numbered(1, 5);
    // With more rows than columns the band lies across the height. Row 2 is the middle, rows 1 and
    // 3 are half mixed (104.5 becomes 104), and rows 0 and 4 keep this image.
    b.MorphGrad(numbered(1, 5, 200), 0);
    std::vector<int> reds;
    for (int y = 0; y < 5; ++y)
        reds.push_back(static_cast<int>(b.GetPixel(0, y) >> 16));
    EXPECT_EQ(reds, (std::vector<int>{9, 104, 200, 104, 9}));
}

TEST(EffectBmp, ChannelEffectsRoundHalvesToEven) {
    struct Case {
        void (*apply)(TskEffectBmp&);
        int in, out;
    };
    // Brightness moves a value towards 255: 0 gives 127.5 and 2 gives 128.5, and both become 128,
    // which shows halves going to the even neighbour. A factor of 9 stops at 255, and a darkness
    // of -1 acts like 0. The lambdas capture nothing, so they convert to the plain function
    // pointers of the table.
    const Case cases[] = {
        {[](TskEffectBmp& b) { b.Brightness(0.5); }, 0, 128},
        {[](TskEffectBmp& b) { b.Brightness(0.5); }, 2, 128},
        {[](TskEffectBmp& b) { b.Brightness(0.5); }, 255, 255},
        {[](TskEffectBmp& b) { b.Brightness(9); }, 3, 255},
        {[](TskEffectBmp& b) { b.Darkness(0.3); }, 100, 70},
        {[](TskEffectBmp& b) { b.Darkness(0.3); }, 0, 0},
        {[](TskEffectBmp& b) { b.Darkness(-1); }, 77, 77},
        {[](TskEffectBmp& b) { b.Invert(); }, 10, 245},
        {[](TskEffectBmp& b) { b.Grayscale(); }, 255, 255},
        {[](TskEffectBmp& b) { b.Grayscale(); }, 0, 0},
    };
    for (const Case& c : cases) {
        TskEffectBmp b = filled(3, 2, gray(c.in));
        c.apply(b);
        // Reads the last pixel of the last row, so an effect that stops early or ignores the row
        // padding (9 bytes of pixels in a 12-byte row) is noticed.
        EXPECT_EQ(b.GetPixel(2, 1), gray(c.out)) << c.in;
    }
    // Equal channels cannot reveal the weights of the gray formula, as gray stays gray; a pure
    // blue pixel shows the blue weight alone.
    TskEffectBmp colour = filled(1, 1, 0x0000FF); // blue 255
    colour.Grayscale();
    EXPECT_EQ(colour.GetPixel(0, 0), gray(28)); // 0.11 * 255 = 28.05
}

TEST(EffectBmp, InvertTwiceAndTurnsBackAndForthRestore) {
    const TskEffectBmp original = numbered(3, 2);
    TskEffectBmp b = original;
    b.Invert();
    b.Invert();
    EXPECT_TRUE(samePixels(b, original));
    // A quarter turn swaps width and height, so the 3 by 2 image needs a 2 by 3 target on the way
    // out and a 3 by 2 one on the way back.
    TskEffectBmp left(2, 3), back(3, 2);
    original.RotateLeftTo(left);
    left.RotateRightTo(back);
    EXPECT_TRUE(samePixels(back, original));
}

TEST(EffectBmp, TurnsAndFlipOfAThreeByTwoImage) {
    const TskEffectBmp b = numbered(3, 2);
    // Returns blue and green, which are the source column and row of the pixel now found at (x,
    // y).
    auto at = [](const TskEffectBmp& t, int x, int y) {
        std::uint32_t p = t.GetPixel(x, y);
        return std::pair{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
    };
    TskEffectBmp left(2, 3), right(2, 3), flipped(3, 2);
    // For a source of width w and height h, the left turn puts source (w - 1 - y, x) at (x, y),
    // and the right turn puts (y, h - 1 - x) there. With w = 3 and h = 2, right (0, 0) therefore
    // shows (0, 1).
    b.RotateLeftTo(left);
    b.RotateRightTo(right);
    b.FlipVertTo(flipped);
    // Counter-clockwise: the top row becomes the left column, read upwards.
    EXPECT_EQ(at(left, 0, 0), std::pair(2, 0));
    EXPECT_EQ(at(left, 0, 2), std::pair(0, 0));
    EXPECT_EQ(at(left, 1, 0), std::pair(2, 1));
    // Clockwise: the top row becomes the right column, read downwards.
    EXPECT_EQ(at(right, 1, 0), std::pair(0, 0));
    EXPECT_EQ(at(right, 1, 2), std::pair(2, 0));
    EXPECT_EQ(at(right, 0, 0), std::pair(0, 1));
    EXPECT_EQ(at(flipped, 2, 0), std::pair(2, 1));
    EXPECT_EQ(at(flipped, 0, 1), std::pair(0, 0));
    // A target of the wrong size is left alone.
    TskEffectBmp wrong = filled(3, 2, 0x123456);
    // The target is 3 by 2 like the source, while the turn needs 2 by 3.
    b.RotateLeftTo(wrong);
    EXPECT_EQ(wrong.GetPixel(0, 0), 0x123456u);
}

TEST(EffectBmp, SplitBlurAveragesFourNeighbours) {
    TskEffectBmp b(3, 3);
    b.SetPixel(2, 2, gray(200));
    b.SplitBlur(1);
    // (0, 0): upper and left stay (0, 0), lower (0, 1), right (1, 0): all black.
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    // (1, 1): corners (0, 0), (0, 2), (2, 0), (2, 2): 200 div 4.
    EXPECT_EQ(b.GetPixel(1, 1), gray(50));
    // A distance of 0 leaves the result of the first blur as it is.
    b.SplitBlur(0);
    EXPECT_EQ(b.GetPixel(1, 1), gray(50));
}

TEST(EffectBmp, OperationsOnThinOrEmptyBuffersStayInBounds) {
    // The calls in this loop pass by returning without a crash or a hang. The sizes cover a single
    // pixel, one column, one row, no pixels at all, and a width without rows.
    for (auto [w, h] : {std::pair{1, 1}, {1, 4}, {4, 1}, {0, 0}, {2, 0}}) {
        TskEffectBmp b = numbered(w, h), other = numbered(w, h, 200);
        b.SplitBlur(1);
        b.SplitBlur(5);
        b.MorphLeftGrad(other, 0.5);
        b.MorphLeftSlide(other, 0.5);
        b.MorphRightSlide(other, 0.5);
        b.MorphRightGrad(other, 0.5);
        b.MorphPush(other, 0.5);
        b.MorphGrad(other, 0.5);
        b.AddNoise(0);
        b.AddNoise(-5);
        // The swapped size makes the turns really run; a target of the original size would be
        // turned away when width and height differ.
        TskEffectBmp turned(h, w);
        b.RotateLeftTo(turned);
        b.RotateRightTo(turned);
    }
    // Where the morph has no meaning the image is unchanged.
    TskEffectBmp one = numbered(1, 3);
    // A factor of 1 would clearly change a wider image, so the unchanged single column shows that
    // these two morphs skip it.
    one.MorphLeftGrad(numbered(1, 3, 200), 1);
    one.MorphLeftSlide(numbered(1, 3, 200), 1);
    EXPECT_TRUE(samePixels(one, numbered(1, 3)));
}

TEST(EffectBmp, NoiseMovesEveryChannelOfAPixelByTheSameBoundedAmount) {
    TskEffectBmp b = filled(50, 20, gray(100));
    // An amount of 50 shifts a pixel by -25 to +24, so 100 ends between 75 and 124. That is far
    // from 0 and 255, and no limiting at the ends of the range can hide a difference between the
    // channels.
    b.AddNoise(50);
    bool moved = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            std::uint32_t p = b.GetPixel(x, y);
            int blue = p & 0xFF;
            EXPECT_EQ(p, gray(blue));
            EXPECT_GE(blue, 75);
            EXPECT_LE(blue, 124);
            moved |= blue != 100;
        }
    // The shifts are random, but among 1000 pixels at least one is expected to be other than zero.
    EXPECT_TRUE(moved);
}

TEST(EffectMaps, EachMorphKindAndInactiveEffectSelectsItsOperation) {
    const TskEffectBmp self = numbered(6, 2), hot = numbered(6, 2, 200);
    using Morph = void (TskEffectBmp::*)(const TskEffectBmp&, double);
    const std::pair<skin::TskMorphKind, Morph> morphs[] = {
        {skin::mkDefault, &TskEffectBmp::Morph},
        {skin::mkGradient, &TskEffectBmp::MorphGrad},
        {skin::mkLeftGradient, &TskEffectBmp::MorphLeftGrad},
        {skin::mkRightGradient, &TskEffectBmp::MorphRightGrad},
        {skin::mkLeftSlide, &TskEffectBmp::MorphLeftSlide},
        {skin::mkRightSlide, &TskEffectBmp::MorphRightSlide},
        {skin::mkPush, &TskEffectBmp::MorphPush},
    };
    // Both buffers start as copies of the same image and get the same factor, so any difference
    // comes from the operation chosen for the kind.
    for (auto [kind, method] : morphs) {
        TskEffectBmp byKind = self, direct = self;
        skin::MorphByKind(byKind, hot, 0.4, kind);
        (direct.*method)(hot, 0.4);
        EXPECT_TRUE(samePixels(byKind, direct)) << int(kind);
    }
    // The strengths 0.5 and 0.3 and the blur distance 1 are part of the expectation:
    // ApplyInactiveEffect takes no strength, so it must use these same values itself.
    const std::pair<skin::TskInactiveEffect, void (*)(TskEffectBmp&)> effects[] = {
        {skin::ieBrightness, [](TskEffectBmp& b) { b.Brightness(0.5); }},
        {skin::ieDarkness, [](TskEffectBmp& b) { b.Darkness(0.3); }},
        {skin::ieGrayscale, [](TskEffectBmp& b) { b.Grayscale(); }},
        {skin::ieSplitBlur, [](TskEffectBmp& b) { b.SplitBlur(1); }},
        {skin::ieInvert, [](TskEffectBmp& b) { b.Invert(); }},
    };
    for (auto [effect, apply] : effects) {
        TskEffectBmp byEffect = self, direct = self;
        skin::ApplyInactiveEffect(byEffect, effect);
        apply(direct);
        EXPECT_TRUE(samePixels(byEffect, direct)) << int(effect);
    }
}
