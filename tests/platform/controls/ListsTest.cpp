/*
 * Drives the combo box, list box, tree view and list view through both faces: the platform class
 * that a program calls and the Qt widget behind it that receives the clicks. Each test places its
 * control on the fixture's form, fills it, hooks a change or click event and compares indexes,
 * texts and event counts. For the combo box and list box, a choice set by the program must stay
 * silent while the operator's is reported. The tree tests share a small prepared tree and a list
 * of the nodes reported through its change event.
 */
#include "ControlsTest.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeView>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

using ListsTest = ControlsTest;

// The centre of a Qt item view's row, in the coordinates of the view widget.
QPoint rowCentre(QAbstractItemView& view, const QModelIndex& index) {
    // visualRect answers in viewport coordinates, so mapTo adds whatever the view places around
    // its viewport, such as a frame or a header. The tests hand the result to nodeAt or itemAt as
    // it is and map it back with mapFrom before clicking on the viewport.
    return view.viewport()->mapTo(&view, view.visualRect(index).center());
}

TEST_F(ListsTest, ComboBoxStartsWithNothingChosenAndReportsTheOperatorsChoice) {
    auto* combo = place<ComboBox>(10, 10, 150, 22);
    int alice = 1, bob = 2;
    combo->addItem("alice", &alice);
    combo->addItem("bob", &bob);
    // Adding items must not choose one; a bare QComboBox would make the first item added to an
    // empty box current.
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(combo->count(), 2);
    int changes = 0;
    combo->onChange = [&](Component&) { ++changes; };
    combo->setItemIndex(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo->text(), "bob");
    EXPECT_EQ(combo->itemData(combo->itemIndex()), &bob);
    // Qt emits activated for a user's choice and not for a change made in code, so emitting it
    // stands for the operator picking a row. The signal alone does not move the current index,
    // hence the check of the event count and not of the index.
    emit qtWidget<QComboBox>(*combo)->activated(0);
    EXPECT_EQ(changes, 1);
    combo->clear();
    EXPECT_EQ(combo->itemIndex(), -1);
}

TEST_F(ListsTest, ListBoxClickReportsTheOperatorsSelectionOnly) {
    auto* list = place<ListBox>(10, 10, 150, 100);
    list->addItem("first");
    list->addItem("second");
    int clicks = 0;
    list->onClick = [&](Component&) { ++clicks; };
    showWith(list); // focus alone selects nothing
    EXPECT_EQ(list->itemIndex(), -1);
    list->setItemIndex(0);
    EXPECT_EQ(clicks, 0);
    auto* qt = qtWidget<QListWidget>(*list);
    // visualItemRect is already in viewport coordinates, so this click needs no mapping. Row 0 was
    // chosen just before, which makes the click on row 1 a real change.
    click(qt->viewport(), qt->visualItemRect(qt->item(1)).center());
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->itemText(1), "second");
}

class TreeViewTest : public ControlsTest {
protected:
    // The images get the indexes 0 red, 1 green and 2 blue, in the order they are added. The
    // change handler is attached last, so nothing reported while the tree is built reaches the
    // changes list.
    void SetUp() override {
        ControlsTest::SetUp();
        tree = place<TreeView>(10, 10, 200, 200);
        images = new ImageList(form.get(), 8, 8);
        for (auto colour : {platform::gfx::clRed, platform::gfx::clGreen, platform::gfx::clBlue}) {
            platform::gfx::Bitmap picture(8, 8);
            picture.fill(colour);
            images->add(picture);
        }
        tree->setImages(images);
        root = tree->addChild(nullptr, "\xCB\xF9\xD3\xD0\xC8\xCB"); // 所有人
        a = tree->addChild(root, "a (1)", &dataA);
        b = tree->addChild(root, "b (2)");
        tree->onChange = [this](TreeView&, TreeNode* node) { changes.push_back(node); };
    }
    // The Qt view's index of a node.
    QModelIndex indexOf(TreeNode* node) {
        // Finds top-level nodes and their direct children, which is as deep as this tree goes. For
        // b the top index is row 0, the place of its parent root, and the result is row 1 beneath
        // it; for root itself the top index is the answer.
        const QAbstractItemModel* model = qtWidget<QAbstractItemView>(*tree)->model();
        const QModelIndex top = model->index(node->parent() ? node->parent()->index() : node->index(), 0);
        return node->parent() ? model->index(node->index(), 0, top) : top;
    }

    TreeView* tree = nullptr;
    ImageList* images = nullptr;
    TreeNode *root = nullptr, *a = nullptr, *b = nullptr;
    int dataA = 7;
    std::vector<TreeNode*> changes;
};

TEST_F(TreeViewTest, NodesKeepTextDataAndOrder) {
    // The flat list puts a parent before its children, while index() counts among siblings: b is
    // third in the list but has index 1. Levels count from 0 at the top.
    EXPECT_EQ(tree->nodes(), (std::vector<TreeNode*>{root, a, b}));
    EXPECT_EQ(a->data(), &dataA);
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(b->index(), 1);
    EXPECT_EQ(b->level(), 1);
    EXPECT_EQ(indexOf(a).data().toString(), "a (1)");
    EXPECT_FALSE(root->expanded());
    tree->fullExpand();
    EXPECT_TRUE(root->expanded());
    root->collapse();
    EXPECT_FALSE(root->expanded());
}

TEST_F(TreeViewTest, ClickSelectsTheNodeUnderThePointerAndHitTestFindsIt) {
    // The child rows must be open, since Qt gives an empty rectangle for an item under a collapsed
    // parent and there would be no point to click.
    tree->fullExpand();
    showWith(tree);
    auto* qt = qtWidget<QAbstractItemView>(*tree);
    const QPoint at = rowCentre(*qt, indexOf(b));
    EXPECT_EQ(tree->nodeAt(at.x(), at.y()), b);
    EXPECT_EQ(tree->nodeAt(at.x(), 190), nullptr);
    click(qt->viewport(), qt->viewport()->mapFrom(qt, at));
    EXPECT_EQ(tree->selected(), b);
    EXPECT_TRUE(b->selected());
    EXPECT_EQ(changes, std::vector<TreeNode*>{b});
}

TEST_F(TreeViewTest, SelectedNodesShowTheirSelectedPicture) {
    b->setImageIndex(0);
    b->setSelectedIndex(2);
    const auto colourOf = [&] {
        // QRgb keeps alpha in its top byte, so the mask leaves plain red, green and blue to
        // compare. The pixel is taken from the middle of the 8 x 8 picture, which is filled with
        // one colour.
        return indexOf(b).data(Qt::DecorationRole).value<QIcon>().pixmap(8, 8).toImage().pixel(4, 4) &
               0xFFFFFF;
    };
    EXPECT_EQ(colourOf(), 0xFF0000u);
    tree->setSelected(b);
    EXPECT_EQ(colourOf(), 0x0000FFu);
    tree->setSelected(a);
    EXPECT_EQ(colourOf(), 0xFF0000u);
}

TEST_F(TreeViewTest, DeletingTheSelectedNodeMovesTheSelection) {
    tree->setSelected(b);
    // Drops whatever the selection of b reported, so that the single entry expected below comes
    // from the deletion.
    changes.clear();
    tree->deleteNode(b);
    EXPECT_EQ(tree->nodes(), (std::vector<TreeNode*>{root, a}));
    ASSERT_EQ(changes.size(), 1u);
    // Which remaining node takes over is left open; it must exist and be the one reported.
    // Deleting root afterwards takes its child a along and leaves nothing to select.
    EXPECT_EQ(changes[0], tree->selected());
    EXPECT_NE(tree->selected(), nullptr);
    tree->deleteNode(root);
    EXPECT_TRUE(tree->nodes().empty());
    EXPECT_EQ(tree->selected(), nullptr);
    tree->addChild(nullptr, "again");
    tree->clear();
    EXPECT_EQ(tree->topCount(), 0);
}

// The current row and the selection are separate in Qt. NoUpdate moves the first and leaves the
// second empty, and deleting another node must not turn the current row into a selected one.
TEST_F(TreeViewTest, DeletingAnUnselectedNodeSelectsNone) {
    // Qt makes a node current on focus without selecting it.
    qtWidget<QAbstractItemView>(*tree)->selectionModel()->setCurrentIndex(indexOf(root),
                                                                          QItemSelectionModel::NoUpdate);
    tree->deleteNode(b);
    EXPECT_EQ(tree->selected(), nullptr);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ListsTest, ListViewShowsColumnsAndRowsAndFindsTheRowUnderThePointer) {
    auto* view = place<ListView>(10, 10, 300, 150);
    view->addColumn("\xB7\xD6\xD7\xE9", 80); // 分组
    view->addColumn("content", 200);
    int data = 3;
    view->addItem("g1", {"hello"});
    // The first argument fills column 0 and the list the columns after it, so "world" is found at
    // row 1, column 1. The surplus "extra" adds no column: the count stays at the two made with
    // addColumn.
    view->addItem("g2", {"world", "extra"}, &data);
    EXPECT_EQ(view->columnCount(), 2);
    EXPECT_EQ(view->columnWidth(0), 80);
    EXPECT_EQ(view->itemText(1, 1), "world");
    // Column 5 does not exist, and asking for it gives an empty text.
    EXPECT_EQ(view->itemText(0, 5), "");
    EXPECT_EQ(view->itemData(1), &data);
    EXPECT_EQ(view->selectedIndex(), -1);
    int changes = 0;
    view->onChange = [&](Component&) { ++changes; };
    showWith(view);
    auto* qt = qtWidget<QTreeView>(*view);
    const QPoint at = rowCentre(*qt, qt->model()->index(1, 0));
    EXPECT_EQ(view->itemAt(at.x(), at.y()), 1);
    click(qt->viewport(), qt->viewport()->mapFrom(qt, at));
    EXPECT_EQ(view->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    // Rows are addressed by position, so removing row 0 moves "g2" from 1 to 0.
    view->deleteItem(0);
    EXPECT_EQ(view->count(), 1);
    EXPECT_EQ(view->itemText(0), "g2");
}

} // namespace
