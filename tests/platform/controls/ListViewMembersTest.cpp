/*
 * Tests a list view's own members against the Qt tree view and header that present it in report
 * style. The fixture gives each test a 300 by 150 view with columns of 80 and 120 pixels, so
 * header and row positions can be computed: the sections end at 80 and 200, and the rest is empty.
 * Items come either from the view's own storage or, in owner-data mode, from a handler asked for
 * them by index. Where layout, painting or a caption editor is involved, the view is shown first
 * and pending events are often run before results are read.
 */
#include "ControlsTest.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/ListView.h"
#include "platform/ui/Canvas.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;

namespace {

// Holds a two-column view for each test, with helpers for items, one-picture image lists and the
// Qt view behind the report style.
class ListViewMembersTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        view = place<ListView>(10, 10, 300, 150);
        view->addColumn("name", 80);
        view->addColumn("note", 120);
    }
    // Caption and sub-item carry the same number, so a text read back shows which row it came
    // from.
    void addItems(int count) {
        for (int i = 0; i < count; ++i)
            view->addItem("item " + std::to_string(i), {"note " + std::to_string(i)});
    }
    // The list holds one red picture, so 0 is its only valid index and red pixels show where it
    // was drawn. It is created with an owner and not deleted here.
    static ImageList* imagesOf(Component* owner, int size) {
        auto* images = new ImageList(owner, size, size);
        platform::gfx::Bitmap picture(size, size);
        picture.fill(platform::gfx::clRed);
        images->add(picture);
        return images;
    }
    QTreeView* report() const { return qtWidget<QTreeView>(*view); }

    ListView* view = nullptr;
};

TEST_F(ListViewMembersTest, ItemRectanglesFollowTheViewStyle) {
    addItems(30);
    view->setSmallImages(imagesOf(form.get(), 16));
    view->setLargeImages(imagesOf(form.get(), 32));
    for (int i = 0; i < 30; ++i)
        view->setItemImage(i, 0);
    view->setScrollBars(ScrollStyle::None); // as a skinned list with bars of its own
    showWith(view);
    for (ViewStyle style : {ViewStyle::Report, ViewStyle::List, ViewStyle::SmallIcon, ViewStyle::Icon}) {
        SCOPED_TRACE(static_cast<int>(style));
        view->setViewStyle(style);
        // Lets the new style be laid out before its rectangles are read.
        app->processMessages();
        const Rect first = view->itemRect(0);
        const Rect second = view->itemRect(1);
        ASSERT_FALSE(first.isEmpty());
        for (int i : {0, 1})
            EXPECT_EQ(view->itemAt(view->itemRect(i).left + 2, view->itemRect(i).top + 2), i);
        switch (style) {
        case ViewStyle::Report: // rows across both columns, below the header
            // A row is as wide as the two columns, 80 + 120 = 200, and not as wide as the view.
            EXPECT_EQ(first, Rect::fromSize(0, view->headerHeight(), 200, first.height()));
            EXPECT_EQ(second.top, first.bottom);
            EXPECT_EQ(view->itemsPerPage(), (150 - view->headerHeight()) / first.height());
            break;
        case ViewStyle::List: { // columns filled top to bottom
            EXPECT_EQ(second, Rect::fromSize(first.left, first.bottom, first.width(), first.height()));
            // Whole rows only: at a height of 18, 150 / 18 gives 8, so item 8 would begin the
            // second column at the height of the first item.
            const int rows = 150 / first.height();
            EXPECT_EQ(view->itemRect(rows).left, first.right);
            EXPECT_EQ(view->itemRect(rows).top, first.top);
            EXPECT_EQ(view->itemsPerPage(), rows * (300 / first.width()));
            break;
        }
        case ViewStyle::SmallIcon: // rows filled left to right
        case ViewStyle::Icon:
            EXPECT_EQ(second.top, first.top);
            EXPECT_GE(second.left, first.right);
            // The row must at least hold the picture in use, 32 pixels for large images and 16 for
            // small ones.
            EXPECT_GE(first.height(), style == ViewStyle::Icon ? 32 : 16);
            // In both icon styles the answer is the number of items, not the number that fits.
            EXPECT_EQ(view->itemsPerPage(), 30);
            break;
        }
    }
}

TEST_F(ListViewMembersTest, PictureOnlyCellsDrawNoCaptionBox) {
    // As the face picker: icons without captions, the first one current and focused.
    view->setLargeImages(imagesOf(form.get(), 20));
    for (int i = 0; i < 3; ++i)
        view->setItemImage(view->addItem(""), 0);
    view->setViewStyle(ViewStyle::Icon);
    showWith(view);
    view->setFocus();
    app->processMessages();
    const Rect cell = view->itemRect(0);
    EXPECT_LT(cell.height(), 20 + 12) << "no room for a caption line";
    const QImage shown = widgetOf(*view)->grab().toImage();
    // The corner lies far from the three pictures at the top left, so it gives the plain
    // background colour to compare with.
    const QRgb background = shown.pixel(shown.width() - 2, shown.height() - 2);
    // Scans everything below the first cell. An assertion is used so that the first wrong pixel
    // ends the test instead of reporting thousands.
    for (int y = cell.bottom + 1; y < shown.height() - 2; ++y)
        for (int x = 0; x < shown.width() - 2; ++x)
            ASSERT_EQ(shown.pixel(x, y), background) << "painted below the pictures at " << x << "," << y;
}

TEST_F(ListViewMembersTest, ScrollUnitsAreRowsColumnsOrPixels) {
    addItems(200);
    view->setScrollBars(ScrollStyle::None);
    showWith(view);
    view->perform(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(view->scrollInfo(ScrollBarKind::Vertical).position, 1);
    EXPECT_EQ(view->itemAt(5, view->headerHeight() + 2), 1);
    const int rowHeight = view->itemRect(0).height();
    // scrollBy takes pixels while the position counts rows, so three row heights on top of
    // position 1 give 4.
    view->scrollBy(0, 3 * rowHeight);
    EXPECT_EQ(view->scrollInfo(ScrollBarKind::Vertical).position, 4);

    view->setViewStyle(ViewStyle::List);
    app->processMessages();
    const int columnWidth = view->itemRect(0).width();
    const int rows = 150 / view->itemRect(0).height();
    // In list style one step is a column, so the first visible item becomes the one that follows a
    // full column of rows.
    view->perform(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(view->scrollInfo(ScrollBarKind::Horizontal).position, 1);
    EXPECT_EQ(view->itemAt(2, 2), rows);
    // Two column widths in pixels move the position from 1 to 3.
    view->scrollBy(2 * columnWidth, 0);
    EXPECT_EQ(view->scrollInfo(ScrollBarKind::Horizontal).position, 3);

    view->setViewStyle(ViewStyle::Icon);
    app->processMessages();
    // Icon style has no row unit, so 7 pixels are simply position 7.
    view->scrollBy(0, 7);
    EXPECT_EQ(view->scrollInfo(ScrollBarKind::Vertical).position, 7);
}

TEST_F(ListViewMembersTest, HeaderHitsFindSectionsAndDividersInDisplayOrder) {
    addItems(3);
    showWith(view);
    const int h = view->headerHeight();
    ASSERT_GT(h, 0);
    EXPECT_EQ(view->sectionRect(1), Rect::fromSize(80, 0, 120, h));
    struct Case {
        int x, y;
        int section;
        bool onDivider;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
            const HeaderHit hit = view->headerHitTest(c.x, c.y);
            EXPECT_EQ(hit.section, c.section);
            EXPECT_EQ(hit.onDivider, c.onDivider);
        }
    };
    // A divider belongs to the section on its left and is caught up to 4 pixels to either side: 76
    // and 84 hit the one at 80, and 85 is already plain section 1. Past the last section, or at y
    // -1 or h just outside the header, the section is -1.
    check({{40, 5, 0, false},
           {80, 5, 0, true},
           {76, 5, 0, true},
           {84, 5, 0, true},
           {85, 5, 1, false},
           {200, 5, 1, true},
           {250, 5, -1, false},
           {40, h, -1, false},
           {40, -1, -1, false}});
    // Moving a section changes only its place on the screen, and its index stays. Section 1 now
    // covers 0 to 120 and section 0 covers 120 to 200, so the divider at 120 belongs to 1 and the
    // one at 200 to 0.
    report()->header()->moveSection(0, 1); // "note" first, then "name"
    EXPECT_EQ(view->columnOrder(), (std::vector<int>{1, 0}));
    EXPECT_EQ(view->sectionRect(0), Rect::fromSize(120, 0, 80, h));
    check({{40, 5, 1, false}, {120, 5, 1, true}, {150, 5, 0, false}, {200, 5, 0, true}});
    view->setShowColumnHeaders(false);
    EXPECT_EQ(view->headerHeight(), 0);
    // Without a header no point hits a section, and the rows move up to the top.
    check({{40, 5, -1, false}});
    EXPECT_EQ(view->itemRect(0).top, 0);
}

TEST_F(ListViewMembersTest, HeaderPressAndReleaseAreReportedAndItsPaintingHooked) {
    showWith(view);
    std::vector<std::pair<char, HeaderHit>> events;
    view->onHeaderPress = [&](ListView&, const HeaderHit& hit) { events.emplace_back('p', hit); };
    view->onHeaderRelease = [&](ListView&, const HeaderHit& hit) { events.emplace_back('r', hit); };
    // x 100 lies in the second column, from 80 to 200. One click must give exactly one press and
    // one release, in that order.
    click(report()->header()->viewport(), QPoint(100, 5));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, 'p');
    EXPECT_EQ(events[0].second.section, 1);
    EXPECT_EQ(events[1].first, 'r');

    view->onDrawHeader = [](ListView&, Canvas& canvas, const Rect& bounds) {
        canvas.fillRect(bounds, platform::gfx::clRed);
    };
    report()->header()->viewport()->update();
    // Grabbing renders the widget, which calls the handler. x 250 is beyond the last column, so
    // red there shows that the bounds span the whole header, while the point below it must stay
    // unpainted by the handler.
    const QImage image = clientWidgetOf(*view)->grab().toImage();
    EXPECT_EQ(image.pixel(40, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(250, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(image.pixel(40, view->headerHeight() + 3) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ListViewMembersTest, OwnerDataAsksForShownItemsAndFindsThroughTheOwner) {
    int asked = 0;
    // Each text is made from the index alone, so the expected caption is known for rows that were
    // never shown.
    view->onData = [&](ListView&, int index, ListItem& item) {
        ++asked;
        item.caption = "row " + std::to_string(index);
        item.subItems = {"sub"};
    };
    std::vector<std::pair<std::string, int>> finds;
    view->onDataFind = [&](ListView&, const std::string& text, int start, int& found) {
        finds.emplace_back(text, start);
        found = 42;
    };
    view->setOwnerData(true);
    view->setItemCount(100000);
    showWith(view);
    EXPECT_EQ(view->count(), 100000);
    // Read before the item texts below, which call the same handler for rows far outside the
    // window.
    EXPECT_LT(asked, 1000); // only what the window shows
    EXPECT_EQ(view->itemText(70000, 1), "sub");
    EXPECT_EQ(view->itemText(70000), "row 70000");
    // The handler's answer is returned as it is: 42, although its caption "row 42" was never
    // compared here.
    EXPECT_EQ(view->findCaption(5, "row 4"), 42);
    // A typed key searches through the same handler, starting after the focused item 0, and the
    // row found becomes the selected one.
    sendKey(report(), Qt::Key_R, "r");
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[1], (std::pair<std::string, int>{"r", 1})); // after the focused item
    EXPECT_EQ(view->selectedIndex(), 42);
}

TEST_F(ListViewMembersTest, CaptionEditsPassThroughTheHandlers) {
    addItems(2);
    bool allowEdit = false;
    // Reads allowEdit through a reference, so changing the variable later changes the answer
    // without a new handler.
    view->onEditing = [&](ListView&, int, bool& allow) { allow = allowEdit; };
    // The text is passed by reference, so the caption stored is the one the handler leaves behind.
    view->onEdited = [](ListView&, int, std::string& text) { text = "[" + text + "]"; };
    showWith(view);
    // Looked up on each use, because the editor exists only while a caption is being edited.
    const auto editor = [&] { return report()->viewport()->findChild<QLineEdit*>(); };
    view->editCaption(1);
    EXPECT_EQ(editor(), nullptr);
    allowEdit = true;
    view->editCaption(1);
    ASSERT_NE(editor(), nullptr);
    editor()->setText("renamed");
    // Return commits the text; the events run next let the commit finish before the caption is
    // read.
    sendKey(editor(), Qt::Key_Return, "\r");
    app->processMessages();
    EXPECT_EQ(view->itemText(1), "[renamed]");
}

// A double click that replaces the items (as entering a folder does) leaves
// the new first item selected under the pointer: its release is no click on
// a selected item, so no caption editor opens.
TEST_F(ListViewMembersTest, ADoubleClickThatReplacesTheItemsOpensNoEditor) {
    addItems(3);
    int entered = 0;
    // Rebuilds the list while the double click is still being handled, so the release that follows
    // meets an item that was not there at the press.
    view->onDblClick = [&](Component&) {
        ++entered;
        view->clear();
        view->addItem("inside", {});
        view->setSelectedIndex(0);
    };
    showWith(view);
    view->setSelectedIndex(0);
    QWidget* viewport = report()->viewport();
    // Taken before the double click, since the items change during it; the new first item lies
    // under the same point.
    const QPoint first = report()->visualRect(report()->model()->index(0, 0)).center();
    // These are the four events Qt sends for a real double click, in which the second press
    // arrives as a double-click event.
    sendMouse(viewport, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    sendMouse(viewport, QEvent::MouseButtonDblClick, first, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(entered, 1);
    // Qt opens an editor for a click on a selected item only after the double-click interval, so
    // the test waits three times that long. Running out of time is the wanted result.
    EXPECT_FALSE(waitUntil([&] { return viewport->findChild<QLineEdit*>() != nullptr; },
                           3 * QApplication::doubleClickInterval()))
        << "a rename started";
}

// The caption editor closing on an unchanged text edits nothing; a handler
// that refuses the new text by throwing is reported and the caption stays.
TEST_F(ListViewMembersTest, AnUnchangedOrRefusedCaptionStays) {
    addItems(2);
    std::vector<std::string> edits, reported;
    // Records the text before throwing, so the list shows whether the handler was called at all,
    // apart from whether the caption changed.
    view->onEdited = [&](ListView&, int, std::string& text) {
        edits.push_back(text);
        throw std::runtime_error("Rename to " + text + " failed");
    };
    // Collects the messages, so a throw from the handler can be checked as text after the loop.
    app->setExceptionReporter([&](const std::string& text) { reported.push_back(text); });
    showWith(view);
    // The open editor; a closed one lingers until deleted later.
    const auto editor = [&] {
        return qobject_cast<QLineEdit*>(report()->indexWidget(report()->model()->index(1, 0)));
    };
    // The first text equals the caption and never reaches the handler; the second reaches it and
    // is refused. Both must leave "item 1" in place.
    for (const std::string typed : {"item 1", "taken"}) {
        SCOPED_TRACE(typed);
        view->editCaption(1);
        ASSERT_NE(editor(), nullptr);
        editor()->setText(QString::fromStdString(typed));
        sendKey(editor(), Qt::Key_Return, "\r");
        // Runs the closing of the editor, so the next pass opens a fresh one.
        app->processMessages();
        EXPECT_EQ(view->itemText(1), "item 1");
    }
    EXPECT_EQ(edits, (std::vector<std::string>{"taken"})) << "the unchanged name is no edit";
    EXPECT_EQ(reported, (std::vector<std::string>{"Rename to taken failed"}));
}

// An item's state picture stands before its picture, in a place every row keeps.
TEST_F(ListViewMembersTest, StatePictureStandsBeforeTheItemsPicture) {
    auto* states = new ImageList(form.get(), 8, 8);
    platform::gfx::Bitmap blue(8, 8);
    blue.fill(platform::gfx::clBlue);
    states->add(blue);
    view->setSmallImages(imagesOf(form.get(), 8));
    view->setStateImages(states);
    EXPECT_EQ(view->stateImages(), states);
    // The icon is as wide as both pictures together, 8 + 8 = 16, and as high as one.
    EXPECT_EQ(report()->iconSize(), QSize(16, 8));
    view->setOwnerData(true);
    view->onData = [](ListView&, int index, ListItem& item) {
        item.caption = "item";
        item.imageIndex = 0;
        // A state index of -1 stands for no state picture, so only row 0 has both.
        item.stateIndex = index == 0 ? 0 : -1;
    };
    view->setItemCount(2);
    const QAbstractItemModel* model = report()->model();
    // The state picture fills x 0 to 7 and the item's own 8 to 15, so the points at 4 and 12 are
    // the middles of the blue and the red one.
    const QImage both = model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 8).toImage();
    EXPECT_EQ(both.pixel(4, 4) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(both.pixel(12, 4) & 0xFFFFFF, 0xFF0000u);
    const QIcon alone = model->index(1, 0).data(Qt::DecorationRole).value<QIcon>();
    // A row without a state yields an 8 by 8 icon even when 16 by 8 is asked for; it is not
    // stretched.
    EXPECT_EQ(alone.actualSize(QSize(16, 8)), QSize(8, 8));
    EXPECT_EQ(alone.pixmap(8, 8).toImage().pixel(4, 4) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ListViewMembersTest, MultiSelectCountsRowsAndColumnsCarryAlignmentAndPicture) {
    addItems(4);
    view->setMultiSelect(true);
    view->setSelected(0, true);
    view->setSelected(2, true);
    EXPECT_EQ(view->selCount(), 2);
    EXPECT_TRUE(view->selected(2));
    // Removes one row from the selection and must leave the other selected.
    view->setSelected(0, false);
    EXPECT_EQ(view->selCount(), 1);

    view->setSmallImages(imagesOf(form.get(), 16));
    view->setColumnAlignment(1, ColumnAlignment::Right);
    // The picture comes from the small image list set above, which holds just index 0.
    view->setColumnImage(0, 0);
    const QAbstractItemModel* model = report()->model();
    // The alignment is set once on the column but must show in both the header and the cells, so
    // both are read from the model.
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    // The second column was given no picture, so its icon must be null.
    EXPECT_TRUE(model->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
}

} // namespace

namespace {

TEST_F(ListViewMembersTest, ColumnsCanBeBuiltAgain) {
    addItems(2);
    // Removes the columns but not the items or their sub-item texts.
    view->clearColumns();
    EXPECT_EQ(view->columnCount(), 0);
    view->addColumn("size", 40);
    view->addColumn("type", 60);
    ASSERT_EQ(view->columnCount(), 2);
    EXPECT_EQ(view->column(0).caption, "size");
    EXPECT_EQ(view->columnWidth(1), 60);
    // The text added under the old second column shows up under the new one, as sub-items are kept
    // by position.
    EXPECT_EQ(view->itemText(1, 1), "note 1");
}

} // namespace
