// The skinned combo box: the selection's events, the drop-down list's rows
// and place, a press tracked into the list, closing from outside, the key
// table, the search, the auto-scroll on the clock, and both looks.

#include "SkinnedControlTest.h"

#include "skin/controls/HotLook.h"
#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinScrollBar.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WindowAlpha.h"

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace skin::test {

// The events vector logs the three handlers in one list, so tests can compare their order as well
// as their number. Tests clear it after the setup steps they do not want to count.
class ComboBoxTest : public SkinnedControlTest {
protected:
    // The handlers are set after the items are added, so filling the list leaves no events in the
    // log.
    TskSkinComboBox* combo(int items, int top = 10) {
        auto* c = place<TskSkinComboBox>(10, top, 150, 20);
        for (int i = 0; i < items; ++i)
            c->AddItem("item " + std::to_string(i));
        c->OnChange = [this](Component&) { events.push_back("change"); };
        c->onClick = [this](Component&) { events.push_back("click"); };
        c->OnCloseUp = [this](Component&) { events.push_back("closeup"); };
        return c;
    }
    // A point of the combo box's client area over item `index` of the open list.
    static LPARAM overItem(TskSkinComboBox& c, int index) {
        // The combo box holds a pop-up list that in turn holds the inner list box with the rows,
        // hence the two calls.
        TskListBox& inner = c.ListBox().ListBox();
        const Rect r = inner.itemRect(index);
        // The point goes through screen coordinates because the list is placed apart from the
        // combo box, while a tracked press sends its mouse messages to the combo box in its own
        // coordinates. The list must be open for the result to mean anything.
        const Point at = c.screenToClient(inner.clientToScreen({r.left + 5, r.top + r.height() / 2}));
        return makeLParam(at.x, at.y);
    }
    // CalcRects comes first so that ButtonRect fits the present size; the point lies 3 pixels
    // inside the button's corner.
    static LPARAM onButton(TskSkinComboBox& c) {
        c.CalcRects();
        return makeLParam(c.ButtonRect.left + 3, c.ButtonRect.top + 3);
    }
    // Hands the combo box a canvas on a bitmap of its own size through WM_PAINT, so the looks can
    // be read without the screen.
    static gfx::Bitmap paintOf(TskSkinComboBox& c) {
        gfx::Bitmap image(c.width(), c.height());
        Canvas canvas(image);
        c.perform(WM_PAINT, toLParam(&canvas));
        return image;
    }
    std::vector<std::string> events;
};

TEST_F(ComboBoxTest, SelectionFiresChangeThenClickAndMinusOneKeepsTheText) {
    auto* c = combo(3);
    c->SetItemIndex(2);
    EXPECT_EQ(c->Text(), "item 2");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click"}));
    events.clear();
    c->SetItemIndex(-1);
    EXPECT_EQ(c->Text(), "item 2");
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

TEST_F(ComboBoxTest, TheListShowsUpToDropDownCountRowsBelowOrAboveNearTheBottom) {
    auto* few = combo(3);
    show();
    few->DropDown();
    EXPECT_TRUE(few->DroppedDown());
    EXPECT_EQ(few->ListBox().RowCount(), 3);
    // The combo box is 20 high, so client row 20 is the first one below it, and the list starts
    // there without a gap.
    EXPECT_EQ(few->ListBox().top(), few->clientToScreen({0, 20}).y);
    few->CloseUp(false);

    auto* many = combo(20, 40);
    many->DropDown();
    // Only 8 of the 20 items get a row, so this list needs a scroll bar, which may come a little
    // after the list opens.
    EXPECT_EQ(many->ListBox().RowCount(), 8);
    EXPECT_TRUE(waitUntil([&] { return many->ListBox().VScrollBar() != nullptr; }));
    many->CloseUp(false);

    // The work area of the fake desktop ends at 728.
    form->setBounds(20, 728 - 60, 400, 300);
    // The form now starts at 668 and the combo box 40 below that, at 708 or lower. Its 20 rows of
    // pixels reach the end of the work area, which leaves no room underneath, so the list has to
    // end at the combo box's top edge.
    many->DropDown();
    EXPECT_EQ(many->ListBox().boundsRect().bottom, many->clientToScreen({0, 0}).y);
    EXPECT_LT(many->ListBox().top(), many->clientToScreen({0, 0}).y);
}

TEST_F(ComboBoxTest, APressTrackedIntoTheListTakesTheItemUnderTheRelease) {
    auto* c = combo(5);
    c->SetItemIndex(0);
    show();
    // Forgets the events of setting item 0.
    events.clear();
    c->perform(WM_LBUTTONDOWN, MK_LBUTTON, onButton(*c));
    ASSERT_TRUE(c->DroppedDown());
    // The item follows the pointer while the button is still down, before the release confirms it.
    c->perform(WM_MOUSEMOVE, MK_LBUTTON, overItem(*c, 3));
    EXPECT_EQ(c->ItemIndex(), 3);
    EXPECT_TRUE(c->MouseTracking);
    c->perform(WM_LBUTTONUP, 0, overItem(*c, 3));
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->Text(), "item 3");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click", "closeup"}));

    // Released outside after having been inside: the old item comes back, no close-up event.
    events.clear();
    c->perform(WM_LBUTTONDOWN, MK_LBUTTON, onButton(*c));
    c->perform(WM_MOUSEMOVE, MK_LBUTTON, overItem(*c, 1));
    // The point is outside both the combo box and the list. The empty log also shows that moving
    // over item 1 fires nothing by itself.
    c->perform(WM_LBUTTONUP, 0, makeLParam(-50, -50));
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 3);
    EXPECT_TRUE(events.empty());

    // Pressed and released at once, the list stays open; a click on an item takes it.
    c->perform(WM_LBUTTONDOWN, MK_LBUTTON, onButton(*c));
    c->perform(WM_LBUTTONUP, 0, onButton(*c));
    ASSERT_TRUE(c->DroppedDown());
    TskListBox& inner = c->ListBox().ListBox();
    const Rect second = inner.itemRect(1);
    inner.perform(WM_MOUSEMOVE, 0, makeLParam(5, second.top + 2));
    inner.perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, second.top + 2));
    // The press was on the inner list, but the combo box takes the mouse, so the release has to be
    // sent to the combo box.
    EXPECT_TRUE(c->mouseCapture());
    c->perform(WM_LBUTTONUP, 0, overItem(*c, 1));
    EXPECT_EQ(c->Text(), "item 1");
    EXPECT_FALSE(c->mouseCapture());
}

TEST_F(ComboBoxTest, CancelModeFromAnotherControlClosesTheListButNotFromItsOwnBar) {
    auto* c = combo(20);
    auto* other = place<platform::controls::Edit>(10, 200, 50, 20);
    show();
    c->SetItemIndex(4);
    c->DropDown();
    ASSERT_TRUE(waitUntil([&] { return c->ListBox().VScrollBar() != nullptr; }));
    // Changes only the open list's selection. Cancelling must drop this 9 and leave the combo box
    // at 4.
    c->ListBox().SetItemIndex(9);
    // The message carries the control that was pressed. The cast to Control* comes before the
    // change to an integer, because an integer cannot be adjusted to a base class later.
    c->perform(CM_CANCELMODE, 0, toLParam(static_cast<Control*>(c->ListBox().VScrollBar())));
    EXPECT_TRUE(c->DroppedDown());
    c->perform(CM_CANCELMODE, 0, toLParam(static_cast<Control*>(other)));
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 4);
    // Hiding keeps no list open.
    c->DropDown();
    c->hide();
    EXPECT_FALSE(c->DroppedDown());

    // The form losing activation cancels a list held open by a press, and lets the mouse go.
    c->show();
    c->perform(WM_LBUTTONDOWN, MK_LBUTTON, onButton(*c));
    ASSERT_TRUE(c->DroppedDown());
    EXPECT_TRUE(c->mouseCapture());
    Application::instance().setActiveForm(nullptr, WA_INACTIVE);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_FALSE(c->mouseCapture());
    EXPECT_EQ(c->ItemIndex(), 4);
}

TEST_F(ComboBoxTest, KeysSearchAndAutoScroll) {
    auto* c = combo(0);
    for (const char* item : {"apple", "banana", "apricot", "avocado"})
        c->AddItem(item);
    // Makes 34 items in all, enough for the page keys to move a full step and for the list to need
    // a scroll bar.
    for (int i = 0; i < 30; ++i)
        c->AddItem("zz " + std::to_string(i));
    form->setActiveControl(c);
    show();
    ASSERT_TRUE(waitUntil([&] { return c->focused(); }));

    // One key press: the item it starts from, the key, and the item it must end on.
    struct Key {
        int from;
        unsigned vk;
        int to;
    };
    // The page steps differ: Page Up goes back 9 items, from 20 to 11, while Page Down goes on 7,
    // from 0 to 7. The one does not undo the other.
    for (const Key& k : {Key{20, VK_PRIOR, 11}, Key{0, VK_NEXT, 7}, Key{5, VK_DOWN, 6}, Key{5, VK_UP, 4}}) {
        c->SetItemIndex(k.from);
        c->perform(WM_KEYDOWN, k.vk, 1);
        EXPECT_EQ(c->ItemIndex(), k.to) << k.vk;
    }
    // Down with the list open changes the item at once; Escape keeps it.
    c->SetItemIndex(1);
    c->DropDown();
    c->perform(WM_KEYDOWN, VK_DOWN, 1);
    c->perform(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 2);

    c->SetItemIndex(1);
    // The search starts after the current item: from "banana" the next one with an a is "apricot",
    // not "apple".
    c->perform(WM_CHAR, 'a', 1);
    EXPECT_EQ(c->Text(), "apricot");
    clock->advance(100);
    // After 100 ms the letter joins the one before. "ap" is looked for after "apricot", finds
    // nothing further down and wraps round to "apple".
    c->perform(WM_CHAR, 'p', 1);
    EXPECT_EQ(c->Text(), "apple");
    clock->advance(500);
    // After 500 ms the search begins anew with a single a. Joined to the old letters it would be
    // "apa", which no item begins with.
    c->perform(WM_CHAR, 'a', 1);
    EXPECT_EQ(c->Text(), "apricot");

    // Held below the open list, the selection moves one item per 25 ms.
    c->SetItemIndex(0);
    c->perform(WM_LBUTTONDOWN, MK_LBUTTON, onButton(*c));
    ASSERT_TRUE(waitUntil([&] { return c->ListBox().VScrollBar() != nullptr; }));
    // The pointer goes into the list first and only then below it, as in a real drag.
    c->perform(WM_MOUSEMOVE, MK_LBUTTON, overItem(*c, 0));
    TskListBox& inner = c->ListBox().ListBox();
    const Point below = c->screenToClient(inner.clientToScreen({5, inner.height() + 10}));
    c->perform(WM_MOUSEMOVE, MK_LBUTTON, makeLParam(below.x, below.y));
    EXPECT_EQ(c->RepeatMode, 2);
    // 75 ms are three steps of 25 ms, from item 0 to item 3.
    clock->advance(75);
    EXPECT_EQ(c->ListBox().ItemIndex(), 3);
    // Losing the mouse has to stop the timer. If it still ran, the next 100 ms would move the
    // selection four items on.
    c->perform(WM_CAPTURECHANGED);
    clock->advance(100);
    EXPECT_EQ(c->ListBox().ItemIndex(), 3);
}

TEST_F(ComboBoxTest, TheListTakesTheOpacityAskedForWhereWindowsCanBeTransparent) {
    auto* c = combo(3);
    show();
    TskPopupListBox& list = c->ListBox();
    c->AlphaBlend = true;
    // An unusual value, so that it cannot be mistaken for the full 255 of an opaque window.
    c->AlphaBlendValue = 201;
    c->DropDown();
    EXPECT_EQ(windowAlpha(list), 255) << "a desktop without transparent windows";
    c->CloseUp(false);

    desktop->setSupportsWindowOpacity(true);
    // The same list is opened without the animation and then twice with it, so a value left over
    // from one opening would show in the next. The clock is not moved, so 201 must be reached by
    // the time DropDown returns.
    for (bool animation : {false, true, true}) {
        c->AlphaBlendAnimation = animation;
        c->DropDown();
        EXPECT_TRUE(list.LayeredSet);
        EXPECT_EQ(list.CurrentAlpha, 201) << animation;
        EXPECT_EQ(windowAlpha(list), 201) << animation;
        c->CloseUp(false);
    }
    // The list has to become opaque again, not keep the 201 from the last opening.
    c->AlphaBlend = false;
    c->DropDown();
    EXPECT_FALSE(list.LayeredSet);
    EXPECT_EQ(windowAlpha(list), 255);
}

TEST_F(ComboBoxTest, DefaultAndSkinnedLooks) {
    auto* c = combo(3);
    auto* other = place<platform::controls::Edit>(10, 200, 50, 20);
    c->SetItemIndex(1);
    show();
    auto paint = [&] { return paintOf(*c); };
    c->CalcRects();
    gfx::Bitmap image = paint();
    EXPECT_EQ(image.pixel(0, 0), gfx::colorToRGB(gfx::clBtnShadow));
    EXPECT_EQ(image.pixel(c->ButtonRect.left, c->ButtonRect.top), gfx::colorToRGB(gfx::clBtnShadow));
    // The middle of the button, where the arrow is painted. The same point is read again while the
    // box is disabled, when the arrow turns to the shadow colour.
    const Point arrow{(c->ButtonRect.left + c->ButtonRect.right) / 2,
                      (c->ButtonRect.top + c->ButtonRect.bottom) / 2};
    EXPECT_EQ(image.pixel(arrow.x, arrow.y), gfx::clBlack);
    c->perform(WM_MOUSEMOVE, 0, onButton(*c));
    EXPECT_EQ(paint().pixel(c->ButtonRect.left + 2, c->ButtonRect.top + 2), kHotFill);
    c->setEnabled(false);
    EXPECT_EQ(paint().pixel(arrow.x, arrow.y), gfx::colorToRGB(gfx::clBtnShadow));
    c->setEnabled(true);
    // Read 3 pixels from the right end of the text area, well away from the start of the short
    // text, so the pixel shows the background.
    EXPECT_EQ(paint().pixel(c->TextRect.right - 3, c->TextRect.top + 3), gfx::colorToRGB(c->DefaultColor));
    c->setFocus();
    ASSERT_TRUE(waitUntil([&] { return c->focused(); }));
    EXPECT_EQ(paint().pixel(c->TextRect.right - 3, c->TextRect.top + 3), gfx::colorToRGB(gfx::clHighlight));
    // Takes the focus away before the skin is set, so that the pixels below show the skin without
    // the focused look.
    other->setFocus();
    ASSERT_TRUE(waitUntil([&] { return !c->focused(); }));

    loadDefaultSkin();
    const auto& d = description<TskDataSkinComboBox>("combobox");
    c->SetSkinData(&skin);
    EXPECT_EQ(c->height(), d.skinrect.height());
    const gfx::Bitmap& picture = *skin.ActivePicture(d.pictureindex);
    // The pointer was left on the button above. It has to leave first, or the active look would be
    // compared with the normal one.
    c->perform(CM_MOUSELEAVE);
    EXPECT_EQ(paint().pixel(1, 1), picture.pixel(d.skinrect.left + 1, d.skinrect.top + 1));
    c->perform(CM_MOUSEENTER);
    // A skin may have no active look; then there is nothing to compare with.
    if (!d.activeskinrect.isEmpty())
        EXPECT_EQ(paint().pixel(1, 1), picture.pixel(d.activeskinrect.left + 1, d.activeskinrect.top + 1));
}

TEST_F(ComboBoxTest, WithoutUseSkinSizeTheSkinStretchesToAnyHeight) {
    auto* c = combo(3);
    c->SetItemIndex(1);
    // By default the combo box takes the skin's height, as the test before this one shows, so this
    // is needed before any other height can hold.
    c->UseSkinSize = false;
    show();
    loadDefaultSkin();
    const auto& d = description<TskDataSkinComboBox>("combobox");
    c->SetSkinData(&skin);
    const int SH = d.skinrect.height();
    c->setBounds(10, 10, 150, 2 * SH);
    EXPECT_EQ(c->height(), 2 * SH);
    c->CalcRects();
    // The control is 2 * SH high and the skin SH, so the bottom edges move down by the difference,
    // SH.
    EXPECT_EQ(c->ButtonRect.bottom, d.buttonrect.bottom + SH);
    EXPECT_EQ(c->TextRect.bottom, d.clientrect.bottom + SH);

    c->perform(CM_MOUSELEAVE);
    const gfx::Bitmap image = paintOf(*c);
    const gfx::Bitmap& picture = *skin.ActivePicture(d.pictureindex);
    // The last painted row must be the last row of the skin's picture: the border moves down with
    // the edge instead of being cut off or stretched away.
    EXPECT_EQ(image.pixel(1, 2 * SH - 1), picture.pixel(d.skinrect.left + 1, d.skinrect.bottom - 1));
    EXPECT_EQ(image.pixel(c->TextRect.left + 1, c->TextRect.bottom - 1),
              picture.pixel(d.itemrect.left + 1, d.itemrect.bottom - 1));
    // The button is the skin's resizable button at the button's size.
    const auto& button = description<TskDataSkinButtonControl>("resizebutton");
    EXPECT_EQ(
        image.pixel(c->ButtonRect.left, c->ButtonRect.bottom - 1),
        skin.ActivePicture(button.pictureindex)->pixel(button.skinrect.left, button.skinrect.bottom - 1));
}

TEST_F(ComboBoxTest, TheListsSettingsGivenToTheComboBoxTakeEffectAtOnce) {
    auto* c = place<TskSkinComboBox>(10, 10, 150, 20);
    for (const char* fruit : {"pear", "apple", "fig"})
        c->AddItem(fruit);
    // Sorting reaches items that are already in the list: "pear", "apple", "fig" now begins with
    // "apple".
    c->SetSorted(true);
    EXPECT_EQ(c->ListBox().ListBox().itemText(0), "apple");

    loadDefaultSkin();
    c->SetSkinData(&skin);
    TskListBox& inner = c->ListBox().ListBox();
    const int skinHeight = inner.itemHeight();
    // The 7 makes the height differ from the skin's, so the next checks can tell which of the two
    // is used. While the skin's height is in force, the new value is only kept.
    c->SetListBoxDefaultItemHeight(skinHeight + 7);
    EXPECT_EQ(inner.itemHeight(), skinHeight);
    c->SetListBoxUseSkinItemHeight(false);
    EXPECT_EQ(inner.itemHeight(), skinHeight + 7);
    c->SetListBoxUseSkinItemHeight(true);
    EXPECT_EQ(inner.itemHeight(), skinHeight);

    std::vector<int> drawn;
    c->SetOnListBoxDrawItem(
        [&](Canvas&, int index, int, int, const Rect&, unsigned) { drawn.push_back(index); });
    show();
    c->DropDown();
    // The rows are painted when events run, not within DropDown, so the test waits for the first
    // index to arrive.
    ASSERT_TRUE(waitUntil([&] { return !drawn.empty(); }));
    c->CloseUp(false);

    // The selected item's image shows in the combo box's own text area.
    auto* images = new platform::controls::ImageList(form.get(), 10, 10);
    // Gives image 0 red and image 1 lime, so counting red tells which one is shown.
    for (gfx::Color color : {gfx::clRed, gfx::clLime}) {
        gfx::Bitmap b(10, 10);
        b.fill(color);
        images->add(b);
    }
    c->SetItemIndex(0);
    const auto redPixels = [&] {
        const gfx::Bitmap image = paintOf(*c);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += image.pixel(x, y) == gfx::colorToRGB(gfx::clRed);
        return red;
    };
    // No red before the images are set, so neither the skin nor the text can account for the
    // pixels counted next.
    EXPECT_EQ(redPixels(), 0);
    c->SetImages(images);
    // The image has 100 pixels; asking for more than 50 leaves room for some to be cut off.
    EXPECT_GT(redPixels(), 50);
    c->SetImageIndex(1);
    EXPECT_EQ(redPixels(), 0);
}

} // namespace skin::test
