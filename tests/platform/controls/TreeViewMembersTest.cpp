/*
 * Checks a tree view from two sides: what the control reports about its nodes, rows and scroll
 * bars, and what the Qt item view beneath it holds, paints and does with the mouse. The fixture
 * places one empty tree; each test adds nodes to it and mostly shows it before measuring rows.
 * Layout and painting happen in the message loop, so tests that read scroll ranges or painted
 * areas after a change run the loop first. Nodes are held as plain pointers, which must not be
 * used once their node is deleted.
 */
#include "ControlsTest.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>

#include <functional>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

class TreeMembersTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base goes first because place() comes from it.
        ControlsTest::SetUp();
        tree = place<TreeView>(10, 10, 200, 200);
    }
    // `count` top-level nodes "n0", "n1", ...
    std::vector<TreeNode*> addNodes(int count) {
        // Kept in the order added, so nodes[i] stands in row i for as long as nothing is expanded,
        // inserted or removed above it.
        std::vector<TreeNode*> added;
        for (int i = 0; i < count; ++i)
            added.push_back(tree->addChild(nullptr, "n" + std::to_string(i)));
        return added;
    }
    std::vector<std::string> topTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < tree->topCount(); ++i)
            texts.push_back(tree->topNode(i)->text());
        return texts;
    }
    QAbstractItemView* qt() const { return qtWidget<QAbstractItemView>(*tree); }
    // What the Qt view shows of a top-level node, or of one of its children.
    QModelIndex qtIndex(int row, int child = -1) const {
        // A child index below zero asks for the top-level node itself; otherwise that node's index
        // serves as the parent of the child's.
        const QModelIndex top = qt()->model()->index(row, 0);
        return child < 0 ? top : qt()->model()->index(child, 0, top);
    }
    QImage grab() const { return clientWidgetOf(*tree)->grab().toImage(); }

    TreeView* tree = nullptr;
};

TEST_F(TreeMembersTest, InsertPutsTheNodeAtTheIndexAndTheWidgetFollows) {
    struct Case {
        int index;
        std::vector<std::string> order;
    };
    // An index inside the list pushes the later nodes down: 1 gives n0, new, n1. Both -1 and an
    // index past the end append.
    for (const Case& c :
         {Case{0, {"new", "n0", "n1"}}, Case{1, {"n0", "new", "n1"}}, Case{2, {"n0", "n1", "new"}},
          Case{-1, {"n0", "n1", "new"}}, Case{9, {"n0", "n1", "new"}}}) {
        SCOPED_TRACE(c.index);
        tree->clear();
        addNodes(2);
        TreeNode* added = tree->insertChild(nullptr, c.index, "new");
        EXPECT_EQ(topTexts(), c.order);
        // Read back from the node because the requested index may be -1 or 9, while the row it
        // really took is 2.
        const int at = added->index();
        EXPECT_EQ(qtIndex(at).data().toString(), "new");
        // Finds the node by position as well: two pixels below the top of its own row must hit
        // that same node.
        EXPECT_EQ(tree->nodeAt(5, tree->itemRect(*added, false).top + 2), added);
    }
    TreeNode* parent = tree->topNode(0);
    tree->addChild(parent, "last");
    TreeNode* first = tree->insertChild(parent, 0, "first");
    EXPECT_EQ(parent->child(0), first);
    EXPECT_EQ(parent->child(1)->text(), "last");
}

TEST_F(TreeMembersTest, VisibleCountIsTheRowsThatFitWhole) {
    const std::vector<TreeNode*> nodes = addNodes(40);
    showWith(tree);
    for (int height : {40, 101, 200}) {
        SCOPED_TRACE(height);
        tree->setBounds(10, 10, 200, height);
        app->processMessages();
        const int visible = tree->visibleCount();
        ASSERT_GT(visible, 0);
        // Bounds the count from both sides: the last row counted ends within the height, and the
        // next one ends beyond it. With 40 nodes the index `visible` must stay inside the list.
        EXPECT_LE(tree->itemRect(*nodes[visible - 1], false).bottom, height);
        EXPECT_GT(tree->itemRect(*nodes[visible], false).bottom, height);
        EXPECT_EQ(tree->scrollInfo(ScrollBarKind::Vertical).page, visible);
    }
}

TEST_F(TreeMembersTest, ScrollCommandsMoveByRowsAndReportEachChangeOnce) {
    const std::vector<TreeNode*> nodes = addNodes(50);
    tree->setScrollBars(ScrollStyle::None); // as a skinned tree with bars of its own
    showWith(tree);
    const int page = tree->scrollInfo(ScrollBarKind::Vertical).page;
    // The furthest position puts the last of the 50 rows at the bottom of the page, so the largest
    // top row is 50 less a page.
    const int last = 50 - page;
    struct Case {
        unsigned code;
        int thumb;
        int expected;
    };
    // Every command starts from position 5: a line down gives 6, a page down 5 + page, and a page
    // up would fall below zero and stops at 0. The thumb codes go to the position they carry,
    // whatever the start.
    for (const Case& c : {Case{SB_LINEDOWN, 0, 6}, Case{SB_LINEUP, 0, 4}, Case{SB_PAGEDOWN, 0, 5 + page},
                          Case{SB_PAGEUP, 0, 0}, Case{SB_THUMBPOSITION, 9, 9}, Case{SB_THUMBTRACK, 11, 11},
                          Case{SB_TOP, 0, 0}, Case{SB_BOTTOM, 0, last}}) {
        SCOPED_TRACE(c.code);
        // Done before the handler is attached, so that the move to the starting position is not
        // among the reports.
        tree->setScrollPosition(ScrollBarKind::Vertical, 5);
        std::vector<ScrollBarKind> reports;
        tree->onScrollStateChange = [&](ScrollingControl&, ScrollBarKind bar) { reports.push_back(bar); };
        // The code travels in the low word and the thumb position in the high word.
        tree->perform(WM_VSCROLL, makeWParam(c.code, c.thumb));
        EXPECT_EQ(tree->scrollInfo(ScrollBarKind::Vertical).position, c.expected);
        EXPECT_EQ(tree->topItem(), nodes[c.expected]);
        EXPECT_EQ(reports, std::vector<ScrollBarKind>{ScrollBarKind::Vertical});
        // The handler refers to a list local to this pass, so it must not outlive it.
        tree->onScrollStateChange = nullptr;
    }
    MessageSpy spy({WM_VSCROLL, CM_SCROLLCHANGED});
    // The end of scrolling moves nothing and so reports nothing. The loop left the tree at its
    // last position, so going to row 3 afterwards is a real change and brings the one report.
    tree->perform(WM_VSCROLL, SB_ENDSCROLL);
    tree->setTopItem(nodes[3]);
    EXPECT_EQ(tree->scrollInfo(ScrollBarKind::Vertical).position, 3);
    ASSERT_EQ(spy.entries().size(), 2u); // the command, then the report of the new position
    EXPECT_EQ(spy.entries()[1].message.msg, CM_SCROLLCHANGED);
    EXPECT_EQ(spy.entries()[1].message.wParam, static_cast<WPARAM>(SB_VERT));
    EXPECT_EQ(spy.entries()[1].message.lParam, static_cast<LPARAM>(SIF_POS));
}

TEST_F(TreeMembersTest, ScrollStateReportsRangeChangesFromNewRows) {
    addNodes(5);
    showWith(tree);
    int reports = 0;
    tree->onScrollStateChange = [&](ScrollingControl&, ScrollBarKind bar) {
        if (bar == ScrollBarKind::Vertical) ++reports;
    };
    addNodes(50);
    app->processMessages();
    // Only a lower bound: how many reports the 50 added rows raise is left open, but there must be
    // one.
    EXPECT_GE(reports, 1);
    EXPECT_EQ(tree->scrollInfo(ScrollBarKind::Vertical).max, 54); // rows 0..54, page included
}

// The rows shown follow every change of the nodes: each node open to view
// is found at its own row, one row below the one before it, and no other.
TEST_F(TreeMembersTest, RowsFollowEveryChangeOfTheNodesShown) {
    const std::vector<TreeNode*> top = addNodes(4);
    for (TreeNode* parent : {top[1], top[2]})
        for (int i = 0; i < 3; ++i)
            tree->addChild(parent, parent->text() + "." + std::to_string(i));
    tree->addChild(top[1]->child(1), "grandchild");
    showWith(tree);
    // Works out the expected rows from the nodes alone, depth first and entering only expanded
    // ones, so the view is compared with something it did not compute itself.
    const auto shownInOrder = [this] {
        std::vector<TreeNode*> order;
        const std::function<void(TreeNode*)> walk = [&](TreeNode* node) {
            order.push_back(node);
            if (node->expanded())
                for (int i = 0; i < node->count(); ++i)
                    walk(node->child(i));
        };
        for (int i = 0; i < tree->topCount(); ++i)
            walk(tree->topNode(i));
        return order;
    };
    // The changes run in this order on the same tree and build on each other. The insertion at
    // index 1 of top[1], for example, moves the grandchild's parent from child 1 to child 2, which
    // is where the next two changes look for it. After the deletion of top[1], no change may use
    // that pointer.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"expand", [&] { top[1]->expand(true); }},
        {"insert on top", [&] { tree->insertChild(nullptr, 0, "new top"); }},
        {"insert in an open node", [&] { tree->insertChild(top[1], 1, "new child"); }},
        {"select a grandchild", [&] { tree->setSelected(top[1]->child(2)->child(0)); }},
        {"collapse", [&] { top[1]->child(2)->collapse(); }},
        {"expand a closed parent", [&] { top[2]->expand(); }},
        {"sort",
         [&] {
             tree->customSort(
                 nullptr, [](const TreeNode& l, const TreeNode& r) { return r.text().compare(l.text()); });
         }},
        {"delete an open node", [&] { tree->deleteNode(top[1]); }},
        {"delete the first", [&] { tree->deleteNode(tree->topNode(0)); }},
        {"collapse all", [&] { tree->fullCollapse(); }},
        {"expand all", [&] { tree->fullExpand(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        app->processMessages();
        const std::vector<TreeNode*> order = shownInOrder();
        const int rowHeight = tree->itemRect(*order.front(), false).height();
        ASSERT_GT(rowHeight, 0);
        const auto down = tree->scrollInfo(ScrollBarKind::Vertical);
        // With more rows than fit, the maximum is the index of the last row. With fewer, the range
        // still spans a page: if 12 rows fit and 5 exist, the maximum is 11.
        EXPECT_EQ(down.max + 1, std::max(static_cast<int>(order.size()), down.page));
        for (std::size_t row = 0; row < order.size(); ++row) {
            const Rect rect = tree->itemRect(*order[row], false);
            // Measured from the first row's own top, so the check holds even when a change has
            // scrolled the tree. Rows out of view must have a rectangle too.
            EXPECT_EQ(rect.top,
                      tree->itemRect(*order.front(), false).top + static_cast<int>(row) * rowHeight);
            // nodeAt() is asked only about rows that end within the client area.
            if (rect.bottom <= tree->clientHeight())
                EXPECT_EQ(tree->nodeAt(5, rect.top + rowHeight / 2), order[row]) << order[row]->text();
        }
        // nodes() also lists those under closed parents; whatever the walk did not reach must have
        // an empty rectangle.
        for (TreeNode* node : tree->nodes())
            if (std::find(order.begin(), order.end(), node) == order.end())
                EXPECT_TRUE(tree->itemRect(*node, false).isEmpty()) << node->text();
    }
}

// A change draws again the rows from the first one it alters down, and
// none when it alters no row in view.
TEST_F(TreeMembersTest, AChangeDrawsAgainTheRowsItAltersOnly) {
    // Adds up the areas of all paint events since the region was last emptied. It returns false so
    // that the events still reach the viewport and get painted.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    const std::vector<TreeNode*> nodes = addNodes(100);
    tree->addChild(nodes[3], "child of the fourth");
    tree->addChild(nodes[90], "child of a node far down");
    showWith(tree);
    qt()->viewport()->installEventFilter(&painted);
    const int rowHeight = tree->itemRect(*nodes[0], false).height();
    // Gives a point halfway down the row, not its top edge. It reckons from the viewport's top, so
    // it holds only while the tree is not scrolled.
    const auto rowTop = [&](int row) { return QPoint(5, row * rowHeight + rowHeight / 2); };
    struct Case {
        const char* name;
        std::function<void()> change;
        int firstDrawn; // -1: no row drawn
    };
    // The cases run in order on one tree. Rows 80 and 90 lie far below a view 200 high, so changes
    // there must paint nothing. Removing the node in row 5 is expected to draw from row 4, the row
    // above it, while opening nodes[3] starts at its own row 3. A first child under closed
    // nodes[1] adds no row but alters row 1.
    const Case cases[] = {
        {"child added far down", [&] { tree->addChild(nodes[90], "another"); }, -1},
        {"removal far down", [&] { tree->deleteNode(nodes[80]); }, -1},
        {"node far down opened", [&] { nodes[90]->expand(); }, -1},
        {"removal in view", [&] { tree->deleteNode(nodes[5]); }, 4},
        {"node in view opened", [&] { nodes[3]->expand(); }, 3},
        {"child added to a closed node", [&] { tree->addChild(nodes[1], "first child"); }, 1},
        {"insertion on top", [&] { tree->insertChild(nullptr, 0, "new"); }, 0},
    };
    // The layout runs on one pass of the loop, the paint it asks for on the next.
    const auto settle = [this] {
        for (int pass = 0; pass < 3; ++pass)
            app->processMessages();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets paints still due from the step before go by, so that they are not counted for this
        // case.
        settle();
        painted.region = QRegion();
        c.change();
        settle();
        if (c.firstDrawn < 0) {
            EXPECT_TRUE(painted.region.isEmpty());
            continue;
        }
        EXPECT_TRUE(painted.region.contains(rowTop(c.firstDrawn)));
        // The redraw has to reach down to the bottom edge of the viewport, since the rows below
        // may have moved.
        EXPECT_TRUE(painted.region.contains(QPoint(5, qt()->viewport()->height() - 2)));
        // The row just above the first altered one must stay untouched; row 0 has none above it.
        if (c.firstDrawn > 0) EXPECT_FALSE(painted.region.contains(rowTop(c.firstDrawn - 1)));
    }
    // The filter is a local object and the tree outlives it, so it is taken off first.
    qt()->viewport()->removeEventFilter(&painted);
}

TEST_F(TreeMembersTest, TheNodeCountFollowsEveryLevel) {
    const std::vector<TreeNode*> top = addNodes(3);
    TreeNode* child = tree->addChild(top[1], "child");
    tree->addChild(child, "grandchild");
    tree->insertChild(top[0], 0, "first child");
    // The first entry changes nothing and checks the tree as built, with 6 nodes: three on top, a
    // child, a grandchild and the first child. Deleting top[1] takes three of them, the insertion
    // makes 4, clearing leaves 0 and the last addition gives 1.
    const std::function<void()> changes[] = {
        [&] {},
        [&] { tree->deleteNode(top[1]); }, // with its child and grandchild
        [&] { tree->insertChild(nullptr, 0, "new top"); },
        [&] { tree->clear(); },
        [&] { tree->addChild(nullptr, "after clearing"); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_EQ(tree->nodeCount(), static_cast<int>(tree->nodes().size())) << "after change " << i;
    }
}

TEST_F(TreeMembersTest, ANodeWiderThanTheTreeScrollsItSideways) {
    addNodes(3);
    showWith(tree);
    app->processMessages();
    const auto across = [this] { return tree->scrollInfo(ScrollBarKind::Horizontal); };
    // Three short names fit, so there is nothing to scroll sideways yet.
    EXPECT_LT(across().max, tree->width());
    // The row still spans the whole width.
    EXPECT_GE(tree->itemRect(*tree->topNode(0), false).width(), tree->clientWidth());
    tree->topNode(1)->setText(std::string(200, 'w'));
    app->processMessages();
    EXPECT_GT(across().max, tree->width());
    // Scrolling sideways counts in pixels of content, not in rows, and the bar must report the
    // position it was sent to.
    tree->perform(WM_HSCROLL, scrollWParam(SB_THUMBPOSITION, 40));
    EXPECT_EQ(across().position, 40);

    // A wide node far down a large tree counts once it is in view.
    tree->topNode(1)->setText("narrow");
    // Row 1 was made narrow again first; otherwise its old width could satisfy the last check
    // without the far row ever being measured.
    const std::vector<TreeNode*> more = addNodes(3000);
    more.back()->setText(std::string(300, 'w'));
    app->processMessages();
    tree->perform(WM_VSCROLL, SB_BOTTOM);
    app->processMessages();
    EXPECT_GT(across().max, tree->width() + 200);
}

// Rows keep their measured width: whatever makes them wider must measure them again.
TEST_F(TreeMembersTest, ALargerFontOrPictureWidensTheRowsMeasuredBefore) {
    TreeNode* wide = addNodes(2)[1];
    wide->setText(std::string(60, 'w'));
    showWith(tree);
    app->processMessages();
    // Runs the message loop before reading, because the width follows from the layout and not
    // directly from the setters.
    const auto contentWidth = [this] {
        app->processMessages();
        return tree->scrollInfo(ScrollBarKind::Horizontal).max;
    };
    const int before = contentWidth();

    platform::gfx::Font font = tree->font();
    font.height = font.height * 2;
    tree->setFont(font);
    const int withFont = contentWidth();
    // The text is 60 letters long, so a gain of just two pixels a letter already adds 120.
    EXPECT_GT(withFont, before + 100);

    auto* images = new ImageList(form.get(), 64, 16);
    platform::gfx::Bitmap picture(64, 16);
    images->add(picture);
    tree->setImages(images);
    wide->setImageIndex(0);
    // The picture is 64 wide; the limit of 50 leaves some slack for whatever spacing changes along
    // with it.
    EXPECT_GE(contentWidth(), withFont + 50);
}

TEST_F(TreeMembersTest, ExpandingFillsChildrenOrIsVetoed) {
    TreeNode* lazy = tree->addChild(nullptr, "lazy");
    // Marks the node as having children while it has none, so that it can be opened and filled at
    // that moment.
    lazy->setHasChildren(true);
    EXPECT_TRUE(lazy->hasChildren());
    bool allow = true;
    int asked = 0;
    // Fills the node only when allowed and still empty, so opening it again would not add a second
    // child. The answer goes back through the reference.
    tree->onExpanding = [&](TreeView& sender, TreeNode* node, bool& allowed) {
        ++asked;
        if (allow && node->count() == 0) sender.addChild(node, "filled");
        allowed = allow;
    };
    showWith(tree);
    // A refused expansion must leave the node closed, and the handler adds nothing to it.
    allow = false;
    lazy->expand();
    EXPECT_FALSE(lazy->expanded());
    EXPECT_EQ(lazy->count(), 0);
    allow = true;
    // The operator's click on the button asks the same way.
    const Rect row = tree->itemRect(*lazy, false);
    // The button of a top-level node sits in the middle of the first indentation step, halfway
    // down the row.
    const QPoint button(tree->indent() / 2, (row.top + row.bottom) / 2);
    click(qt()->viewport(), button);
    EXPECT_TRUE(lazy->expanded());
    ASSERT_EQ(lazy->count(), 1);
    EXPECT_EQ(lazy->child(0)->text(), "filled");
    // One question for the refused call and one for the click; neither may ask twice.
    EXPECT_EQ(asked, 2);
}

TEST_F(TreeMembersTest, ChangingVetoKeepsTheSelection) {
    const std::vector<TreeNode*> nodes = addNodes(3);
    // Selected before the handler is attached, so this change is not among the questions recorded.
    tree->setSelected(nodes[0]);
    std::vector<TreeNode*> asked;
    tree->onChanging = [&](TreeView&, TreeNode* node, bool& allow) {
        asked.push_back(node);
        allow = node != nodes[2];
    };
    showWith(tree);
    tree->setSelected(nodes[2]);
    EXPECT_EQ(tree->selected(), nodes[0]);
    const Rect row = tree->itemRect(*nodes[2], true);
    // A click takes the Qt view's own path to a selection, and the veto must hold there too, with
    // no trace of node 2 left as selected.
    click(qt()->viewport(), QPoint(row.left + 2, row.top + 2));
    EXPECT_EQ(tree->selected(), nodes[0]);
    tree->setSelected(nodes[1]);
    EXPECT_EQ(tree->selected(), nodes[1]);
    // The refused node appears twice, once for the call and once for the click, and the allowed
    // one once.
    EXPECT_EQ(asked, (std::vector<TreeNode*>{nodes[2], nodes[2], nodes[1]}));
}

TEST_F(TreeMembersTest, MultiSelectCountsTheChosenNodes) {
    const std::vector<TreeNode*> nodes = addNodes(4);
    tree->setMultiSelect(true);
    showWith(tree);
    // Clicks two pixels inside the node's label with the given modifiers. The press lists the left
    // button as held and the release lists none, as Qt describes the buttons after each event.
    const auto clickOn = [&](TreeNode* node, Qt::KeyboardModifiers modifiers) {
        const Rect row = tree->itemRect(*node, true);
        const QPoint at(row.left + 2, row.top + 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, qt()->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QMouseEvent release(QEvent::MouseButtonRelease, at, qt()->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, modifiers);
        QApplication::sendEvent(qt()->viewport(), &press);
        QApplication::sendEvent(qt()->viewport(), &release);
    };
    clickOn(nodes[0], Qt::NoModifier);
    // Control adds to the selection, and the node clicked last becomes the selected one. The plain
    // click further down drops both and keeps only its own node.
    clickOn(nodes[2], Qt::ControlModifier);
    EXPECT_EQ(tree->selections(), (std::vector<TreeNode*>{nodes[0], nodes[2]}));
    EXPECT_EQ(tree->selectionCount(), 2);
    EXPECT_EQ(tree->selected(), nodes[2]);
    clickOn(nodes[1], Qt::NoModifier);
    EXPECT_EQ(tree->selections(), std::vector<TreeNode*>{nodes[1]});
}

TEST_F(TreeMembersTest, LabelEditsPassThroughTheHandlers) {
    TreeNode* node = tree->addChild(nullptr, "old");
    bool allowEdit = true;
    tree->onEditing = [&](TreeView&, TreeNode*, bool& allow) { allow = allowEdit; };
    // The handler may rewrite the text before it is stored, so typing "new" must end as "new!"
    // both in the node and in the Qt model.
    tree->onEdited = [](TreeView&, TreeNode*, std::string& text) { text += "!"; };
    showWith(tree);
    // Looked up afresh on each use, because the line edit exists only while a label is being
    // edited.
    const auto editor = [&] { return qt()->viewport()->findChild<QLineEdit*>(); };
    allowEdit = false;
    node->editText();
    EXPECT_EQ(editor(), nullptr);
    allowEdit = true;
    node->editText();
    ASSERT_NE(editor(), nullptr);
    editor()->setText("new");
    // Return is what commits the edit; setting the editor's text alone does not change the node.
    sendKey(editor(), Qt::Key_Return, "\r");
    app->processMessages();
    EXPECT_EQ(node->text(), "new!");
    EXPECT_EQ(qtIndex(0).data().toString(), "new!");
    tree->setReadOnly(true);
    node->editText();
    app->processMessages();
    // The earlier editor may be gone or merely hidden by now; what counts is that none is open.
    EXPECT_TRUE(editor() == nullptr || !editor()->isVisible());
}

TEST_F(TreeMembersTest, CustomSortOrdersNodesAndKeepsTheirState) {
    TreeNode* b = tree->addChild(nullptr, "b");
    TreeNode* a = tree->addChild(nullptr, "a");
    tree->addChild(b, "y");
    tree->addChild(b, "x");
    b->expand();
    tree->setSelected(b);
    // Returns a negative, zero or positive number like std::string::compare, not a less-than
    // answer.
    const TreeCompare byText = [](const TreeNode& l, const TreeNode& r) {
        return l.text().compare(r.text());
    };
    // A null parent sorts the top level. Here b moves from row 0 to row 1, and its children y and
    // x stay as they were added.
    tree->customSort(nullptr, byText);
    EXPECT_EQ(topTexts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(qtIndex(0).data().toString(), "a");
    EXPECT_EQ(b->child(0)->text(), "y"); // not recursive
    EXPECT_TRUE(b->expanded());
    // The selection and the open state belong to the node, not to the row, so both must move along
    // with b.
    EXPECT_EQ(tree->selected(), b);
    EXPECT_EQ(a->index(), 0);
    tree->customSort(nullptr, byText, true);
    EXPECT_EQ(b->child(0)->text(), "x");
    // Node b now stands in row 1, so its first child is looked up there and not in row 0.
    EXPECT_EQ(qtIndex(1, 0).data().toString(), "x");
}

TEST_F(TreeMembersTest, StatePictureStandsBeforeTheNodesPicture) {
    auto* images = new ImageList(form.get(), 8, 8);
    auto* states = new ImageList(form.get(), 8, 8);
    platform::gfx::Bitmap red(8, 8), blue(8, 8);
    red.fill(platform::gfx::clRed);
    blue.fill(platform::gfx::clBlue);
    images->add(red);
    states->add(blue);
    tree->setImages(images);
    tree->setStateImages(states);
    TreeNode* node = tree->addChild(nullptr, "n");
    node->setImageIndex(0);
    node->setStateIndex(0);
    // The two 8-pixel pictures are joined side by side into one 16 wide, with the state picture on
    // the left. The pixels at x 4 and x 12 are the middles of the two halves, and the mask drops
    // the alpha byte.
    const QImage icon = qtIndex(0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 8).toImage();
    EXPECT_EQ(icon.pixel(4, 4) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(icon.pixel(12, 4) & 0xFFFFFF, 0xFF0000u);
    // An index of -1 takes the state picture away, and the node's own red picture moves back to
    // the left edge.
    node->setStateIndex(-1);
    EXPECT_EQ(qtIndex(0).data(Qt::DecorationRole).value<QIcon>().pixmap(8, 8).toImage().pixel(4, 4) &
                  0xFFFFFF,
              0xFF0000u);
}

TEST_F(TreeMembersTest, NodesShowingTheSamePicturesShareOneImage) {
    auto* images = new ImageList(form.get(), 8, 8);
    auto* states = new ImageList(form.get(), 8, 8);
    platform::gfx::Bitmap red(8, 8), blue(8, 8), green(8, 8);
    red.fill(platform::gfx::clRed);
    blue.fill(platform::gfx::clBlue);
    green.fill(platform::gfx::clLime);
    images->add(red);
    images->add(blue);
    states->add(blue);
    tree->setImages(images);
    tree->setStateImages(states);
    const std::vector<TreeNode*> nodes = addNodes(4);
    // A node without any picture has the id 0, so an id other than 0 means that an image was made.
    EXPECT_EQ(nodes[0]->imageId(), 0);
    for (TreeNode* node : nodes)
        node->setImageIndex(0);
    nodes[2]->setImageIndex(1);
    // Node 3 has the same picture as node 0 and differs only in its state picture, which must be
    // enough for an image of its own.
    nodes[3]->setStateIndex(0);
    EXPECT_NE(nodes[0]->imageId(), 0);
    EXPECT_EQ(nodes[0]->imageId(), nodes[1]->imageId());
    EXPECT_NE(nodes[0]->imageId(), nodes[2]->imageId());
    EXPECT_NE(nodes[0]->imageId(), nodes[3]->imageId());
    // Equal cache keys show that the two rows hold the very same icon and not two equal copies.
    EXPECT_EQ(qtIndex(0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              qtIndex(1).data(Qt::DecorationRole).value<QIcon>().cacheKey());

    // A list that changes makes new pictures, never the old ones again.
    images->clear();
    // Green takes index 0, where red stood before. An image remembered by its index alone would
    // still come out red.
    images->add(green);
    nodes[1]->setImageIndex(0);
    EXPECT_NE(nodes[1]->imageId(), nodes[0]->imageId());
    EXPECT_EQ(qtIndex(1).data(Qt::DecorationRole).value<QIcon>().pixmap(8, 8).toImage().pixel(4, 4) &
                  0xFFFFFF,
              0x00FF00u);
}

TEST_F(TreeMembersTest, ButtonsAndLinesAreDrawnInTheIndentation) {
    TreeNode* parent = tree->addChild(nullptr, "parent");
    tree->addChild(parent, "child");
    tree->setIndent(19);
    EXPECT_EQ(tree->indent(), 19);
    tree->setShowRoot(true);
    showWith(tree);
    const Rect row = tree->itemRect(*parent, false);
    // With an indentation of 19 the centre is at x 9. Taking one from the height before halving
    // picks the upper of the two middle pixels when the row is an even number of pixels high.
    const QPoint buttonCentre(19 / 2, row.top + (row.height() - 1) / 2);
    const QPoint lineAfter(15, buttonCentre.y()); // the line right of the button
    struct Case {
        bool buttons, lines;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.buttons) + std::to_string(c.lines));
        tree->setShowButtons(c.buttons);
        tree->setShowLines(c.lines);
        const QImage image = grab();
        // Taken near the left edge at the top of the row, away from both the button and the lines.
        const QRgb background = image.pixel(1, row.top + 1);
        // The minus of the button, left of where the lines meet.
        EXPECT_EQ(image.pixel(buttonCentre - QPoint(2, 0)) != background, c.buttons);
        // Either of two neighbouring pixels will do, since a dotted line may leave one of them
        // blank.
        const bool lineDrawn =
            image.pixel(lineAfter) != background || image.pixel(lineAfter + QPoint(1, 0)) != background;
        EXPECT_EQ(lineDrawn, c.lines);
    }
}

TEST_F(TreeMembersTest, RowSelectFillsTheIndentationAndHotTrackingMarksTheNodeUnderThePointer) {
    TreeNode* parent = tree->addChild(nullptr, "parent");
    TreeNode* child = tree->addChild(parent, "child");
    parent->expand();
    tree->setSelected(child);
    showWith(tree);
    const Rect row = tree->itemRect(*child, false);
    // Left of the child's label, where the highlight reaches only if the whole row is filled.
    const QPoint inIndent(2, row.top + 2);
    const QRgb highlight = qt()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    for (bool rowSelect : {false, true}) {
        SCOPED_TRACE(rowSelect);
        tree->setRowSelect(rowSelect);
        EXPECT_EQ(grab().pixel(inIndent) == highlight, rowSelect);
    }
    const Rect label = tree->itemRect(*parent, true);
    const QPoint over(label.left + 3, label.top + 3);
    for (bool hotTrack : {false, true}) {
        SCOPED_TRACE(hotTrack);
        tree->setHotTrack(hotTrack);
        // Moves the pointer to the empty area below the two rows first, so that the picture to
        // compare with has no node under the pointer.
        sendMouse(qt()->viewport(), QEvent::MouseMove, QPoint(150, 190), Qt::NoButton, Qt::NoButton);
        const QImage away = grab();
        sendMouse(qt()->viewport(), QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton);
        // Compares the whole pictures: they must differ when hot tracking is on and be identical
        // when it is off.
        EXPECT_EQ(grab() != away, hotTrack);
    }
}

TEST_F(TreeMembersTest, ItemRectangleOfTheLabelLiesInsideTheRow) {
    const std::vector<TreeNode*> nodes = addNodes(3);
    showWith(tree);
    const Rect row = tree->itemRect(*nodes[1], false);
    const Rect label = tree->itemRect(*nodes[1], true);
    EXPECT_EQ(row.left, 0);
    // A row spans the full width given to the tree, while the label covers only a part inside it.
    EXPECT_EQ(row.width(), 200);
    EXPECT_EQ(label.top, row.top);
    EXPECT_GT(label.left, row.left);
    EXPECT_LT(label.right, row.right);
    EXPECT_EQ(tree->nodeAt(label.left + 1, label.top + 1), nodes[1]);
    // The parent was never expanded, so the child has no row and its rectangle is empty.
    TreeNode* hidden = tree->addChild(nodes[0], "hidden");
    EXPECT_TRUE(tree->itemRect(*hidden, false).isEmpty());
}

TEST_F(TreeMembersTest, HiddenSelectionShowsOnlyWithTheFocus) {
    const QPalette palette = qt()->palette();
    // Hiding is the default and is done through the palette: without the focus, a selected row is
    // filled with the plain background colour and so cannot be told apart.
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Base));
    tree->setHideSelection(false);
    // The palette is fetched again because the copy above was taken before the change.
    EXPECT_EQ(qt()->palette().color(QPalette::Inactive, QPalette::Highlight),
              qt()->palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace
