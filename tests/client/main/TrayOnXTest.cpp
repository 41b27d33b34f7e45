// The main window and its tray icon on an X server with a system tray of
// its own, by real input: minimized by its caption button and by the window
// manager, the window hides into the tray; a visitor's message then cycles
// the icon through the envelopes; a double-click on the icon and "显示窗口"
// of its menu bring the window back. The docked icon shows no trace of its
// pictures' transparent colour.

#include "MainWindowFixture.h"

#include "client/main/TrayStatus.h"
#include "platform/controls/ImageList.h"
#include "platform/menus/MenuItem.h"
#include "platform/tray/TrayHost.h"
#include "skin/forms/FrameObjects.h"
#include "skin/forms/TskSkinForm.h"
#include "skin/popups/TskTrayIcon.h"
#include "tests/support/x_desktop/XDesk.h"
#include "tests/support/x_desktop/XTray.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using platform::gfx::Bitmap;
using platform::ui::testing::waitUntil;
using platform::ui::testing::waitUntilActive;
using platform::ui::testing::waitUntilExposed;
using testing_x::ManagedWindow;

// The desktop's tray as the layer has it, keeping every picture it is given.
class RecordingTray : public platform::tray::QtTrayHost {
public:
    bool modify(const Bitmap& icon, platform::gfx::Color transparent, const std::string& tip) override {
        given.push_back(icon);
        return QtTrayHost::modify(icon, transparent, tip);
    }
    std::vector<Bitmap> given;
};

// The tray menu: show, skins, change account, status, exit.
constexpr int kTrayItems = 5, kTrayShow = 0;
constexpr int kAnimateMs = 300;

using platform::gfx::Color;

bool near(Color a, Color b) {
    using namespace platform::gfx;
    return std::abs(redOf(a) - redOf(b)) < 8 && std::abs(greenOf(a) - greenOf(b)) < 8 &&
           std::abs(blueOf(a) - blueOf(b)) < 8;
}
bool holds(const Bitmap& picture, const std::function<bool(Color)>& match) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (match(picture.pixel(x, y))) return true;
    return false;
}

// Handles events for a while, as the window system draws what it was given.
void settle(int ms) {
    waitUntil([] { return false; }, ms);
}

class TrayOnXTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        input = testing_x::XInput::openForTest();
        if (!input) return;
        windows = testing_x::XWindows::open();
        ASSERT_TRUE(windows) << "no X server";
        // Before the program's icon: it docks as soon as it shows.
        xtray = std::make_unique<testing_x::XTray>();
        desk = std::make_unique<testing_x::XDesk>();
        // The whole X screen, where the tray and its menu are.
        const platform::ui::Rect screen{0, 0, windows->screenWidth(), windows->screenHeight()};
        desktop->setMonitors({{screen, screen, true}});
        tray = std::make_unique<RecordingTray>();
        fakes.desktopTray = tray.get();

        signIn();
        app->setMainForm(&main());
        main().show();
        ASSERT_TRUE(waitUntilExposed(main()));
        ASSERT_TRUE(waitUntil([&] { return (mainWindow = listed()).has_value(); })) << "no main window on X";
        main().tray->ShowIcon();
        ASSERT_TRUE(waitUntil([&] { return (icon = xtray->newestIcon()).has_value(); })) << "no docked icon";
    }
    void TearDown() override {
        if (app) app->setMainForm(nullptr);
        MainWindowFixture::TearDown();
    }

    // The main window among those the window manager lists.
    std::optional<ManagedWindow> listed() {
        const platform::ui::Rect bounds = main().boundsRect();
        for (const ManagedWindow& w : windows->list())
            if (mainWindow ? w.id == mainWindow->id
                           : w.x == bounds.left && w.y == bounds.top && w.width == bounds.width())
                return w;
        return std::nullopt;
    }
    bool hiddenInTray() {
        return waitUntil([&] { return !main().visible() && !listed(); });
    }
    // Shown, no longer minimized, and in front.
    bool shownAgain() {
        return waitUntil([&] {
                   return main().visible() && listed() &&
                          main().windowState() == platform::ui::WindowState::Normal;
               }) &&
               waitUntilActive(main());
    }
    bool doubleClickBringsItBack() {
        input->doubleClick(iconMiddle().x, iconMiddle().y);
        return shownAgain();
    }

    // The skinner's minimize caption button, on the screen.
    std::optional<platform::ui::Point> minimizeButton() {
        for (const auto& object : main().skinForm->FrameObjects()) {
            const auto* button = dynamic_cast<const skin::TskSkinStdButtonObject*>(object.get());
            if (!button || button->Command != skin::cmMinimize || !button->Visible) continue;
            const platform::ui::Rect r = button->ObjectRect, bounds = main().boundsRect();
            return platform::ui::Point{bounds.left + (r.left + r.right) / 2,
                                       bounds.top + (r.top + r.bottom) / 2};
        }
        return std::nullopt;
    }

    // A visitor writes while the window is away; the pictures the tray then
    // shows, by their index in the online list, one per change.
    std::vector<int> cycleForAMessage() {
        context().dm.Bridge().RecvMessage(kEprId, "v1", kUserId, "hello", 1);
        tray->given.clear();
        for (int tick = 0; tick < 8; ++tick)
            clock->advance(kAnimateMs);
        const platform::controls::ImageList& list = *main().tray->trayImageList;
        std::vector<int> shown;
        for (const Bitmap& picture : tray->given)
            for (int i = 0; i < list.count(); ++i)
                if (picture == list.image(i)) {
                    if (shown.empty() || shown.back() != i) shown.push_back(i);
                    break;
                }
        return shown;
    }
    void expectTheEnvelopesCycle() {
        const std::vector<int> shown = cycleForAMessage();
        const std::vector<int> envelopes{1, 2, 3, 4};
        EXPECT_NE(std::search(shown.begin(), shown.end(), envelopes.begin(), envelopes.end()), shown.end())
            << "the icon does not cycle through the envelopes";
    }

    platform::gfx::Point iconMiddle() const {
        return {icon->x + icon->width / 2, icon->y + icon->height / 2};
    }

    // The icon's menu, opened by the right button and painted.
    std::optional<ManagedWindow> openTrayMenu() {
        const std::vector<unsigned long> before = desk->popupIds();
        // The menu opens where the layer's desktop has the pointer.
        desktop->setCursorPos(iconMiddle());
        input->click(iconMiddle().x, iconMiddle().y, 3);
        std::optional<ManagedWindow> menu;
        waitUntil([&] {
            if (const auto added = desk->popupsSince(before); !added.empty()) menu = added.back();
            return menu.has_value();
        });
        if (menu) settle(300);
        return menu;
    }

    // The docked icon's picture once it shows a pixel of `colour`; nothing when it never does.
    std::optional<Bitmap> iconShowing(Color colour) {
        Bitmap now;
        if (!waitUntil([&] {
                now = windows->picture(*icon);
                return holds(now, [&](Color c) { return near(c, colour); });
            }))
            return std::nullopt;
        return now;
    }

    std::unique_ptr<testing_x::XInput> input;
    std::unique_ptr<testing_x::XWindows> windows;
    std::unique_ptr<testing_x::XTray> xtray;
    std::unique_ptr<testing_x::XDesk> desk;
    std::unique_ptr<RecordingTray> tray;
    std::optional<ManagedWindow> mainWindow;
    std::optional<ManagedWindow> icon;
};

TEST_F(TrayOnXTest, MinimizedEitherWayTheWindowHidesIntoTheTrayWhoseIconCyclesUntilItComesBack) {
    const std::optional<platform::ui::Point> minimize = minimizeButton();
    ASSERT_TRUE(minimize) << "the main window has no minimize button";
    input->click(minimize->x, minimize->y);
    ASSERT_TRUE(hiddenInTray()) << "the minimize button did not hide the window into the tray";
    expectTheEnvelopesCycle();
    ASSERT_TRUE(doubleClickBringsItBack()) << "a double-click on the icon did not bring the window back";
    EXPECT_FALSE(main().tray->TrayIcon->CycleIcons());

    // Asked by another client, as a task bar or the window manager's keys ask it.
    windows->iconify(mainWindow->id);
    ASSERT_TRUE(hiddenInTray()) << "minimized by the window manager, the window stays on the desktop";
    expectTheEnvelopesCycle();
    const std::optional<ManagedWindow> menu = openTrayMenu();
    ASSERT_TRUE(menu) << "no tray menu";
    input->click(menu->x + menu->width / 2, menu->y + menu->height * (2 * kTrayShow + 1) / (2 * kTrayItems));
    EXPECT_TRUE(shownAgain()) << "\"显示窗口\" did not bring the window back";
}

TEST_F(TrayOnXTest, TheDockedIconShowsNoTransparentColourOnlineOrAway) {
    const auto magenta = [](Color c) { return c == platform::gfx::rgb(255, 0, 255); };
    // The mark's blue, and the red of the away sign over it.
    const std::optional<Bitmap> online = iconShowing(platform::gfx::rgb(40, 110, 200));
    ASSERT_TRUE(online) << "the icon never shows the mark";
    EXPECT_FALSE(holds(*online, magenta)) << "online";
    main().tray->miLeave->click();
    const std::optional<Bitmap> away = iconShowing(platform::gfx::rgb(220, 30, 30));
    ASSERT_TRUE(away) << "the icon never shows the away sign";
    EXPECT_FALSE(holds(*away, magenta)) << "away";
}

} // namespace
