/*
 * Checks how black pixels of a mask become a window shape. A mask is scanned row by row into one
 * rectangle for each run of black, and the rectangles are then united into a region. For a
 * resizable frame, the border of the mask is brought to the new size and its black parts are added
 * to the client rectangle. Rectangles exclude their right and bottom edges, so a single pixel at
 * (x, y) is {x, y, x + 1, y + 1}. The last test checks the union of rectangles itself.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "platform/gfx/Bmp.h"
#include "skin/draw/MaskRegion.h"

#include <gtest/gtest.h>

using namespace skintest;
using skin::Rect;

TEST(MaskRegionData, EveryRunOfPureBlackIsOneRectangleInScanOrder) {
    Bitmap mask = fromArt({
        "##..#",
        ".....",
        "#####",
        ".#.##",
    });
    skin::TskRegionData data;
    // The offset (10, 20) is added to each rectangle: the first run covers columns 0 and 1 of row
    // 0 and becomes {10, 20, 12, 21}.
    std::size_t size = skin::BuildMaskRegionData(mask, 10, 20, data);
    std::vector<Rect> expected = {
        {10, 20, 12, 21}, {14, 20, 15, 21}, {10, 22, 15, 23}, {11, 23, 12, 24}, {13, 23, 15, 24}};
    EXPECT_EQ(data.rects, expected);
    EXPECT_EQ(data.bounds, (Rect{10, 20, 15, 24}));
    // The size is 32 bytes of header plus 16 for each rectangle, here 32 + 5 * 16 = 112.
    EXPECT_EQ(size, 32u + 16u * expected.size());
}

TEST(MaskRegionData, AllWhiteGivesAHeaderAndAnEmptyMaskNothing) {
    skin::TskRegionData data;
    // A mask with pixels but no black still yields a header, whereas a mask without pixels yields
    // size 0, so callers can tell the two apart.
    EXPECT_EQ(skin::BuildMaskRegionData(fromArt({"...", "..."}), 0, 0, data), 32u);
    EXPECT_TRUE(data.rects.empty());
    EXPECT_EQ(skin::BuildMaskRegionData(Bitmap(), 0, 0, data), 0u);
    EXPECT_TRUE(skin::BuildMaskRegion(fromArt({"..."})).isEmpty());
}

TEST(MaskRegionData, NearlyBlackIsOutsideAlsoFromAPalette) {
    // An 8-bit bitmap file whose palette has black and (1, 0, 0): a 3 by 1
    // picture of black, near black, black.
    std::vector<std::uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 8, 0, 0, 0, 40, 0, 0,
                                      0,   3,   0, 0, 0, 1, 0, 0, 0, 1, 0,           8, 0, 0, 0,  0, 0,
                                      4,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,           0, 2, 0, 0,  0, 0,
                                      0,   0,   0, 0, 0, 0, 0, 0, 0, 1, 0,           0, 1, 0, 0};
    // The length is known only once the list is complete. It is below 256, so a single byte holds
    // it.
    file[2] = static_cast<std::uint8_t>(file.size());
    Bitmap mask = platform::gfx::readBmp(file);
    skin::TskRegionData data;
    skin::BuildMaskRegionData(mask, 0, 0, data);
    // The middle pixel differs from black by a single step in one channel and still splits the row
    // into two rectangles.
    EXPECT_EQ(data.rects, (std::vector<Rect>{{0, 0, 1, 1}, {2, 0, 3, 1}}));
}

TEST(MaskRegionData, ManyRunsAreAllKept) {
    Bitmap mask(301, 70);
    mask.fill(platform::gfx::clWhite);
    // Black at even columns makes runs one pixel wide, the largest possible number. Columns 0 to
    // 300 hold 151 of them, and 70 rows make 10570 rectangles.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); x += 2)
            mask.setPixel(x, y, platform::gfx::clBlack);
    skin::TskRegionData data;
    skin::BuildMaskRegionData(mask, 0, 0, data);
    EXPECT_EQ(data.rects.size(), 151u * 70u);
    platform::gfx::Region region = skin::BuildMaskRegion(mask);
    // Checks the far end of the last row, where rectangles would be missing first if the list were
    // cut short.
    EXPECT_TRUE(region.contains({300, 69}));
    EXPECT_FALSE(region.contains({299, 69}));
}

namespace {

// A 9 by 9 frame mask with rounded top corners and a notch in the bottom
// edge; the inner rectangle is (2, 2, 7, 7).
Bitmap roundedMask() {
    return fromArt({
        "..#####..",
        ".#######.",
        "#########",
        "#########",
        "#########",
        "#########",
        "#########",
        "#########",
        "####.####",
    });
}
constexpr skin::TskFrameLook kMaskLook{{3, 2}, {6, 2}, {3, 7}, {6, 7}, {2, 2, 7, 7}};

bool inside(const platform::gfx::Region& r, int x, int y) {
    return r.contains({x, y});
}

} // namespace

TEST(FrameRegion, ClientRectangleUnitedWithTheStripsAtTheNewSize) {
    // The frame grows by 6 columns and 3 rows, so the client rectangle becomes {2, 2, 13, 10}.
    skin::TskFrameFit fit = skin::FitFrameLook(kMaskLook, 9, 9, 15, 12);
    auto region = skin::BuildFrameRegion(kMaskLook, fit, roundedMask());
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(region->boundingRect(), (Rect{0, 0, 15, 12}));
    EXPECT_FALSE(inside(*region, 0, 0));
    EXPECT_FALSE(inside(*region, 1, 0));
    EXPECT_TRUE(inside(*region, 2, 0));
    EXPECT_FALSE(inside(*region, 14, 0));
    EXPECT_FALSE(inside(*region, 13, 0));
    // The right corner moves by 6, so columns 12, 13 and 14 show mask columns 6, 7 and 8. In the
    // top row just the first of them is black.
    EXPECT_TRUE(inside(*region, 12, 0));
    // The notch is mask column 4. The bottom middle, columns 3 to 5, is repeated rather than
    // stretched, so its second column still falls on column 4.
    EXPECT_FALSE(inside(*region, 4, 11));
    EXPECT_TRUE(inside(*region, 0, 11));
    EXPECT_TRUE(inside(*region, 7, 6));
}

TEST(FrameRegion, AStripWithoutBlackAddsNothingButTheOthersStay) {
    Bitmap mask = roundedMask();
    // Clears the two rows above the inner rectangle, which make up the whole top strip.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x)
            mask.setPixel(x, y, platform::gfx::clWhite);
    // The size stays 9 by 9, so region coordinates equal mask coordinates and the notch is still
    // found at (4, 8).
    skin::TskFrameFit fit = skin::FitFrameLook(kMaskLook, 9, 9, 9, 9);
    auto region = skin::BuildFrameRegion(kMaskLook, fit, mask);
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(inside(*region, 4, 1));
    EXPECT_TRUE(inside(*region, 0, 2));
    EXPECT_TRUE(inside(*region, 8, 5));
    EXPECT_TRUE(inside(*region, 0, 8));
    EXPECT_FALSE(inside(*region, 4, 8));
}

TEST(FrameRegion, CrossedCornersOrNoClientAreaGiveNoRegion) {
    skin::TskFrameFit fit = skin::FitFrameLook(kMaskLook, 9, 9, 9, 9);
    skin::TskFrameFit crossed = fit;
    // The right point now lies left of the left one, so the top middle has a negative width. The
    // result then has no value at all, which differs from an empty region.
    crossed.TRT.x = crossed.TLT.x - 1;
    EXPECT_FALSE(skin::BuildFrameRegion(kMaskLook, crossed, roundedMask()).has_value());
    skin::TskFrameFit noClient = fit;
    noClient.TCR = {};
    EXPECT_FALSE(skin::BuildFrameRegion(kMaskLook, noClient, roundedMask()).has_value());
}

TEST(Region, OverlappingRectanglesUniteToTheSamePixels) {
    std::vector<Rect> overlapping = {{0, 0, 4, 4}, {2, 2, 6, 6}, {5, 0, 6, 1}};
    // The first two rectangles share the square from (2, 2) to (4, 4). Equality has to depend on
    // the pixels covered, not on how they were split or in which order they were added.
    platform::gfx::Region region = platform::gfx::Region::fromRects(overlapping);
    platform::gfx::Region byHand = platform::gfx::Region(Rect{0, 0, 4, 4})
                                       .united(platform::gfx::Region(Rect{2, 2, 6, 6}))
                                       .united(platform::gfx::Region(Rect{5, 0, 6, 1}));
    EXPECT_EQ(region, byHand);
    EXPECT_TRUE(region.contains({5, 5}));
    // The third rectangle covers row 0 alone and the second starts at row 2, so (5, 1) lies in the
    // gap although it is inside the bounding rectangle.
    EXPECT_FALSE(region.contains({5, 1}));
    EXPECT_EQ(region.translated(10, 0).boundingRect(), (Rect{10, 0, 16, 6}));
}
