// The real client program walked through its tray as an operator does:
// signed in by typing, hidden into the tray twenty times by the main
// window's minimize button and twenty times iconified by the window manager,
// each time brought back by one double-click on the icon, and once more by
// "显示窗口"; then every item of the tray
// menu: a second skin and the first again, away and online shown by the
// icon, the account changed with the login typed again, and the exit, whose
// question is cancelled by mouse and answered by keys. Every window stays
// inside the screen and every dialog is gone once closed; pictures go to
// the shots folder as walk-client-tray-*.png.

#include "tests/support/client_walk/ClientWalk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using namespace testing_x;
using platform::gfx::Color;

namespace {

// The main window's minimize caption button.
constexpr Point kMinimizeButton{733, 15};
// The closing question's "取消" button.
constexpr Point kQuestionCancel{140, 86};
// A point of the main window's caption band, away from its text and buttons.
constexpr Point kCaption{400, 8};
// The menu bar's first item: light ground once the program has drawn the
// window, black before.
constexpr Area kMenuBand{5, 32, 60, 50};
// The skins menu: the second skin the walk adds, then the program's own (in that order).
constexpr int kSkinItems = 2, kGreySkin = 0, kDefaultSkin = 1;
// The program's skin folder, 默认风格, in UTF-8.
const std::string kDefaultSkinFolder = "\xE9\xBB\x98\xE8\xAE\xA4\xE9\xA3\x8E\xE6\xA0\xBC";
// The tray menu: show, skins, change account, status, exit; the status
// menu: online, away.
constexpr int kTrayItems = 5, kShow = 0, kSkins = 1, kChangeAccount = 2, kStatus = 3, kExit = 4;
constexpr int kStatusItems = 2, kOnline = 0, kAway = 1;
// A sub-menu may overlap its menu's frame by a few pixels.
constexpr int kBesideSlack = 8;
// Into the tray and back, each way.
constexpr int kCycles = 20;

bool near(Color c, Color to) {
    using namespace platform::gfx;
    return std::abs(redOf(c) - redOf(to)) < 8 && std::abs(greenOf(c) - greenOf(to)) < 8 &&
           std::abs(blueOf(c) - blueOf(to)) < 8;
}
// The icon's mark, and the away sign over it.
bool markBlue(Color c) {
    return near(c, platform::gfx::rgb(40, 110, 200));
}
bool awayRed(Color c) {
    return near(c, platform::gfx::rgb(220, 30, 30));
}

class ClientWalkTrayTest : public ClientWalk {
protected:
    std::optional<ManagedWindow> icon() {
        std::optional<ManagedWindow> docked;
        waitFor([&] { return (docked = client->tray().newestIcon()).has_value(); });
        return docked;
    }
    Point middleOf(const ManagedWindow& w) const { return {w.x + w.width / 2, w.y + w.height / 2}; }

    // The main window gone from the desktop, its icon left in the tray.
    bool hiddenInTray() {
        return waitFor([&] { return !client->find(kMainTitle); }) && client->tray().newestIcon();
    }
    // The main window back on the desktop with the keyboard, drawn; pictured when `picture` is named.
    bool backWithTheKeyboard(const std::string& picture) {
        std::optional<ManagedWindow> main;
        if (!waitFor([&] { return (main = client->find(kMainTitle)) && client->desk().hasFocus(*main); }))
            return false;
        EXPECT_TRUE(client->waitToShow(*main, kMenuBand, light))
            << picture << ": the window comes back undrawn";
        if (picture.empty()) return true;
        client->shoot(*main, picture);
        expectAllInsideTheScreen(picture);
        return true;
    }
    // One double-click on the icon brings the main window back.
    bool doubleClickBringsItBack(const std::string& picture) {
        const auto docked = icon();
        if (!docked) return false;
        const Point at = middleOf(*docked);
        client->input().doubleClick(at.x, at.y);
        return backWithTheKeyboard(picture);
    }

    // A pop-up, not managed by the window manager, lies inside the screen too.
    void expectInsideTheScreen(const ManagedWindow& popup, const std::string& step) {
        EXPECT_TRUE(popup.x >= 0 && popup.y >= 0 &&
                    popup.x + popup.width <= client->windows().screenWidth() &&
                    popup.y + popup.height <= client->windows().screenHeight())
            << step << " at " << popup.x << "," << popup.y << " " << popup.width << "x" << popup.height;
    }
    // The tray menu opened by the right button on the icon, pictured when `picture` is named.
    std::optional<ManagedWindow> openTrayMenu(const std::string& picture) {
        const auto docked = icon();
        if (!docked) return std::nullopt;
        const Point at = middleOf(*docked);
        const auto menu = client->openMenu(at.x, at.y, 3);
        if (!menu) return std::nullopt;
        expectInsideTheScreen(*menu, "tray menu");
        if (!picture.empty()) client->shootScreen(picture);
        return menu;
    }
    // Whether `popup` stands against the left or right side of `menu`, level with it.
    static bool beside(const ManagedWindow& popup, const ManagedWindow& menu) {
        const bool level = popup.y < menu.y + menu.height && menu.y < popup.y + popup.height;
        const bool left = std::abs(popup.x + popup.width - menu.x) <= kBesideSlack;
        const bool right = std::abs(menu.x + menu.width - popup.x) <= kBesideSlack;
        return level && (left || right);
    }
    // Item `index` of the tray menu opens its sub-menu, pictured.
    std::optional<ManagedWindow> openTraySubmenu(int index, const std::string& picture) {
        const auto menu = openTrayMenu("");
        if (!menu) return std::nullopt;
        const std::vector<unsigned long> before = client->desk().popupIds();
        client->choose(*menu, index, kTrayItems);
        // The sub-menu opens beside its menu; a tool tip or a notice that
        // comes meanwhile is a pop-up too.
        std::optional<ManagedWindow> submenu;
        if (!waitFor([&] {
                for (const ManagedWindow& popup : client->desk().popupsSince(before))
                    if (beside(popup, *menu)) submenu = popup;
                return submenu.has_value();
            }))
            return std::nullopt;
        // Mapped is not yet painted: black until the menu draws its ground.
        EXPECT_TRUE(client->waitToShow(*submenu, wholeOf(*submenu), light))
            << picture << ": never drawn at " << submenu->x << "," << submenu->y << " " << submenu->width
            << "x" << submenu->height;
        expectInsideTheScreen(*submenu, picture);
        client->shootScreen(picture);
        return submenu;
    }
    // A second skin in the program folder: the first one with its inactive
    // frame also for the active window, so that a change of skin shows.
    void addGreySkin() {
        const std::filesystem::path skins = client->folder() / "Skins", grey = skins / "Grey";
        std::filesystem::copy(skins / kDefaultSkinFolder, grey, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(grey / "frameinactive.bmp", grey / "frame.bmp",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Item `index` of the skins menu; the main window pictured once its caption colour meets `drawn`.
    bool chooseSkin(int index, const std::string& name, const std::function<bool(Color)>& drawn) {
        const auto skins = openTraySubmenu(kSkins, "tray-menu-skins-" + name);
        if (!skins) {
            ADD_FAILURE() << "no skins menu";
            return false;
        }
        client->choose(*skins, index, kSkinItems);
        if (!client->menuCloses(*skins)) return false;
        const ManagedWindow main = *client->find(kMainTitle);
        activate(main);
        if (!waitFor([&] { return drawn(client->windows().picture(main).pixel(kCaption.x, kCaption.y)); }))
            return false;
        client->shoot(main, "tray-skin-" + name);
        return true;
    }

    // A click on the caption, so that it shows the skin's active frame
    // whichever window the tray's menu left the keyboard to.
    void activate(const ManagedWindow& main) {
        client->clickIn(main, kCaption);
        EXPECT_TRUE(waitFor([&] { return client->desk().hasFocus(main); }))
            << "the main window has no keyboard";
    }

    // Whether a pixel of the icon is one `match` takes.
    bool iconShows(const ManagedWindow& docked, bool (*match)(Color)) {
        return client->shows(docked, wholeOf(docked), match);
    }
    // The status menu's item `index`; the icon pictured once `showing` holds of it.
    bool iconAfterStatus(int index, const std::string& status,
                         const std::function<bool(const ManagedWindow&)>& showing) {
        const auto submenu = openTraySubmenu(kStatus, "tray-menu-status-" + status);
        if (!submenu) {
            ADD_FAILURE() << "no status menu";
            return false;
        }
        client->choose(*submenu, index, kStatusItems);
        const auto docked = icon();
        if (!docked || !waitFor([&] { return showing(*docked); })) return false;
        client->shoot(*docked, "tray-icon-" + status);
        return client->menuCloses(*submenu);
    }

    // The closing question asked by "退出"; nothing when none came.
    std::optional<ManagedWindow> questionFromTheTray(const ManagedWindow& main) {
        if (!client->chooseFromTrayMenu(kExit, kTrayItems)) return std::nullopt;
        return client->question(main);
    }
};

TEST_F(ClientWalkTrayTest, HidesIntoTheTrayEitherWayComesBackAndWalksEveryItemOfItsMenu) {
    addGreySkin();
    // The password typed into the login dialog.
    ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(icon()) << "no icon in the tray";
    ASSERT_TRUE(waitFor([&] { return client->desk().hasFocus(main); })) << "the main window has no keyboard";
    EXPECT_TRUE(client->waitToShow(main, kMenuBand, light)) << "the main window is never drawn";
    client->shoot(main, "tray-main");

    // The minimize button hides the window into the tray; one double-click on the icon brings it back.
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const auto shown = client->find(kMainTitle);
        ASSERT_TRUE(shown) << "cycle " << cycle << ": the main window went";
        client->clickIn(*shown, kMinimizeButton);
        ASSERT_TRUE(hiddenInTray()) << "cycle " << cycle
                                    << ": the minimize button did not hide the window into the tray";
        if (cycle == 0) client->shootScreen("tray-hidden");
        ASSERT_TRUE(doubleClickBringsItBack(cycle == 0 ? "tray-back-by-double-click" : ""))
            << "cycle " << cycle << ": a double-click on the icon did not bring the window back";
    }
    // Iconified by the window manager, as a task bar asks it, the same.
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const auto shown = client->find(kMainTitle);
        ASSERT_TRUE(shown) << "cycle " << cycle << ": the main window went";
        client->windows().iconify(shown->id);
        ASSERT_TRUE(hiddenInTray()) << "cycle " << cycle
                                    << ": iconified by the window manager, the window stays on the desktop";
        ASSERT_TRUE(doubleClickBringsItBack(""))
            << "cycle " << cycle << ": a double-click on the icon did not bring back the iconified window";
    }
    // "显示窗口" brings it back too.
    main = *client->find(kMainTitle);
    client->windows().iconify(main.id);
    ASSERT_TRUE(hiddenInTray()) << "iconified by the window manager, the window stays on the desktop";
    ASSERT_TRUE(client->chooseFromTrayMenu(kShow, kTrayItems, "tray-menu")) << "no tray menu";
    ASSERT_TRUE(backWithTheKeyboard("tray-back-by-show")) << "\"显示窗口\" did not bring the window back";

    // The menu closes by Escape.
    const auto menu = openTrayMenu("tray-menu-escape");
    ASSERT_TRUE(menu) << "no tray menu";
    client->input().key("Escape");
    EXPECT_TRUE(client->menuCloses(*menu)) << "Escape left the tray menu open";

    // The skins: the caption takes the second skin's colour, and the first skin's again.
    main = *client->find(kMainTitle);
    activate(main);
    const Color caption = client->windows().picture(main).pixel(kCaption.x, kCaption.y);
    EXPECT_TRUE(chooseSkin(kGreySkin, "grey", [&](Color now) { return now != caption; }))
        << "the second skin does not draw the caption";
    EXPECT_TRUE(chooseSkin(kDefaultSkin, "default", [&](Color now) { return now == caption; }))
        << "the first skin does not draw the caption again";
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the main window lost its visitors";

    // Away and online, as the icon shows them.
    EXPECT_TRUE(iconAfterStatus(kAway, "away", [&](const ManagedWindow& docked) {
        return iconShows(docked, awayRed);
    })) << "the icon never shows the away sign";
    EXPECT_TRUE(iconAfterStatus(kOnline, "online", [&](const ManagedWindow& docked) {
        return iconShows(docked, markBlue) && !iconShows(docked, awayRed);
    })) << "online, the icon never shows the mark alone";

    // Another account: the program starts again for the login, which is typed.
    const int docked = client->tray().docked();
    ASSERT_TRUE(client->chooseFromTrayMenu(kChangeAccount, kTrayItems)) << "no tray menu";
    const ManagedWindow login = client->loginOfNewStart();
    ASSERT_NE(login.id, 0u) << "the program did not start again for the login";
    client->shoot(login, "tray-login-again");
    expectAllInsideTheScreen("tray-login-again");
    const platform::gfx::Bitmap beforeMain = client->screen();
    ASSERT_TRUE(client->signIn(login)) << "the password edit never got the keyboard";
    main = client->waitForWindow(kMainTitle, beforeMain);
    ASSERT_NE(main.id, 0u);
    EXPECT_FALSE(client->find(kLoginTitle)) << "the login dialog stayed";
    // The new start's own icon, not the first one's, takes the clicks.
    ASSERT_TRUE(waitFor([&] { return client->tray().docked() > docked; })) << "the new start docks no icon";

    // The exit's question: cancelled by mouse the program stays, answered by keys it ends.
    auto box = questionFromTheTray(main);
    ASSERT_TRUE(box) << "no closing question";
    EXPECT_TRUE(client->waitToShow(*box, wholeOf(*box), light)) << "the question is never drawn";
    client->shootScreen("tray-question");
    expectAllInsideTheScreen("tray-question");
    client->clickIn(*box, kQuestionCancel);
    EXPECT_TRUE(waitFor([&] { return !client->find(kConfirmTitle); })) << "取消 left the question open";
    // Asked again, the program that stayed asks again.
    box = questionFromTheTray(main);
    ASSERT_TRUE(box) << "no closing question the second time: the program ended though it was cancelled";
    client->input().key("Return");
    EXPECT_EQ(client->exitStatus(), 0);
}

} // namespace
