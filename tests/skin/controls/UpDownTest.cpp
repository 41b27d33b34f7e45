// The up-down: one step on release, auto-repeat on the injected clock and
// its stop on every way the press can end, the value rules, and both looks.

#include "SkinnedControlTest.h"

#include "skin/controls/HotLook.h"
#include "skin/controls/TskSkinUpDown.h"
#include "tests/support/skin_test/PixelArt.h"

#include "platform/ui/Canvas.h"

#include <QCursor>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace skin::test {

// Drives the control with window messages instead of real input and moves time by hand through
// clock->advance, so the results do not depend on how fast the test runs. The changes counter goes
// up with every OnChange of the control made by upDown(), which lets a test tell a reported step
// from a silent change of the value.
class UpDownTest : public SkinnedControlTest {
protected:
    TskSkinUpDown* upDown() {
        auto* u = place<TskSkinUpDown>(10, 10, 40, 20);
        u->OnChange = [this](Component&) { ++changes; };
        show();
        return u;
    }
    // Under a window system the real pointer takes part: parked elsewhere, a
    // press's capture would bring a leave that pauses the repeat.
    static void parkPointerOnUp(const TskSkinUpDown& u) {
        // QCursor::setPos takes screen coordinates, hence the conversion. Processing the events
        // right away delivers the move before the press and not between two checks of the repeat.
        const Point up = u.clientToScreen({kUpX, kY});
        QCursor::setPos(up.x, up.y);
        QApplication::processEvents();
    }
    static LPARAM at(int x, int y) { return makeLParam(x, y); }
    // Button 0 (up) is the right half of a horizontal up-down, button 1 the left.
    static constexpr int kUpX = 30, kDownX = 10, kY = 10;

    int changes = 0;
};

// Counted from the press, the first delay ends at 500 ms without a step and only starts the 100 ms
// rhythm. Steps then fall at 600 and 700 ms, and the last 300 ms add those at 800, 900 and 1000,
// which makes 5.
TEST_F(UpDownTest, HoldingRepeatsOnTheClockAndReleaseStepsOnce) {
    struct Step {
        const char* what;
        int advanceMs;
        int position;
    };
    auto* u = upDown();
    parkPointerOnUp(*u);
    u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kUpX, kY));
    for (const Step& s :
         {Step{"before the first delay", 499, 0}, Step{"the first delay only switches", 1, 0},
          Step{"then every 100 ms", 100, 1}, Step{"", 99, 1}, Step{"", 1, 2}, Step{"", 300, 5}}) {
        clock->advance(s.advanceMs);
        EXPECT_EQ(u->Position(), s.position) << s.what;
    }
    // Off the button the repeat pauses; back on it, it runs every 50 ms.
    u->perform(WM_MOUSEMOVE, MK_LBUTTON, at(kDownX, kY));
    clock->advance(300);
    EXPECT_EQ(u->Position(), 5);
    // Leaving the button did not end the press, so coming back resumes the repeat, now at 50 ms:
    // 100 ms add two steps, 5 to 7.
    u->perform(WM_MOUSEMOVE, MK_LBUTTON, at(kUpX, kY));
    clock->advance(100);
    EXPECT_EQ(u->Position(), 7);
    // The release adds its own step even after a repeat, 7 to 8. The idle second that follows
    // shows that the timer is gone.
    u->perform(WM_LBUTTONUP, 0, at(kUpX, kY));
    EXPECT_EQ(u->Position(), 8);
    clock->advance(1000);
    EXPECT_EQ(u->Position(), 8);
    EXPECT_EQ(changes, 8);

    // A click on the down button steps once, on release.
    u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kDownX, kY));
    EXPECT_EQ(u->Position(), 8);
    u->perform(WM_LBUTTONUP, 0, at(kDownX, kY));
    EXPECT_EQ(u->Position(), 7);
}

TEST_F(UpDownTest, RepeatStopsWhenThePressEndsOtherwise) {
    struct Ending {
        const char* name;
        std::function<void(TskSkinUpDown&)> end;
    };
    const std::vector<Ending> endings{
        {"capture loss", [](TskSkinUpDown& u) { u.perform(WM_CAPTURECHANGED, 0, 0); }},
        {"cancel mode", [](TskSkinUpDown& u) { u.perform(CM_CANCELMODE); }},
        {"disabling", [](TskSkinUpDown& u) { u.setEnabled(false); }},
        {"hiding", [](TskSkinUpDown& u) { u.hide(); }},
    };
    auto* u = upDown();
    parkPointerOnUp(*u);
    for (const Ending& e : endings) {
        // The same control serves every round, so the disabling or hiding of the round before has
        // to be undone and the value put back to 0.
        u->setEnabled(true);
        u->show();
        u->SetPosition(0);
        u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kUpX, kY));
        // 600 ms cover the first delay of 500 and one interval of 100, hence exactly one step.
        clock->advance(600);
        ASSERT_EQ(u->Position(), 1) << e.name;
        e.end(*u);
        // A repeat still running would add steps during this second, and a press still pending
        // would add one on the release below. A value of 1 rules out both.
        clock->advance(1000);
        u->perform(WM_LBUTTONUP, 0, at(kUpX, kY));
        EXPECT_EQ(u->Position(), 1) << e.name;
        EXPECT_EQ(u->RepeatMode, 0) << e.name;
        EXPECT_FALSE(u->Buttons[0].Down) << e.name;
    }
}

TEST_F(UpDownTest, ValueRules) {
    auto* u = upDown();
    int upClicks = 0;
    u->OnUpButtonClick = [&](Component&) { ++upClicks; };
    u->SetIncrement(0);
    // Taken before the press, because the assertion is about timers the press adds and not about
    // the clock having none.
    const std::size_t timers = clock->activeTimers();
    u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kUpX, kY));
    EXPECT_EQ(clock->activeTimers(), timers);
    u->perform(WM_LBUTTONUP, 0, at(kUpX, kY));
    EXPECT_EQ(upClicks, 1);
    EXPECT_EQ(u->Position(), 0);

    u->SetIncrement(1);
    u->SetPosition(100);
    changes = 0;
    // At the upper limit the click is still reported, but the value stays and OnChange is not
    // called.
    u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kUpX, kY));
    u->perform(WM_LBUTTONUP, 0, at(kUpX, kY));
    EXPECT_EQ(upClicks, 2);
    EXPECT_EQ(u->Position(), 100);
    EXPECT_EQ(changes, 0);

    u->SetMax(40);
    EXPECT_EQ(u->Position(), 40);
    // The new minimum of 50 lies above the maximum of 40 set before, and the minimum wins: the
    // value rises to 50, and a request for 70 ends there too. None of these corrections calls
    // OnChange.
    u->SetMin(50);
    EXPECT_EQ(u->Position(), 50);
    u->SetPosition(70);
    EXPECT_EQ(u->Position(), 50);
    EXPECT_EQ(changes, 0);
}

TEST_F(UpDownTest, DefaultLookShowsHotAndPressedButtons) {
    auto* u = upDown();
    auto paint = [&] {
        gfx::Bitmap image(u->width(), u->height());
        Canvas canvas(image);
        u->perform(WM_PAINT, toLParam(&canvas));
        return image;
    };
    gfx::Bitmap image = paint();
    EXPECT_EQ(image.pixel(0, 0), gfx::colorToRGB(gfx::clBtnShadow));
    EXPECT_EQ(image.pixel(kUpX + 5, 2), gfx::colorToRGB(gfx::clBtnFace));
    EXPECT_EQ(image.pixel(kUpX, kY), gfx::clBlack); // the right arrow's middle
    u->perform(WM_MOUSEMOVE, 0, at(kUpX, kY));
    image = paint();
    // The up button begins at x = 20, half of the 40 pixel width, so this is its top left border
    // pixel.
    EXPECT_EQ(image.pixel(20, 0), gfx::clNavy);
    EXPECT_EQ(image.pixel(kUpX + 5, 2), kHotFill);
    u->perform(WM_LBUTTONDOWN, MK_LBUTTON, at(kUpX, kY));
    EXPECT_EQ(paint().pixel(kUpX + 5, 2), kHotDownFill);
    u->perform(WM_LBUTTONUP, 0, at(kUpX, kY));
}

TEST_F(UpDownTest, SkinnedLookTakesTheSkinSizeAndButtonPieces) {
    loadDefaultSkin();
    for (const char* name : {"hupdown", "vupdown"}) {
        const auto& d = description<TskDataSkinUpDownControl>(name);
        auto* u = place<TskSkinUpDown>(10, 10, 60, 60);
        u->SetSkinDataName(name);
        u->SetSkinData(&skin);
        show();
        EXPECT_EQ(u->width(), d.skinrect.width()) << name;
        EXPECT_EQ(u->height(), d.skinrect.height()) << name;
        const gfx::Bitmap& picture = *skin.ActivePicture(d.pictureindex);
        const Point inUp{d.upbuttonrect.left + 3, d.upbuttonrect.top + 3};
        u->perform(WM_MOUSEMOVE, 0, at(inUp.x, inUp.y));
        gfx::Bitmap image(u->width(), u->height());
        {
            // The inner block ends the canvas before the image is read.
            Canvas canvas(image);
            u->perform(WM_PAINT, toLParam(&canvas));
        }
        EXPECT_EQ(image.pixel(inUp.x, inUp.y),
                  picture.pixel(d.activeupbuttonrect.left + 3, d.activeupbuttonrect.top + 3))
            << name;
        const Point inDown{d.downbuttonrect.left + 3, d.downbuttonrect.top + 3};
        // The down button is not hot, so its pixel comes from the normal look. The picture is read
        // at the control's own coordinates, without adding the corner of skinrect, which suits a
        // skinrect that starts at 0,0.
        EXPECT_EQ(image.pixel(inDown.x, inDown.y), picture.pixel(inDown.x, inDown.y)) << name;
        delete u;
    }
}

} // namespace skin::test
