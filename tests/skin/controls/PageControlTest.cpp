// The skinned page control: its corrections of the layer's display and tab
// rectangles per tab position, both looks of frame and tabs (mirrored and
// turned rows included), hot tracking, the tab scroller, and the sheets'
// backgrounds.

#include "SkinnedControlTest.h"

#include "skin/controls/HotLook.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/controls/TskSkinUpDown.h"
#include "tests/support/skin_test/TestSkin.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

using namespace platform::ui;
using namespace platform::ui::testing;
using platform::controls::PageControl;
using platform::controls::TabPosition;
using platform::controls::TabSheet;
namespace gfx = platform::gfx;

namespace skin::test {

namespace {

// All the colours differ, so a single pixel tells which piece of the picture was drawn there.
constexpr gfx::Color kFrame = gfx::rgb(10, 20, 30), kTab = gfx::rgb(40, 50, 60), kMark = gfx::rgb(70, 80, 90),
                     kActive = gfx::rgb(100, 110, 120), kRow = gfx::rgb(130, 140, 150),
                     kHot = gfx::rgb(160, 170, 180), kSheet = gfx::rgb(190, 200, 210);

// Frame look (0,0,20,20) with margins of 2; tab (20,0,40,10) with a marked
// top row; active tab (20,10,40,20); hot tab (20,20,40,30); row piece
// (0,20,4,24); sheet picture 1.
std::vector<std::string> tabArt() {
    // Starts as 40 by 40 of 's' and then paints the pieces over it. Rows come first in the index,
    // art[y][x], while the rectangles in the skin keys are written x first.
    std::vector<std::string> art(40, std::string(40, 's'));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            art[y][x] = 'f';
    // The three tab pieces are stacked in columns 20 to 39, ten rows each. Only the normal tab has
    // the 'x' row on top; it shows which way the piece was mirrored or turned.
    for (int x = 20; x < 40; ++x) {
        art[0][x] = 'x';
        for (int y = 1; y < 10; ++y)
            art[y][x] = 'a';
        for (int y = 10; y < 20; ++y)
            art[y][x] = 'b';
        for (int y = 20; y < 30; ++y)
            art[y][x] = 'h';
    }
    // The row piece is just 4 by 4, so it has to be repeated to fill the space beside the tabs.
    for (int y = 20; y < 24; ++y)
        for (int x = 0; x < 4; ++x)
            art[y][x] = 'c';
    return art;
}

const skintest::Palette kPalette{{'f', kFrame}, {'a', kTab}, {'x', kMark}, {'b', kActive},
                                 {'c', kRow},   {'h', kHot}, {'s', kSheet}};

} // namespace

class PageControlTest : public SkinnedControlTest {
protected:
    // The position is set before the sheets are added. Captions are "Page 0", "Page 1" and so on,
    // and since tab widths follow them, a control compared with this one needs the same captions.
    TskSkinPageControl* pages(int count, TabPosition position = TabPosition::Top, int width = 200) {
        auto* p = place<TskSkinPageControl>(10, 10, width, 150);
        p->setTabPosition(position);
        for (int i = 0; i < count; ++i) {
            auto* sheet = new TskSkinTabSheet(p);
            sheet->setCaption("Page " + std::to_string(i));
            sheet->setPageControl(p);
        }
        return p;
    }
    // Loads the test skin into the fixture's shared skin object, so the latest call decides what
    // controls get from it. The frame's margin is 2 on every side: the client piece runs from 2 to
    // 18 in a picture of 20.
    void loadTabSkin(SkinKeys extra = {}) {
        TestSkin testSkin = newSkin();
        const int picture = testSkin.addPicture(tabArt(), kPalette);
        // The second picture is all 's' and serves as index 1 for the sheet background test.
        testSkin.addPicture({"ss", "ss"}, kPalette);
        SkinKeys keys{{"pictureindex", std::to_string(picture)},
                      {"skinrect", "0,0,20,20"},
                      {"clientrect", "2,2,18,18"},
                      {"lefttoppoint", "2,2"},
                      {"righttoppoint", "18,2"},
                      {"leftbottompoint", "2,18"},
                      {"rightbottompoint", "18,18"},
                      {"tabrect", "20,0,40,10"},
                      {"activetabrect", "20,10,40,20"},
                      {"mouseintabrect", "20,20,40,30"},
                      {"tabsbgrect", "0,20,4,24"},
                      {"updown", "hupdown"}};
        // A key given by the caller replaces the standard one of the same name and is otherwise
        // appended, so no key appears twice. For example, "clientrect" 2,2,2,2 takes the place of
        // 2,2,18,18, while "bgpictureindex" is added.
        for (const auto& [key, value] : extra) {
            auto same = std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
            if (same != keys.end())
                same->second = value;
            else
                keys.emplace_back(key, value);
        }
        testSkin.control("tab", "tab", keys);
        testSkin.loadInto(skin);
    }
    TestSkin newSkin() { return TestSkin(skinDir / "tab"); }
};

// Uses an unskinned page control with the same size, font, tab height and captions as the
// reference. The expected values are thus offsets from what the platform reports and not fixed
// figures.
TEST_F(PageControlTest, CorrectsTheDisplayAndTabRectanglesPerTabPosition) {
    struct Case {
        TabPosition position;
        // Corrections of the native display rectangle without and with the skin (margins 2).
        std::function<Rect(Rect native, int cw, int ch)> display, skinnedDisplay;
        // How far each tab is moved from the native place, the same with and without a skin only
        // in the unskinned check below; it is not applied after the skin is set.
        int tabDx, tabDy;
    };
    // The lambdas get the native rectangle and the control's size, cw by ch. Sides that don't face
    // the tabs are measured from the control's edge, 1 without a skin and the margin of 2 with
    // one. In the skinned sums the 2 is that margin and the other number is the correction itself,
    // so n.top - 6 + 2 ends 4 above the native top.
    const std::vector<Case> cases{
        {TabPosition::Top,
         [](Rect n, int cw, int ch) {
             return Rect{1, n.top - 5, cw - 1, ch - 1};
         },
         [](Rect n, int cw, int ch) {
             return Rect{2, n.top - 6 + 2, cw - 2, ch - 2};
         },
         -2, -2},
        {TabPosition::Bottom,
         [](Rect n, int cw, int) {
             return Rect{1, 1, cw - 1, n.bottom + 3};
         },
         [](Rect n, int cw, int) {
             return Rect{2, n.top - 4 + 2, cw - 2, n.bottom + 4 - 2};
         },
         -2, 2},
        {TabPosition::Left,
         [](Rect n, int cw, int ch) {
             return Rect{n.left - 3, n.top - 5, cw - 1, ch - 1};
         },
         [](Rect n, int cw, int ch) {
             return Rect{n.left + 2 - 4, n.top - 4 + 2, cw - 2, ch - 2};
         },
         -2, 0},
        {TabPosition::Right,
         [](Rect n, int, int ch) {
             return Rect{n.left - 3, n.top - 5, n.right + 3, ch - 1};
         },
         [](Rect n, int, int ch) {
             return Rect{2, n.top - 4 + 2, n.right - 2 + 4, ch - 2};
         },
         2, 0},
    };
    loadTabSkin();
    for (const Case& c : cases) {
        auto* skinned = pages(3, c.position);
        auto* native = place<PageControl>(10, 10, 200, 150);
        native->setTabPosition(c.position);
        native->setFont(skinned->font());
        // A width of 0 leaves each tab as wide as its caption needs; only the height is fixed, to
        // match the skinned control's default.
        native->setItemSize(0, skinned->DefaultItemHeight());
        for (int i = 0; i < 3; ++i) {
            auto* sheet = new TabSheet(native);
            sheet->setCaption("Page " + std::to_string(i));
            sheet->setPageControl(native);
        }
        EXPECT_EQ(skinned->displayRect(), c.display(native->displayRect(), 200, 150));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(skinned->itemRect(i), native->itemRect(i).translated(c.tabDx, c.tabDy)) << i;
        // The tab as drawn starts one pixel inside the rectangle the control reports for the item.
        EXPECT_EQ(skinned->GetTabRect(0).left, skinned->itemRect(0).left + 1);

        skinned->SetSkinData(&skin);
        // The skin's tab piece is 10 high (0 to 10), and the skinned control takes its tab height
        // from it, so the reference has to follow before the rectangles can be compared.
        native->setItemSize(0, 10);
        EXPECT_EQ(skinned->displayRect(), c.skinnedDisplay(native->displayRect(), 200, 150));
        delete skinned;
        delete native;
    }
    // The figures themselves, for tabs on top without a skin: 20 high, 2 in.
    auto* top = pages(1);
    // The native top is 4 + 2 + 20 = 26, and the correction of 5 puts the pages at 21. The tab's
    // native top of 2 less 2 gives 0.
    EXPECT_EQ(top->displayRect(), (Rect{1, 4 + 2 + 20 - 5, 199, 149}));
    EXPECT_EQ(top->itemRect(0).top, 0);
}

TEST_F(PageControlTest, DefaultLookFramesThePagesAndShowsActiveAndHotTabs) {
    auto* p = pages(3);
    show();
    const Rect display = p->displayRect();
    gfx::Bitmap image = paintOf(*p);
    EXPECT_EQ(image.pixel(display.left - 1, display.top + 10), gfx::colorToRGB(gfx::clBtnShadow));
    const Rect first = p->GetTabRect(0), second = p->GetTabRect(1);
    EXPECT_EQ(image.pixel(first.left, first.top + 5), gfx::clNavy);
    // Page 0 is active and shares its fill with a hot tab; what sets it apart is the navy outline
    // checked above.
    EXPECT_EQ(image.pixel(first.left + 2, first.top + 2), kHotFill);
    EXPECT_EQ(image.pixel(second.left + 2, second.top + 2), gfx::colorToRGB(gfx::clBtnFace));

    p->perform(WM_MOUSEMOVE, 0, makeLParam(second.left + 3, second.top + 3));
    EXPECT_EQ(p->HotTab(), 1);
    EXPECT_EQ(paintOf(*p).pixel(second.left + 2, second.top + 2), kHotFill);
    p->perform(CM_MOUSELEAVE);
    EXPECT_EQ(p->HotTab(), -1);
    EXPECT_EQ(paintOf(*p).pixel(second.left + 2, second.top + 2), gfx::colorToRGB(gfx::clBtnFace));
    // A hot index is drawn only while its page exists.
    p->perform(WM_MOUSEMOVE, 0, makeLParam(second.left + 3, second.top + 3));
    // Removes the pages from the end, so that index 1 is still valid for the second call.
    // Afterwards the hot index points to no page, and painting just has to get through without
    // looking it up.
    delete p->page(2);
    delete p->page(1);
    paintOf(*p);
}

TEST_F(PageControlTest, SkinnedRowStripTabsAndFramePerTabPosition) {
    loadTabSkin();
    struct Case {
        // The mark lies on the tab's outer edge, away from the pages, and 3 along from the end
        // where the picture's left side comes to lie.
        TabPosition position;
        // Where the marked first row of a tab's picture shows, from its rectangle.
        std::function<Point(Rect)> mark;
    };
    const std::vector<Case> cases{
        {TabPosition::Top,
         [](Rect r) {
             return Point{r.left + 3, r.top};
         }},
        {TabPosition::Bottom,
         [](Rect r) {
             // Mirrored top to bottom: the picture's first row becomes the tab's last.
             return Point{r.left + 3, r.bottom - 1};
         }},
        {TabPosition::Left,
         [](Rect r) {
             // Turned to the left: the first row runs up the left edge, and the picture's left end
             // is at the bottom.
             return Point{r.left, r.bottom - 3};
         }},
        {TabPosition::Right,
         [](Rect r) {
             // Turned to the right: the first row runs down the right edge, starting from the top.
             return Point{r.right - 1, r.top + 3};
         }},
    };
    for (const Case& c : cases) {
        auto* p = pages(2, c.position);
        p->SetSkinData(&skin);
        show();
        const gfx::Bitmap image = paintOf(*p);
        const Rect active = p->GetTabRect(0), other = p->GetTabRect(1);
        // Taken from the second tab because the active piece has no marked row.
        const Point mark = c.mark(other);
        EXPECT_EQ(image.pixel(mark.x, mark.y), kMark) << static_cast<int>(c.position);
        EXPECT_EQ(image.pixel(active.left + 2, active.top + 2), kActive) << static_cast<int>(c.position);
        const Rect display = p->displayRect();
        // One pixel outside the display rectangle lies in the frame's margin of 2.
        EXPECT_EQ(image.pixel(display.left - 1, display.top + 20), kFrame) << static_cast<int>(c.position);
        delete p;
    }
    auto* top = pages(2);
    top->SetSkinData(&skin);
    // Two tabs don't fill 200 pixels, so near the right end the row piece shows.
    EXPECT_EQ(paintOf(*top).pixel(top->width() - 2, 2), kRow);
}

TEST_F(PageControlTest, DefaultSkinTabsTakeTheirPiecesAndTheScrollerItsUpDown) {
    loadDefaultSkin();
    const auto& d = description<TskDataSkinTabControl>("tab");
    // Eight tabs are too many for 200 pixels, which is what brings up the scroller checked at the
    // end.
    auto* p = pages(8, TabPosition::Top, 200);
    p->SetSkinData(&skin);
    show();
    const gfx::Bitmap& picture = *skin.ActivePicture(d.pictureindex);
    const gfx::Bitmap image = paintOf(*p);
    // The fixed left ends of the tabs, where no caption reaches.
    const Rect active = p->GetTabRect(0), other = p->GetTabRect(1);
    // Compares one pixel column of each tab with the skin picture, row by row. The ends are copied
    // unstretched, so the pixels must match exactly.
    for (int y = 0; y < d.tabrect.height(); ++y) {
        EXPECT_EQ(image.pixel(active.left + 1, active.top + y),
                  picture.pixel(d.activetabrect.left + 1, d.activetabrect.top + y))
            << y;
        EXPECT_EQ(image.pixel(other.left + 1, other.top + y),
                  picture.pixel(d.tabrect.left + 1, d.tabrect.top + y))
            << y;
    }
    ASSERT_NE(p->TabScroller(), nullptr);
    // The scroller gets its skin name from the tab entry's "updown" value, and an index other than
    // -1 shows that the name was found in the skin.
    EXPECT_EQ(p->TabScroller()->SkinDataName(), d.updown);
    EXPECT_NE(p->TabScroller()->SkinIndex, -1);
}

TEST_F(PageControlTest, ScrollerComesWhenTheRowOverflowsAndGoesWhenItFits) {
    auto* p = pages(6, TabPosition::Top, 150);
    // The scroller follows the size, as the form lays the control out.
    p->setBounds(10, 10, 151, 150);
    // Going to 151 and back makes two real size changes; the scroller is worked out when the size
    // changes.
    p->setBounds(10, 10, 150, 150);
    show();
    TskSkinUpDown* scroller = p->TabScroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->width(), 40);
    EXPECT_EQ(scroller->height(), 20);
    EXPECT_EQ(scroller->left(), 150 - 40);
    EXPECT_GT(scroller->Max(), 0);
    // The position counts tabs, not pixels: at 2 the first two tabs are scrolled out, so tab 1
    // ends at or left of 0.
    scroller->SetPosition(2);
    EXPECT_EQ(p->scrollOffset(), 2);
    EXPECT_LE(p->GetTabRect(1).right, 0);

    scroller->SetPosition(0);
    // At 900 all six tabs fit and the scroller is removed. The pointer taken above must not be
    // used after this, so the control is asked again.
    p->setBounds(10, 10, 900, 150);
    EXPECT_EQ(p->TabScroller(), nullptr);
}

TEST_F(PageControlTest, ScrollerFollowsPagesChosenByKeys) {
    auto* p = pages(6, TabPosition::Top, 150);
    p->setBounds(10, 10, 151, 150);
    p->setBounds(10, 10, 150, 150);
    p->setActivePageIndex(0);
    show();
    ASSERT_NE(p->TabScroller(), nullptr);
    // Five steps from page 0 reach the last page, 5. The row has to scroll by itself to show it,
    // and the scroller then has to take over the row's offset.
    for (int i = 0; i < 5; ++i)
        p->perform(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(p->activePageIndex(), 5);
    EXPECT_GT(p->scrollOffset(), 0) << "the row scrolled to the chosen tab";
    EXPECT_LE(p->itemRect(5).right, 150);
    EXPECT_EQ(p->TabScroller()->Position(), p->scrollOffset());
    // Going back checks the other direction, where the row must return fully to offset 0.
    for (int i = 0; i < 5; ++i)
        p->perform(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(p->activePageIndex(), 0);
    EXPECT_EQ(p->scrollOffset(), 0);
    EXPECT_EQ(p->TabScroller()->Position(), 0);
}

TEST_F(PageControlTest, SheetsTileTheSkinOrDrawNothingWithoutAPiece) {
    struct Case {
        const char* name;
        SkinKeys extra;
        gfx::Color expected;
    };
    // Fuchsia appears nowhere in the skin, so finding it means that the sheet drew nothing. Index
    // 7 names no picture, as only two were added, and the client piece 2,2,2,2 has no area;
    // neither falls back to another piece.
    for (const Case& c :
         std::vector<Case>{{"client piece", {}, kFrame},
                           {"bgpictureindex", {{"bgpictureindex", "1"}}, kSheet},
                           {"bgpictureindex naming no picture", {{"bgpictureindex", "7"}}, gfx::clFuchsia},
                           {"empty client piece", {{"clientrect", "2,2,2,2"}}, gfx::clFuchsia}}) {
        loadTabSkin(c.extra);
        auto* p = pages(1);
        p->SetSkinData(&skin);
        auto* sheet = static_cast<TskSkinTabSheet*>(p->page(0));
        gfx::Bitmap image(sheet->width(), sheet->height());
        image.fill(gfx::clFuchsia);
        {
            // The message carries a pointer to this canvas, so the sheet paints into the bitmap.
            // The inner block ends the canvas before the pixels are read.
            Canvas canvas(image);
            sheet->perform(WM_ERASEBKGND, toLParam(&canvas));
        }
        EXPECT_EQ(image.pixel(5, 5), c.expected) << c.name;
        delete p;
    }
}

TEST_F(PageControlTest, ChangingCanBeVetoedAndHiddenTabsDoNotCount) {
    auto* p = pages(3);
    show();
    bool allow = false;
    // Captures the flag by reference, so setting allow to true later lifts the veto without a new
    // handler.
    p->onChanging = [&](Component&, bool& allowChange) { allowChange = allow; };
    const Rect second = p->GetTabRect(1);
    p->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(second.left + 3, second.top + 3));
    EXPECT_EQ(p->activePageIndex(), 0);
    p->page(1)->setTabVisible(false);
    EXPECT_EQ(p->visibleTabCount(), 2);
    allow = true;
    // GetTabRect counts visible tabs only: with page 1 hidden, tab 1 belongs to page 2. The active
    // page index still counts hidden pages, hence the 2 below.
    const Rect third = p->GetTabRect(1);
    p->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(third.left + 3, third.top + 3));
    EXPECT_EQ(p->activePageIndex(), 2);
}

TEST_F(PageControlTest, ATabsImageShowsGreyedWhileItsPageIsDisabled) {
    auto* images = new platform::controls::ImageList(form.get(), 10, 10);
    gfx::Bitmap red(10, 10);
    red.fill(gfx::clRed);
    images->add(red);
    auto* p = pages(2);
    p->setImages(images);
    p->page(1)->setImageIndex(0);
    show();
    const Rect tab = p->GetTabRect(1);
    // Counts the pure red pixels inside the tab. The image is 10 by 10, so drawn whole and
    // unscaled it gives exactly 100, and greyed it must leave none.
    const auto redInTab = [&] {
        const gfx::Bitmap image = paintOf(*p);
        int n = 0;
        for (int y = tab.top; y < tab.bottom; ++y)
            for (int x = tab.left; x < tab.right; ++x)
                n += image.pixel(x, y) == gfx::colorToRGB(gfx::clRed);
        return n;
    };
    EXPECT_EQ(redInTab(), 100);
    p->page(1)->setEnabled(false);
    EXPECT_EQ(redInTab(), 0);
}

} // namespace skin::test
