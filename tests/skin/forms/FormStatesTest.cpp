// The skinner's own window states on a fake desktop, the tray and the fade-in.

#include "TestSkins.h"

#include "skin/controls/TskSkinStatusBar.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include "platform/ui/WindowAlpha.h"
#include "tests/support/fake_tray/FakeTrayHost.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

// Drives a skinned form of 300 x 200 at (100, 100) through its window states and checks the
// bounds, the remembered bounds and the callbacks that follow. SetUp shows the form and hooks the
// three state callbacks, which append to one shared list, so a test can compare both which
// callbacks ran and their order. States are changed by command, by caption message or by a direct
// call to the skinner. Tests that need other starting conditions build their own dialogs, attach a
// tray icon, replace the monitors or advance the fixture's clock by hand.
class FormStatesTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        showSkinned(300, 200);
        // The callbacks are attached after the form is shown, so the list holds only what a test
        // itself brings about.
        skinner->OnMinimize = [this] { events.push_back("minimize"); };
        skinner->OnMaximize = [this] { events.push_back("maximize"); };
        skinner->OnRestore = [this] { events.push_back("restore"); };
    }
    // The point is taken from the window's present place, so the same call works in each state:
    // (150, 110) for the normal form and (50, 714) for the minimized one, which at 60 x 24 still
    // contains the offset (50, 10). The hit code travels in the message, so no hit test is needed
    // first.
    void doubleClickCaption() {
        const Point s = form->windowRect().topLeft() + Point{50, 10};
        form->perform(WM_NCLBUTTONDBLCLK, HTCAPTION, makeLParam(s.x, s.y));
    }

    std::vector<std::string> events;
};

// The steps form a chain: each one starts in the state the step before it left, so they can't be
// reordered or removed singly without changing the expectations after them.
TEST_F(FormStatesTest, EachRouteEndsInTheSameStateChange) {
    struct Step {
        const char* route;
        std::function<void()> run;
        TskWindowState state;
        Rect bounds, oldBounds;
    };
    const Rect normal = Rect::fromSize(100, 100, 300, 200);
    // A minimized form stands on the bottom of the work area, which ends at 728: its top is 728 -
    // 24 = 704, its left edge 0.
    const Rect minimized = Rect::fromSize(0, 728 - 24, 60, 24);
    // The old bounds are the normal ones even when the form goes from maximized straight to
    // minimized, so a restore from there leads to normal and not back to maximized. In the normal
    // state there is nothing to return to, and the old bounds are empty. A caption double click
    // restores a minimized form but maximizes a normal one.
    const Step steps[] = {
        {"maximize button",
         [&] { skinner->RunCommand(cmMaximize); },
         TskWindowState::Maximized,
         {0, 0, 1024, 728},
         normal},
        {"minimize button", [&] { skinner->RunCommand(cmMinimize); }, TskWindowState::Minimized, minimized,
         normal},
        {"caption double click", [&] { doubleClickCaption(); }, TskWindowState::Normal, normal, {}},
        {"caption double click",
         [&] { doubleClickCaption(); },
         TskWindowState::Maximized,
         {0, 0, 1024, 728},
         normal},
        {"maximize button again",
         [&] { skinner->RunCommand(cmMaximize); },
         TskWindowState::Normal,
         normal,
         {}},
        {"minimize button", [&] { skinner->RunCommand(cmMinimize); }, TskWindowState::Minimized, minimized,
         normal},
        {"minimize button again",
         [&] { skinner->RunCommand(cmMinimize); },
         TskWindowState::Normal,
         normal,
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.route);
        step.run();
        EXPECT_EQ(skinner->WindowState(), step.state);
        EXPECT_EQ(form->boundsRect(), step.bounds);
        EXPECT_EQ(skinner->OldBounds(), step.oldBounds);
        EXPECT_EQ(form->windowState(), WindowState::Normal) << "the system state stays normal";
    }
    // One event for each of the seven steps. Going from maximized to minimized reports only the
    // minimizing, with no restore in between.
    EXPECT_EQ(events, (std::vector<std::string>{"maximize", "minimize", "restore", "maximize", "restore",
                                                "minimize", "restore"}));
}

// The margin depends on the monitors. When the work area fills the only monitor, a panel that
// hides itself may be waiting at an edge, so the form stays one pixel away on each side: 800 x 600
// gives (1, 1, 799, 599). MaximizeOnFullScreen gives up that margin.
TEST_F(FormStatesTest, MaximizingKeepsAHiddenPanelReachable) {
    desktop->setMonitors({{{0, 0, 800, 600}, {0, 0, 800, 600}, true}});
    skinner->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(form->boundsRect(), (Rect{1, 1, 799, 599}));
    // Back to normal first, so that the next call is a real change to maximized and not a repeat
    // of the state already reached.
    skinner->SetWindowState(TskWindowState::Normal);
    skinner->MaximizeOnFullScreen = true;
    skinner->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(form->boundsRect(), (Rect{0, 0, 800, 600}));
    skinner->SetWindowState(TskWindowState::Normal);

    // Beside another monitor the hidden panel's monitor is not the whole desktop: no margin.
    skinner->MaximizeOnFullScreen = false;
    desktop->setMonitors(
        {{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true}, {{1024, 0, 1824, 600}, {1024, 0, 1824, 600}, false}});
    // A left edge of 1100 lies beyond 1024, so the form is on the second monitor and has to be
    // maximized there. That monitor's work area is also its full area, which leaves the second
    // monitor's presence as the reason for the missing margin.
    form->setBounds(1100, 100, 300, 200);
    skinner->SetWindowState(TskWindowState::Maximized);
    EXPECT_EQ(form->boundsRect(), (Rect{1024, 0, 1824, 600}));
}

TEST_F(FormStatesTest, MinimizedDialogsLineUpAlongTheBottom) {
    // The dialogs are kept until the end of the test, because each one has to find the places of
    // the earlier ones still taken.
    std::vector<std::unique_ptr<Form>> dialogs;
    for (int i = 0; i < 3; ++i) {
        auto& dialog = dialogs.emplace_back(std::make_unique<Form>(nullptr));
        dialog->setBounds(200, 200, 300, 200);
        auto* dialogSkinner = new TskSkinForm(dialog.get());
        dialogSkinner->SetSkinData(skin.get());
        dialog->show();
        dialogSkinner->SetWindowState(TskWindowState::Minimized);
        // Each place is 60 wide, so the third dialog (i = 2) lands at (120, 704, 180, 728). The
        // fixture's own form is not minimized and takes no place.
        EXPECT_EQ(dialog->boundsRect(), Rect::fromSize(60 * i, 728 - 24, 60, 24)) << i;
    }
}

// For the main form the request goes to the application: OnMinimize still runs, but the skinner's
// state and the form's bounds stay as they were.
TEST_F(FormStatesTest, TheMainFormMinimizesTheApplicationAndKeepsItsState) {
    app->setMainForm(form.get());
    skinner->SetWindowState(TskWindowState::Minimized);
    EXPECT_EQ(skinner->WindowState(), TskWindowState::Normal);
    EXPECT_EQ(form->boundsRect(), Rect::fromSize(100, 100, 300, 200));
    EXPECT_EQ(events, (std::vector<std::string>{"minimize"}));
}

TEST_F(FormStatesTest, AFormFirstShownMaximizedIsCentredAtItsFirstRestore) {
    Form dialog(nullptr);
    dialog.setBounds(10, 10, 300, 200);
    auto* dialogSkinner = new TskSkinForm(&dialog);
    dialogSkinner->SetSkinData(skin.get());
    dialogSkinner->PositionInMonitor = TskPositionInMonitor::skpScreenCenter;
    // Maximized before it is shown, so the form has never stood at a normal place on the screen
    // when it is first restored.
    dialogSkinner->SetWindowState(TskWindowState::Maximized);
    dialog.show();
    EXPECT_EQ(dialog.boundsRect(), (Rect{0, 0, 1024, 728}));
    dialogSkinner->SetWindowState(TskWindowState::Normal);
    // The size comes from the bounds set at the start, the position from the monitor: 512 and 384
    // are the middle of the full 1024 x 768, not of the work area, so the form starts at (362,
    // 284).
    EXPECT_EQ(dialog.boundsRect(), Rect::fromSize(512 - 150, 384 - 100, 300, 200));
}

TEST_F(FormStatesTest, RollingUpAndDown) {
    // A height other than the fixture's 200 shows that rolling down brings back the height the
    // form had when it was rolled up.
    form->setHeight(400);
    int changes = 0;
    skinner->OnChangeRollUpState = [&changes] { ++changes; };
    skinner->SetRollUpState(true);
    EXPECT_EQ(form->height(), 24);
    // Rolling up twice must neither count as a change nor replace the remembered height with 24.
    skinner->SetRollUpState(true);
    skinner->SetRollUpState(false);
    EXPECT_EQ(form->height(), 400);
    EXPECT_EQ(changes, 2);
    skinner->SetWindowState(TskWindowState::Minimized);
    skinner->SetRollUpState(true);
    EXPECT_FALSE(skinner->RollUpState()) << "refused while minimized";
}

TEST_F(FormStatesTest, MinimizeToTrayAndBackByDoubleClick) {
    platform::tray::FakeTrayHost host;
    TskTrayIcon icon(nullptr, host);
    int toTray = 0, fromTray = 0;
    skinner->OnMinimizeToTray = [&toTray] { ++toTray; };
    skinner->OnRestoreFromTray = [&fromTray] { ++fromTray; };
    skinner->SetTrayIcon(&icon);
    EXPECT_EQ(icon.PopupMenu(), &skinner->TrayPopupMenu());
    EXPECT_EQ(skinner->TrayPopupMenu().items().count(), 3);
    EXPECT_EQ(skinner->TrayPopupMenu().items().item(0)->name(), "TRAY_SKF_RESTORE");

    // With this set, the ordinary minimize command goes to the tray.
    skinner->AlwaysMinimizeToTray = true;
    skinner->RunCommand(cmMinimize);
    EXPECT_TRUE(icon.MinimizeToTray);
    EXPECT_EQ(toTray, 1);
    // An assertion that stops the test, because the handler is called directly below.
    ASSERT_TRUE(icon.OnDblClick);
    // Shown by hand, so that the check for a hidden icon after the restore sees a change and not
    // merely the initial value.
    icon.SetIconVisible(true);
    icon.OnDblClick(icon);
    EXPECT_FALSE(icon.MinimizeToTray);
    EXPECT_FALSE(icon.IconVisible());
    EXPECT_EQ(fromTray, 1);

    skinner->AlwaysShowInTray = true;
    icon.SetIconVisible(true);
    skinner->MinimizeToTray();
    icon.OnDblClick(icon);
    EXPECT_TRUE(icon.IconVisible()) << "always shown";

    // A new icon: the old one gets its menu and double click back.
    skinner->SetTrayIcon(nullptr);
    EXPECT_EQ(icon.PopupMenu(), nullptr);
    EXPECT_FALSE(icon.OnDblClick);
}

TEST_F(FormStatesTest, FadesInInStepsOfFiveThenTurnsOpaque) {
    // Opacity support is switched on before the form is shown again, since the fade begins with
    // the showing.
    desktop->setSupportsWindowOpacity(true);
    form->hide();
    skinner->AlphaBlendAnimation = true;
    form->show();
    std::vector<int> alphas{windowAlpha(*form)};
    for (int tick = 0; tick < 60; ++tick) {
        clock->advance(1);
        // Only changes are recorded, so the ticks left over after the fade add nothing. From 0 to
        // 250 in steps of five makes 51 values, and the final 255 is the 52nd.
        if (windowAlpha(*form) != alphas.back()) alphas.push_back(windowAlpha(*form));
    }
    ASSERT_EQ(alphas.size(), 52u);
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[1], 5);
    EXPECT_EQ(alphas[50], 250);
    EXPECT_EQ(alphas[51], 255);

    // See-through at 200 after one tick, without the animation.
    form->hide();
    skinner->AlphaBlendAnimation = false;
    skinner->SetAlphaBlend(true);
    form->show();
    EXPECT_EQ(windowAlpha(*form), 0);
    clock->advance(1);
    EXPECT_EQ(windowAlpha(*form), 200);

    // Hidden before the first tick: no see-through form is left behind.
    skinner->SetAlphaBlend(false);
    form->hide();
    skinner->AlphaBlendAnimation = true;
    form->show();
    form->hide();
    // Time runs on after the hiding to prove that a fade begun by show() no longer touches the
    // form.
    clock->advance(10);
    EXPECT_EQ(windowAlpha(*form), 255);
}

// The grip stays switched on throughout; only its visibility follows the window state, so it
// returns without being set again.
TEST_F(FormStatesTest, TheStatusBarsSizeGripIsHiddenWhileMaximized) {
    auto* bar = new TskSkinStatusBar(form.get());
    bar->setParent(form.get());
    bar->SetSizeGrip(true);
    skinner->SetStatusBar(bar);
    skinner->SetWindowState(TskWindowState::Maximized);
    EXPECT_FALSE(bar->SizeGripVisible());
    skinner->SetWindowState(TskWindowState::Normal);
    EXPECT_TRUE(bar->SizeGripVisible());
    // Deleted while the skinner still refers to it: the skinner must drop its pointer.
    delete bar;
    EXPECT_EQ(skinner->StatusBar(), nullptr);
}
