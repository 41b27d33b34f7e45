// The status bar's size grip: where it lies, how it is drawn in both looks,
// what it answers to the hit test, and that dragging it sizes the form.

#include "skin/controls/TskSkinStatusBar.h"

#include "tests/support/skin_test/PixelArt.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "platform/ui/WinControl_p.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

// The system colours are resolved to plain RGB first, since they are compared with painted pixels.
const gfx::Color kShadow = gfx::colorToRGB(gfx::clBtnShadow), kLight = gfx::colorToRGB(gfx::clBtnHighlight),
                 kFace = gfx::colorToRGB(gfx::clBtnFace);

class StatusBarTest : public SkinControlTest {
protected:
    // No bounds are set here: the tests read the size the bar takes by itself. The form owns it.
    TskSkinStatusBar* bar() {
        auto* b = new TskSkinStatusBar(form);
        b->setParent(form);
        return b;
    }
    // WM_NCHITTEST carries screen coordinates, so the client point is converted before it is
    // packed.
    LRESULT hitAt(TskSkinStatusBar& b, Point client) {
        const Point screen = b.clientToScreen(client);
        return b.perform(WM_NCHITTEST, 0, makeLParam(screen.x, screen.y));
    }
};

TEST_F(StatusBarTest, DefaultGripIsASquareOfLinePairs) {
    auto* b = bar();
    b->SetSizeGrip(true);
    // Asserted, not just expected, because the grip numbers below rest on a height of 21.
    ASSERT_EQ(b->height(), 21);
    const int w = b->width();
    Rect client = b->clientRect();
    b->adjustClientRect(client);
    EXPECT_EQ(client.right, w - 21) << "a square of the client height is kept for the grip";
    // The grip is 19 by 19 at the right edge, a little smaller than the 21 columns kept free for
    // it.
    EXPECT_EQ(b->GripRect(), (Rect{w - 19, 0, w, 19}));

    const gfx::Bitmap image = paintOf(*b);
    const int left = w - 19;
    // Five pairs, three pixels apart: shadow at left + 3, 6, 9, 12 and 15, each with its light
    // line one pixel to the right, so the last pair ends at left + 16.
    for (int pair = 0; pair < 5; ++pair) {
        EXPECT_EQ(image.pixel(left + 3 + 3 * pair, 19), kShadow) << pair;
        EXPECT_EQ(image.pixel(left + 4 + 3 * pair, 19), kLight) << pair;
    }
    EXPECT_EQ(image.pixel(left + 2, 19), kFace) << "lines start three pixels in";

    // Five pixels from the right edge lies within the grip's 19 columns and answers as a sizing
    // corner; forty pixels away is plain client area.
    EXPECT_EQ(hitAt(*b, {w - 5, 10}), HTBOTTOMRIGHT);
    EXPECT_EQ(hitAt(*b, {w - 40, 10}), HTCLIENT);
}

TEST_F(StatusBarTest, HiddenGripIsNeitherDrawnNorHitNorKept) {
    auto* b = bar();
    b->SetSizeGrip(true);
    // SizeGrip itself stays on, so the checks show that visibility alone gives the space, the
    // drawing and the hit area back.
    b->SetSizeGripVisible(false);
    Rect client = b->clientRect();
    b->adjustClientRect(client);
    EXPECT_EQ(client.right, b->width());
    const gfx::Bitmap image = paintOf(*b);
    EXPECT_EQ(image.pixel(b->width() - 16, 18), kFace);
    EXPECT_EQ(hitAt(*b, {b->width() - 5, 10}), HTCLIENT);
}

TEST_F(StatusBarTest, SkinnedGripTakesItsPictureAtTheBottomRight) {
    TestSkin skin = newSkin("statusbar");
    // Columns 0 to 3 are the panel and columns 4 to 6 the gripper, a black diagonal on white.
    skin.addPicture(std::vector<std::string>{
        "aaaa#..",
        "aaaa.#.",
        "aaaa..#",
    });
    // The gripper's transparent colour 16777215 is 0xFFFFFF, the white around the diagonal.
    skin.control("statusbar", "panel",
                 {{"pictureindex", "0"},
                  {"skinrect", "0,0,4,3"},
                  {"lefttoppoint", "1,1"},
                  {"righttoppoint", "3,1"},
                  {"leftbottompoint", "1,2"},
                  {"rightbottompoint", "3,2"},
                  {"clientrect", "1,1,3,2"},
                  {"gripperrect", "4,0,7,3"},
                  {"grippertransparent", "1"},
                  {"grippertransparentcolor", "16777215"}});
    auto data = skin.load();
    auto* b = bar();
    b->SetSizeGrip(true);
    b->SetSkinData(data.get());
    const int w = b->width(), h = b->height();
    // The grip now has the size of its picture, 3 by 3, in place of the default square.
    EXPECT_EQ(b->GripRect(), (Rect{w - 3, h - 3, w, h})) << "a frameless bar keeps its whole client area";
    const gfx::Bitmap image = paintOf(*b);
    // First and last pixel of the diagonal: picture columns 4 and 6 end up at w - 3 and w - 1.
    EXPECT_EQ(image.pixel(w - 3, h - 3), gfx::clBlack);
    EXPECT_EQ(image.pixel(w - 1, h - 1), gfx::clBlack);
    EXPECT_NE(image.pixel(w - 2, h - 3), gfx::clWhite) << "white is left out";
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheForm) {
    form->setBounds(100, 100, 300, 200);
    auto* b = bar();
    b->SetSizeGrip(true);
    form->show();
    // Lets the form settle on the screen before its bounds and the press point are read.
    app->processMessages();
    const Rect before = form->boundsRect();
    const Point press = b->clientToScreen({b->width() - 5, 10});
    // Move and release are queued before the press is sent, because the press has to run the whole
    // drag: the bounds are checked right after it, with no further event processing.
    postMouse(widgetOf(*b), QEvent::MouseMove, {press.x + 30, press.y + 40}, Qt::LeftButton);
    postMouse(widgetOf(*b), QEvent::MouseButtonRelease, {press.x + 30, press.y + 40}, Qt::NoButton);
    sendMouse(widgetOf(*b), QEvent::MouseButtonPress, {b->width() - 5, 10}, Qt::LeftButton, Qt::LeftButton);
    // The form grows by the pointer's way, 30 and 40, while its top-left corner stays.
    EXPECT_EQ(form->boundsRect(),
              Rect::fromSize(before.left, before.top, before.width() + 30, before.height() + 40));
    EXPECT_EQ(b->boundsRect().bottom, form->clientHeight()) << "the bar stays at the bottom";
    EXPECT_EQ(b->width(), form->clientWidth());
}

} // namespace
