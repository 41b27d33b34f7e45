/*
 * Checks the functions that assemble images from parts of a source picture: stretched copies,
 * strips with fixed ends and a repeated or stretched middle, images of nine regions, and tiled
 * areas. The source is a coordinate picture, so the expected lists name the source column or row
 * behind each target pixel, and -1 stands for a pixel nothing was drawn to. The strip and fill
 * builders give their output bitmap its size, while StretchCopy and BuildNineRegionImage draw into
 * a bitmap the caller has already sized.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "skin/draw/ImageBuilders.h"

#include <gtest/gtest.h>

using namespace skintest;
using skin::Rect;

namespace {

// The end is not included, so range(1, 5) gives 1 to 4.
std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i < to; ++i)
        r.push_back(i);
    return r;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(StretchCopy, MapsColumnsAndRowsByTheDocumentedIntegerRule) {
    Bitmap picture = coordinatePicture(10, 10);
    Bitmap wide(7, 1), narrow(3, 1), tall(1, 5);
    skin::StretchCopy(picture, {0, 0, 3, 1}, wide, wide.rect());
    skin::StretchCopy(picture, {2, 0, 8, 1}, narrow, narrow.rect());
    skin::StretchCopy(picture, {0, 1, 1, 3}, tall, tall.rect());
    // Target pixel i takes source pixel i * source / target in integer division. For 3 columns
    // over 7, i = 2 gives 6 / 7 = 0 and i = 3 gives 9 / 7 = 1; shrinking 6 to 3 takes every second
    // column.
    EXPECT_EQ(sourceColumns(wide, 0), (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(sourceColumns(narrow, 0), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(sourceRows(tall, 0), (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST(StretchCopy, SkipsPixelsOutsideEitherBitmapAndDrawsTheRest) {
    Bitmap picture = coordinatePicture(4, 4);
    Bitmap target(4, 1);
    // The scale follows from the full rectangles, not from their visible parts. Target column 0 is
    // therefore the second of the copy and shows source column 2 + 1 = 3.
    skin::StretchCopy(picture, {2, 0, 6, 1}, target, {-1, 0, 3, 1});
    // Target column -1 does not exist; source columns 4 and 5 do not either.
    EXPECT_EQ(sourceColumns(target, 0), (std::vector<int>{3, -1, -1, -1}));
    Bitmap stretched(8, 1);
    skin::StretchCopy(picture, {2, 0, 6, 1}, stretched, stretched.rect());
    // Column i shows source 2 + i * 4 / 8, which passes the last source column 3 from i = 4 on.
    EXPECT_EQ(sourceColumns(stretched, 0), (std::vector<int>{2, 2, 3, 3, -1, -1, -1, -1}));
}

TEST(HorzSkinStrip, EndsStayAndTheMiddleIsTiledWithALastCutPiece) {
    Bitmap picture = coordinatePicture(20, 6);
    Bitmap strip;
    // The source is 10 wide: 3 columns of left end, 4 of right end and 3 in the middle. The middle
    // has to fill 20 - 3 - 4 = 13 columns, which takes four full pieces and one column of a fifth.
    skin::BuildHorzSkinStrip(3, 4, strip, picture, {5, 2, 15, 4}, 20, false);
    ASSERT_EQ(strip.width(), 20);
    ASSERT_EQ(strip.height(), 2);
    std::vector<int> expected = {5, 6, 7, 8, 9, 10, 8, 9, 10, 8, 9, 10, 8, 9, 10, 8, 11, 12, 13, 14};
    EXPECT_EQ(sourceColumns(strip, 0), expected);
    EXPECT_EQ(sourceRows(strip, 15), (std::vector<int>{2, 3}));
}

TEST(HorzSkinStrip, StretchedMiddleAndAZeroMiddleThatCountsAsOne) {
    Bitmap picture = coordinatePicture(20, 2);
    Bitmap strip;
    skin::BuildHorzSkinStrip(1, 1, strip, picture, {0, 0, 4, 1}, 6, true);
    EXPECT_EQ(sourceColumns(strip, 0), (std::vector<int>{0, 1, 1, 2, 2, 3}));
    // Ends of 2 and 2 use up the 4 source columns. The middle then takes column 2 as its single
    // column, and the right end shrinks to column 3.
    skin::BuildHorzSkinStrip(2, 2, strip, picture, {0, 0, 4, 1}, 7, false);
    EXPECT_EQ(sourceColumns(strip, 0), (std::vector<int>{0, 1, 2, 2, 2, 2, 3}));
}

TEST(HorzSkinStrip, TiledStripFillsExactlyAndLeftStripRunsToTheEdge) {
    Bitmap picture = coordinatePicture(20, 2);
    Bitmap strip;
    // This form leaves out the ends and repeats the 4 middle columns, exactly three times in 12.
    skin::BuildHorzTiledStrip(1, 1, strip, picture, {0, 0, 6, 1}, 12, false);
    EXPECT_EQ(sourceColumns(strip, 0), concat({range(1, 5), range(1, 5), range(1, 5)}));
    // No right end is drawn, so the middle of 3 columns runs on through the remaining 7 and is cut
    // after the first column of its third piece.
    skin::BuildHorzSkinStripLeft(2, 1, strip, picture, {0, 0, 6, 1}, 9, false);
    EXPECT_EQ(sourceColumns(strip, 0), (std::vector<int>{0, 1, 2, 3, 4, 2, 3, 4, 2}));
}

TEST(HorzSkinStrip, NegativeMiddleDrawsNoMiddleAndEndsStill) {
    Bitmap picture = coordinatePicture(20, 2);
    Bitmap strip;
    // The ends are wider than the source together, so the middle is 6 - 4 - 4 = -2 columns and is
    // skipped.
    skin::BuildHorzSkinStripLeft(4, 4, strip, picture, {0, 0, 6, 1}, 9, false);
    EXPECT_EQ(sourceColumns(strip, 0), (std::vector<int>{0, 1, 2, 3, -1, -1, -1, -1, -1}));
    // The same strip bitmap is passed again, so the expected -1 entries also show that the columns
    // drawn by the call before are gone.
    skin::BuildHorzTiledStrip(4, 4, strip, picture, {0, 0, 6, 1}, 9, true);
    EXPECT_EQ(sourceColumns(strip, 0), std::vector<int>(9, -1));
}

TEST(VertSkinStrip, EndsAndTiledMiddle) {
    Bitmap picture = coordinatePicture(4, 12);
    Bitmap strip;
    // The same rule turned upright: rows 2 and 3 on top, row 7 at the bottom, and rows 4 to 6
    // repeated over the 7 rows between.
    skin::BuildVertSkinStrip(2, 1, strip, picture, {1, 2, 3, 8}, 10, false);
    ASSERT_EQ(strip.width(), 2);
    EXPECT_EQ(sourceRows(strip, 0), (std::vector<int>{2, 3, 4, 5, 6, 4, 5, 6, 4, 7}));
    EXPECT_EQ(sourceColumns(strip, 9), (std::vector<int>{1, 2}));
}

TEST(NineRegionImage, CornersKeepTheirSizeEdgesAndMiddleStretch) {
    Bitmap picture = coordinatePicture(12, 12);
    Bitmap image(10, 8);
    // The inner rectangle counts from the corner of the source rectangle, so each border is 2
    // pixels wide. The 2 by 2 middle stretches to 6 columns and 4 rows.
    skin::BuildNineRegionImage(image, picture, {2, 3, 8, 9}, {2, 2, 4, 4});
    EXPECT_EQ(sourceColumns(image, 0), (std::vector<int>{2, 3, 4, 4, 4, 5, 5, 5, 6, 7}));
    EXPECT_EQ(sourceRows(image, 0), (std::vector<int>{3, 4, 5, 5, 6, 6, 7, 8}));
    EXPECT_EQ(sourceOf(image, 9, 7), (Source{7, 8}));
}

TEST(TiledFill, RepeatsTheTileOverTheAreaOnly) {
    Bitmap picture = coordinatePicture(12, 12);
    Bitmap fill;
    // The height 4 comes before the width 6 in the arguments. The tile also counts from the source
    // rectangle's corner, so its columns are 2 + 1 = 3 and 4, and column 5 and row 3 lie outside
    // the area to fill.
    skin::BuildTiledFill({1, 1, 3, 2}, {0, 0, 5, 3}, fill, 4, 6, {2, 2, 10, 10}, picture);
    ASSERT_EQ(fill.width(), 6);
    ASSERT_EQ(fill.height(), 4);
    EXPECT_EQ(sourceColumns(fill, 0), (std::vector<int>{3, 4, 3, 4, 3, -1}));
    EXPECT_EQ(sourceRows(fill, 0), (std::vector<int>{3, 3, 3, -1}));
    // A tile without width could not advance, so nothing is drawn.
    skin::BuildTiledFill({1, 1, 1, 2}, {0, 0, 5, 3}, fill, 4, 6, {2, 2, 10, 10}, picture);
    EXPECT_EQ(sourceColumns(fill, 0), std::vector<int>(6, -1));
}
