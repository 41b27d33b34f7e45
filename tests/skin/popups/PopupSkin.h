/*
 * Draws a set of pictures, writes them with their skin sections to disk and loads the result into
 * `data`. The constructor does it all in one pass: each picture added to the `TestSkin` yields an
 * index, and the sections and the menu item object that follow name the pictures by these indexes.
 * The parts are painted in plain, distinct colours, so a test can tell from a single pixel which
 * part was drawn there. The folder lives as long as the object and goes with it.
 */
#pragma once

// A small skin for the pop-ups, written into a folder of its own and loaded:
// a pop-up frame of 30 x 30 with a 3-pixel border and a mask that cuts its
// corner pixels, a menu item picture with a normal, a highlighted, a divider
// and three animation frames below each other, and a hint frame of 40 x 30
// with a 4-pixel border.

#include "tests/support/skin_test/TestSkin.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace skin::testing {

constexpr platform::gfx::Color kFrameBorder = platform::gfx::rgb(150, 0, 0);
constexpr platform::gfx::Color kFrameInside = platform::gfx::rgb(0, 0, 150);
constexpr platform::gfx::Color kItemNormal = platform::gfx::rgb(0, 150, 0);
constexpr platform::gfx::Color kItemActive = platform::gfx::rgb(150, 150, 0);
constexpr platform::gfx::Color kDivider = platform::gfx::rgb(90, 90, 90);
// The frames differ only in their red value, 10, 20 and 30, so a pixel's colour tells which frame
// is showing.
constexpr platform::gfx::Color kFrames[3] = {platform::gfx::rgb(10, 0, 0), platform::gfx::rgb(20, 0, 0),
                                             platform::gfx::rgb(30, 0, 0)};
constexpr platform::gfx::Color kHintBorder = platform::gfx::rgb(10, 100, 10);
constexpr platform::gfx::Color kHintInside = platform::gfx::rgb(240, 240, 200);
// Must match the height of `skinrect` in the item's keys below.
constexpr int kSkinItemHeight = 20;

// Tests hand out a pointer to `data`, so an object of this class has to outlive the components
// that use it. The folder name holds the process id and `name`: test processes running side by
// side do not meet, but two skins alive in one process need different names.
class PopupSkin {
public:
    // `itemKeys` go into the menu item's section after the usual ones; the
    // mask is a square of `maskSide` pixels.
    explicit PopupSkin(const std::string& name, const test::SkinKeys& itemKeys = {}, int maskSide = 30)
        : dir_(std::filesystem::temp_directory_path() /
               ("quorvo-popups-" + std::to_string(::getpid()) + "-" + name)) {
        using platform::gfx::Rect;
        test::TestSkin skin(dir_);
        int frame = skin.addPicture(framed(30, 30, 3, kFrameBorder, kFrameInside));
        // The height is the sum of the strips: 20 normal, 20 highlighted, 2 divider and 3 x 20 for
        // the frames.
        platform::gfx::Bitmap item(40, 102);
        fill(item, {0, 0, 40, 20}, kItemNormal);
        fill(item, {0, 20, 40, 40}, kItemActive);
        fill(item, {0, 40, 40, 42}, kDivider);
        // The frames start under the divider and take y 42 to 62, 62 to 82 and 82 to 102.
        for (int i = 0; i < 3; ++i)
            fill(item, {0, 42 + i * 20, 40, 62 + i * 20}, kFrames[i]);
        int items = skin.addPicture(item);
        int hint = skin.addPicture(framed(40, 30, 4, kHintBorder, kHintInside));
        // A side other than 30 gives a mask that does not match the frame picture's size.
        platform::gfx::Bitmap mask(maskSide, maskSide);
        mask.fill(platform::gfx::clBlack);
        // Visits the four corners; for a side of 30 these are the pairs of 0 and 29.
        for (int x : {0, maskSide - 1})
            for (int y : {0, maskSide - 1})
                mask.setPixel(x, y, platform::gfx::clWhite);
        int masked = skin.addPicture(mask);
        // The corner points and the items' area follow the 3-pixel border: 30 - 3 = 27. Changing
        // the border in the picture means changing them here too.
        skin.section("POPUPWINDOW", {{"windowpictureindex", std::to_string(frame)},
                                     {"maskpictureindex", std::to_string(masked)},
                                     {"lefttoppoint", "3,3"},
                                     {"righttoppoint", "27,3"},
                                     {"leftbottompoint", "3,27"},
                                     {"rightbottompoint", "27,27"},
                                     {"itemsrect", "3,3,27,27"},
                                     {"scrollmarkercolor", "255"},
                                     {"scrollmarkeractivecolor", "65280"}});
        // The same for the hint's 4-pixel border: 40 - 4 = 36 across and 30 - 4 = 26 down.
        skin.section("HINTWINDOW", {{"windowpictureindex", std::to_string(hint)},
                                    {"lefttoppoint", "4,4"},
                                    {"righttoppoint", "36,4"},
                                    {"leftbottompoint", "4,26"},
                                    {"rightbottompoint", "36,26"},
                                    {"clientrect", "4,4,36,26"},
                                    {"fontname", "Arial"},
                                    {"fontheight", "12"},
                                    {"fontcolor", "0"}});
        // The rectangles repeat the strips painted above. None of these keys points at the
        // animation frames; a test that wants them passes its own in `itemKeys`.
        test::SkinKeys keys = {{"activepictureindex", std::to_string(items)},
                               {"skinrect", "0,0,40,20"},
                               {"activeskinrect", "0,20,40,40"},
                               {"dividerrect", "0,40,40,42"},
                               {"textrect", "2,0,38,20"},
                               {"fontname", "Arial"},
                               {"fontheight", "14"},
                               {"fontcolor", "0"},
                               {"activefontcolor", "16777215"},
                               {"unenabledfontcolor", "8421504"}};
        keys.insert(keys.end(), itemKeys.begin(), itemKeys.end());
        skin.object("item", "menuitem", keys);
        // Comes last, when all pictures and sections have been added.
        skin.loadInto(data);
    }
    ~PopupSkin() { std::filesystem::remove_all(dir_); }

    TskSkinData data;

private:
    // Right and bottom are excluded, so strips that share an edge, such as 20 to 40 and 40 to 42,
    // do not overlap.
    static void fill(platform::gfx::Bitmap& b, const platform::gfx::Rect& r, platform::gfx::Color color) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                b.setPixel(x, y, color);
    }
    // A picture of `border` pixels round an inside of another colour.
    static platform::gfx::Bitmap framed(int w, int h, int border, platform::gfx::Color outside,
                                        platform::gfx::Color inside) {
        platform::gfx::Bitmap b(w, h);
        // The whole picture takes the border colour first; the inside is then painted over it.
        b.fill(outside);
        fill(b, {border, border, w - border, h - border}, inside);
        return b;
    }
    std::filesystem::path dir_;
};

} // namespace skin::testing
