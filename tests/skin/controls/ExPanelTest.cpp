// The expandable panel: its buttons' places, rolling upward and sideways
// and back, the rolled size held against new bounds, presses that leave the
// button, a close handler that frees the panel, and the skin change.

#include "skin/controls/TskSkinExPanel.h"

#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;

namespace {

class ExPanelTest : public SkinControlTest {
protected:
    // The default size of 150 by 147 is the basis of the positions and heights in the tests below.
    // The form is both owner and parent.
    TskSkinExPanel* panel(int w = 150, int h = 147) {
        auto* p = new TskSkinExPanel(form);
        p->setParent(form);
        p->setBounds(10, 10, w, h);
        paintOf(*p); // the buttons take their places
        return p;
    }
    // Press and release are separate steps, so a test can look at the pressed state in between or
    // let go somewhere else.
    static void pressAt(TskSkinExPanel& p, Point at) {
        p.perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(at.x, at.y));
    }
    // The pointer is moved to the release point first, with the button still held, so the panel
    // learns where it is before the button goes up.
    static void releaseAt(TskSkinExPanel& p, Point at) {
        p.perform(WM_MOUSEMOVE, MK_LBUTTON, makeLParam(at.x, at.y));
        p.perform(WM_LBUTTONUP, 0, makeLParam(at.x, at.y));
    }
};

TEST_F(ExPanelTest, DefaultButtonsSitAtTheCaptionsRightEnd) {
    auto* p = panel();
    // Each button is 15 pixels square and the row ends 2 pixels before the right edge: 150 - 2 =
    // 148, 148 - 15 = 133, 133 - 15 = 118.
    EXPECT_EQ(p->Button(TskSkinExPanel::kCloseButton).rect, (Rect{133, 3, 148, 18}));
    EXPECT_EQ(p->Button(TskSkinExPanel::kRollButton).rect, (Rect{118, 3, 133, 18}));
    p->SetShowCloseButton(false);
    // Buttons take their places while painting, so the roll button moves into the free slot at the
    // right end with the next paint.
    paintOf(*p);
    EXPECT_EQ(p->Button(TskSkinExPanel::kRollButton).rect, (Rect{133, 3, 148, 18}));
    Rect client = p->clientRect();
    p->adjustClientRect(client);
    // The caption takes the top 21 rows, which is also the height of the panel when rolled. The
    // other sides lose a 1-pixel border.
    EXPECT_EQ(client, (Rect{1, 21, 149, 146}));
}

TEST_F(ExPanelTest, RollingUpwardAndBackKeepsConstraintsAndShowsEveryChild) {
    auto* p = panel();
    // A minimum height of 100 would block rolling to 21, so the panel has to set it aside while
    // rolled and restore it afterwards, as the check after unrolling confirms.
    p->setConstraints({0, 100, 0, 0});
    auto* shown = new Control(p);
    shown->setParent(p);
    auto* hidden = new Control(p);
    hidden->setParent(p);
    hidden->hide();
    int changes = 0;
    p->OnChangeRollState = [&](Component&) { ++changes; };

    // x = 125 lies within the roll button, which runs from 118 to 133.
    pressAt(*p, {125, 10});
    releaseAt(*p, {125, 10});
    EXPECT_TRUE(p->RollState());
    EXPECT_EQ(p->height(), 21);
    // RealHeight holds the height to return to while the panel is rolled and goes back to 0 once
    // it is unrolled.
    EXPECT_EQ(p->RealHeight(), 147);
    EXPECT_FALSE(shown->visible());
    p->setHeight(300);
    EXPECT_EQ(p->height(), 21) << "held at the rolled height";

    // The kind changes while the panel is rolled upward. Unrolling must go by the roll that was
    // made and restore the height, not the width.
    p->SetRollKind(rkRollHorizontal);
    p->SetRollState(false);
    EXPECT_EQ(p->height(), 147) << "the roll that was made is undone";
    EXPECT_EQ(p->width(), 150);
    EXPECT_EQ(p->RealHeight(), 0);
    EXPECT_EQ(p->constraints().minHeight, 100);
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(hidden->visible()) << "hidden before rolling, shown after";
    // One notification for rolling and one for unrolling; the attempt to set the height and the
    // change of kind add none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ExPanelTest, RollingSidewaysTurnsTheCaption) {
    auto* p = panel();
    p->setCaption("Caption");
    p->SetRollKind(rkRollHorizontal);
    p->SetRollState(true);
    EXPECT_EQ(p->width(), 21);
    EXPECT_EQ(p->RealWidth(), 150);
    const gfx::Bitmap image = paintOf(*p);
    // On the narrow strip the buttons stand one below the other, close first, each at x = 3 to 18.
    EXPECT_EQ(p->Button(TskSkinExPanel::kCloseButton).rect, (Rect{3, 3, 18, 18}));
    EXPECT_EQ(p->Button(TskSkinExPanel::kRollButton).rect, (Rect{3, 18, 18, 33}));
    int dark = 0, top = image.height();
    // Starts below the roll button, which ends at 33, and stays inside the side borders. A low red
    // channel marks a text pixel, and `top` ends up as the highest row that has one.
    for (int y = 35; y < image.height(); ++y)
        for (int x = 2; x < 19; ++x)
            if (gfx::redOf(image.pixel(x, y)) < 100) {
                ++dark;
                top = std::min(top, y);
            }
    EXPECT_GT(dark, 0) << "the caption runs up the strip";
    // The turned text starts at the bottom, so in a strip 147 high it must not reach row 67 or
    // above.
    EXPECT_GT(top, image.height() - 80) << "from the bottom";
    p->setWidth(200);
    EXPECT_EQ(p->width(), 21);
    p->SetRollState(false);
    EXPECT_EQ(p->width(), 150);
}

TEST_F(ExPanelTest, APressMovedOffTheButtonDoesNotRoll) {
    auto* p = panel();
    pressAt(*p, {125, 10});
    EXPECT_TRUE(p->Button(TskSkinExPanel::kRollButton).pressed);
    // (60, 60) is in the panel's body, away from the buttons. The press is dropped there: no roll,
    // and the button no longer shows as pressed.
    releaseAt(*p, {60, 60});
    EXPECT_FALSE(p->RollState());
    EXPECT_FALSE(p->Button(TskSkinExPanel::kRollButton).pressed);
}

TEST_F(ExPanelTest, ACloseHandlerMayFreeThePanel) {
    auto* p = panel();
    bool closed = false;
    p->OnClose = [&](Component& sender) {
        // Reads the visibility before deleting, as the sender is the panel itself. It is destroyed
        // while its own release message is still being handled, so nothing after the handler may
        // use its members.
        closed = !static_cast<Control&>(sender).visible();
        delete &sender;
    };
    pressAt(*p, {140, 10});
    releaseAt(*p, {140, 10});
    EXPECT_TRUE(closed) << "hidden before the handler runs";
    EXPECT_TRUE(form->controls().empty());
}

TEST_F(ExPanelTest, SkinChangeWhileRolledTakesTheNewRolledSize) {
    // Still unloaded when the panel receives it, so the first roll uses the default look's 21
    // pixels.
    TskSkinData data(nullptr);
    auto* p = panel();
    p->SetSkinData(&data);
    p->SetRollState(true);
    EXPECT_EQ(p->height(), 21);
    TestSkin skin = newSkin("expanel");
    // The first four rows are the normal look, the three rows of "r" the rolled one. rollvskinrect
    // spans rows 4 to 7, hence the rolled height of 3.
    skin.addPicture(std::vector<std::string>{"abbc", "dEFf", "dGHf", "ghhi", "rrrr", "rrrr", "rrrr"});
    skin.control("expanel", "expanel",
                 {{"pictureindex", "0"},
                  {"skinrect", "0,0,4,4"},
                  {"lefttoppoint", "1,1"},
                  {"righttoppoint", "3,1"},
                  {"leftbottompoint", "1,3"},
                  {"rightbottompoint", "3,3"},
                  {"clientrect", "1,1,3,3"},
                  {"rollvskinrect", "0,4,4,7"},
                  {"rollleftoffset", "1"},
                  {"rollrightoffset", "1"}});
    // Loading into the data object the panel already uses changes its look while it is rolled. The
    // rolled height must follow, but the remembered height must not be overwritten by it.
    skin.loadInto(data);
    EXPECT_EQ(p->height(), 3) << "the height of the skin's rolled image";
    EXPECT_EQ(p->RealHeight(), 147);
    EXPECT_EQ(skintest::toArt(paintOf(*p))[1], std::string(150, 'r'));
    p->SetRollState(false);
    EXPECT_EQ(p->height(), 147);
}

} // namespace
