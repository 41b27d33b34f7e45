// Caption buttons and animations driven by the non-client mouse and the
// skinner's timers on a fake clock.

#include "TestSkins.h"

#include "skin/forms/FormMessages.h"
#include "skin/popups/TskSkinHintWindow.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

// Plays the window system's part: it places the cursor, sends the non-client messages and moves
// the fake clock, so no test waits in real time. In the skin's object list 0 is close, 1 maximize,
// 2 minimize and 3 the caption, and the frame objects come in the same order.
class CaptionButtonsTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        skin = MakeFrameSkin();
        AddFrameObjects(*skin);
        form->setBounds(100, 100, 60, 40);
        // Refusing to close keeps the form alive, so a test can count the close commands and carry
        // on with the same window.
        form->onClose = [this](Form&, CloseAction& action) {
            ++closes;
            action = CloseAction::None;
        };
    }
    void start() {
        skinner->SetSkinData(skin.get());
        form->setBounds(100, 100, 60, 40);
        form->show();
        // The events are hooked up last, so the record starts empty whatever applying the skin and
        // showing the form set off.
        skinner->OnMouseEnterEvent = [this](const std::string& id) { events.push_back("enter " + id); };
        skinner->OnMouseLeaveEvent = [this](const std::string& id) { events.push_back("leave " + id); };
        skinner->OnMouseUpEvent = [this](const std::string& id, int, int, const Rect&, MouseButton) {
            events.push_back("up " + id);
        };
    }
    Point screen(Point window) { return form->windowRect().topLeft() + window; }
    // The mouse comes to a window point: the window system hit-tests it, and
    // the hover timer, running since the skin was applied, notices it.
    void moveTo(Point window) {
        desktop->setCursorPos(screen(window));
        const Point s = screen(window);
        form->perform(WM_NCHITTEST, 0, makeLParam(s.x, s.y));
        clock->advance(50);
    }
    // Unlike moveTo, this sends no hit test, so the change can be noticed by the timer alone.
    void leaveTo(Point window) {
        desktop->setCursorPos(screen(window));
        clock->advance(50); // the hover timer notices
    }
    void press(Point window) {
        const Point s = screen(window);
        form->perform(WM_NCLBUTTONDOWN, HTOBJECT, makeLParam(s.x, s.y));
    }
    // With the mouse captured the release comes as a client message.
    void release() { form->perform(WM_LBUTTONUP, 0, makeLParam(0, 0)); }
    // Tells which pixel of the buttons picture shows at a window point, or nothing if it comes
    // from another picture. A look is thus known by its coordinates: at the middle of close, (4,
    // 4) is normal, (12, 4) hot and (20, 4) pressed.
    std::optional<Point> look(Point window) { return sourceIn(frame(), window.x, window.y, kButtonsBlue); }

    int closes = 0;
    std::vector<std::string> events;
    static constexpr Point kClose{54, 6}, kMax{46, 6}, kAway{30, 30};
};

TEST_F(CaptionButtonsTest, HoverMorphsInFiveTicksPressAndRelease) {
    skin->ObjectList[0]->morphing = true;
    start();
    auto& close = *skinner->FrameObjects()[0];
    moveTo(kClose);
    EXPECT_EQ(skinner->HoverIndex(), 0);
    EXPECT_TRUE(skinner->MorphTimerRunning());
    std::vector<double> factors;
    // The morph is still at 0 when moveTo returns. Each tick of 25 ms then adds 0.2, so the fifth
    // reaches 1.0.
    for (int tick = 0; tick < 5; ++tick) {
        clock->advance(25);
        factors.push_back(close.MorphFactor);
    }
    EXPECT_EQ(factors, (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0}));
    EXPECT_EQ(look(kClose), (Point{12, 4})) << "the hot look, whole";
    // The timer does not stop on the tick that reaches 1.0 but on the next one, which finds no
    // object left to change.
    clock->advance(25);
    EXPECT_FALSE(skinner->MorphTimerRunning()) << "nothing left to morph";

    // One step back: normal (4, 4) and hot (12, 4) mixed 20 : 80.
    leaveTo(kAway);
    clock->advance(25);
    EXPECT_DOUBLE_EQ(close.MorphFactor, 0.8);
    EXPECT_EQ(look(kClose), (Point{10, 4})) << "0.2 * 4 + 0.8 * 12, rounded";
    // Four more ticks take the factor from 0.8 down to 0, and the look back to normal.
    clock->advance(100);
    EXPECT_EQ(close.MorphFactor, 0.0);
    EXPECT_EQ(look(kClose), (Point{4, 4}));
    EXPECT_EQ(events, (std::vector<std::string>{"enter close", "leave close"}));
}

// An idle window does not poll the pointer: the poll runs while an object is hot.
TEST_F(CaptionButtonsTest, TheHoverPollRunsOnlyWhileAnObjectIsHot) {
    start();
    // Applying the skin starts the poll, so it gets one round to find nothing hot and stop.
    clock->advance(50);
    EXPECT_FALSE(skinner->HoverTimerRunning()) << "nothing hot after the skin came";
    moveTo(kClose);
    EXPECT_EQ(skinner->HoverIndex(), 0);
    EXPECT_TRUE(skinner->HoverTimerRunning());
    leaveTo(kMax);
    EXPECT_EQ(skinner->HoverIndex(), 1) << "the poll follows the pointer from object to object";
    leaveTo(kAway);
    EXPECT_EQ(skinner->HoverIndex(), -1);
    EXPECT_FALSE(skinner->HoverTimerRunning());
    moveTo(kClose);
    EXPECT_EQ(skinner->HoverIndex(), 0) << "a hit test starts it again";
    EXPECT_EQ(events, (std::vector<std::string>{"enter close", "leave close", "enter max", "leave max",
                                                "enter close"}));
}

TEST_F(CaptionButtonsTest, CloseRunsOnlyWhenReleasedOnTheButton) {
    start();
    moveTo(kClose);
    press(kClose);
    EXPECT_EQ(skinner->CapturedIndex(), 0);
    EXPECT_TRUE(form->mouseCapture());
    EXPECT_EQ(look(kClose), (Point{20, 4})) << "pressed";

    // Moved off while pressed: the button is no longer hot, nor is any other.
    leaveTo(kMax);
    EXPECT_EQ(skinner->HoverIndex(), -1) << "the captured button keeps the others cold";
    EXPECT_EQ(look(kClose), (Point{4, 4}));
    // The release comes while close is not hot. It gives back the mouse and forgets the captured
    // button, but runs no command.
    release();
    EXPECT_FALSE(form->mouseCapture());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(skinner->CapturedIndex(), -1);

    moveTo(kClose);
    press(kClose);
    release();
    EXPECT_EQ(closes, 1);
    // There is one "up close" for two presses, as the release away from the button is not reported
    // as an up.
    EXPECT_EQ(events, (std::vector<std::string>{"enter close", "leave close", "enter close", "up close"}));
}

// The window hidden by its own button (into the tray) goes inactive with the
// button hot, and the pointer leaves it there unnoticed; shown and active
// again, a press on the button without a move before it still runs it.
TEST_F(CaptionButtonsTest, AButtonHotWhenTheFormWentInactiveIsPressedAgainAfterItIsActiveAgain) {
    start();
    app->setActiveForm(form.get(), WA_ACTIVE);
    moveTo(kClose);
    press(kClose);
    release();
    EXPECT_EQ(closes, 1);
    app->setActiveForm(nullptr, WA_INACTIVE);
    leaveTo(kAway);
    app->setActiveForm(form.get(), WA_ACTIVE);
    EXPECT_EQ(skinner->HoverIndex(), -1) << "activation leaves no button hot";
    press(kClose);
    release();
    EXPECT_EQ(closes, 2) << "the press lights the button under it and runs it";
}

TEST_F(CaptionButtonsTest, AButtonThatDropsTheSkinDuringItsCommandIsFreedAfterward) {
    start();
    form->onClose = [this](Form&, CloseAction& action) {
        // The skin goes while the release is still being handled by the button that belongs to it.
        // Freeing that button at once would leave the running code on a dead object, so the
        // freeing has to wait until the command has returned.
        skinner->SetSkinData(nullptr);
        action = CloseAction::None;
    };
    moveTo(kClose);
    press(kClose);
    release();
    ASSERT_EQ(skinner->FrameObjects().size(), 6u) << "the default buttons";
    EXPECT_FALSE(skinner->Skinned());
}

TEST_F(CaptionButtonsTest, AFourFrameAnimationPlaysForwardAndBack) {
    // Moves the caption down to rows 12 to 18, which leaves room in the row of buttons. These are
    // 8 wide and placed from right to left, so the animation comes to lie at 26 to 34, next to
    // minimize.
    skin->ObjectList[3]->skinrect = {14, 12, 44, 18}; // the caption, below the row
    auto& animate = AddObject<TskDataSkinAnimate>(*skin, "wheel");
    animate.activepictureindex = 0;
    animate.skinrectinapicture = true;
    animate.skinrect = {0, 32, 8, 40};
    // The strip is 32 wide for 4 frames, so each is 8 wide, the size of the normal look above.
    animate.activeskinrect = {0, 32, 32, 40};
    animate.countframes = 4;
    animate.timerinterval = 100;
    animate.buttonstyle = true;
    animate.command = cmRollUp;
    for (bool cycle : {false, true}) {
        SCOPED_TRACE(cycle ? "cycle" : "once");
        animate.cycle = cycle;
        start();
        // The object is looked up anew in each round, because the previous one went with the skin
        // at the end of the loop.
        auto& wheel = static_cast<TskSkinAnimateObject&>(*skinner->FrameObjects().back());
        ASSERT_EQ(wheel.ObjectRect, (Rect{26, 2, 34, 10})) << "after minimize, in the row";
        const Point centre{30, 6};
        // Lists the frame at the start and then each change during the given time. Steps of 25 ms
        // are finer than the 100 ms a frame lasts, so no frame is skipped.
        auto frames = [&](int ms) {
            std::vector<int> seen{wheel.FrameIndex};
            for (int t = 0; t < ms; t += 25) {
                clock->advance(25);
                if (wheel.FrameIndex != seen.back()) seen.push_back(wheel.FrameIndex);
            }
            return seen;
        };
        moveTo(centre);
        // 500 ms make room for five changes. Playing once, it stops at frame 4 after three of
        // them; cycling, it goes on through 1 to 2.
        EXPECT_EQ(frames(500), cycle ? (std::vector<int>{1, 2, 3, 4, 1, 2}) : (std::vector<int>{1, 2, 3, 4}));
        // Frame n starts at x = 8 * (n - 1) in the strip, and its middle is 4 further: frame 4
        // shows x = 28, frame 2 shows x = 12. The row is 32 + 4 = 36.
        EXPECT_EQ(look(centre), (Point{8 * (wheel.FrameIndex - 1) + 4, 36}));
        leaveTo(kAway);
        const std::vector<int> back = frames(500);
        EXPECT_EQ(back.back(), 1);
        if (!cycle) {
            EXPECT_EQ(back, (std::vector<int>{4, 3, 2, 1}));
            EXPECT_FALSE(skinner->AnimationTimerRunning());
        }
        // Dropping the skin makes the next start() build its objects from the data again, now with
        // the other value of cycle.
        skinner->SetSkinData(nullptr);
    }
}

TEST_F(CaptionButtonsTest, PaintTextAnswersItsKeyAndPaintsOnlyIntoACanvas) {
    start();
    // Without a canvas the message is a mere question: the window answers with the key and has
    // nothing to paint on.
    EXPECT_EQ(form->perform(SKIN_MSG_PAINTTEXT, 0, kPaintTextKey), kPaintTextKey);
    Bitmap target(60, 40);
    Canvas canvas(target);
    EXPECT_EQ(form->perform(SKIN_MSG_PAINTTEXT, reinterpret_cast<WPARAM>(&canvas), kPaintTextKey),
              kPaintTextKey);
    EXPECT_EQ(sourceIn(target, 0, 0, kFrameBlue), (Point{0, 0}));
    EXPECT_EQ(target.pixel(30, 30), platform::gfx::clBlack) << "the client area is left alone";
    // With any other number than the key the answer is 0, which tells the sender that the message
    // was not understood.
    EXPECT_EQ(form->perform(SKIN_MSG_PAINTTEXT, reinterpret_cast<WPARAM>(&canvas), 1), 0);
}

TEST_F(CaptionButtonsTest, HoveredButtonsShowTheirHintsAfterThePause) {
    app->setMainForm(form.get()); // whose hint component decides the application's hints
    auto* hint = new TskSkinHint(form.get());
    skinner->SetSkinHint(hint);
    skinner->ShowObjectHint = true;
    start();
    EXPECT_EQ(skinner->FrameObjects()[0]->Hint, "\xB9\xD8\xB1\xD5") << "the built-in close hint";
    EXPECT_EQ(skinner->FrameObjects()[3]->Hint, "") << "the caption keeps its own";
    TskResourceStrData strings;
    strings.SetResStrings({"CLOSEBUTTON_HINT=Close it"});
    // New strings reach the buttons that already exist, without the skin being applied again.
    skin->SetResourceStrData(&strings);
    EXPECT_EQ(skinner->FrameObjects()[0]->Hint, "Close it") << "from the skin's strings";

    moveTo(kClose);
    // Being hot is not enough: the hint waits for the application's pause, and leaving the button
    // hides it at once.
    EXPECT_FALSE(hint->OwnHintWindow().visible());
    clock->advance(app->hintPause());
    EXPECT_TRUE(hint->OwnHintWindow().visible());
    EXPECT_EQ(hint->OwnHintWindow().caption(), "Close it");
    leaveTo(kAway);
    EXPECT_FALSE(hint->OwnHintWindow().visible());
    // The strings are a local of this test while the skin belongs to the fixture, so the skin has
    // to let go of them before they are destroyed.
    skin->SetResourceStrData(nullptr);
}

TEST_F(CaptionButtonsTest, LooksOfAMissingPictureAreEmptyAndLooksBeyondTheirPictureAreCut) {
    auto& missing = static_cast<TskDataSkinStdButton&>(*skin->ObjectList[1]);
    // No picture has this index. The object must come out with empty rectangles and morphing off,
    // although the data asks for morphing, because there are no looks to mix.
    missing.activepictureindex = 5;
    missing.morphing = true;
    auto& wide = static_cast<TskDataSkinStdButton&>(*skin->ObjectList[2]);
    wide.activeskinrect = {56, 16, 64, 24};
    start();
    auto& max = static_cast<TskSkinStdButtonObject&>(*skinner->FrameObjects()[1]);
    EXPECT_EQ(max.ActivePicture, nullptr);
    EXPECT_TRUE(max.ActiveSkinRect.isEmpty());
    EXPECT_TRUE(max.InActiveSkinRect.isEmpty());
    EXPECT_TRUE(max.DownRect.isEmpty());
    EXPECT_TRUE(max.RestoreRect.isEmpty());
    EXPECT_FALSE(max.Morphing);
    EXPECT_TRUE(max.NormalLook().isEmpty()) << "its normal look lay in the missing picture";
    moveTo(kMax);
    // A button without looks can still be hot; it merely starts no morph.
    EXPECT_EQ(skinner->HoverIndex(), 1);
    EXPECT_FALSE(skinner->MorphTimerRunning());

    auto& min = *skinner->FrameObjects()[2];
    // The picture is 60 wide, so the look from 56 to 64 is cut to 56 to 60 and keeps its full
    // height.
    EXPECT_EQ(min.ActiveSkinRect, (Rect{56, 16, 60, 24}));
}
