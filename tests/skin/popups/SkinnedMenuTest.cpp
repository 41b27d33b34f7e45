// Menus drawn from a skin: sizes from the skin's pieces, items, dividers,
// frame and mask, the fades and animation frames on the effect timer,
// scrolling and the default look where the skin cannot serve.

#include "MenuFixture.h"
#include "PopupSkin.h"

#include "platform/gfx/TextRender.h"
#include "skin/draw/SkinText.h"

using namespace platform::ui;
using namespace skin::testing;
using platform::gfx::Bitmap;
using platform::gfx::colorToRGB;

namespace {

class SkinnedMenuTest : public MenuFixture {
protected:
    // Captions are added before the popup opens, and a caption of "-" becomes a divider. A second
    // call adds to the items already there, so a test that opens repeatedly has to clear root() in
    // between.
    void open(skin::TskSkinData& skin, const std::vector<std::string>& captions) {
        addItems(root(), captions);
        popupMenu->SetSkinData(&skin);
        popupMenu->popup(50, 60);
    }
    // The bitmap has exactly the window's size, so its pixel coordinates are the window's own and
    // an ItemRect can be used on it without any shift.
    Bitmap paint(int level = 0) {
        Bitmap image(window(level).width(), window(level).height());
        window(level).PaintTo(image);
        return image;
    }
    // A pixel of an item away from its text and glyphs.
    platform::gfx::Color itemPixel(const Bitmap& image, int index) {
        Rect r = window(0).MenuItems()[index]->ItemRect;
        return image.pixel(r.left + 1, r.top + 1);
    }
};

TEST_F(SkinnedMenuTest, ItemsAndDividersComeFromTheSkinsPiecesInsideItsFrame) {
    PopupSkin skin("pieces");
    open(skin.data, {"Open", "-", "Quit"});
    auto& w = window(0);
    ASSERT_NE(w.WindowSkinData(), nullptr);
    // The wider of the two captions sets the width of the whole window, so both are measured with
    // the window's own item font.
    int textWidth = skin::MeasureWideTextWidth(w.ItemFont(), u"Open");
    textWidth = std::max(textWidth, skin::MeasureWideTextWidth(w.ItemFont(), u"Quit"));
    // Beside the text, the fixed parts add up to 2 + 38 + 6 + 2 + 2 = 50 pixels. The 30 - 24 = 6
    // is the frame, three pixels on each side, which is why it returns in the height and why the
    // first item runs from 3 to width - 3.
    EXPECT_EQ(w.width(), textWidth + 2 + 19 + 19 + (30 - 24) + 2 + (40 - 38));
    EXPECT_EQ(w.height(), kSkinItemHeight + 2 + kSkinItemHeight + (30 - 24));
    EXPECT_EQ(w.MenuItems()[0]->ItemRect, (Rect{3, 3, w.width() - 3, 3 + kSkinItemHeight}));
    Bitmap image = paint();
    EXPECT_EQ(itemPixel(image, 0), kItemActive) << "the first item is selected on opening";
    EXPECT_EQ(itemPixel(image, 1), kDivider);
    EXPECT_EQ(itemPixel(image, 2), kItemNormal);
    EXPECT_EQ(image.pixel(1, 1), kFrameBorder);
    EXPECT_EQ(image.pixel(w.width() - 2, w.height() - 2), kFrameBorder);
    ASSERT_TRUE(w.hasWindowRegion());
    // The mask cuts off the corner pixel while (1, 0), its neighbour in the same row, still
    // belongs to the window. Both are needed: the first shows that there is a cut, the second that
    // it does not take the whole row.
    EXPECT_FALSE(w.windowRegion().contains({0, 0}));
    EXPECT_FALSE(w.windowRegion().contains({w.width() - 1, w.height() - 1}));
    EXPECT_TRUE(w.windowRegion().contains({1, 0}));
}

TEST_F(SkinnedMenuTest, WhatAMaskSmallerThanTheFrameDoesNotCoverLiesOutside) {
    PopupSkin skin("small-mask", {}, 20);
    open(skin.data, {"Open", "Quit"});
    auto& w = window(0);
    ASSERT_TRUE(w.hasWindowRegion());
    // The probes map the region: the top left corner is covered, the points two in from the right
    // edge are not, neither at the top nor at the bottom. The centre must be inside as well, so a
    // region shrunk to the one covered corner would fail.
    EXPECT_TRUE(w.windowRegion().contains({1, 1}));
    EXPECT_FALSE(w.windowRegion().contains({w.width() - 2, 1}));
    EXPECT_FALSE(w.windowRegion().contains({w.width() - 2, w.height() - 2}));
    EXPECT_TRUE(w.windowRegion().contains({w.width() / 2, w.height() / 2}));
}

TEST_F(SkinnedMenuTest, ASkinWithoutMenuItemOrWithAFrameBeyondItsPicturesDrawsTheDefaultLook) {
    PopupSkin skin("broken");
    // One index lies before the list of pictures and one beyond its end; each has to lead to the
    // default look, not to a read outside the list.
    for (int index : {-1, 9}) {
        skin.data.PopupWindow.windowpictureindex = index;
        open(skin.data, {"Open"});
        EXPECT_EQ(window(0).WindowSkinData(), nullptr) << index;
        EXPECT_EQ(window(0).height(), 20 + 4) << index;
        // The shown items refer back to their source items, so the menu closes before those are
        // cleared. Without the clear, the second round would open with two items and miss the
        // expected height.
        menu().CloseAll();
        root().clear();
    }
    // The picture index is made valid again, so the empty object list is left as the one reason
    // for the default look.
    skin.data.PopupWindow.windowpictureindex = 0;
    skin.data.ObjectList.clear();
    open(skin.data, {"Open"});
    EXPECT_EQ(window(0).WindowSkinData(), nullptr);
}

TEST_F(SkinnedMenuTest, AFadeTakesFiveTicksBothWays) {
    PopupSkin skin("fade", {{"morphing", "1"}});
    open(skin.data, {"One", "Two"});
    auto& w = window(0);
    auto& first = *w.MenuItems()[0];
    auto& second = *w.MenuItems()[1];
    // The first item is selected on opening and fades in by itself; 5 * 20 ms let that fade
    // finish, so the key press starts from a settled state of 1.0.
    clock->advance(5 * 20);
    ASSERT_DOUBLE_EQ(first.MorphFactor, 1.0);
    w.KeyDown(VK_DOWN);
    std::vector<double> seen;
    for (int tick = 0; tick < 5; ++tick) {
        clock->advance(20);
        seen.push_back(second.MorphFactor);
    }
    // Each tick moves the factor by a fifth, and the first tick after the key press already
    // counts. The rise of the second item and the fall of the first share the same ticks, so both
    // have ended after 100 ms.
    EXPECT_NEAR(seen.front(), 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
    EXPECT_DOUBLE_EQ(first.MorphFactor, 0.0);
    Bitmap image = paint();
    EXPECT_EQ(itemPixel(image, 1), kItemActive);
    EXPECT_EQ(itemPixel(image, 0), kItemNormal);
}

TEST_F(SkinnedMenuTest, AnimationFramesRunUpWhenHotAndBackWhenLeft) {
    PopupSkin skin("frames", {{"animateskinrect", "0,42,40,102"},
                              {"framecount", "3"},
                              {"animateinterval", "30"},
                              {"inactiveanimation", "1"}});
    open(skin.data, {"One", "Two"});
    auto& w = window(0);
    auto& first = *w.MenuItems()[0];
    std::vector<platform::gfx::Color> shown;
    // FrameIndex runs 1, 2, 3 over the three frames and then 4, one past the last, where the item
    // is drawn with its plain highlighted look. The fourth tick is therefore left out of the list
    // and checked on its own below.
    for (int tick = 0; tick < 4; ++tick) {
        clock->advance(30);
        if (first.FrameIndex <= 3) shown.push_back(itemPixel(paint(), 0));
    }
    EXPECT_EQ(shown, (std::vector<platform::gfx::Color>{kFrames[0], kFrames[1], kFrames[2]}));
    EXPECT_EQ(itemPixel(paint(), 0), kItemActive) << "the animation ends on the highlighted look";
    w.KeyDown(VK_DOWN);
    // Leaving the item does not change the index at once. It counts down from 4 with the following
    // ticks, 3, 2, 1, 0, so the frames appear in reverse and the index 0 gives the normal look.
    EXPECT_EQ(first.FrameIndex, 4);
    shown.clear();
    for (int tick = 0; tick < 4; ++tick) {
        clock->advance(30);
        shown.push_back(itemPixel(paint(), 0));
    }
    EXPECT_EQ(shown, (std::vector<platform::gfx::Color>{kFrames[2], kFrames[1], kFrames[0], kItemNormal}));
}

TEST_F(SkinnedMenuTest, ThePointerTrackedOnAScrollBandScrollsEveryHundredMilliseconds) {
    // Three of six items fit, so the first shown index can go from 0 to 6 - 3 = 3. No skin is set
    // here, which is why the bands are checked against system colours.
    menu().MaxMenuItemsInWindow = 3;
    addItems(root(), {"1", "2", "3", "4", "5", "6"});
    popupMenu->popup(50, 60);
    auto& w = window(0);
    ASSERT_TRUE(w.Scrolling());
    ASSERT_TRUE(platform::ui::testing::waitUntilExposed(w));
    Rect r = w.CurItemsRect();
    int middle = r.left + r.width() / 2;
    EXPECT_EQ(paint().pixel(middle, r.bottom - 5), colorToRGB(platform::gfx::clBtnShadow));
    // The cursor is placed on the lower band without any mouse message; the window has to find it
    // by its own tracking, 50 ms later.
    desktop->setCursorPos(w.clientToScreen({r.left + 20, r.bottom - 3}));
    clock->advance(50);
    ASSERT_EQ(w.ScrollDirection(), 2) << "the tracking found the pointer on the lower band";
    EXPECT_EQ(paint().pixel(middle, r.bottom - 5), colorToRGB(platform::gfx::clBtnText));
    // The scroll interval counts from the moment the band became active: nothing has moved after
    // 99 ms, and the next millisecond brings the first step.
    clock->advance(99);
    EXPECT_EQ(w.FirstShown(), 0);
    clock->advance(1);
    EXPECT_EQ(w.FirstShown(), 1);
    // 500 ms would be enough for five steps, but from 1 there are two left before the last page.
    // Reaching it also ends the scrolling.
    clock->advance(500);
    EXPECT_EQ(w.FirstShown(), 3) << "stops at the last page";
    EXPECT_EQ(w.ScrollDirection(), 0);
    // The message claims that the pointer is on the upper band while the real cursor is elsewhere.
    // The band is activated by the message, and the next tracking tick goes by the cursor and
    // stops it again.
    desktop->setCursorPos({0, 0});
    w.MouseMoveAt({r.left + 20, r.top + 3});
    ASSERT_EQ(w.ScrollDirection(), 1);
    clock->advance(50);
    EXPECT_EQ(w.ScrollDirection(), 0) << "the pointer left the window";
}

TEST_F(SkinnedMenuTest, TheKeyWalkWrapsToTheLastPage) {
    menu().MaxMenuItemsInWindow = 3;
    addItems(root(), {"1", "2", "3", "4", "5", "6"});
    popupMenu->popup(50, 60);
    auto& w = window(0);
    w.KeyDown(VK_UP);
    // From the first item, the up key goes round to the last, index 5, and the page moves just far
    // enough to show it: 5 - 3 + 1 = 3. The down key then wraps back to 0 and to the first page.
    EXPECT_EQ(w.HotIndex(), 5);
    EXPECT_EQ(w.FirstShown(), 3);
    EXPECT_TRUE(w.MenuItems()[5]->Shown);
    w.KeyDown(VK_DOWN);
    EXPECT_EQ(w.HotIndex(), 0);
    EXPECT_EQ(w.FirstShown(), 0);
}

TEST_F(SkinnedMenuTest, AnOpenMenuClosesWhenItsSkinIsAboutToChange) {
    PopupSkin skin("change");
    open(skin.data, {"One"});
    ASSERT_TRUE(menu().IsOpen());
    // The clock is not advanced afterwards, so the menu has to be closed by the time the message
    // returns, before the skin's pieces are replaced.
    skin.data.SendSkinDataMessage(skin::SKIN_MSG_CHANGING);
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(SkinnedMenuTest, AnOwnerDrawnItemDrawsItsContentOverTheSkinnedBackground) {
    PopupSkin skin("owner-draw");
    const platform::gfx::Color mark = platform::gfx::rgb(1, 200, 3);
    std::vector<std::pair<Rect, bool>> calls;
    std::vector<platform::menus::DrawnMenuItem*> senders;
    addItems(root(), {"One", "Two"});
    root().item(1)->onDrawItem = [&](platform::menus::DrawnMenuItem& sender, Canvas& canvas,
                                     const Rect& textArea, bool highlighted) {
        senders.push_back(&sender);
        calls.emplace_back(textArea, highlighted);
        canvas.fillRect(textArea, mark);
    };
    popupMenu->SetSkinData(&skin.data);
    popupMenu->popup(50, 60);
    Bitmap image = paint();
    ASSERT_FALSE(calls.empty());
    // Painting may have happened more than once by now, so the last call is taken, the one that
    // belongs to the picture in hand.
    auto [area, highlighted] = calls.back();
    EXPECT_FALSE(highlighted) << "the first item is the selected one";
    Rect item = window(0).MenuItems()[1]->ItemRect;
    EXPECT_EQ(senders.back(), static_cast<platform::menus::DrawnMenuItem*>(window(0).MenuItems()[1].get()))
        << "the shown item is the sender";
    EXPECT_EQ(senders.back()->SourceItem(), root().item(1));
    ASSERT_FALSE(area.isEmpty());
    // The area given to the handler is relative to the item, not to the window, so the item's
    // corner is added to find the mark in the picture.
    EXPECT_EQ(image.pixel(item.left + area.left + area.width() / 2, item.top + area.top + area.height() / 2),
              mark)
        << "the handler draws in place of the caption";
    EXPECT_EQ(itemPixel(image, 1), kItemNormal) << "the skinned background stays under it";
}

} // namespace
