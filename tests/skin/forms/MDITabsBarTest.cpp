// The tabs bar of an MDI main form with three children. The test stands in
// for the children's skinners: it tells the bar what they would.

#include "skin/forms/TskSkinMDITabsBar.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "platform/ui/MdiClient.h"
#include "platform/ui/Messages.h"

#include <memory>

using namespace platform::ui;
using platform::gfx::Bitmap;
using platform::gfx::Color;
namespace gfx = platform::gfx;

namespace skin {
namespace {

// Checks how the tabs bar shares its width among tabs, finds the tab under the mouse, drags tabs
// to new places and paints them, without and with a skin. The fixture adds one tab per child, lays
// them out and sends mouse messages straight to the bar; the tests then read back captions,
// rectangles, indexes or painted pixels. Most x positions rest on the fixture's layout at width
// 250: 0-83, 83-166 and 166-250. A test that changes the width or the set of tabs therefore has to
// reckon with other rectangles.
class Child : public Form {
public:
    Child(const std::string& caption, int x) : Form(nullptr) {
        setFormStyle(FormStyle::MDIChild);
        setBounds(x, 10, 200, 150);
        setCaption(caption);
    }
};

class MDITabsBarTest : public test::SkinControlTest {
protected:
    // The bar gets the main form as owner and parent, so no test deletes it. The children have no
    // owner and belong to the unique_ptrs in the vector.
    void SetUp() override {
        SkinControlTest::SetUp();
        previousMain = app->mainForm();
        main = std::make_unique<Form>(nullptr);
        main->setBounds(100, 100, 600, 430);
        app->setMainForm(main.get());
        main->setFormStyle(FormStyle::MDIForm);
        bar = new TskSkinMDITabsBar(main.get());
        bar->setParent(main.get());
        main->show();
        for (const char* caption : {"A", "B", "C"}) {
            // The size is read before the new child is added, so the children stand at x 0, 10 and
            // 20.
            children.push_back(std::make_unique<Child>(caption, 10 * static_cast<int>(children.size())));
            children.back()->show();
            bar->AddTab(*children.back());
        }
        bar->setBounds(0, 0, 250, 21);
        bar->LayoutTabs();
    }
    void TearDown() override {
        // The children go while the main form and its bar still exist; the bar then goes with the
        // main form. The fixture's own members, which the handlers write to, outlive both.
        children.clear();
        main.reset();
        app->setMainForm(previousMain);
        SkinControlTest::TearDown();
    }

    std::vector<std::string> order() const {
        std::vector<std::string> captions;
        for (const auto& tab : bar->Tabs())
            captions.push_back(tab->Child->caption());
        return captions;
    }
    std::vector<Rect> rects() const {
        std::vector<Rect> r;
        for (const auto& tab : bar->Tabs())
            r.push_back(tab->TabRect);
        return r;
    }
    // The messages carry client coordinates, with y fixed at 5, inside the tab row at its height
    // of 21. The pressed-button flag is what tells the move of a drag from the one sent by hover.
    void press(int x) { bar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(x, 5)); }
    void moveTo(int x) { bar->perform(WM_MOUSEMOVE, MK_LBUTTON, makeLParam(x, 5)); }
    void release(int x) { bar->perform(WM_LBUTTONUP, 0, makeLParam(x, 5)); }
    void hover(int x) { bar->perform(WM_MOUSEMOVE, 0, makeLParam(x, 5)); }

    Form* previousMain = nullptr;
    std::unique_ptr<Form> main;
    TskSkinMDITabsBar* bar = nullptr;
    std::vector<std::unique_ptr<Child>> children;
    // What the bar's handlers heard: they may still speak while the bar is torn down.
    std::vector<std::string> heard;
};

struct LayoutCase {
    int barWidth, tabs;
    std::vector<Rect> expected;
};

// A tab's width is the bar's width divided by the number of tabs, but at most 100. With 250 and
// three tabs that is 83, and the last tab takes the odd pixel and ends at 250. With 400 and two
// tabs the share of 200 is cut to 100, and the bar stays empty from 200 on.
TEST_F(MDITabsBarTest, TabsShareTheBarUpToTheirWidestAndTheLastTakesTheRest) {
    for (const LayoutCase& c :
         {LayoutCase{250, 3, {{0, 0, 83, 21}, {83, 0, 166, 21}, {166, 0, 250, 21}}},
          LayoutCase{400, 2, {{0, 0, 100, 21}, {100, 0, 200, 21}}},
          LayoutCase{300, 3, {{0, 0, 100, 21}, {100, 0, 200, 21}, {200, 0, 300, 21}}}}) {
        SCOPED_TRACE(c.barWidth);
        bar->ClearTabs();
        for (int i = 0; i < c.tabs; ++i)
            bar->AddTab(*children[static_cast<std::size_t>(i)]);
        bar->setBounds(0, 0, c.barWidth, 21);
        bar->LayoutTabs();
        EXPECT_EQ(rects(), c.expected);
    }
    // These calls use the last case, three tabs of 100 each. The right and bottom edges count as
    // inside, so x 100 lies in both the first and the second tab and the first one wins.
    EXPECT_EQ(bar->TabIndexAt(100, 21), 0) << "edges belong to the first tab holding them";
    EXPECT_EQ(bar->TabIndexAt(101, 3), 1);
    EXPECT_EQ(bar->TabIndexAt(301, 3), -1);
}

struct DragCase {
    const char* what;
    int from, to;
    int dropIndex;
    std::vector<std::string> order;
};

// The dragged tab moves by the distance from the press point and is held inside the bar. Its
// leading edge decides the drop: from 10 to 60 the first tab stands at 50-133, past the middle at
// 124, and drops at index 1; from 10 to 50 it ends at 123 and stays. To the left, 200 to 70 puts
// the last tab's left edge at 36, before 41, hence index 0. The index is the place in the finished
// order, and -1 means no change.
TEST_F(MDITabsBarTest, DraggingDropsPastTheMiddleOfATabAndNeverLeavesTheBar) {
    // Tabs 0-83, 83-166, 166-250; middles 41, 124, 208.
    for (const DragCase& c : {
             DragCase{"first past the middle of the last", 10, 10 + 130, 2, {"B", "C", "A"}},
             DragCase{"first past the middle of the next", 10, 10 + 50, 1, {"B", "A", "C"}},
             DragCase{"first short of the next middle", 10, 10 + 40, -1, {"A", "B", "C"}},
             DragCase{"last to the left past the first middle", 200, 200 - 130, 0, {"C", "A", "B"}},
             DragCase{"last to the right", 200, 240, -1, {"A", "B", "C"}},
             DragCase{"first to the left", 10, 0, -1, {"A", "B", "C"}},
             DragCase{"back to the press point", 100, 100, -1, {"A", "B", "C"}},
         }) {
        SCOPED_TRACE(c.what);
        // Looked up before the press, because the drag changes the tab's rectangle. The index
        // stays good until the release, as the order changes only then.
        const auto draggedIndex = static_cast<std::size_t>(bar->TabIndexAt(c.from, 5));
        press(c.from);
        // One pixel first, so that the drag is under way before the long move. The case that
        // returns to its press point thus really moves away and comes back.
        moveTo(c.from + 1);
        moveTo(c.to);
        EXPECT_EQ(bar->DropIndex(), c.dropIndex);
        const Rect dragged = bar->Tabs()[draggedIndex]->TabRect;
        EXPECT_GE(dragged.left, 0);
        EXPECT_LE(dragged.right, bar->width());
        release(c.to);
        EXPECT_FALSE(bar->Dragging());
        EXPECT_EQ(order(), c.order);
        // Back to A, B, C for the next case.
        bar->ClearTabs();
        for (const auto& child : children)
            bar->AddTab(*child);
        // The next case looks up its tab by position, so the rectangles must fit the restored
        // order first.
        bar->LayoutTabs();
    }
}

TEST_F(MDITabsBarTest, APressAndReleaseWithoutMovingIsAClickOnTheTab) {
    bar->OnTabMouseDown = [&](MouseButton, ShiftState, TskMDITab& tab) {
        heard.push_back("down " + tab.Child->caption());
    };
    bar->OnTabMouseUp = [&](MouseButton, ShiftState, TskMDITab& tab) {
        heard.push_back("up " + tab.Child->caption());
    };
    // 100 lies in the second tab, 83-166. The child shown last was C, so the click has to bring B
    // to the front.
    press(100);
    release(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"down B", "up B"}));
    EXPECT_EQ(main->activeMDIChild(), children[1].get());
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "C"}));
    press(260);
    EXPECT_EQ(heard.size(), 2u) << "a press beside the tabs does nothing";
}

TEST_F(MDITabsBarTest, TheDropMarkerInvertsThreeLinesAndTwoTrianglesAtTheTargetEdge) {
    // Tabs 0-100, 100-200, 200-300 and background beyond; the first tab
    // dragged to 160-260 passes both middles: the marker stands at 300.
    bar->setBounds(0, 0, 400, 21);
    press(10);
    moveTo(11);
    moveTo(170);
    ASSERT_EQ(bar->DropIndex(), 2);
    const Bitmap image = paintOf(*bar);
    const Color face = image.pixel(390, 0);
    // Flipping every colour bit gives the inverted background. The sample at x 390 lies beyond the
    // last tab, which ends at 300. A pixel of neither colour becomes '?' and shows up in the
    // failure text.
    const Color inverted = face ^ 0xFFFFFF;
    std::vector<std::string> art;
    for (int y : {0, 7, 9, 10, 11, 13, 20}) {
        std::string row;
        // Thirteen columns with x 300 in the middle: the three lines are at 299-301, and the
        // triangles point at them from 295 and 305.
        for (int x = 294; x <= 306; ++x)
            row += image.pixel(x, y) == inverted ? '#' : image.pixel(x, y) == face ? '.' : '?';
        art.push_back(row);
    }
    EXPECT_EQ(art, (std::vector<std::string>{
                       ".....###.....", // y 0
                       ".#...###...#.", // y 7: the bases
                       ".#.#.###.#.#.", // y 9
                       ".#..#####..#.", // y 10: the apexes touch the outer lines
                       ".#.#.###.#.#.", // y 11
                       ".#...###...#.", // y 13
                       ".....###.....", // y 20
                   }));
    release(170);
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(MDITabsBarTest, HotTabFollowsTheMouseAndLeavesWithItsChild) {
    bar->OnTabMouseEnter = [&](TskMDITab& tab) { heard.push_back("enter " + tab.Child->caption()); };
    bar->OnTabMouseLeave = [&](TskMDITab& tab) { heard.push_back("leave " + tab.Child->caption()); };
    hover(10);
    hover(100);
    bar->perform(CM_MOUSELEAVE);
    hover(200);
    bar->DeleteTab(*children[2]);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"enter A", "leave A", "enter B", "leave B", "enter C", "leave C"}));
    EXPECT_EQ(bar->HotIndex(), -1);

    // B is hit only while it keeps its rectangle 83-166 from the layout of three tabs. Laid out
    // afresh for two, the tabs would be 0-100 and 100-200, and x 100 would belong to A. A call to
    // LayoutTabs before this line would change what the test checks.
    hover(100);
    bar->DeleteTab(*children[0]);
    EXPECT_EQ(bar->HotIndex(), 0) << "the hot tab B moved down one place";
    EXPECT_TRUE(bar->Tabs()[0]->Hot);
}

TEST_F(MDITabsBarTest, RemovingTheDraggedTabEndsTheDrag) {
    press(100);
    moveTo(130);
    ASSERT_TRUE(bar->Dragging());
    bar->DeleteTab(*children[1]);
    EXPECT_FALSE(bar->Dragging());
    EXPECT_EQ(bar->DropIndex(), -1);
    // The button is still held when the tab goes, so a move and a release follow. They must find
    // no drag and leave the order alone.
    moveTo(200);
    release(200);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(MDITabsBarTest, ChildrenShownHiddenActivatedAndFreed) {
    main->mdiClient()->activateChild(*children[0], WA_ACTIVE);
    bar->UpdateActiveTab();
    EXPECT_TRUE(bar->Tabs()[0]->Active);
    EXPECT_FALSE(bar->Tabs()[2]->Active);

    children[1]->hide();
    bar->DeleteTab(*children[1]);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "C"}));
    children[1]->show();
    bar->AddTab(*children[1]);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "C", "B"}));

    // No DeleteTab here, unlike for the hidden child above: the bar itself has to drop the tab of
    // a child that is destroyed. The vector keeps an empty pointer in this place.
    children[0].reset();
    EXPECT_EQ(order(), (std::vector<std::string>{"C", "B"})) << "a freed child takes its tab";
    bar->LayoutTabs();
    hover(10);
    EXPECT_EQ(bar->HotIndex(), 0);
}

TEST_F(MDITabsBarTest, WithoutASkinTabsAreFilledByState) {
    // The states are set on the tabs directly, without mouse or activation. The samples at 1, 84
    // and 167 lie one pixel inside each tab.
    bar->Tabs()[0]->Active = true;
    bar->Tabs()[1]->Hot = true;
    const Bitmap image = paintOf(*bar);
    EXPECT_EQ(image.pixel(1, 1), gfx::rgb(133, 147, 181));
    EXPECT_EQ(image.pixel(84, 1), gfx::rgb(182, 189, 210));
    EXPECT_EQ(image.pixel(167, 1), gfx::colorToRGB(gfx::clBtnFace));
    EXPECT_EQ(bar->height(), 21);
    bar->SetDefaultHeight(30);
    EXPECT_EQ(bar->height(), 30);
}

// A tab description over one picture: the tab-row background in grey 'b'
// and three tab pieces whose top rows are 'n', 'a', 'h' above 'x' rows.
class SkinnedTabsTest : public MDITabsBarTest {
protected:
    // The rectangles are left, top, right, bottom in the picture, each piece four pixels square
    // and the background two wide. Leaving out "tabsbgrect" is the one difference between the two
    // variants.
    std::unique_ptr<TskSkinData> tabSkin(bool withBackground) {
        test::TestSkin skin = newSkin("tabs");
        const int picture = skin.addPicture({
            "nnnnaaaahhhhbb",
            "xxxxxxxxxxxxbb",
            "xxxxxxxxxxxxbb",
            "xxxxxxxxxxxxbb",
        });
        test::SkinKeys keys{{"pictureindex", std::to_string(picture)},
                            {"tabrect", "0,0,4,4"},
                            {"activetabrect", "4,0,8,4"},
                            {"mouseintabrect", "8,0,12,4"},
                            {"tableftoffset", "1"},
                            {"tabrightoffset", "1"}};
        if (withBackground) keys.emplace_back("tabsbgrect", "12,0,14,4");
        skin.control("tab", "tab", keys);
        return skin.load();
    }
};

TEST_F(SkinnedTabsTest, TabsTakeTheSkinsHeightAndAreMirroredAtTheBottom) {
    auto data = tabSkin(true);
    bar->Tabs()[0]->Active = true;
    bar->Tabs()[1]->Hot = true;
    bar->SetSkinData(data.get());
    EXPECT_EQ(bar->height(), 4) << "the height of \"tabrect\"";
    Bitmap image = paintOf(*bar);
    EXPECT_EQ(image.pixel(0, 0), skintest::artColor('a'));
    EXPECT_EQ(image.pixel(84, 0), skintest::artColor('h'));
    EXPECT_EQ(image.pixel(167, 0), skintest::artColor('n'));
    EXPECT_EQ(image.pixel(167, 3), skintest::artColor('x'));

    bar->setAlign(Align::Bottom);
    image = paintOf(*bar);
    // Aligning can change the bar's width and with it the tabs, so the position is read from the
    // layout after painting.
    const int normal = bar->Tabs()[2]->TabRect.left + 1;
    EXPECT_EQ(image.pixel(normal, 3), skintest::artColor('n')) << "upside down at the bottom";
    EXPECT_EQ(image.pixel(normal, 0), skintest::artColor('x'));

    bar->setAlign(Align::None);
    bar->UseSkinSize = false;
    bar->SetDefaultHeight(8);
    // Comes after both settings, so that the height is worked out from them and no longer from the
    // skin.
    bar->ApplySkinData();
    ASSERT_EQ(bar->height(), 8);
    image = paintOf(*bar);
    // Four picture rows on eight pixels make two pixels a row: y 0-1 show 'n' and y 2 is the first
    // 'x'.
    EXPECT_EQ(image.pixel(normal, 1), skintest::artColor('n')) << "the tab stretched to the bar's height";
    EXPECT_EQ(image.pixel(normal, 2), skintest::artColor('x'));

    bar->SetTabKind(TskSkinMDITabKind::sktkButton);
    image = paintOf(*bar);
    EXPECT_EQ(image.pixel(1, 1), skintest::artColor('b')) << "no \"resizebutton\": the background shows";
}

TEST_F(SkinnedTabsTest, ATabDescriptionWithoutBackgroundGivesThePlainLook) {
    auto data = tabSkin(false);
    bar->SetSkinData(data.get());
    const Bitmap image = paintOf(*bar);
    EXPECT_EQ(image.pixel(167, 1), gfx::colorToRGB(gfx::clBtnFace));
    EXPECT_EQ(bar->height(), 21);
}

} // namespace
} // namespace skin
