// The skinned list box: the inner list's items in every state of the
// default look and both skinned variants, images and the horizontal
// offset, and the layout with the scroll bars made and freed on demand.

#include "SkinnedControlTest.h"

#include "skin/controls/TskSkinCustomListBox.h"
#include "skin/controls/TskSkinScrollBar.h"
#include "skin/draw/ImageBuilders.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

#include <functional>

using namespace platform::ui;
using namespace platform::ui::testing;
using platform::controls::odFocused;
using platform::controls::odSelected;
namespace gfx = platform::gfx;

namespace skin::test {

namespace {

// Turns symbolic colours such as clWindow into plain RGB, the form in which the tests expect drawn
// pixels.
gfx::Color rgbOf(gfx::Color c) {
    return gfx::colorToRGB(c);
}

} // namespace

// The list makes and frees its bars on demand, so the tests ask the list for a bar each time and
// check it for null before relying on it.
class ListBoxTest : public SkinnedControlTest {
protected:
    // The default height of 104 leaves 100 inside the two-pixel edges, five rows of 20, so a sixth
    // item already calls for a bar.
    TskSkinListBox* listOf(int items, int height = 104) {
        auto* list = place<TskSkinListBox>(10, 10, 150, height);
        for (int i = 0; i < items; ++i)
            list->AddItem("item " + std::to_string(i));
        return list;
    }
    // Ten items wider than the list.
    TskSkinListBox* wideListOf() {
        // Starts from an empty list. Ten items also overflow the five rows, so with the horizontal
        // extent on both bars are needed.
        auto* list = listOf(0);
        for (int i = 0; i < 10; ++i)
            list->AddItem(std::string(60, 'W'));
        return list;
    }
    // The item as the inner list draws it in the given state.
    static gfx::Bitmap item(TskSkinListBox& list, int index, unsigned state) {
        // Calls the draw handler directly with the state the test passes, so neither the real
        // selection nor the real focus plays a part. The row is drawn at the origin of its own
        // image, and pixel coordinates in the tests count from the item's corner.
        TskListBox& inner = list.ListBox();
        const Rect r = inner.itemRect(index);
        gfx::Bitmap image(r.width(), r.height());
        // A colour no test expects, so a pixel the handler leaves undrawn cannot pass for
        // background.
        image.fill(gfx::clFuchsia);
        Canvas canvas(image);
        inner.onDrawItem(inner, canvas, index, image.rect(), state);
        return image;
    }
    static int countOf(const gfx::Bitmap& b, gfx::Color c) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixel(x, y) == c;
        return n;
    }
    // A timeout is reported but does not stop the test, which is why callers that go on to use the
    // bar assert that it is there.
    void settle(TskSkinListBox& list, bool withBar) {
        EXPECT_TRUE(waitUntil([&] { return (list.VScrollBar() != nullptr) == withBar; })) << withBar;
    }
};

TEST_F(ListBoxTest, PagesOfRowsBringTheBarAndTakeItAway) {
    auto* list = listOf(10);
    show();
    // 104 less 2 at the top and 2 at the bottom; at 20 a row that makes the page of 5 below.
    EXPECT_EQ(list->ListBox().height(), 100);
    settle(*list, true);
    ASSERT_NE(list->VScrollBar(), nullptr);
    EXPECT_EQ(list->VScrollBar()->PageSize(), 5);
    EXPECT_EQ(list->VScrollBar()->LargeChange(), 5);
    EXPECT_EQ(list->ListBox().boundsRect().right, list->VScrollBar()->left());
    list->VScrollBar()->SetPosition(3);
    EXPECT_EQ(list->ListBox().topIndex(), 3);
    // Deletes through the inner list, past the outer control's own methods. Five rows of 20 then
    // fill the 100 exactly, which needs no bar.
    for (int i = 0; i < 5; ++i)
        list->ListBox().perform(platform::controls::LB_DELETESTRING, 0);
    settle(*list, false);
    EXPECT_EQ(list->ListBox().width(), 150 - 4);

    // The row count sets the outer height: 4 rows of 20 and the two edges of 2 make 84.
    list->SetRowCount(4);
    EXPECT_EQ(list->height(), 4 * 20 + 4);
}

TEST_F(ListBoxTest, WideItemsGetAHorizontalBarThatTakesTheCornerBesideTheVerticalOne) {
    auto* list = wideListOf();
    list->SetHorizontalExtent(true);
    show();
    settle(*list, true);
    ASSERT_NE(list->HScrollBar(), nullptr);
    EXPECT_TRUE(list->HScrollBar()->Both());
    // This bar counts in pixels where the vertical one counts in rows, so its position is used
    // directly as the items' offset.
    EXPECT_EQ(list->HScrollBar()->PageSize(), list->ListBox().width() - 4);
    list->HScrollBar()->SetPosition(30);
    EXPECT_EQ(list->ListBox().HorizontalOffset, 30);
    // Switching the extent off frees the bar at once, with no wait, and must also clear the offset
    // of 30, or the items would stay shifted with no bar to bring them back.
    list->SetHorizontalExtent(false);
    EXPECT_EQ(list->HScrollBar(), nullptr);
    EXPECT_EQ(list->ListBox().HorizontalOffset, 0);
}

// Counts what it measures.
class CountingListBox : public TskSkinListBox {
public:
    using TskSkinListBox::TskSkinListBox;
    // Item indices in the order they were measured; measuredBy empties it before each change.
    std::vector<int> measured;

protected:
    // Records the call and passes it on, so the bar's range still comes from real text widths.
    int GetItemTextWidth(int index, const gfx::Font& font) override {
        measured.push_back(index);
        return TskSkinListBox::GetItemTextWidth(index, font);
    }
};

TEST_F(ListBoxTest, EachItemIsMeasuredOnceUntilItGoesOrTheFontChanges) {
    auto* list = place<CountingListBox>(10, 10, 150, 104);
    // Lengths run from 10 to 19 letters, so the last item sets the first range.
    for (int i = 0; i < 10; ++i)
        list->AddItem(std::string(static_cast<std::size_t>(10 + i), 'W'));
    list->SetHorizontalExtent(true);
    show();
    settle(*list, true);
    ASSERT_NE(list->HScrollBar(), nullptr);
    const int widest = list->HScrollBar()->Max();
    // What a change and the bars' check after it measure.
    const auto measuredBy = [&](const std::function<void()>& change) {
        // Drops earlier measurements, makes the change, then runs the bars' check directly instead
        // of waiting for it, so the result holds just what this one change cost.
        list->measured.clear();
        change();
        list->UpdateScrollBars();
        return list->measured;
    };
    EXPECT_EQ(measuredBy([] {}), std::vector<int>{});
    // The eleventh item has index 10 and, with 30 letters against 19, becomes the widest.
    EXPECT_EQ(measuredBy([&] { list->AddItem(std::string(30, 'W')); }), std::vector<int>{10});
    const int wider = list->HScrollBar()->Max();
    EXPECT_GT(wider, widest);
    // Inserting at the front moves the widest item from index 10 to 11. The known widths have to
    // move along with their items, as only the new one is measured.
    EXPECT_EQ(measuredBy([&] { list->ListBox().insertItem(0, "i"); }), std::vector<int>{0});
    EXPECT_EQ(list->HScrollBar()->Max(), wider);
    // The range falls back to the 19-letter item from widths already known, without measuring
    // again.
    EXPECT_EQ(measuredBy([&] { list->ListBox().deleteItem(11); }), std::vector<int>{}); // the widest
    EXPECT_EQ(list->HScrollBar()->Max(), widest);

    gfx::Font larger = list->ListBox().font();
    // A font height may be negative, so it is moved away from zero: -11 becomes -17 and 11 becomes
    // 17, larger either way.
    larger.height = larger.height < 0 ? larger.height - 6 : larger.height + 6;
    // Ten items, two added and one deleted leave 11, and a new font makes every known width stale.
    EXPECT_EQ(measuredBy([&] { list->ListBox().setFont(larger); }).size(), 11u);
    EXPECT_GT(list->HScrollBar()->Max(), widest);
}

TEST_F(ListBoxTest, ColumnsScrollSidewaysUnderABarAtTheBottom) {
    // 150 by 104: five rows of 20 without the bar, four above it.
    struct Case {
        int items;
        bool withBar;
    };
    // Three columns of five rows hold 15 items, so the sixteenth brings the bar.
    for (const Case c : {Case{15, false}, Case{16, true}, Case{30, true}}) {
        SCOPED_TRACE(c.items);
        auto* list = listOf(c.items);
        list->SetColumns(3);
        show();
        settle(*list, c.withBar);
        if (c.withBar) {
            ASSERT_NE(list->VScrollBar(), nullptr);
            // With columns the list scrolls sideways, yet the bar is still the one VScrollBar
            // returns; only its kind differs.
            EXPECT_EQ(list->VScrollBar()->Kind(), sbHorizontal);
            // The bar is 19 high from row 84, so it ends one pixel above the bottom edge, and the
            // inner list ends where it starts. The 82 pixels left hold four whole rows.
            EXPECT_EQ(list->VScrollBar()->boundsRect(), Rect::fromSize(1, 104 - 20, 150 - 2, 19));
            EXPECT_EQ(list->ListBox().boundsRect(), (Rect{2, 2, 150 - 2, 104 - 20}));
            EXPECT_EQ(list->VScrollBar()->PageSize(), 3);
            // Position and page count columns here: one step passes a column of four items, so
            // item 4 comes first.
            list->VScrollBar()->SetPosition(1);
            EXPECT_EQ(list->ListBox().topIndex(), 4);
        } else {
            EXPECT_EQ(list->ListBox().boundsRect(), (Rect{2, 2, 150 - 2, 104 - 2}));
        }
        // The next case places its own list at the same spot.
        delete list;
    }
}

TEST_F(ListBoxTest, SortingDropsTheBarUntilTheListAsksForItAgain) {
    auto* list = listOf(10);
    show();
    settle(*list, true);
    list->SetSorted(true);
    // Checked without waiting, so the bar has to be gone as soon as the setter returns. The ten
    // items still overflow the page, and the explicit check below makes it again.
    EXPECT_EQ(list->VScrollBar(), nullptr);
    EXPECT_TRUE(list->Sorted());
    list->UpdateScrollBars();
    EXPECT_NE(list->VScrollBar(), nullptr);
}

TEST_F(ListBoxTest, SkinningAListReskinsBothItsBarsByTheNamesTheListGives) {
    auto* list = wideListOf();
    list->SetHorizontalExtent(true);
    show();
    settle(*list, true);
    // The settling above watches the vertical bar only, so the horizontal one is waited for
    // separately.
    ASSERT_TRUE(waitUntil([&] { return list->HScrollBar() != nullptr; }));
    EXPECT_EQ(list->HScrollBar()->SkinIndex, -1);
    // Gives the list an offset before the skin arrives, so the last check can tell whether it was
    // kept.
    list->HScrollBar()->SetPosition(30);

    loadDefaultSkin();
    list->SetSkinData(&skin);
    settle(*list, true);
    ASSERT_NE(list->HScrollBar(), nullptr) << "the bar beside the wide items stays";
    EXPECT_EQ(list->VScrollBar()->SkinDataName(), "vscrollbar");
    EXPECT_NE(list->VScrollBar()->SkinIndex, -1);
    EXPECT_EQ(list->HScrollBar()->SkinDataName(), "bothhscrollbar");
    EXPECT_NE(list->HScrollBar()->SkinIndex, -1);
    EXPECT_TRUE(list->HScrollBar()->Both());
    EXPECT_GT(list->ListBox().HorizontalOffset, 20) << "the place scrolled to stays, held to the new range";
}

// Counts the focus hooks of the inner list.
class FocusCountingListBox : public TskSkinListBox {
public:
    using TskSkinListBox::TskSkinListBox;
    // Raised by the hooks below; public so that the test can wait on them.
    int enters = 0, exits = 0;

protected:
    void ListBoxEnter() override { ++enters; }
    void ListBoxExit() override { ++exits; }
};

TEST_F(ListBoxTest, TheInnerListsStateAndFocusReachTheOuterControl) {
    auto* list = place<FocusCountingListBox>(10, 10, 150, 104);
    list->SetItems({"b", "a", "c", "d", "e", "f", "g", "h"});
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"b", "a", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(list->ListBox().count(), 8);
    list->SetMultiSelect(true);
    EXPECT_TRUE(list->MultiSelect());
    EXPECT_TRUE(list->ListBox().multiSelect());
    list->SetExtandedSelect(false);
    EXPECT_FALSE(list->ListBox().extendedSelect());
    // From here on values are set on one side and read on the other, so a copy kept in the outer
    // control that fell out of step would show.
    list->ListBox().setSelected(2, true);
    EXPECT_TRUE(list->Selected(2));
    EXPECT_FALSE(list->Selected(1));
    gfx::Font font = list->ListBoxFont();
    font.height = 23;
    list->SetListBoxFont(font);
    EXPECT_EQ(list->ListBox().font().height, 23);
    list->SetListBoxTabStop(false);
    EXPECT_FALSE(list->ListBox().tabStop());
    show();
    list->SetTopIndex(3);
    EXPECT_EQ(list->TopIndex(), list->ListBox().topIndex());
    EXPECT_EQ(list->TopIndex(), 3);

    list->ListBox().setFocus();
    ASSERT_TRUE(waitUntil([&] { return list->enters == 1; }));
    // Another control has to take the focus before the list can lose it.
    place<platform::controls::Edit>(10, 150, 50, 20)->setFocus();
    EXPECT_TRUE(waitUntil([&] { return list->exits == 1; }));
}

TEST_F(ListBoxTest, TheDefaultSkinsCaptionListKeepsItsButtonsAtTheRightEndAboveTheList) {
    auto* list = listOf(3);
    loadDefaultSkin();
    list->SetSkinDataName("captionlistbox");
    list->SetSkinData(&skin);
    list->SetCaptionMode(true);
    show();
    ASSERT_NE(list->SkinIndex, -1);
    gfx::Bitmap image(list->width(), list->height());
    {
        // WM_PAINT takes the canvas in its parameter and draws into the image. The caption and
        // button rectangles are read only after this paint.
        Canvas canvas(image);
        list->perform(WM_PAINT, toLParam(&canvas));
    }
    // The look is 60 wide; the list is 90 wider, the buttons 14 square.
    EXPECT_EQ(list->CaptionRect.right, 15 + 90);
    // The buttons start at 106, 120 and 134, so the last ends at 148, two pixels short of the
    // list's width of 150.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->CaptionButtons[i].rect, Rect::fromSize(16 + 90 + 14 * i, 3, 14, 14)) << i;
    EXPECT_LE(list->CaptionButtons[0].rect.bottom, list->ListBox().top());
    EXPECT_EQ(list->ListBox().boundsRect(), (Rect{2, 20, 150 - 2, 104 - 2}));
    // The pressed piece shows under the pointer.
    const Rect down = list->CaptionButtons[1].rect;
    // The button stays down while the second image is painted and is let go only afterwards; the
    // two images are then compared at the same pixel.
    list->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(down.left + 1, down.top + 1));
    gfx::Bitmap pressed(list->width(), list->height());
    {
        Canvas canvas(pressed);
        list->perform(WM_PAINT, toLParam(&canvas));
    }
    list->perform(WM_LBUTTONUP, 0, makeLParam(down.left + 1, down.top + 1));
    EXPECT_NE(image.pixel(down.left + 1, down.top + 1), pressed.pixel(down.left + 1, down.top + 1));
}

TEST_F(ListBoxTest, TheInnerListsInputReachesTheOuterEventsAndItsBar) {
    auto* list = wideListOf();
    list->SetHorizontalExtent(true);
    show();
    std::vector<std::string> heard;
    // The key comes by reference, and setting it to 0 keeps it from the list. Only VK_DOWN is
    // taken, so VK_RIGHT still goes through and moves the bar by one small change.
    list->OnListBoxKeyDown = [&](Control& sender, unsigned& key, ShiftState) {
        EXPECT_EQ(&sender, list);
        heard.push_back("key " + std::to_string(key));
        if (key == VK_DOWN) key = 0;
    };
    list->OnListBoxDblClick = [&](Component& sender) {
        EXPECT_EQ(&sender, list);
        heard.push_back("double click");
    };
    TskListBox& inner = list->ListBox();
    inner.perform(WM_LBUTTONDBLCLK, MK_LBUTTON, makeLParam(5, 5));
    // With row 0 selected, an untaken VK_DOWN would move to row 1 and be noticed.
    inner.setItemIndex(0);
    inner.perform(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(inner.itemIndex(), 0) << "the hook took the key";
    ASSERT_NE(list->HScrollBar(), nullptr);
    inner.perform(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(list->HScrollBar()->Position(), list->HScrollBar()->SmallChange());
    EXPECT_EQ(heard, (std::vector<std::string>{"double click", "key 40", "key 39"}));
}

TEST_F(ListBoxTest, CaptionButtonsStepTheSelectionRepeatingWhileHeldAndStopAtTheEnds) {
    auto* list = listOf(5, 150);
    list->SetDefaultCaptionHeight(30);
    list->SetCaptionMode(true);
    show();
    // An activation arriving while the button is held would end the press.
    EXPECT_TRUE(waitUntilActive(*form));
    EXPECT_EQ(list->ListBox().top(), 31);
    gfx::Bitmap image(list->width(), list->height());
    {
        Canvas canvas(image);
        list->perform(WM_PAINT, toLParam(&canvas));
    }
    // Index 0 steps up and index 1 steps down; in the default look the down button lies to the
    // left of the up button.
    const Rect up = list->CaptionButtons[0].rect, down = list->CaptionButtons[1].rect;
    EXPECT_EQ(up.width(), 17);
    EXPECT_EQ(down.right, up.left);
    EXPECT_EQ(image.pixel(5, 29), rgbOf(gfx::clBtnShadow));

    auto at = [](const Rect& r) { return makeLParam(r.left + 3, r.top + 3); };
    list->SetItemIndex(0);
    list->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(down));
    struct Step {
        int advanceMs, index;
    };
    // The test moves the clock itself. Nothing happens in the first 500 ms, then the selection
    // steps every 100 ms: item 1 at 600 and item 2 at 700. By 1000 it has reached item 4, the
    // last, and stays there.
    for (const Step& s : {Step{500, 0}, Step{100, 1}, Step{100, 2}, Step{300, 4}}) {
        clock->advance(s.advanceMs);
        EXPECT_EQ(list->ItemIndex(), s.index) << s.advanceMs;
    }
    list->perform(WM_LBUTTONUP, 0, at(down));
    EXPECT_EQ(list->ItemIndex(), 4) << "the last item stays the last";

    // Released outside the up button, it still steps up.
    list->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(up));
    list->perform(WM_LBUTTONUP, 0, makeLParam(5, 100));
    EXPECT_EQ(list->ItemIndex(), 3);
    // No button pressed: a release does nothing.
    list->perform(WM_LBUTTONUP, 0, at(up));
    EXPECT_EQ(list->ItemIndex(), 3);

    int downClicks = 0;
    // With a handler set the button no longer steps the selection: a full second of holding gives
    // one click, on release, and item 3 stays selected.
    list->OnDownButtonClick = [&](Component&) { ++downClicks; };
    list->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(down));
    clock->advance(1000);
    list->perform(WM_LBUTTONUP, 0, at(down));
    EXPECT_EQ(downClicks, 1);
    EXPECT_EQ(list->ItemIndex(), 3);
}

TEST_F(ListBoxTest, DefaultItemsByStateWithImagesAndTheHorizontalOffset) {
    auto* list = listOf(6);
    show();
    EXPECT_EQ(item(*list, 0, odSelected).pixel(1, 1), rgbOf(gfx::clHighlight));
    EXPECT_EQ(item(*list, 0, 0).pixel(1, 1), rgbOf(gfx::clWindow));
    // The focus frame: every other pixel of the edge inverted.
    EXPECT_NE(item(*list, 0, odFocused).pixel(0, 0), item(*list, 0, 0).pixel(0, 0));

    const gfx::Bitmap plain = item(*list, 1, 0);
    list->ListBox().HorizontalOffset = 30;
    const gfx::Bitmap shifted = item(*list, 1, 0);
    // An offset of 30 moves the content left, so column x must show what column x + 30 showed
    // before. The two outermost columns on either side are left out.
    for (int x = 0; x + 30 < plain.width() - 2; ++x)
        for (int y = 0; y < plain.height(); ++y)
            if (x >= 2) ASSERT_EQ(shifted.pixel(x, y), plain.pixel(x + 30, y)) << x << "," << y;
    // The checks below measure from the left edge, so the offset has to be gone.
    list->ListBox().HorizontalOffset = 0;

    auto* images = new platform::controls::ImageList(form.get(), 10, 10);
    // Items take images by index: item 0 red, item 1 lime, item 2 blue, and items 3 to 5 none.
    for (gfx::Color c : {gfx::clRed, gfx::clLime, gfx::clBlue}) {
        gfx::Bitmap b(10, 10);
        b.fill(c);
        images->add(b);
    }
    list->SetImages(images);
    EXPECT_GT(countOf(item(*list, 2, 0), gfx::clBlue), 50);
    // Item 5 has no image of its own but its text is indented all the same.
    const gfx::Bitmap noImage = item(*list, 5, 0);
    EXPECT_EQ(countOf(noImage, gfx::clRed) + countOf(noImage, gfx::clLime) + countOf(noImage, gfx::clBlue),
              0);
    // The width stands for "nothing found yet". The break leaves only the inner loop; the changed
    // value ends the outer one.
    int firstText = noImage.width();
    for (int x = 0; x < noImage.width() && firstText == noImage.width(); ++x)
        for (int y = 0; y < noImage.height(); ++y)
            if (noImage.pixel(x, y) != rgbOf(gfx::clWindow)) {
                firstText = x;
                break;
            }
    // At least 16: the 10 of an image and the gaps of 2 around it.
    EXPECT_GE(firstText, 2 + 10 + 2 + 2);

    // An item's indent moves its image and text in.
    const auto leftmostBlue = [](const gfx::Bitmap& b) {
        // Goes column by column, so the first hit is the leftmost; -1 means the colour is absent.
        for (int x = 0; x < b.width(); ++x)
            for (int y = 0; y < b.height(); ++y)
                if (b.pixel(x, y) == gfx::clBlue) return x;
        return -1;
    };
    // Taken before the indent is set, so the two positions differ by the 20 alone.
    const int flush = leftmostBlue(item(*list, 2, 0));
    list->ItemIndent = [](int index) { return index == 2 ? 20 : 0; };
    EXPECT_EQ(leftmostBlue(item(*list, 2, 0)), flush + 20);
}

TEST_F(ListBoxTest, SkinnedItemsInEveryStateOfBothVariants) {
    loadDefaultSkin();
    const auto& d = description<TskDataSkinListBox>("listbox");
    const gfx::Bitmap& picture = *skin.ActivePicture(d.pictureindex);
    auto* list = listOf(4);
    list->SetSkinData(&skin);
    show();
    EXPECT_EQ(list->ListBox().itemHeight(), d.itemrect.height());
    struct Case {
        unsigned state;
        // The part of the skin's picture this state should be drawn from.
        Rect look;
    };
    // Column 0 is the fixed left end of the strip, whatever the variant.
    for (bool skinHeight : {true, false}) {
        // The variants differ for an item that is focused but not selected: it has the plain look
        // at the skin's item height and the focused look otherwise.
        list->SetUseSkinItemHeight(skinHeight);
        for (const Case& c : {Case{0, d.itemrect}, Case{odSelected, d.activeitemrect},
                              Case{odSelected | odFocused, d.focusitemrect},
                              Case{odFocused, skinHeight ? d.itemrect : d.focusitemrect}}) {
            const gfx::Bitmap image = item(*list, 1, c.state);
            EXPECT_EQ(image.pixel(1, image.height() / 2),
                      picture.pixel(c.look.left + 1, c.look.top + image.height() / 2))
                << skinHeight << " state " << c.state;
        }
    }
}

} // namespace skin::test
