/*
 * Paints the tool button pictures from character grids. DialogGlyph picks a grid by name, draw
 * walks its 16 rows of 16 characters, and colorOf turns each character into a colour. Each call
 * paints a new bitmap, so the caller may change the one it gets.
 */
#include "DialogGlyphs.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace skin {

namespace {

namespace gfx = platform::gfx;

using Art = std::vector<const char*>;

// 16 by 16: '.' transparent (olive, the glyphs' key colour), '#' dark
// outline, 'g' green arrow, 'y' folder yellow, 'w' white, 's' star.
const Art kBack = {"................", "................", "......#.........", ".....#g#........",
                   "....#gg#........", "...#gggg######..", "..#ggggggggggg#.", ".#gggggggggggg#.",
                   "..#ggggggggggg#.", "...#gggg######..", "....#gg#........", ".....#g#........",
                   "......#.........", "................", "................", "................"};
const Art kUp = {"................", "................", "###.............", "#yy#............",
                 "#yyy########....", "#yyyyyyyyyy#....", "#yyyyy#yyyy#....", "#yyyy#g#yyy#....",
                 "#yyy#ggg#yy#....", "#yy#ggggg#y#....", "#yyyy#g#yyy#....", "#yyyy#g#yyy#....",
                 "#yyyy###yyy#....", "############....", "................", "................"};
// The folder outline of kUp without the arrow, with the star above its right part. The bottom-left
// character has to stay '.' in each grid, since that pixel gives the transparent colour.
const Art kNewFolder = {"...........s....", "..........sss...", "###.........s...", "#yy#............",
                        "#yyy########....", "#yyyyyyyyyy#....", "#yyyyyyyyyy#....", "#yyyyyyyyyy#....",
                        "#yyyyyyyyyy#....", "#yyyyyyyyyy#....", "#yyyyyyyyyy#....", "#yyyyyyyyyy#....",
                        "#yyyyyyyyyy#....", "############....", "................", "................"};
// Three list entries, each a small box with two lines beside it.
const Art kViewStyle = {"................", "................", "................", "..####..######..",
                        "..#ww#..........", "..####..######..", "................", "..####..######..",
                        "..#ww#..........", "..####..######..", "................", "..####..######..",
                        "..#ww#..........", "..####..######..", "................", "................"};

gfx::Color colorOf(char c) {
    switch (c) {
    case '#':
        return gfx::rgb(64, 64, 64);
    case 'g':
        return gfx::rgb(40, 160, 60);
    case 'y':
        return gfx::rgb(232, 192, 64);
    case 'w':
        return gfx::rgb(255, 255, 255);
    case 's':
        return gfx::rgb(240, 200, 0);
    // Takes '.' and also any character without a case, so a mistyped one turns transparent. No
    // other case may return this colour, or its pixels would vanish too.
    default:
        return gfx::rgb(128, 128, 0);
    }
}

gfx::Bitmap draw(const Art& art) {
    gfx::Bitmap glyph(16, 16);
    // The indexes are not checked against the grid, so an art needs 16 rows of at least 16
    // characters.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            glyph.setPixel(x, y, colorOf(art[static_cast<std::size_t>(y)][x]));
    return glyph;
}

} // namespace

gfx::Bitmap DialogGlyph(std::string_view name) {
    // Names are compared exactly, so upper and lower case matter.
    if (name == "SK_BACK") return draw(kBack);
    if (name == "SK_UP") return draw(kUp);
    if (name == "SK_NEWFOLDER") return draw(kNewFolder);
    if (name == "SK_LVSTYLE") return draw(kViewStyle);
    throw std::invalid_argument("no dialog glyph named " + std::string(name));
}

} // namespace skin
