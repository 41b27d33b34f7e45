/*
 * Checks how tray events turn into window messages, first as a plain mapping from Qt's activation
 * reasons, then through the Qt host and the fake host, which both hand message numbers to an
 * onMouse callback. The Qt host runs on a desktop without a tray, so it is checked for refusing an
 * icon and for telling the icon window from other windows. The last test goes the other way: a
 * tray that comes back reaches the application's window hooks as a registered message.
 */
#include "platform/tray/TrayHost.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/fake_tray/FakeTrayHost.h"
#include "tests/support/ui_test/UiTest.h"

#include <QSystemTrayIcon>
#include <QWidget>

using namespace platform::ui;
using namespace platform::tray;
using namespace platform::ui::testing;

namespace {

TEST(TrayMouseMessages, AreThePlatformsButtonSequences) {
    using V = std::vector<unsigned>;
    EXPECT_EQ(trayMouseMessages(QSystemTrayIcon::Trigger), (V{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // The double-click message takes the place of a button-down, so the pair still ends with a
    // button-up like the others.
    EXPECT_EQ(trayMouseMessages(QSystemTrayIcon::DoubleClick), (V{WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_EQ(trayMouseMessages(QSystemTrayIcon::Context), (V{WM_RBUTTONDOWN, WM_RBUTTONUP}));
    EXPECT_EQ(trayMouseMessages(QSystemTrayIcon::MiddleClick), (V{WM_MBUTTONDOWN, WM_MBUTTONUP}));
    EXPECT_EQ(trayMouseMessages(QSystemTrayIcon::Unknown), V{});
}

using QtTrayHostTest = UiTest;

// The offscreen desktop has no tray, like a desktop without a notification area.
TEST_F(QtTrayHostTest, WithoutATrayTheProgramGoesOnWithoutAnIcon) {
    QtTrayHost tray;
    std::vector<unsigned> seen;
    tray.onMouse = [&](unsigned message) { seen.push_back(message); };
    EXPECT_FALSE(tray.available());
    EXPECT_FALSE(tray.add(platform::gfx::Bitmap(16, 16), platform::gfx::clNone, "Quorvant"));
    EXPECT_FALSE(tray.modify(platform::gfx::Bitmap(8, 8), platform::gfx::clNone, "Quorvant"));
    // Removing an icon that was never added has to be harmless, and it must not report a mouse
    // message either.
    tray.remove();
    EXPECT_TRUE(seen.empty());
}

// What an XEmbed tray's icon window gets; other windows' moves are not the icon's.
TEST_F(QtTrayHostTest, PointerMovesOverTheIconWindowAreReported) {
    QtTrayHost tray;
    std::vector<unsigned> seen;
    tray.onMouse = [&](unsigned message) { seen.push_back(message); };
    QWidget iconWindow, other;
    // The object name is what singles this window out. The other window gets the same size and the
    // same move but has no name, so exactly one WM_MOUSEMOVE is expected.
    iconWindow.setObjectName(kIconWindowName);
    for (QWidget* window : {&iconWindow, &other}) {
        window->resize(22, 22);
        window->show();
        sendMouse(window, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    }
    EXPECT_EQ(seen, std::vector<unsigned>{WM_MOUSEMOVE});
    // Qt reports moves without a pressed button only to widgets that track the mouse. The test
    // does not switch tracking on, so the host must have done it.
    EXPECT_TRUE(iconWindow.hasMouseTracking());
}

TEST(FakeTrayHost, ShowsTheIconOnlyWhereThereIsATray) {
    FakeTrayHost tray;
    std::vector<unsigned> seen;
    tray.onMouse = [&](unsigned message) { seen.push_back(message); };
    EXPECT_TRUE(tray.add(platform::gfx::Bitmap(16, 16), platform::gfx::clNone, "tip"));
    EXPECT_TRUE(tray.shown);
    tray.mouse(WM_LBUTTONDBLCLK);
    EXPECT_EQ(seen, std::vector<unsigned>{WM_LBUTTONDBLCLK});
    tray.remove();
    tray.desktopHasTray = false;
    EXPECT_FALSE(tray.add(platform::gfx::Bitmap(16, 16), platform::gfx::clNone, "tip"));
    EXPECT_EQ(tray.tip, "tip");
}

} // namespace

using TrayCreatedTest = UiTest;

TEST_F(TrayCreatedTest, TheTrayComingBackIsTaskbarCreatedForTheApplication) {
    const unsigned taskbarCreated = registerWindowMessage("TaskbarCreated");
    FakeTrayHost host;
    host.add({}, platform::gfx::clNone, "tip");
    int heard = 0;
    auto hook = app->hookMainWindow([&](Message& m) {
        heard += m.msg == taskbarCreated;
        return false;
    });
    host.trayBack();
    // The hook refers to locals of this test, so it must be off the application before they go out
    // of scope.
    app->unhookMainWindow(hook);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(host.shown) << "the icon must be added again";
}
