// The tray icon over a fake tray: clicks by the double-click time, the
// default item, the menu at the cursor, the image list, the tip, the tray
// coming back and minimizing into the tray.

#include "MenuFixture.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/WinControl_p.h"
#include "skin/popups/TskTrayIcon.h"
#include "tests/support/fake_tray/FakeTrayHost.h"
#include "tests/support/x_input/XWindows.h"

#include <QGuiApplication>
#include <QWidget>

#include <functional>
#include <utility>

using namespace platform::ui;
using platform::menus::MenuItem;
using skin::testing::MenuFixture;

namespace {

// The fake host plays both sides of the tray: a test sends mouse messages and tray changes through
// it and reads back the picture, tip and visibility that the icon has set. Clicks and chosen items
// are written to one log, so their order can be compared too.
class TrayIconTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        app->setMainForm(form);
        tray = new skin::TskTrayIcon(form, host);
        // The component goes through its loading once, as if it were read with its form; the tests
        // then start with an icon that is already shown.
        tray->beginLoading();
        tray->endLoading();
        tray->OnClick = [this](Component&) { log.push_back("click"); };
        tray->OnDblClick = [this](Component&) { log.push_back("double"); };
    }
    void TearDown() override {
        // The application lets go of the form before the base fixture takes its own things down,
        // the reverse of the order in SetUp().
        app->setMainForm(nullptr);
        MenuFixture::TearDown();
    }

    platform::tray::FakeTrayHost host;
    skin::TskTrayIcon* tray = nullptr;
    std::vector<std::string> log;
};

TEST_F(TrayIconTest, AClickCountsOnceTheDoubleClickTimePassedAndADoubleClickOnlyAsThat) {
    desktop->setDoubleClickTimeMs(400);
    // After the release the click is held back, as a second press could still make it a double
    // click. With a time of 400 ms, nothing is reported at 399 and the click comes at 400.
    host.mouse(WM_LBUTTONDOWN);
    host.mouse(WM_LBUTTONUP);
    clock->advance(399);
    EXPECT_TRUE(log.empty());
    clock->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));

    log.clear();
    // This is the order in which Windows reports a double click. The first press and release have
    // already started a pending click; the long wait at the end shows that it was dropped and not
    // merely late.
    host.mouse(WM_LBUTTONDOWN);
    host.mouse(WM_LBUTTONUP);
    host.mouse(WM_LBUTTONDBLCLK);
    host.mouse(WM_LBUTTONUP);
    clock->advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"double"}));

    log.clear();
    host.mouse(WM_LBUTTONDOWN);
    // After 600 ms, no double click can follow a time of 400 any more, so the release reports the
    // click at once, without another wait.
    clock->advance(600);
    host.mouse(WM_LBUTTONUP);
    EXPECT_EQ(log, (std::vector<std::string>{"click"})) << "held past the double-click time";
}

TEST_F(TrayIconTest, ADoubleClickChoosesTheDefaultItemOnly) {
    auto items = addItems(root(), {"Open", "Restore", "Quit"});
    items[1]->setDefault(true);
    items[1]->onClick = [this](Component&) { log.push_back("restore"); };
    // The other item gets a handler too, so that choosing by position and not by the default mark
    // would show up in the log.
    items[0]->onClick = [this](Component&) { log.push_back("open"); };
    tray->SetPopupMenu(popupMenu);
    host.mouse(WM_LBUTTONDBLCLK);
    // The icon's own event comes before the default item's click, and the item is chosen without
    // opening the menu.
    EXPECT_EQ(log, (std::vector<std::string>{"double", "restore"}));
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(TrayIconTest, ARightPressOpensTheMenuAtTheCursorHoldingTheInput) {
    addItems(root(), {"Open", "Quit"});
    tray->SetPopupMenu(popupMenu);
    // The mouse message is given no position; the menu has to open where the cursor is at that
    // moment.
    desktop->setCursorPos({900, 700});
    host.mouse(WM_RBUTTONDOWN);
    ASSERT_TRUE(menu().IsOpen());
    EXPECT_EQ(popupMenu->LastPopupPoint(), (Point{900, 700}));
    EXPECT_EQ(popupMenu->popupComponent(), tray);
    // The input grab is expected just for an inactive application. Whether the test's application
    // is active depends on where the test runs, hence the condition.
    if (!app->isActive()) {
        EXPECT_TRUE(window(0).hasInputGrab());
    }
    menu().CloseAll();

    // This form has no skinner, so its menu must not open and its popup point stays at (-1, -1).
    // Deleting the form also frees the menu it owns, and the icon must then have dropped its
    // pointer to it.
    auto* bare = new Form(app);
    auto* orphan = new skin::TskSkinPopupMenu(bare);
    new MenuItem(&orphan->items(), "x");
    tray->SetPopupMenu(orphan);
    host.mouse(WM_RBUTTONDOWN);
    EXPECT_EQ(orphan->LastPopupPoint(), (Point{-1, -1})) << "no skinner, no menu";
    delete bare;
    EXPECT_EQ(tray->PopupMenu(), nullptr);
}

TEST_F(TrayIconTest, TheIndexStaysInTheListAndAnEmptyListKeepsTheIcon) {
    platform::controls::ImageList list(nullptr, 2, 2);
    platform::gfx::Bitmap red(2, 2), green(2, 2), blue(2, 2);
    red.fill(platform::gfx::clRed);
    green.fill(platform::gfx::clLime);
    blue.fill(platform::gfx::clBlue);
    tray->SetIconList(&list);
    tray->SetIcon(red);
    // The list is set but still empty, so the icon's own picture stays in use and no transparent
    // colour is passed on.
    EXPECT_EQ(tray->Icon().pixel(0, 0), platform::gfx::clRed);
    EXPECT_EQ(host.transparent, platform::gfx::clNone);
    list.add(red);
    list.add(green);
    list.add(blue, platform::gfx::clFuchsia);
    // The list holds indexes 0 to 2, so 9 is brought down to 2, the blue picture.
    tray->SetIconIndex(9);
    EXPECT_EQ(tray->IconIndex(), 2);
    EXPECT_EQ(host.icon.pixel(0, 0), platform::gfx::clBlue);
    EXPECT_EQ(host.transparent, platform::gfx::clFuchsia)
        << "the list's transparent colour goes with its picture";
    std::vector<int> next;
    tray->OnCycle = [&](skin::TskTrayIcon&, int index) { next.push_back(index); };
    // Cycling from the last index 2 wraps to 0 and goes on to 1. The picture at 0 was added
    // without a transparent colour, so the fuchsia of the blue one must not linger.
    tray->CycleIcon();
    EXPECT_EQ(host.transparent, platform::gfx::clNone);
    tray->CycleIcon();
    EXPECT_EQ(next, (std::vector<int>{0, 1}));
    // The list is a local that ends before the icon does, so it is detached first.
    tray->SetIconList(nullptr);
}

TEST_F(TrayIconTest, TheTipIsCutAtWholeCharactersAndShownOnlyWithShowHint) {
    std::string hint(126, 'a');
    hint += "\xD6\xD0\xCE\xC4"; // two GBK characters from byte 126 on
    tray->SetHint(hint);
    // The first GBK character would end at 128 bytes. The tip stops at 126 instead of keeping half
    // a character.
    EXPECT_EQ(host.tip, std::string(126, 'a'));
    tray->SetShowHint(false);
    EXPECT_EQ(host.tip, "");
}

TEST_F(TrayIconTest, TheIconComesBackWithTheTrayAndMinimizingHidesTheFormIntoIt) {
    EXPECT_TRUE(host.shown);
    host.trayBack();
    EXPECT_TRUE(host.shown);
    host.presence(false);
    EXPECT_FALSE(host.shown);
    host.presence(false);
    host.presence(true);
    EXPECT_TRUE(host.shown) << "a tray found after none was is a tray that came back";
    // The fake's flag is cleared by hand, so an icon that was wrongly added again would turn it
    // back on.
    host.shown = false;
    host.presence(true);
    EXPECT_FALSE(host.shown) << "a tray that stays is no news";
    // The icon is hidden first, so that when it is shown below, this can come from the minimizing
    // alone.
    tray->HideIcon();
    form->show();
    app->sendApplicationMessage(WM_SIZE, SIZE_MINIMIZED);
    EXPECT_FALSE(form->visible());
    EXPECT_TRUE(host.shown);
    // Deleting the component has to take out both the picture in the tray and its hook on the
    // application's messages. With the hook left behind, the next minimize would hide a form that
    // has no icon to bring it back.
    delete tray;
    EXPECT_FALSE(host.shown);
    form->show();
    app->sendApplicationMessage(WM_SIZE, SIZE_MINIMIZED);
    EXPECT_TRUE(form->visible()) << "the hook went with the icon";
}

// Minimized by the program (the caption's button) or by the window manager,
// the owner leaves the desktop into the tray, and shown from there it comes
// back normal and active, not iconified nor hidden again.
TEST_F(TrayIconTest, HiddenIntoTheTrayEitherWayTheOwnerComesBackShownAndActive) {
    form->show();
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(*form));
    // On X another client asks the window manager, as a task bar does.
    const auto windows = QGuiApplication::platformName() == "xcb" ? testing_x::XWindows::open() : nullptr;
    // Both ways run in one loop on the same form, so a minimized state left over from the first
    // would spoil the second round.
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"by the program", [&] { app->minimize(); }},
        {"by the window manager", [&] {
             auto hidden = [&] { return !form->visible(); };
             // Without an X connection of its own, the test has the window manager's change made
             // by the helper. Both branches wait for the form to hide, as such a change does not
             // arrive at once.
             if (!windows) {
                 platform::ui::testing::windowManagerSets(*form, Qt::WindowMinimized, hidden);
                 return;
             }
             windows->iconify(widgetOf(*form)->winId());
             platform::ui::testing::waitUntil(hidden);
         }}};
    for (const auto& [by, minimize] : ways) {
        minimize();
        // The form's own state and that of the Qt widget behind it are checked apart, since one
        // could say hidden while the other still shows.
        EXPECT_FALSE(form->visible()) << by;
        EXPECT_FALSE(widgetOf(*form)->isVisible()) << by;
        tray->ShowMainForm();
        app->bringToFront();
        EXPECT_TRUE(platform::ui::testing::waitUntilActive(*form)) << by;
        EXPECT_TRUE(form->visible()) << by;
        EXPECT_EQ(form->windowState(), WindowState::Normal) << by;
        EXPECT_FALSE(widgetOf(*form)->isMinimized()) << by;
    }
}

} // namespace
