/*
 * Checks the geometry, scrolling, events and painting of the page control, both plain and through
 * a subclass that paints its own tabs. The rectangles are obtained by messages that pass through
 * wndProc, which lets the subclass adjust the native answer before itemRect, displayRect and the
 * page layout use it. The tests compare these rectangles with fixed numbers, then grab the widget
 * and look at corner pixels to see that painting follows them. Clicks on the tabs exercise the
 * veto, the change event and the numbering of tabs when some are hidden.
 */
#include "ControlsTest.h"

#include "platform/controls/Bevels.h"
#include "platform/controls/PageControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/QtConvert_p.h"

#include <QImage>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

// The flat colours all differ, so a single pixel tells an inactive tab, the active tab and the
// page apart.
constexpr platform::gfx::Color kTabColors[] = {0x0000C0, 0x00C000};
constexpr platform::gfx::Color kActiveTab = 0xC00000;
constexpr platform::gfx::Color kPageColor = 0x808000;

// Paints its own tabs in flat colours and corrects the native rectangles the
// way the unskinned look of the skinned page control does.
class OwnTabs : public PageControl {
public:
    using PageControl::PageControl;
    // Grows with each call of paintTab. Tests set it to 0 right before a grab, as earlier painting
    // has already counted.
    int paintedTabs = 0;

protected:
    void paintTab(Canvas& canvas, int pageIndex, const Rect& rect, bool active) override {
        ++paintedTabs;
        canvas.fillRect(rect, active ? kActiveTab : kTabColors[pageIndex % 2]);
    }

    void wndProc(Message& message) override {
        // The base class must run first: it writes the native rectangle that the corrections then
        // change in place through lParam. With wParam 0 the message asks for the display area
        // inside a window rectangle; the opposite direction is left untouched. A zero result for
        // TCM_GETITEMRECT means that there is no such tab and so no rectangle to correct.
        PageControl::wndProc(message);
        if (message.msg == TCM_ADJUSTRECT && message.wParam == 0)
            correctDisplay(*fromParam<Rect>(message.lParam));
        if (message.msg == TCM_GETITEMRECT && message.result) correctTab(*fromParam<Rect>(message.lParam));
    }

private:
    // Moves the page area towards the tabs and leaves a border of one pixel on most other sides.
    // In a control of 200 x 150 with tabs on top, {4, 26, 196, 146} becomes {1, 21, 199, 149}.
    // With tabs at the side the top goes from 4 to -1, so the page starts one pixel above the
    // client area.
    void correctDisplay(Rect& r) const {
        const int cw = clientWidth();
        const int ch = clientHeight();
        switch (tabPosition()) {
        case TabPosition::Top:
            r = {1, r.top - 5, cw - 1, ch - 1};
            break;
        case TabPosition::Bottom:
            r = {1, 1, cw - 1, r.bottom + 3};
            break;
        case TabPosition::Left:
            r = {r.left - 3, r.top - 5, cw - 1, ch - 1};
            break;
        case TabPosition::Right:
            r = {r.left - 3, r.top - 5, r.right + 3, ch - 1};
            break;
        }
    }
    void correctTab(Rect& r) const {
        // A single row of native tabs starts 2 pixels in, and -2 moves it to the edge: tab 1 goes
        // from {42, 2, 82, 22} to {40, 0, 80, 20}. With several rows the position along the row
        // stays as it is.
        const int along = multiLine() ? 0 : -2;
        switch (tabPosition()) {
        case TabPosition::Top:
            r = {r.left + along, r.top - 2, r.right + along, r.bottom - 2};
            break;
        case TabPosition::Bottom:
            r = {r.left + along, r.top + 2, r.right + along, r.bottom + 2};
            break;
        case TabPosition::Left:
            // Tabs at the side move across the strip only, so the first one still starts at y = 2.
            r = r.translated(-2, 0);
            break;
        case TabPosition::Right:
            r = r.translated(2, 0);
            break;
        }
    }
};

class PageControlTest : public ControlsTest {
protected:
    // Builds a control of type P with count sheets, whose tabs stand in the order of creation. The
    // form is passed to the sheets as owner; setPageControl is what attaches them to the control.
    template <class P = PageControl> P* pagesWith(int count, int width = 200, int height = 150) {
        auto* pages = place<P>(0, 0, width, height);
        for (int i = 0; i < count; ++i) {
            auto* sheet = new TabSheet(form.get());
            sheet->setCaption("page " + std::to_string(i));
            sheet->setColor(kPageColor);
            sheet->setPageControl(pages);
        }
        return pages;
    }
    static QImage grab(const WinControl& control) { return widgetOf(control)->grab().toImage(); }
};

// Expected rectangles for one tab position: the native ones belong to a plain PageControl, the
// other three to OwnTabs. On top, a native tab starts at 2 and is 20 thick, and the display area
// begins 4 further on, at 26. At the sides length and thickness change places, so a tab is 20 wide
// and 40 high.
struct PositionCase {
    TabPosition position;
    Rect nativeTab1;
    Rect nativeDisplay;
    Rect tab0; // corrected
    Rect tab1;
    Rect display;
};

TEST_F(PageControlTest, TabAndDisplayRectanglesPerPositionHoldTheSubclassCorrections) {
    // 200 x 150, tabs 40 long and 20 thick.
    const PositionCase cases[] = {
        {TabPosition::Top,
         {42, 2, 82, 22},
         {4, 26, 196, 146},
         {0, 0, 40, 20},
         {40, 0, 80, 20},
         {1, 21, 199, 149}},
        {TabPosition::Bottom,
         {42, 128, 82, 148},
         {4, 4, 196, 124},
         {0, 130, 40, 150},
         {40, 130, 80, 150},
         {1, 1, 199, 127}},
        {TabPosition::Left,
         {2, 42, 22, 82},
         {26, 4, 196, 146},
         {0, 2, 20, 42},
         {0, 42, 20, 82},
         {23, -1, 199, 149}},
        {TabPosition::Right,
         {178, 42, 198, 82},
         {4, 4, 174, 146},
         {180, 2, 200, 42},
         {180, 42, 200, 82},
         {1, -1, 177, 149}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        auto* native = pagesWith(2);
        native->setTabPosition(c.position);
        native->setItemSize(40, 20);
        EXPECT_EQ(native->itemRect(1), c.nativeTab1);
        EXPECT_EQ(native->displayRect(), c.nativeDisplay);
        EXPECT_EQ(native->page(0)->boundsRect(), c.nativeDisplay);
        // Both controls are placed at the form's origin with the same size, so each is deleted
        // before the next one is made.
        delete native;

        auto* own = pagesWith<OwnTabs>(2);
        own->setTabPosition(c.position);
        own->setItemSize(40, 20);
        // With tab 1 active, tab 0 shows the inactive colour and both branches of paintTab are
        // seen in one picture.
        own->setActivePageIndex(1);
        EXPECT_EQ(own->itemRect(0), c.tab0);
        EXPECT_EQ(own->itemRect(1), c.tab1);
        EXPECT_EQ(own->displayRect(), c.display);
        EXPECT_EQ(own->activePage()->boundsRect(), c.display);
        showWith(nullptr);
        const QImage picture = grab(*own);
        // Right and bottom lie just outside a rectangle, so one is subtracted to reach the last
        // pixel inside. For {0, 0, 40, 20} the points are (0, 0) and (39, 19).
        for (Point p : {c.tab0.topLeft(), c.tab0.bottomRight() - Point{1, 1}})
            EXPECT_EQ(picture.pixelColor(p.x, p.y), toQColor(kTabColors[0])) << p.x << "," << p.y;
        for (Point p : {c.tab1.topLeft(), c.tab1.bottomRight() - Point{1, 1}})
            EXPECT_EQ(picture.pixelColor(p.x, p.y), toQColor(kActiveTab)) << p.x << "," << p.y;
        // At the side positions the page begins at y = -1, which a grab cannot show; clipping
        // makes the first point tested (23, 0) for tabs on the left.
        const Rect page = c.display.intersected(own->clientRect());
        for (Point p : {page.topLeft(), page.bottomRight() - Point{1, 1}})
            EXPECT_EQ(picture.pixelColor(p.x, p.y), toQColor(kPageColor)) << p.x << "," << p.y;
        delete own;
    }
}

TEST_F(PageControlTest, SeveralRowsScrollOffsetAndItemSize) {
    auto* pages = pagesWith(5);
    pages->setItemSize(60, 20);
    pages->setMultiLine(true);
    // Three tabs fit a row of 196 pixels; the next row lies further in.
    EXPECT_EQ(pages->itemRect(2), Rect({122, 2, 182, 22}));
    EXPECT_EQ(pages->itemRect(3), Rect({2, 22, 62, 42}));
    EXPECT_EQ(pages->displayRect().top, 2 + 40 + 4);
    Rect window = pages->displayRect();
    // wParam 1 asks the reverse question, which window rectangle belongs to this display area, and
    // must lead back to the client area.
    pages->perform(TCM_ADJUSTRECT, 1, toLParam(&window));
    EXPECT_EQ(window, pages->clientRect());
    Rect none;
    // Valid indexes are 0 to 4, so 5 is the first one refused, with a result of 0.
    EXPECT_EQ(pages->perform(TCM_GETITEMRECT, 5, toLParam(&none)), 0);

    pages->setMultiLine(false);
    // The scroll position counts whole tabs. At 2 the third tab starts at x = 0 and the tabs
    // before it end at or left of the edge.
    pages->perform(WM_HSCROLL, makeWParam(SB_THUMBPOSITION, 2));
    EXPECT_EQ(pages->scrollOffset(), 2);
    EXPECT_EQ(pages->itemRect(2).left, 0);
    EXPECT_LE(pages->itemRect(1).right, 0);
    EXPECT_EQ(pages->displayRect().top, 2 + 20 + 4);
    // An offset beyond the end is held at the last tab, index 4 of five.
    pages->setScrollOffset(9);
    EXPECT_EQ(pages->scrollOffset(), 4);

    // TCM_SETITEMSIZE answers the former size; 0 falls back to the caption and the default height.
    EXPECT_EQ(pages->perform(TCM_SETITEMSIZE, 0, makeLParam(0, 0)), makeLParam(60, 20));
    pages->setScrollOffset(0);
    const Rect fromCaption = pages->itemRect(0);
    EXPECT_EQ(fromCaption.height(), PageControl::kDefaultTabHeight);
    EXPECT_EQ(fromCaption.width(),
              captionSize(pages->page(0)->caption(), pages->font()).width + 2 * PageControl::kTabPadding);
}

TEST_F(PageControlTest, ChangingVetoAndHiddenTabs) {
    auto* pages = pagesWith<OwnTabs>(3);
    pages->setItemSize(40, 20);
    bool allow = false;
    int asked = 0;
    int changes = 0;
    pages->onChanging = [&](Component&, bool& allowChange) {
        ++asked;
        allowChange = allow;
    };
    pages->onChange = [&](Component&) { ++changes; };
    showWith(nullptr);
    QWidget* surface = clientWidgetOf(*pages);

    // The point lies in the second tab, which covers x from 40 to 80 and y from 0 to 20 after the
    // correction. The first click is refused by the handler, the second one allowed.
    click(surface, QPoint(50, 10));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pages->activePageIndex(), 0);
    EXPECT_EQ(changes, 0);
    allow = true;
    click(surface, QPoint(50, 10));
    EXPECT_EQ(pages->activePageIndex(), 1);
    EXPECT_TRUE(pages->page(1)->visible());
    EXPECT_FALSE(pages->page(0)->visible());
    EXPECT_EQ(changes, 1);
    click(surface, QPoint(50, 10)); // the active tab: nothing to ask
    pages->setActivePageIndex(2);   // chosen by the program: no events
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(changes, 1);

    // A hidden tab takes no place and no visible index.
    pages->page(1)->setTabVisible(false);
    EXPECT_EQ(pages->visibleTabCount(), 2);
    // Page indexes count all sheets, tab indexes the visible tabs. With page 1 hidden, the active
    // page 2 has tab index 1 and moves into the place at x = 40.
    EXPECT_EQ(pages->tabIndex(), 1);
    EXPECT_EQ(pages->itemRect(1), Rect({40, 0, 80, 20}));
    EXPECT_EQ(pages->tabAt({50, 10}), 1);
    EXPECT_EQ(pages->pageOfTab(1), pages->page(2));
    // A page can be active while its tab is hidden; it then has no tab index, which is reported as
    // -1.
    pages->setActivePageIndex(1);
    EXPECT_EQ(pages->tabIndex(), -1);
    pages->paintedTabs = 0;
    grab(*pages);
    EXPECT_EQ(pages->paintedTabs, 2);

    // With every tab hidden the pages take the whole control, as the main window's do.
    pages->page(0)->setTabVisible(false);
    pages->page(2)->setTabVisible(false);
    // A plain control serves here because OwnTabs would shift the display area away from the
    // client rectangle.
    auto* plain = pagesWith(1);
    plain->page(0)->setTabVisible(false);
    EXPECT_EQ(plain->page(0)->boundsRect(), plain->clientRect());
    pages->paintedTabs = 0;
    grab(*pages);
    EXPECT_EQ(pages->paintedTabs, 0);
    // Deleting a sheet must also take it out of the control, which leaves two of three pages.
    delete pages->page(2);
    EXPECT_EQ(pages->pageCount(), 2);
}

} // namespace
