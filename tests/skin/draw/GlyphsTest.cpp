/*
 * Checks small drawn symbols by painting them on a white canvas and comparing the result with
 * pictures made of characters, where a dot is white and a hash is the black ink. Most tests go
 * through one helper that makes the canvas, runs the drawing function and converts the pixels to
 * text. Because the whole canvas is compared, a stray pixel outside the glyph fails the test just
 * like a missing one. The strip test uses a coloured background instead, since it is about
 * see-through pixels.
 */
#include "tests/support/skin_test/PixelArt.h"

#include "skin/draw/Glyphs.h"

#include <functional>
#include <gtest/gtest.h>

using namespace skintest;
using Art = std::vector<std::string>;

namespace {

// The glyph drawn in black on a white canvas of the art's size.
Art draw(int width, int height, const std::function<void(Bitmap&)>& paint) {
    // The canvas is white before painting because the expected art shows untouched pixels as dots.
    Bitmap canvas(width, height);
    canvas.fill(platform::gfx::clWhite);
    paint(canvas);
    return toArt(canvas);
}

constexpr platform::gfx::Color kInk = platform::gfx::clBlack;

} // namespace

TEST(Glyphs, CloseGlyphIsACrossTwoPixelsThick) {
    // The cross covers columns 1 to 9 and rows 1 to 8, one pixel in from the given point. Both
    // diagonals are two pixels wide in each row and merge into three pixels in the two middle
    // rows.
    Art expected = {
        "...........", ".##.....##.", "..##...##..", "...##.##...", "....###....",
        "....###....", "...##.##...", "..##...##..", ".##.....##.", "...........",
    };
    EXPECT_EQ(draw(11, 10, [](Bitmap& c) { skin::DrawCloseGlyph(c, 0, 0, kInk); }), expected);
    EXPECT_EQ(draw(11, 10,
                   [](Bitmap& c) {
                       // The centred form must land on the same pixels: in a 10 by 10 rectangle
                       // its origin works out to (0, 0).
                       skin::DrawCloseGlyphCentered(c, {0, 0, 10, 10}, kInk);
                   }),
              expected);
}

TEST(Glyphs, CheckMarkIsThreeLinesThick) {
    // Each inked column has three pixels, one below the other, as if one thin check mark were
    // drawn three times, a row lower each time. Column 0 holds rows 3 to 5 and column 2 rows 5 to
    // 7.
    Art expected = {
        "........", "......#.", ".....##.", "#...###.", "##.###..", "#####...", ".###....", "..#.....",
    };
    EXPECT_EQ(draw(8, 8, [](Bitmap& c) { skin::DrawCheckMark(c, 0, 0, kInk); }), expected);
}

TEST(Glyphs, ArrowMarksHaveLinesOfOneThreeFiveAndSevenPixels) {
    // The upright lines have 1, 3, 5 and 7 pixels in columns 2 to 5, with the tip on the left.
    Art left = {
        ".........", ".....#...", "....##...", "...###...", "..####...",
        "...###...", "....##...", ".....#...", ".........",
    };
    Art down = {
        ".........", ".........", ".........", ".#######.", "..#####..",
        "...###...", "....#....", ".........", ".........",
    };
    auto arrow = [](int kind) {
        return draw(9, 9, [kind](Bitmap& c) { skin::DrawArrowMark(c, {0, 0, 9, 9}, kind, kInk); });
    };
    EXPECT_EQ(arrow(skin::akLeft), left);
    EXPECT_EQ(arrow(skin::akDown), down);
    Art right = left, up = down;
    // Turning each row around mirrors the left arrow into the right one, so its base moves from
    // column 5 to column 3. Reversing the order of the rows does the same for up and down.
    for (auto& row : right)
        row = std::string(row.rbegin(), row.rend());
    std::reverse(up.begin(), up.end());
    // Mirror images about the middle (4, 4) of a 9-pixel square.
    EXPECT_EQ(arrow(skin::akRight), right);
    EXPECT_EQ(arrow(skin::akUp), up);
    // A kind outside the known ones draws nothing.
    EXPECT_EQ(arrow(0), Art(9, "........."));
}

TEST(Glyphs, SmallDownArrowAndTriangles) {
    // The small arrow has lines of 5, 3 and 1 pixels on rows 4 to 6.
    EXPECT_EQ(draw(9, 8,
                   [](Bitmap& c) {
                       skin::DrawSmallDownArrow(c, {0, 0, 9, 9}, kInk);
                   }),
              (Art{".........", ".........", ".........", ".........", "..#####..", "...###...", "....#....",
                   "........."}));
    // The lines of 8, 6, 4 and 2 pixels lie on rows 2 to 5 here but on rows 3 to 6 for the upward
    // triangle, so the two are not mirror images within the canvas.
    EXPECT_EQ(draw(10, 7, [](Bitmap& c) { skin::DrawTriangleDownGlyph(c, 0, 0, kInk); }),
              (Art{"..........", "..........", ".########.", "..######..", "...####...", "....##....",
                   ".........."}));
    EXPECT_EQ(draw(10, 7, [](Bitmap& c) { skin::DrawTriangleUpGlyph(c, 0, 0, kInk); }),
              (Art{"..........", "..........", "..........", "....##....", "...####...", "..######..",
                   ".########."}));
}

TEST(Glyphs, BoxesOfTheCaptionButtons) {
    EXPECT_EQ(
        draw(12, 11, [](Bitmap& c) { skin::DrawMaximizeGlyph(c, 0, 0, kInk); }),
        (Art{"###########.", "###########.", "#.........#.", "#.........#.", "#.........#.", "#.........#.",
             "#.........#.", "#.........#.", "#.........#.", "###########.", "............"}));
    // The front box, columns 0 to 6 and rows 4 to 9, hides the lower left part of the back box.
    // Both have a top edge two rows thick, so row 5 joins the front box's second edge row with the
    // back box's bottom edge.
    EXPECT_EQ(draw(10, 10, [](Bitmap& c) { skin::DrawRestoreGlyph(c, 0, 0, kInk); }),
              (Art{"..########", "..########", "..#......#", "..#......#", "#######..#", "##########",
                   "#.....#...", "#.....#...", "#.....#...", "#######..."}));
    // The two glyphs use separate rows, 3 to 5 and 8 to 9, so one canvas can check both.
    EXPECT_EQ(draw(10, 10,
                   [](Bitmap& c) {
                       skin::DrawOutlineGlyph(c, 0, 0, kInk);
                       skin::DrawMinimizeGlyph(c, 0, 0, kInk);
                   }),
              (Art{"..........", "..........", "..........", ".########.", ".#......#.", ".########.",
                   "..........", "..........", ".########.", ".########."}));
    // The tray glyph is a full 5 by 5 block starting two pixels in. Of the mark at (7, 7), the
    // canvas has room for just its first pixel.
    EXPECT_EQ(draw(8, 8,
                   [](Bitmap& c) {
                       skin::DrawTrayGlyph(c, 0, 0, kInk);
                       skin::DrawSquareMark(c, 7, 7, kInk);
                   }),
              (Art{"........", "........", "..#####.", "..#####.", "..#####.", "..#####.", "..#####.",
                   ".......#"}));
}

TEST(Glyphs, FrameLinesLightTopLeftDarkBottomRight) {
    platform::gfx::Color light = artColor('a'), dark = artColor('b');
    // The dark lines own the corners they share with the light ones: the top right and bottom left
    // pixels are dark, and the inside stays untouched.
    EXPECT_EQ(draw(5, 4,
                   [&](Bitmap& c) {
                       skin::DrawFrameLines(c, {0, 0, 5, 4}, light, dark);
                   }),
              (Art{"aaaab", "a...b", "a...b", "bbbbb"}));
}

TEST(Glyphs, StripGlyphIsDrawnWithItsBottomLeftColourSeeThrough) {
    // The strip is 6 pixels wide, so a count of 3 makes glyphs 2 pixels wide. Indexes start at 1,
    // and glyph 2 is columns 2 and 3. Its bottom left pixel is white, so white is left out and the
    // background z shows there.
    Bitmap strip = fromArt({"ab#c.d", "aa.#x."});
    auto stamp = [&](int count, int index) {
        Bitmap canvas = fromArt({"zzzz", "zzzz"});
        skin::DrawStripGlyph(canvas, 1, 0, strip, count, index);
        return toArt(canvas);
    };
    EXPECT_EQ(stamp(3, 2), (Art{"z#cz", "zz#z"}));
    // Indexes 0 and 4 lie outside 1 to 3, and counts of 0 and -2 cannot divide the strip. With a
    // count of 7 the glyph width is 6 / 7 = 0, so nothing is drawn although the index fits.
    for (auto [count, index] : {std::pair{3, 0}, {3, 4}, {0, 1}, {-2, 1}, {7, 7}})
        EXPECT_EQ(stamp(count, index), (Art{"zzzz", "zzzz"})) << count << " " << index;
}
