/*
 * Checks that a tree view and the two separate scroll bars attached to it stay in step, whichever
 * side starts the scrolling. SetUp picks a skin by the test parameter, aligns the bars and the
 * tree in the form, and attaches the bars last. The tests then fill the tree, let it settle, and
 * compare the bar's position, range and visibility with the tree's own account. A message spy
 * counts the thumb commands sent to the tree, to tell a bar that moves the tree from one that
 * merely follows.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinTreeView.h"

#include "platform/ui/WinControl_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QApplication>
#include <QWheelEvent>

using namespace platform::ui;
using platform::controls::ScrollBarKind;

namespace skin::test {
namespace {

// A tree filling its form with a vertical bar at the right and a horizontal
// one at the bottom, in the default skin or in a test skin of its own.
class TreeViewTest : public ScrolledControlsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScrolledControlsTest::SetUp();
        if (GetParam()) {
            skin = &DefaultSkin();
        } else {
            // A description with just a font name and a background, 15790320 or 0xF0F0F0. The
            // fixture keeps the data in testSkin, since skin is a plain pointer to it.
            testSkin = newSkin("views")
                           .control("treeview", "treeview", {{"fontname", "Arial"}, {"bgcolor", "15790320"}})
                           .load();
            skin = testSkin.get();
        }
        vbar = verticalBar(0, 0, 200);
        vbar->setAlign(Align::Right);
        hbar = place<TskSkinScrollBar>(0, 0, 200, 19);
        hbar->setAlign(Align::Bottom);
        tree = place<TskSkinTreeView>(0, 0, 100, 100);
        // Takes what the aligned bars leave, so the tree widens when the vertical bar hides.
        tree->setAlign(Align::Client);
        for (TskSkinDataUser* user :
             {static_cast<TskSkinDataUser*>(vbar), static_cast<TskSkinDataUser*>(hbar),
              static_cast<TskSkinDataUser*>(tree)})
            user->SetSkinData(skin);
        tree->SetVScrollBar(vbar);
        tree->SetHScrollBar(hbar);
    }
    void TearDown() override {
        // The form goes first, because its controls still point at the test skin; the skin
        // follows. The pointer is nulled so that the base TearDown does not meet a freed form.
        delete form;
        form = nullptr;
        testSkin.reset();
        ScrolledControlsTest::TearDown();
    }

    // Adds to what is there: without a parent the nodes become top nodes, otherwise children. The
    // update bracket makes it one change, and settling lets the bars catch up before a test reads
    // them.
    void fill(int count, platform::controls::TreeNode* parent = nullptr) {
        tree->beginUpdate();
        for (int i = 0; i < count; ++i)
            tree->addChild(parent, "node " + std::to_string(i));
        tree->endUpdate();
        settle();
    }
    // The tree's top row is the bar's position, by the tree's own account and by what it shows.
    void expectInStep() const {
        const int position = vbar->Position();
        EXPECT_EQ(tree->scrollInfo(ScrollBarKind::Vertical).position, position);
        EXPECT_EQ(tree->topItem(), tree->topNode(position));
    }
    void wheel(int delta) {
        // Wheel events go to the scroll area's viewport inside the tree's client widget, so it is
        // looked up by name there.
        QWidget* viewport = clientWidgetOf(*tree)->findChild<QWidget*>("qt_scrollarea_viewport");
        ASSERT_NE(viewport, nullptr);
        // A delta of -120 is one notch towards the user, which scrolls down.
        QWheelEvent e(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), {}, {0, delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
        settle();
    }
    static std::size_t thumbCommands(const MessageSpy& spy, const Control& to) {
        std::size_t n = 0;
        // Adds one for an entry addressed to the given control whose low word is the thumb
        // position code; other scroll codes do not count.
        for (const auto& e : spy.entries())
            n += e.target == &to && loWord(e.message.wParam) == SB_THUMBPOSITION;
        return n;
    }

    TskSkinData* skin = nullptr;
    std::unique_ptr<TskSkinData> testSkin;
    TskSkinScrollBar *vbar = nullptr, *hbar = nullptr;
    TskSkinTreeView* tree = nullptr;
};

TEST_P(TreeViewTest, EveryWayOfScrollingLeavesTheTopRowAtTheBarsPosition) {
    fill(1000);
    showWith(tree);
    settle();
    ASSERT_TRUE(vbar->visible());
    EXPECT_FALSE(hbar->visible());
    // Max is the index of the last row: 1000 nodes give 999.
    EXPECT_EQ(vbar->Max(), 999);
    EXPECT_EQ(vbar->PageSize(), tree->visibleCount());
    expectInStep();

    // Created after filling and showing, so messages from the set-up are not counted.
    MessageSpy spy({WM_VSCROLL});
    // The tree scrolls itself: the bar follows and sends nothing back.
    wheel(-120);
    EXPECT_GT(vbar->Position(), 0);
    expectInStep();
    for (int key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) {
        platform::ui::testing::typeKey(key, {});
        settle();
        expectInStep();
    }
    // A thumb command here would mean that the bar, moved by the tree, had sent the move back.
    EXPECT_EQ(thumbCommands(spy, *tree), 0u);

    // The bar moves the tree: one thumb command for each move.
    std::size_t moves = 0;
    // Counts real moves only: a step that leaves the position unchanged adds 0.
    const auto moved = [&](int before) { moves += vbar->Position() != before; };
    // The bar is allowed the focus before the key messages that follow.
    vbar->SetCanFocused(true);
    for (unsigned key : {VK_DOWN, VK_DOWN, VK_UP}) {
        const int before = vbar->Position();
        vbar->perform(WM_KEYDOWN, key);
        moved(before);
        expectInStep();
    }
    const Rect thumb = vbar->PartRect(kThumbPart);
    int before = vbar->Position();
    // Grabs the thumb 2 pixels below its top. The moves are measured from the thumb's first place,
    // and the last one goes back up.
    vbar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, thumb.top + 2));
    for (int y : {thumb.top + 40, thumb.top + 90, thumb.top + 20}) {
        before = vbar->Position();
        vbar->perform(WM_MOUSEMOVE, MK_LBUTTON, makeLParam(5, y));
        moved(before);
        expectInStep();
    }
    vbar->perform(WM_LBUTTONUP, 0, makeLParam(5, thumb.top + 20));

    // Page clicks below the thumb: one step, then one every 50 ms after
    // 550 ms until the thumb reaches the pointer.
    const int pointer = vbar->height() - 30;
    // The press itself makes the first page step, before the clock moves.
    before = vbar->Position();
    vbar->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, pointer));
    moved(before);
    expectInStep();
    // With the loop's first 50 this reaches the 550 after which the steps repeat. The limit of
    // 1000 ticks keeps a thumb that stands still from looping for ever.
    clock->advance(500);
    for (int tick = 0; tick < 1000 && vbar->PartRect(kThumbPart).bottom < pointer; ++tick) {
        before = vbar->Position();
        clock->advance(50);
        moved(before);
        expectInStep();
    }
    vbar->perform(WM_LBUTTONUP, 0, makeLParam(5, pointer));
    EXPECT_GE(vbar->PartRect(kThumbPart).bottom, pointer);
    EXPECT_EQ(thumbCommands(spy, *tree), moves);
    // Keys, drags and the first page step give 7 moves at most, so more than 8 proves that the
    // held press repeated at least twice.
    EXPECT_GT(moves, 8u);
}

TEST_P(TreeViewTest, BarsFollowTheContentAndTheParentRealigns) {
    fill(5);
    showWith(tree);
    settle();
    const int fullWidth = form->clientWidth();
    EXPECT_FALSE(vbar->visible());
    EXPECT_EQ(tree->width(), fullWidth);

    fill(500);
    EXPECT_TRUE(vbar->visible());
    // 5 + 500 top nodes, last index 504.
    EXPECT_EQ(vbar->Max(), 504);
    EXPECT_EQ(tree->width(), fullWidth - vbar->width());

    platform::controls::TreeNode* first = tree->topNode(0);
    // The hundred children count only while their parent is expanded: 504 + 100 = 604, and 504
    // again after the collapse.
    fill(100, first);
    first->expand();
    settle();
    EXPECT_EQ(vbar->Max(), 604);
    first->collapse();
    settle();
    EXPECT_EQ(vbar->Max(), 504);

    const int tallPage = vbar->PageSize();
    // Only the height changes, so fewer rows fit and the page has to shrink with them.
    form->setBounds(form->left(), form->top(), form->width(), form->height() - 60);
    settle();
    EXPECT_LT(vbar->PageSize(), tallPage);
    EXPECT_EQ(vbar->PageSize(), tree->visibleCount());

    // One very wide row is enough to need the horizontal bar, and the vertical bar is still
    // visible, so Both must be set.
    tree->topNode(3)->setText(std::string(300, 'w'));
    settle();
    EXPECT_TRUE(hbar->visible());
    EXPECT_TRUE(hbar->Both());

    tree->beginUpdate();
    // Deletes from the end until nodes 0 to 2 remain. The wide node had index 3, so the need for
    // either bar goes with it.
    while (tree->topCount() > 3)
        tree->deleteNode(tree->topNode(tree->topCount() - 1));
    tree->endUpdate();
    settle();
    EXPECT_FALSE(vbar->visible());
    EXPECT_FALSE(hbar->Both());
    EXPECT_EQ(tree->width(), fullWidth);
}

TEST_P(TreeViewTest, ShowingTheTreeShowsOnlyTheBarsItNeedsAndAFreedTreeLetsItsBarsGo) {
    fill(500);
    showWith(tree);
    settle();
    // Hiding the tree must hide its bars too, though they are separate controls of the form.
    tree->setVisible(false);
    settle();
    EXPECT_FALSE(vbar->visible());
    EXPECT_FALSE(hbar->visible());
    tree->setVisible(true);
    settle();
    EXPECT_TRUE(vbar->visible());
    EXPECT_FALSE(hbar->visible());

    // A bar let go of, and the bars of a freed tree, keep no handler of it.
    tree->SetHScrollBar(nullptr);
    EXPECT_FALSE(hbar->OnChange);
    // The tree is freed before its bars here, so it has to take its handler off the vertical bar
    // itself.
    delete tree;
    EXPECT_FALSE(vbar->OnChange);
    vbar->SetPosition(40); // reaches no freed tree
    tree = nullptr;
}

TEST_P(TreeViewTest, FontAndColourComeFromTheDescription) {
    const auto* d = tree->Description<TskDataSkinTreeView>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(tree->color(), static_cast<platform::gfx::Color>(d->bgcolor));
    EXPECT_EQ(tree->font().name, d->fontname);
    // Without a skin the tree falls back to the system window colour and its own default font.
    tree->SetSkinData(nullptr);
    EXPECT_EQ(tree->color(), platform::gfx::clWindow);
    EXPECT_EQ(tree->font(), tree->DefaultFont());
}

// Runs each test twice, with the parameter that SetUp reads; the names make plain which skin
// failed.
INSTANTIATE_TEST_SUITE_P(Skins, TreeViewTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DefaultSkin" : "TestSkin"; });

} // namespace
} // namespace skin::test
