// The default look of menu items: the marks of checked and radio items, the
// sub-menu arrow, the window command glyphs and the frame round a checked
// image, each where the item's middle puts it.

#include "MenuFixture.h"

#include "platform/controls/ImageList.h"
#include "skin/draw/Glyphs.h"

#include <memory>

using namespace platform::ui;
using platform::gfx::Bitmap;
using platform::menus::MenuItem;
using skin::testing::MenuFixture;

namespace {

class DefaultItemLookTest : public MenuFixture {
protected:
    // The item's own picture as the window paints it.
    Bitmap itemImage(int index) {
        // Paints the whole first-level window and copies out the item's rectangle, so pixel (0, 0)
        // of the result is the item's own top left corner. The menu must be open, and the index
        // counts the window's items, not the source menu's.
        auto& w = window(0);
        Bitmap image(w.width(), w.height());
        w.PaintTo(image);
        Rect r = w.MenuItems()[index]->ItemRect;
        Bitmap item(r.width(), r.height());
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                item.setPixel(x, y, image.pixel(r.left + x, r.top + y));
        return item;
    }
    // A list of one red 16 x 16 picture.
    static std::unique_ptr<platform::controls::ImageList> redImage() {
        // The caller owns the list, while the menu is handed a bare pointer to it. Tests that use
        // it therefore call setImages(nullptr) before the list goes out of scope.
        auto images = std::make_unique<platform::controls::ImageList>(nullptr, 16, 16);
        Bitmap picture(16, 16);
        picture.fill(platform::gfx::clRed);
        images->add(picture);
        return images;
    }
    // Black pixels of a box as '#', the rest as '.'.
    static std::vector<std::string> black(const Bitmap& image, int left, int top, int width, int height) {
        // Only an exact clBlack counts as ink, so background and highlight colours do not matter
        // to a comparison, but a blended edge pixel would show as '.'.
        std::vector<std::string> rows;
        for (int y = top; y < top + height; ++y) {
            std::string row;
            for (int x = left; x < left + width; ++x)
                row += image.pixel(x, y) == platform::gfx::clBlack ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
};

// Items are 20 high: the middle of the inner box (2, 2, w - 2, 18) is 10.
TEST_F(DefaultItemLookTest, CheckMarkRadioDotAndSubMenuArrowStandAtTheItemsMiddle) {
    auto items = addItems(root(), {"Check", "Radio", "Sub"});
    items[0]->setChecked(true);
    items[1]->setRadioItem(true);
    items[1]->setChecked(true);
    new MenuItem(items[2], "Inside");
    popupMenu->popup(50, 60);
    // The box starts at y 6 and its first row is blank, so the mark covers y 7 to 13, with 10 as
    // its middle row.
    EXPECT_EQ(black(itemImage(0), 5, 6, 7, 8), (std::vector<std::string>{
                                                   ".......",
                                                   "......#",
                                                   ".....##",
                                                   "#...###",
                                                   "##.###.",
                                                   "#####..",
                                                   ".###...",
                                                   "..#....",
                                               }));
    // Six rows from y 7 to 12 have their centre on the line between 9 and 10, the closest an even
    // height comes to the middle.
    EXPECT_EQ(black(itemImage(1), 5, 7, 6, 6), (std::vector<std::string>{
                                                   "..##..",
                                                   ".####.",
                                                   "######",
                                                   "######",
                                                   ".####.",
                                                   "..##..",
                                               }));
    Bitmap sub = itemImage(2);
    // Measured from the right edge, so the expectation does not depend on how wide the captions
    // make the window. The widest row is the fourth, y 9, and its tip lies 6 pixels from the right
    // edge.
    EXPECT_EQ(black(sub, sub.width() - 9, 6, 4, 8), (std::vector<std::string>{
                                                        "#...",
                                                        "##..",
                                                        "###.",
                                                        "####",
                                                        "###.",
                                                        "##..",
                                                        "#...",
                                                        "....",
                                                    }));
    EXPECT_EQ(black(sub, 5, 6, 7, 8), std::vector<std::string>(8, ".......")) << "not checked: no mark";
}

TEST_F(DefaultItemLookTest, TheCloseCommandShowsItsGlyphWithoutImage) {
    auto items = addItems(root(), {"Close"});
    items[0]->setName("SKF_CLOSE");
    popupMenu->popup(50, 60);
    Bitmap expected(12, 10), shown = itemImage(0);
    expected.fill(platform::gfx::clWhite);
    // The expected picture comes from the same drawing routine, so this test pins where the glyph
    // stands, at (4, 6) in the item, and not its shape.
    skin::DrawCloseGlyph(expected, 0, 0, platform::gfx::clBlack);
    EXPECT_EQ(black(shown, 4, 6, 12, 10), black(expected, 0, 0, 12, 10));
    // Guards the comparison above, which would also hold if both pictures were blank.
    EXPECT_NE(black(shown, 4, 6, 12, 10), std::vector<std::string>(10, "............"));
}

TEST_F(DefaultItemLookTest, ACheckedImageIsFramedAndWidensTheGlyphColumn) {
    const auto images = redImage();
    popupMenu->setImages(images.get());
    auto items = addItems(root(), {"Plain", "Picture"});
    items[1]->setImageIndex(0);
    items[1]->setChecked(true);
    popupMenu->popup(50, 60);
    // The column is the image's width of 16 plus 5, even though only one of the two items has an
    // image.
    EXPECT_EQ(window(0).GlyphColumn(), 16 + 5);
    Bitmap item = itemImage(1);
    // The image at (4, 2), its frame one pixel round it.
    EXPECT_EQ(item.pixel(4, 2), platform::gfx::clRed);
    // A 16 x 16 image at (4, 2) covers x 4 to 19 and y 2 to 17, so this is its last pixel. The
    // frame then lies on x 3 and 20 and on y 1 and 18; the points below are its four corners and
    // one point each on the top and left edges.
    EXPECT_EQ(item.pixel(19, 17), platform::gfx::clRed);
    for (Point p : {Point{3, 1}, Point{20, 1}, Point{3, 18}, Point{20, 18}, Point{10, 1}, Point{3, 10}})
        EXPECT_EQ(item.pixel(p.x, p.y), platform::gfx::clBlack) << p.x << "," << p.y;
    popupMenu->setImages(nullptr);
}

TEST_F(DefaultItemLookTest, ADisabledItemsImageShowsGreyed) {
    const auto images = redImage();
    popupMenu->setImages(images.get());
    auto items = addItems(root(), {"On", "Off"});
    for (auto* item : items)
        item->setImageIndex(0);
    items[1]->setEnabled(false);
    popupMenu->popup(50, 60);
    EXPECT_EQ(itemImage(0).pixel(10, 8), platform::gfx::clRed);
    // The image is solid red, so a greyed copy shows the shadow colour at this inner point. The
    // system colour has to be turned into plain RGB before it can equal a pixel.
    EXPECT_EQ(itemImage(1).pixel(10, 8), platform::gfx::colorToRGB(platform::gfx::clBtnShadow));
    popupMenu->setImages(nullptr);
}

TEST_F(DefaultItemLookTest, AnItemsOwnGlyphStandsInPlaceOfTheImageList) {
    Bitmap glyph(8, 6);
    glyph.fill(platform::gfx::clBlue);
    auto items = addItems(root(), {"Own"});
    items[0]->setBitmap(glyph);
    items[0]->setChecked(true);
    popupMenu->popup(50, 60);
    Bitmap item = itemImage(0);
    // At (4, 10 - 3), framed one pixel round it; no check mark beside it.
    EXPECT_EQ(item.pixel(4, 7), platform::gfx::clBlue);
    // The 8 x 6 glyph covers x 4 to 11 and y 7 to 12, which makes this its last pixel and puts the
    // frame's corners at (3, 6) and (12, 13).
    EXPECT_EQ(item.pixel(11, 12), platform::gfx::clBlue);
    EXPECT_EQ(item.pixel(3, 6), platform::gfx::clBlack);
    EXPECT_EQ(item.pixel(12, 13), platform::gfx::clBlack);
}

} // namespace
