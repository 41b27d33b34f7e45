/*
 * Drives a skinned scroll bar with raw mouse, key and wheel messages and checks its position, its
 * events and its pixels. Tests get their bar from bar(), which counts OnChange in the shared
 * counter, then send press, move and release in the bar's own coordinates and move time on with
 * clock->advance, so repeats can be counted exactly. On the default 200 by 19 bar the raising
 * button covers x 183 to 199, the track 17 to 183, and the thumb 92 to 108 at position 50. Tests
 * that read pixels show the form first.
 */
#include "ScrolledControlsTest.h"

#include "skin/controls/TskSkinScrollBar.h"

#include "platform/ui/Messages.h"

using namespace platform::ui;

namespace skin::test {
namespace {

class ScrollBarTest : public ScrolledControlsTest {
protected:
    // OnChange is attached after SetRange, so the counter starts with the test's own actions. The
    // form owns the bar.
    TskSkinScrollBar* bar(int min = 0, int max = 100, int position = 50, int page = 0) {
        auto* b = place<TskSkinScrollBar>(10, 10, 200, 19);
        b->SetRange(min, max, position, page);
        b->OnChange = [this](Component&) { ++changes; };
        return b;
    }
    static void press(TskSkinScrollBar* b, int x, int y = 9) {
        b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(x, y));
    }
    // The left-button flag goes along even when a test merely hovers; a press begins with
    // WM_LBUTTONDOWN, not with this flag.
    static void move(TskSkinScrollBar* b, int x, int y = 9) {
        b->perform(WM_MOUSEMOVE, MK_LBUTTON, makeLParam(x, y));
    }
    static void release(TskSkinScrollBar* b, int x, int y = 9) {
        b->perform(WM_LBUTTONUP, 0, makeLParam(x, y));
    }

    int changes = 0;
};

TEST_F(ScrollBarTest, HeldButtonStepsAtPressThenEveryFiftyMillisecondsAfterFiveHundredFifty) {
    TskSkinScrollBar* b = bar();
    struct Step {
        const char* what;
        int moveTo; // -1: stay
        int advanceMs;
        int position;
    };
    // Times add up from the press: nothing at 500 ms, a step at 550 and another at 600. Off the
    // button the time passes without steps, and none of them are made up for on return.
    const Step steps[] = {
        {"first tick makes no step", -1, 500, 51},
        {"then every 50 ms", -1, 50, 52},
        {"again", -1, 50, 53},
        {"off the button pauses", 60, 200, 53},
        {"back on it resumes", 190, 50, 54},
        {"and goes on", -1, 100, 56},
    };
    press(b, 190);
    EXPECT_EQ(b->Position(), 51);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.moveTo >= 0) move(b, s.moveTo);
        clock->advance(s.advanceMs);
        EXPECT_EQ(b->Position(), s.position);
    }
    release(b, 190);
    // Ten more repeats would fit into this time if the release had left the timer running.
    clock->advance(500);
    EXPECT_EQ(b->Position(), 56);
    // One event for the press and five for the repeats, 51 to 56.
    EXPECT_EQ(changes, 6);
}

TEST_F(ScrollBarTest, TrackClickPagesUntilTheThumbReachesThePointer) {
    TskSkinScrollBar* b = bar(0, 100, 0);
    b->SetLargeChange(10);
    int pages = 0;
    b->OnPageDown = [&](Component&) { ++pages; };
    press(b, 150);
    EXPECT_EQ(b->Position(), 10);
    clock->advance(500);
    EXPECT_EQ(b->Position(), 10);
    clock->advance(50);
    EXPECT_EQ(b->Position(), 20);
    // There is time for twenty pages, but six are made. At 70 the thumb still ends at 138, short
    // of the pointer at 150; at 80 it starts at 17 + 120 = 137 and covers it.
    clock->advance(1000);
    // At 80 the thumb (128..144 + 8) lies under the pointer: the repeat stops.
    EXPECT_EQ(b->Position(), 80);
    EXPECT_EQ(pages, 8);
    release(b, 150);

    // Toward Min the same, and the page-up repeat outlives leaving the bar.
    press(b, 20);
    EXPECT_EQ(b->Position(), 70);
    b->perform(CM_MOUSELEAVE);
    clock->advance(550);
    EXPECT_EQ(b->Position(), 60);
    release(b, 20);

    // A page-down repeat stops when the mouse leaves.
    press(b, 190 - 17);
    // The press itself pages once, so the repeat is measured from here and not from the position
    // before.
    const int afterPress = b->Position();
    b->perform(CM_MOUSELEAVE);
    clock->advance(1000);
    EXPECT_EQ(b->Position(), afterPress);
}

TEST_F(ScrollBarTest, PositionsAndRangesStayInBoundsAndSetRangeFiresNothing) {
    TskSkinScrollBar* b = bar();
    b->SetRange(0, 109, 500, 10);
    EXPECT_EQ(b->Position(), 100);
    EXPECT_EQ(changes, 0);
    // Clamped to 100, where the bar already stands, so there is no event: OnChange needs a real
    // move.
    b->SetPosition(500);
    EXPECT_EQ(changes, 0);
    b->SetPosition(5);
    EXPECT_EQ(b->Position(), 5);
    EXPECT_EQ(changes, 1);
    b->SetRange(50, 150, 140, 10);
    b->SetMax(120);
    // SetMax pulls the position from 140 to 120 - 10 + 1 = 111, again without an event.
    EXPECT_EQ(b->Position(), 111);
    EXPECT_EQ(changes, 1);

    // A right click changes nothing and reaches the mouse-down event once.
    int downs = 0;
    b->onMouseDown = [&](Control&, MouseButton, ShiftState, int, int) { ++downs; };
    // The point lies on the raising button, where a left press would step.
    b->perform(WM_RBUTTONDOWN, MK_RBUTTON, makeLParam(190, 9));
    b->perform(WM_RBUTTONUP, 0, makeLParam(190, 9));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(b->Position(), 111);
}

TEST_F(ScrollBarTest, DraggingTheThumbFollowsThePointerAndReportsTheEnd) {
    TskSkinScrollBar* b = bar();
    int lastChanges = 0;
    b->OnLastChange = [&](Component&) { ++lastChanges; };
    press(b, 100);
    // The press took the thumb at its centre, 75 along the way. 37 pixels more make 112 of 150,
    // which is 74.7 and rounds to 75.
    move(b, 137);
    EXPECT_EQ(b->Position(), 75);
    move(b, 400);
    EXPECT_EQ(b->Position(), 100);
    move(b, -50);
    EXPECT_EQ(b->Position(), 0);
    EXPECT_EQ(lastChanges, 0);
    release(b, -50);
    EXPECT_EQ(lastChanges, 1);
    // One change for each of the three moves; neither the press on the thumb nor the release adds
    // one.
    EXPECT_EQ(changes, 3);
}

// Each way of ending is tried twice, first on a held button with its repeat, then on a thumb drag.
// Both must stop without a WM_LBUTTONUP, since the bar may never get one.
TEST_F(ScrollBarTest, PressDragAndRepeatEndWhenTheBarLosesCaptureIsDisabledOrHidden) {
    const struct {
        const char* what;
        void (*end)(Form&, TskSkinScrollBar*);
    } cases[] = {
        {"capture taken", [](Form& f, TskSkinScrollBar*) { f.setMouseCapture(true); }},
        {"disabled", [](Form&, TskSkinScrollBar* b) { b->setEnabled(false); }},
        {"hidden", [](Form&, TskSkinScrollBar* b) { b->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TskSkinScrollBar* b = bar();
        press(b, 190);
        c.end(*form, b);
        clock->advance(1000);
        EXPECT_EQ(b->Position(), 51);
        // Undoes all three endings, whichever was used, so that the second press reaches a working
        // bar.
        form->setMouseCapture(false);
        b->setEnabled(true);
        b->setVisible(true);
        // At position 51 the thumb has moved by one or two pixels and still covers this point.
        press(b, 100 + 1);
        c.end(*form, b);
        move(b, 180);
        EXPECT_EQ(b->Position(), 51);
        // The next case places its bar on the same spot, so this one has to go first.
        delete b;
    }
}

TEST_F(ScrollBarTest, KeysAndWheelMoveOnlyABarThatCanTakeTheFocus) {
    TskSkinScrollBar* b = bar();
    TskSkinScrollBar* focusable = bar();
    focusable->setTop(40);
    focusable->SetCanFocused(true);
    showWith(focusable);
    // The wheel distance sits in the high word; a positive one, away from the user, lowers the
    // position like the left and up keys.
    const struct {
        unsigned msg;
        WPARAM wParam;
        int step;
    } inputs[] = {
        {WM_KEYDOWN, VK_LEFT, -1},
        {WM_KEYDOWN, VK_UP, -1},
        {WM_KEYDOWN, VK_RIGHT, 1},
        {WM_KEYDOWN, VK_DOWN, 1},
        {WM_MOUSEWHEEL, makeWParam(0, 120), -1},
        {WM_MOUSEWHEEL, makeWParam(0, -120), 1},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(platform::ui::testing::messageName(in.msg) + " " + std::to_string(in.wParam));
        const int before = focusable->Position();
        focusable->perform(in.msg, in.wParam);
        EXPECT_EQ(focusable->Position(), before + in.step);
        b->perform(in.msg, in.wParam);
        EXPECT_EQ(b->Position(), 50);
    }
    // Claiming the arrow keys keeps the form from using them to move the focus. A bar that cannot
    // take the focus leaves them to the form.
    EXPECT_EQ(focusable->perform(CM_WANTSPECIALKEY, VK_LEFT), 1);
    EXPECT_EQ(b->perform(CM_WANTSPECIALKEY, VK_LEFT), 0);
}

// The long side stays 200 through the turn and both skin changes. Only the breadth is prescribed,
// 19 by default and 17 by the skin; a default height of 0 leaves the length free.
TEST_F(ScrollBarTest, SwitchingTheKindTurnsTheBarAsTheFormDesignerDoes) {
    TskSkinScrollBar* b = bar();
    b->SetKind(sbVertical);
    EXPECT_EQ(b->width(), 19);
    EXPECT_EQ(b->height(), 200);
    EXPECT_EQ(b->DefaultWidth(), 19);
    EXPECT_EQ(b->DefaultHeight(), 0);
    EXPECT_EQ(b->SkinDataName(), "vscrollbar");
    b->SetSkinData(&DefaultSkin());
    EXPECT_EQ(b->width(), 17);
    EXPECT_EQ(b->height(), 200);
    b->SetSkinData(nullptr);
    EXPECT_EQ(b->width(), 19);
    EXPECT_EQ(b->height(), 200);
}

TEST_F(ScrollBarTest, DefaultLookOfEachPartState) {
    TskSkinScrollBar* b = bar();
    showWith(nullptr);
    // Takes a new image on every call, so each check sees the state after the last message.
    const auto pixel = [b](int x, int y) { return b->grabImage().pixel(x, y); };
    // Thumb (92, 1, 108, 18) and the raising button (183, 1, 199, 18).
    EXPECT_EQ(pixel(92, 1), rgbOf(platform::gfx::clBtnShadow));
    EXPECT_EQ(pixel(95, 9), rgbOf(platform::gfx::clBtnFace));
    EXPECT_EQ(pixel(183, 1), rgbOf(platform::gfx::clBtnShadow));
    move(b, 190);
    EXPECT_EQ(pixel(183, 1), 0x800000u);
    EXPECT_EQ(pixel(185, 3), 0xD2BDB6u);
    press(b, 190);
    EXPECT_EQ(pixel(185, 3), 0xB59385u);
    // The button is still held here, but with the pointer away from it it is drawn neither pressed
    // nor hot.
    move(b, 60);
    EXPECT_EQ(pixel(185, 3), rgbOf(platform::gfx::clBtnFace));
    release(b, 60);
    // The press on the button moved the bar to 51, so the thumb is no longer at 92 and its place
    // is asked for again.
    press(b, b->PartRect(kThumbPart).left + 2);
    const Rect thumb = b->PartRect(kThumbPart);
    EXPECT_EQ(pixel(thumb.left, thumb.top), 0x800000u);
    EXPECT_EQ(pixel(thumb.left + 3, thumb.top + 3), 0xB59385u);
    release(b, thumb.left + 2);
    b->setEnabled(false);
    EXPECT_EQ(pixel(thumb.left, thumb.top), rgbOf(platform::gfx::clBtnFace));
}

TEST_F(ScrollBarTest, SkinnedPartsComeFromTheirPiecesOfThePicture) {
    TskSkinScrollBar* b = bar();
    b->SetSkinData(&DefaultSkin());
    EXPECT_EQ(b->height(), 17);
    showWith(nullptr);
    const auto* d = b->Description<TskDataSkinScrollBarControl>();
    ASSERT_NE(d, nullptr);
    const platform::gfx::Bitmap& picture = *DefaultSkin().ActivePicture(d->pictureindex);
    const auto centre = [](const Rect& r) { return Point{r.left + r.width() / 2, r.top + r.height() / 2}; };
    // Compares one pixel, two below the centre, with the same spot in the skin picture. Measuring
    // from the centre lets part and piece differ in size.
    const auto shows = [&](const Rect& part, const Rect& piece) {
        const Point at = centre(part), from = centre(piece);
        return b->grabImage().pixel(at.x, at.y + 2) == picture.pixel(from.x, from.y + 2);
    };
    EXPECT_TRUE(shows(b->PartRect(kThumbPart), d->thumbrect));
    const Rect thumb = b->PartRect(kThumbPart);
    move(b, thumb.left + 3, thumb.top + 3);
    EXPECT_TRUE(shows(b->PartRect(kThumbPart), d->activethumbrect));
    press(b, thumb.left + 3, thumb.top + 3);
    EXPECT_TRUE(shows(b->PartRect(kThumbPart), d->downthumbrect));
    release(b, thumb.left + 3, thumb.top + 3);
    // This rectangle can be kept while the button is pressed: the step moves the thumb, but not
    // the button.
    const Rect up = b->PartRect(kIncreasePart);
    EXPECT_EQ(up.right, b->width());
    move(b, up.left + 2, up.top + 2);
    EXPECT_TRUE(shows(up, d->activeupbuttonrect));
    press(b, up.left + 2, up.top + 2);
    EXPECT_TRUE(shows(up, d->downupbuttonrect));
    release(b, up.left + 2, up.top + 2);

    // Both: the corner description, and back.
    b->SetBoth(true);
    EXPECT_EQ(b->SkinDataName(), "bothhscrollbar");
    b->SetBoth(false);
    EXPECT_EQ(b->SkinDataName(), "hscrollbar");
}

} // namespace
} // namespace skin::test
