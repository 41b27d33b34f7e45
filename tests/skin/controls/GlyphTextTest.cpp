// Where glyph and caption go in a button, and how the drawing twins place them.

#include "skin/controls/GlyphText.h"

#include "platform/gfx/TextRender.h"
#include "tests/support/ui_test/UiTest.h"

#include <gtest/gtest.h>

using namespace skin;
namespace gfx = platform::gfx;

namespace {

struct LayoutCase {
    const char* name;
    TskButtonLayout layout;
    int margin;
    TskGlyphTextPositions expected;
};

// A 100 x 40 rectangle at (10, 20): centre (60, 40); glyph 16 x 12, text 30 x 10, spacing 4.
const LayoutCase kLayouts[] = {
    {"centred left", blGlyphLeft, -1, {{35, 34}, {55, 35}}},
    {"centred right", blGlyphRight, -1, {{69, 34}, {35, 35}}},
    {"centred top", blGlyphTop, -1, {{52, 27}, {45, 43}}},
    {"centred bottom", blGlyphBottom, -1, {{52, 41}, {45, 27}}},
    {"margin left", blGlyphLeft, 3, {{13, 34}, {33, 35}}},
    {"margin right", blGlyphRight, 3, {{91, 34}, {57, 35}}},
    {"margin top", blGlyphTop, 3, {{52, 23}, {45, 39}}},
    {"margin bottom", blGlyphBottom, 3, {{52, 45}, {45, 31}}},
    {"zero margin", blGlyphLeft, 0, {{10, 34}, {30, 35}}},
};

TEST(GlyphTextLayout, PlacesGlyphAndTextByLayoutAndMargin) {
    for (const LayoutCase& c : kLayouts)
        EXPECT_EQ(CalcGlyphTextLayout(c.layout, {10, 20, 110, 60}, 16, 12, 30, 10, c.margin, 4), c.expected)
            << c.name;
}

TEST(GlyphTextLayout, CentredBlockCountsTheSpacingWithoutAGlyph) {
    // A centred text of 30 would start at 45; the spacing of 4 moves it 2 right.
    auto at = CalcGlyphTextLayout(blGlyphLeft, {10, 20, 110, 60}, 0, 0, 30, 10, -1, 4);
    EXPECT_EQ(at.Text, (gfx::Point{47, 35}));
    // Odd sums halve toward zero: (31 + 0 + 4) div 2 = 17.
    EXPECT_EQ(CalcGlyphTextLayout(blGlyphLeft, {0, 0, 100, 40}, 0, 0, 31, 10, -1, 4).Text.x, 50 + 17 - 31);
}

class GlyphTextDrawing : public platform::ui::testing::UiTest {
protected:
    gfx::Font font() const {
        gfx::Font f;
        f.name = "Arial";
        f.height = 14;
        f.color = gfx::clBlack;
        return f;
    }
    gfx::Bitmap white(int w, int h) const {
        gfx::Bitmap b(w, h);
        b.fill(gfx::clWhite);
        return b;
    }
    // Three glyphs of 4 x 4 in red, green and blue.
    gfx::Bitmap strip() const {
        gfx::Bitmap s(12, 4);
        for (int i = 0; i < 3; ++i)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    s.setPixel(i * 4 + x, y, i == 0 ? gfx::clRed : i == 1 ? gfx::clLime : gfx::clBlue);
        // The bottom-left pixel of each glyph is its see-through colour.
        for (int i = 0; i < 3; ++i)
            s.setPixel(i * 4, 3, gfx::clYellow);
        return s;
    }
};

TEST_F(GlyphTextDrawing, PressedMovesGlyphAndCaptionOnePixel) {
    gfx::Bitmap up = white(80, 30), down = white(80, 30);
    DrawStripGlyphText(up, font(), {0, 0, 80, 30}, -1, 4, blGlyphLeft, "Ok", strip(), 3, 2, false);
    DrawStripGlyphText(down, font(), {0, 0, 80, 30}, -1, 4, blGlyphLeft, "Ok", strip(), 3, 2, true);
    int differences = 0;
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 79; ++x) {
            EXPECT_EQ(up.pixel(x, y), down.pixel(x + 1, y + 1)) << x << "," << y;
            differences += up.pixel(x, y) != down.pixel(x, y);
        }
    EXPECT_GT(differences, 0);
}

TEST_F(GlyphTextDrawing, StripGlyphLandsWhereTheLayoutPutsIt) {
    gfx::Bitmap b = white(80, 30);
    const int textWidth = gfx::textWidth(font(), u"Ok");
    const int textHeight = gfx::lineHeight(font());
    auto at = CalcGlyphTextLayout(blGlyphLeft, {0, 0, 80, 30}, 4, 4, textWidth, textHeight, 5, 4);
    DrawStripGlyphText(b, font(), {0, 0, 80, 30}, 5, 4, blGlyphLeft, "Ok", strip(), 3, 2, false);
    EXPECT_EQ(b.pixel(at.Glyph.x + 1, at.Glyph.y), gfx::clLime);
    EXPECT_EQ(b.pixel(at.Glyph.x, at.Glyph.y + 3), gfx::clWhite); // see-through
    EXPECT_EQ(b.pixel(at.Glyph.x - 1, at.Glyph.y), gfx::clWhite);
}

TEST_F(GlyphTextDrawing, CaptionIsCentredInABoxTwoPixelsWider) {
    // Without a glyph, margin 0 and spacing 0 the caption's box starts at
    // the left edge: centred in a box 2 wider, the text starts 1 further right.
    gfx::Bitmap b = white(80, 30);
    DrawStripGlyphText(b, font(), {0, 0, 80, 30}, 0, 0, blGlyphLeft, "I", {}, 1, 1, false);
    gfx::Bitmap reference = white(80, 30);
    const int top = 15 - gfx::lineHeight(font()) / 2;
    gfx::drawTextLine(reference, font(), u"I", {1, top}, reference.rect());
    EXPECT_EQ(b, reference);
}

} // namespace
