/*
 * Checks how a small frame picture is rebuilt at a larger size, with corners copied, sides tiled
 * or stretched, and the inside filled on request. FitFrameLook first moves the look's points to
 * the new size; the build functions then take the look, the fit and the source rectangle together,
 * so all three must describe the same picture. The source is a coordinate picture, so each drawn
 * pixel tells which source pixel it came from. The remaining tests cover the open-sided variant,
 * the border cut into four separate images, and looks whose points leave nothing to draw.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "skin/draw/FrameImages.h"

#include <gtest/gtest.h>

using namespace skintest;
using skin::Rect;
using skin::TskFrameFit;
using skin::TskFrameLook;

namespace {

// A 12 by 12 look: corners of 4 by 3 pixels, a 4-pixel middle on each side,
// and the inner rectangle (3, 3, 9, 9).
constexpr TskFrameLook kLook{{4, 3}, {8, 3}, {4, 9}, {8, 9}, {3, 3, 9, 9}};

// The look fitted to 20 by 16.
TskFrameFit fit20x16() {
    // The frame grows by 8 columns and 4 rows, and the expected numbers below rest on these two
    // differences.
    return skin::FitFrameLook(kLook, 12, 12, 20, 16);
}

class FrameImages : public ::testing::Test {
protected:
    // The look lies at (1, 2) of a bigger picture.
    Bitmap picture = coordinatePicture(16, 16);
    // Twelve by twelve, the original size passed to FitFrameLook. The offset (1, 2) reveals code
    // that forgets to add the rectangle's origin when it reads the picture.
    Rect S{1, 2, 13, 14};
    Bitmap image;

    static std::vector<int> shifted(std::vector<int> values, int by) {
        // Negative entries mark pixels that nothing was drawn to; shifting them would turn that
        // mark into a different number.
        for (int& v : values)
            if (v >= 0) v -= by;
        return values;
    }
    // Source columns and rows relative to S.
    std::vector<int> columns(const Bitmap& b, int y) { return shifted(sourceColumns(b, y), S.left); }
    std::vector<int> rows(const Bitmap& b, int x) { return shifted(sourceRows(b, x), S.top); }
};

} // namespace

TEST_F(FrameImages, FitMovesRightAndBottomValuesWithTheSize) {
    // Left and top values stay. Right values gain 8, so 8 becomes 16 and 9 becomes 17; bottom
    // values gain 4, so 9 becomes 13.
    TskFrameFit fit = fit20x16();
    EXPECT_EQ(fit.TLT, (skin::Point{4, 3}));
    EXPECT_EQ(fit.TRT, (skin::Point{16, 3}));
    EXPECT_EQ(fit.TLB, (skin::Point{4, 13}));
    EXPECT_EQ(fit.TRB, (skin::Point{16, 13}));
    EXPECT_EQ(fit.TCR, (Rect{3, 3, 17, 13}));
}

TEST_F(FrameImages, ControlFrameTilesEveryMiddleAndCopiesTheCorners) {
    skin::BuildControlFrameImage(kLook, S, picture, image, fit20x16(), false);
    ASSERT_EQ(image.width(), 20);
    ASSERT_EQ(image.height(), 16);
    // Between the two 4-pixel corners lie 12 columns, which take the 4-column middle exactly three
    // times.
    std::vector<int> topRow = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(columns(image, 0), topRow);
    EXPECT_EQ(columns(image, 15), topRow);
    // The sides have 10 rows to fill with a 6-row middle, so rows 3 to 8 come once and the second
    // piece is cut after row 6.
    std::vector<int> sideColumn = {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 9, 10, 11};
    EXPECT_EQ(rows(image, 0), sideColumn);
    EXPECT_EQ(rows(image, 19), sideColumn);
    // Without the fill flag the inside keeps the state of a fresh image.
    EXPECT_EQ(sourceOf(image, 10, 8), kUntouched);
}

TEST_F(FrameImages, FillTilesTheInnerRectangleFromItsCorner) {
    skin::BuildControlFrameImage(kLook, S, picture, image, fit20x16(), true);
    // Tiling starts at (3, 3) with a 6 by 6 tile. Pixel (10, 8) is 7 columns and 5 rows in; 7 mod
    // 6 = 1 gives column 4, and 3 + 5 gives row 8.
    EXPECT_EQ(sourceOf(image, 10, 8), (Source{S.left + 4, S.top + 8}));
    EXPECT_EQ(sourceOf(image, 16, 12), (Source{S.left + 4, S.top + 6}));
}

TEST_F(FrameImages, SkinFrameStretchesTheMiddlesWhoseFlagIsSet) {
    // With the top flag the 4 middle columns spread over 12, three pixels each. With the left flag
    // row i of 10 takes source row 3 + i * 6 / 10 in integer division. The bottom flag is unset,
    // so that side still tiles.
    skin::BuildSkinFrameImage(kLook, S, picture, image, fit20x16(), false, {.left = true, .top = true});
    EXPECT_EQ(columns(image, 0),
              (std::vector<int>{0, 1, 2, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 9, 10, 11}));
    EXPECT_EQ(rows(image, 0), (std::vector<int>{0, 1, 2, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 10, 11}));
    EXPECT_EQ(columns(image, 15),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(FrameImages, ControlFrame2IsOpenToTheRight) {
    skin::BuildControlFrameImage2(kLook, S, picture, image, fit20x16(), true);
    // There is no right corner, so the 4-column middle repeats four times over the 16 columns up
    // to the edge.
    std::vector<int> open = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7};
    EXPECT_EQ(columns(image, 0), open);
    EXPECT_EQ(columns(image, 15), open);
    // The fill reaches the right edge where the right side would be.
    EXPECT_EQ(sourceOf(image, 19, 8), (Source{S.left + 7, S.top + 8}));
}

TEST_F(FrameImages, DegenerateLooksDrawNothingAndNeverHang) {
    TskFrameLook flat = kLook;
    // The image still gets its full size, but nothing is drawn into it.
    flat.RB.x = flat.LT.x;
    skin::BuildControlFrameImage(flat, S, picture, image, fit20x16(), true);
    EXPECT_EQ(image.width(), 20);
    EXPECT_EQ(sourceOf(image, 0, 0), kUntouched);

    // A tile of zero or negative width would never move a tiling loop forward, so such middles
    // must be skipped while the valid parts, like the bottom left corner, are still drawn.
    TskFrameLook crossed = kLook;
    crossed.RT.x = 2; // top middle of negative width
    crossed.LB.y = 2; // left middle of negative height
    skin::BuildSkinFrameImage(crossed, S, picture, image, fit20x16(), true, {});
    EXPECT_EQ(columns(image, 15)[0], 0);

    TskFrameLook outside = kLook;
    outside.CR = {3, 3, 40, 40};
    // The source rectangle reaches past the 16 by 16 picture. Pixels that exist are copied, and
    // the rest must not stop the build.
    skin::BuildControlFrameImage(outside, {10, 10, 30, 30}, picture, image, fit20x16(), true);
    EXPECT_EQ(sourceOf(image, 0, 0), (Source{10, 10}));
}

TEST_F(FrameImages, FramePiecesCutTheBorderIntoFourImages) {
    TskFrameLook look = kLook;
    // Moves the left points inwards so the left side has fixed rows above and below its middle.
    // The fit has to be computed from this changed look, not from fit20x16.
    look.LT.y = 5;
    look.LB.y = 7;
    skin::TskFramePieces pieces;
    skin::BuildSkinFrameImageEx(look, {}, S, picture, skin::FitFrameLook(look, 12, 12, 20, 16), pieces);
    ASSERT_EQ(pieces.top.width(), 20);
    ASSERT_EQ(pieces.top.height(), 3);
    EXPECT_EQ(columns(pieces.top, 0),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_EQ(pieces.bottom.height(), 3);
    EXPECT_EQ(rows(pieces.bottom, 0), (std::vector<int>{9, 10, 11}));
    ASSERT_EQ(pieces.left.width(), 3);
    ASSERT_EQ(pieces.left.height(), 10);
    // Rows 3 and 4 above the left points and 7 and 8 below them keep their place.
    EXPECT_EQ(rows(pieces.left, 0), (std::vector<int>{3, 4, 5, 6, 5, 6, 5, 6, 7, 8}));
    ASSERT_EQ(pieces.right.width(), 3);
    EXPECT_EQ(columns(pieces.right, 0), (std::vector<int>{9, 10, 11}));
    // The right points were not moved, so the whole 6-row side is the tile, and its second copy is
    // cut after 4 rows.
    EXPECT_EQ(rows(pieces.right, 0), (std::vector<int>{3, 4, 5, 6, 7, 8, 3, 4, 5, 6}));
}

TEST_F(FrameImages, FramePiecesWithStretchedSides) {
    skin::TskFramePieces pieces;
    skin::BuildSkinFrameImageEx(kLook, {.left = true, .top = true}, S, picture, fit20x16(), pieces);
    EXPECT_EQ(columns(pieces.top, 1),
              (std::vector<int>{0, 1, 2, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 9, 10, 11}));
    EXPECT_EQ(rows(pieces.left, 2), (std::vector<int>{3, 3, 4, 4, 5, 6, 6, 7, 7, 8}));
}

TEST_F(FrameImages, PiecesWhoseConditionFailsAreLeftAlone) {
    skin::TskFramePieces pieces;
    TskFrameFit fit = fit20x16();
    // With the inner rectangle reaching the lower edge, no rows remain below it. The pieces are
    // independent, so the left one is still built.
    fit.TCR.bottom = fit.H; // no bottom piece
    TskFrameLook look = kLook;
    look.RB.y = look.RT.y; // no right piece
    skin::BuildSkinFrameImageEx(look, {}, S, picture, fit, pieces);
    EXPECT_TRUE(pieces.bottom.isEmpty());
    EXPECT_TRUE(pieces.right.isEmpty());
    EXPECT_FALSE(pieces.left.isEmpty());
}
