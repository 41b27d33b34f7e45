/*
 * Tests list and combo boxes through window messages, direct calls and simulated input, checking
 * the answers, the selection, the geometry and the drawing. Each list test starts from an empty
 * box of 150 by 100 pixels with rows of 20, and the expected points and page starts are worked out
 * from those sizes. Most expected indices follow from the order in which items were added, so a
 * changed item list means new numbers in the case tables.
 */
#include "ControlsTest.h"

#include "platform/controls/ListBox.h"
#include "platform/controls/ListControls.h"
#include "platform/ui/Canvas.h"
#include "tests/support/fake_ui/FakeClock.h"

#include <QComboBox>
#include <QListWidget>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

class ListBoxTest : public ControlsTest {
protected:
    // The row height is fixed here because later numbers rest on it: five rows fill the box
    // exactly, whatever the font.
    void SetUp() override {
        ControlsTest::SetUp();
        box = place<ListBox>(10, 10, 150, 100);
        box->setItemHeight(20);
    }
    void addAll(const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            box->addItem(text);
    }
    // Reads the items back one by one through the box, so a comparison checks both their order and
    // their number.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (int i = 0; i < box->count(); ++i)
            all.push_back(box->itemText(i));
        return all;
    }
    // Passes the text's address as the message's LPARAM, the way a string message carries it.
    LRESULT send(unsigned msg, WPARAM wParam, const char* text) {
        return box->perform(msg, wParam, toLParam(text));
    }

    // Set anew before each test body; the fixture itself does not delete it.
    ListBox* box = nullptr;
};

TEST_F(ListBoxTest, FindStringMatchesPrefixesFromAfterTheStartAndWraps) {
    // "\x81\x41" is a two-byte character whose second byte reads as 'A'.
    addAll({"Apple", "apricot", "Banana", "band", "\x81\x41x", "cherry"});
    struct Case {
        int after;
        const char* prefix;
        LRESULT expected;
    };
    // The search starts one past the given index, wraps, and tries the given item last: after 3,
    // "ban" passes 4, 5, 0 and 1 and finds 2, and after 5 "cherry" comes back to 5. An empty
    // prefix matches the next item, and 99 still finds a match. The final case holds because
    // ignoring case must not touch a second byte: \x61 is not the same character as \x41 there.
    for (const Case& c :
         {Case{-1, "ap", 0}, Case{0, "AP", 1}, Case{1, "ap", 0}, Case{2, "BAN", 3}, Case{3, "ban", 2},
          Case{-1, "x", LB_ERR}, Case{-1, "", 0}, Case{4, "", 5}, Case{99, "ch", 5}, Case{5, "cherry", 5},
          Case{-1, "cherry pie", LB_ERR}, Case{-1, "\x81\x41", 4}, Case{-1, "\x81\x61", LB_ERR}}) {
        SCOPED_TRACE(std::to_string(c.after) + " " + c.prefix);
        EXPECT_EQ(send(LB_FINDSTRING, static_cast<WPARAM>(c.after), c.prefix), c.expected);
    }
    EXPECT_EQ(box->perform(LB_FINDSTRING, 0, 0), LB_ERR); // no text at all
}

TEST_F(ListBoxTest, StringMessagesEditTheListAndAnswerAsThePlatformDoes) {
    EXPECT_EQ(send(LB_ADDSTRING, 0, "one"), 0);
    EXPECT_EQ(send(LB_ADDSTRING, 0, "three"), 1);
    EXPECT_EQ(send(LB_INSERTSTRING, 1, "two"), 1);
    // An index of -1 appends, so the answer is 3. An index past the end, such as 9 with four
    // items, is refused and leaves the list as it was.
    EXPECT_EQ(send(LB_INSERTSTRING, static_cast<WPARAM>(-1), "four"), 3);
    EXPECT_EQ(send(LB_INSERTSTRING, 9, "far"), LB_ERR);
    EXPECT_EQ(texts(), (std::vector<std::string>{"one", "two", "three", "four"}));
    // Deleting answers with the number of items left, not with the index.
    EXPECT_EQ(box->perform(LB_DELETESTRING, 0), 3);
    EXPECT_EQ(box->perform(LB_DELETESTRING, 7), LB_ERR);
    int clicks = 0;
    // Counts clicks to show that selecting by message does not raise the event.
    box->onClick = [&](Component&) { ++clicks; };
    EXPECT_EQ(box->perform(LB_SETCURSEL, 2), 2);
    EXPECT_EQ(box->itemIndex(), 2);
    // Clearing the selection answers LB_ERR even though it works, so the item index is what tells
    // success.
    EXPECT_EQ(box->perform(LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
    EXPECT_EQ(box->itemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // Only three items are left, so 5 is out of range.
    EXPECT_EQ(box->perform(LB_SETTOPINDEX, 5), LB_ERR);
}

TEST_F(ListBoxTest, SortedListsInsertAtTheTextsPlace) {
    box->setSorted(true);
    // Case is ignored and an equal text goes after those already there: a lands behind A, and B
    // behind b.
    for (const char* text : {"b", "A", "c", "a", "B"})
        send(LB_ADDSTRING, 0, text);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A", "a", "b", "B", "c"}));
    EXPECT_EQ(send(LB_INSERTSTRING, 0, "z"), 0); // inserting keeps the asked place
    box->setSorted(false);
    // With sorting off the text goes to the end, after the six items already there.
    EXPECT_EQ(send(LB_ADDSTRING, 0, "0"), 6);
    // Turning sorting on again orders the items already present, moving z and 0 to their places
    // while A, a and b, B keep their order.
    box->setSorted(true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0", "A", "a", "b", "B", "c", "z"}));
}

TEST_F(ListBoxTest, ItemAtPointAndItemRectangleFollowTheRowsAndTheTopIndex) {
    for (int i = 0; i < 10; ++i)
        box->addItem("item " + std::to_string(i));
    showWith(box);
    EXPECT_EQ(box->itemRect(1), Rect::fromSize(0, 20, 150, 20));
    struct Case {
        int top, y;
        bool existing;
        int expected;
    };
    // The last page starts at 5.
    for (const Case& c :
         {Case{0, 0, true, 0}, Case{0, 19, true, 0}, Case{0, 20, true, 1}, Case{0, 99, true, 4},
          Case{3, 0, true, 3}, Case{3, 45, true, 5}, Case{8, 39, true, 6}, Case{8, 99, true, 9}}) {
        SCOPED_TRACE(std::to_string(c.top) + "," + std::to_string(c.y));
        box->perform(LB_SETTOPINDEX, static_cast<WPARAM>(c.top));
        EXPECT_EQ(box->topIndex(), std::min(c.top, 5));
        EXPECT_EQ(box->itemAtPos(5, c.y, c.existing), c.expected);
    }
    // Removes whatever stands at index 3 until three items are left; their rows end at y 60.
    while (box->count() > 3)
        box->deleteItem(3);
    app->processMessages();
    EXPECT_EQ(box->itemAtPos(5, 70, true), -1); // below the last item
    // Without the demand for an existing item, a point below the rows gives the count, the place
    // where a new item would go.
    EXPECT_EQ(box->itemAtPos(5, 70, false), 3);
}

TEST_F(ListBoxTest, ColumnsFillTopToBottomAndScrollByColumn) {
    for (int i = 0; i < 30; ++i)
        box->addItem(std::to_string(i));
    box->setColumns(3);
    box->setScrollBars(ScrollStyle::None); // as a skinned list with bars of its own
    showWith(box);
    // 150 pixels make three columns of 50; rows of 20 fill a column of 5.
    const int rows = box->itemRect(0).height() > 0 ? 100 / 20 : 0;
    ASSERT_EQ(rows, 5);
    EXPECT_EQ(box->itemRect(1), Rect::fromSize(0, 20, 50, 20));
    // x 60 falls in the second column, from 50 to 99, whose first item is 5.
    EXPECT_EQ(box->itemAtPos(60, 5, true), 5);
    const ScrollInfo info = box->scrollInfo(ScrollBarKind::Horizontal);
    EXPECT_EQ(info.position, 0);
    // One scroll step is a whole column, so the top index moves on by five items.
    box->perform(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(box->scrollInfo(ScrollBarKind::Horizontal).position, 1);
    EXPECT_EQ(box->topIndex(), 5);
    EXPECT_EQ(box->itemAtPos(5, 5, true), 5);
    // Column 2 holds items 10 to 14, so the view begins with 10 and not with 12.
    box->setTopIndex(12); // the column of item 12
    EXPECT_EQ(box->itemAtPos(5, 5, true), 10);
    // Thirty items make six columns and three are visible, so the view can start no later than
    // column 3, which is item 15.
    box->setTopIndex(29); // no further than the last page
    EXPECT_EQ(box->topIndex(), 15);
}

TEST_F(ListBoxTest, MultiAndExtendedSelectionCountTheSelectedItems) {
    addAll({"a", "b", "c", "d"});
    showWith(box);
    auto* qt = qtWidget<QListWidget>(*box);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport.
    const auto clickRow = [&](int row) { click(qt->viewport(), qt->visualItemRect(qt->item(row)).center()); };
    struct Case {
        bool multi, extended;
        int expected;
    };
    // Plain clicks on rows 0 and 2: toggled in multi, replaced otherwise.
    for (const Case& c :
         {Case{false, false, 1}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.multi) + std::to_string(c.extended));
        box->setMultiSelect(c.multi);
        box->setExtendedSelect(c.extended);
        // Drops the selection of the case before. Were row 2 still selected, a toggling click
        // would switch it off and spoil the count.
        box->setItemIndex(-1);
        clickRow(0);
        clickRow(2);
        EXPECT_EQ(box->selCount(), c.expected);
        EXPECT_TRUE(box->selected(2));
    }
    // The last case leaves only row 2 selected; selecting from code adds row 3 to it and does not
    // replace it.
    box->setSelected(3, true);
    EXPECT_EQ(box->selCount(), 2);
}

TEST_F(ListBoxTest, TypedKeysSearchByPrefixWithinTheTypeAheadTime) {
    addAll({"Apple", "Banana", "band", "Berry"});
    int clicks = 0;
    box->onClick = [&](Component&) { ++clicks; };
    showWith(box);
    QWidget* widget = qtWidget<QListWidget>(*box);
    const auto type = [&](const char* keys) {
        // The key code is counted from Key_A, so only lower-case letters fit.
        for (const char* k = keys; *k; ++k)
            sendKey(widget, Qt::Key_A + (*k - 'a'), QString(QChar(*k)));
    };
    type("b");
    EXPECT_EQ(box->itemIndex(), 1);
    // The keys add to the "b" before them: "ba" and "ban" still match Banana, and "band" moves on
    // to item 2.
    type("and");
    EXPECT_EQ(box->itemIndex(), 2);
    // The fake clock is moved past the type-ahead time, so the next key begins a new prefix.
    clock->advance(1500);
    type("b");
    EXPECT_EQ(box->itemIndex(), 3); // a new search from after the current item
    type("e");
    EXPECT_EQ(box->itemIndex(), 3);
    clock->advance(1500);
    type("x");
    EXPECT_EQ(box->itemIndex(), 3);
    // One click for each change of item: to 1, to 2 and to 3. Keys that leave the item where it
    // is, or match nothing, raise none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ListBoxTest, OwnerDrawsItsItems) {
    addAll({"a", "b"});
    std::vector<std::pair<int, unsigned>> drawn;
    box->onDrawItem = [&](ListBox&, Canvas& canvas, int index, const Rect& rect, unsigned state) {
        drawn.emplace_back(index, state);
        canvas.fillRect(rect, index == 0 ? platform::gfx::clRed : platform::gfx::clBlue);
    };
    box->setItemIndex(1);
    showWith(box);
    const QImage image = clientWidgetOf(*box)->grab().toImage();
    // The sample points are the middles of the 20-pixel rows, at y 10, 30 and 50, and the mask
    // drops the alpha byte.
    EXPECT_EQ(image.pixel(75, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(75, 30) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(75, 50) & 0xFFFFFF, 0xFFFFFFu); // below the items: the list's background
    ASSERT_FALSE(drawn.empty());
    // An item may be painted more than once, so each recorded call is checked rather than their
    // number.
    for (const auto& [index, state] : drawn)
        EXPECT_EQ((state & odSelected) != 0, index == 1);
}

TEST_F(ListBoxTest, ComboSetTextFillsTheEditOrPicksTheItem) {
    auto* combo = place<ComboBox>(10, 120, 150, 22);
    combo->addItem("Alice");
    combo->addItem("bob");
    struct Case {
        ComboStyle style;
        const char* text;
        int index;
        const char* shown;
    };
    // A drop-down list takes only a text that matches an item, ignoring case, and shows the item's
    // own spelling; otherwise it shows nothing. The editable style keeps the text without choosing
    // an item.
    for (const Case& c :
         {Case{ComboStyle::DropDownList, "BOB", 1, "bob"}, Case{ComboStyle::DropDownList, "carol", -1, ""},
          Case{ComboStyle::DropDown, "carol", -1, "carol"}}) {
        SCOPED_TRACE(c.text);
        combo->setStyle(c.style);
        combo->setItemIndex(-1);
        combo->setText(c.text);
        EXPECT_EQ(combo->itemIndex(), c.index);
        EXPECT_EQ(combo->text(), c.shown);
    }
}

} // namespace
