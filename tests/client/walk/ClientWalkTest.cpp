// The real client program walked through as an operator does: signed in by
// typing, the visitor tree's tool glyphs and the chat panel's base info
// without a close button, the page buttons, both trees' pop-up menus, the
// map placed beside the main window, the chat panel's tool windows closed
// by mouse, the black-list prompt answered by keys, the main menu, and the
// closing question. Every window stays inside the screen and every dialog
// is gone once closed; a picture of each step goes to the shots folder as
// walk-client-*.png.

#include "tests/support/client_on_x/ClientOnX.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace std::chrono_literals;
using platform::gfx::Color;
using testing_x::Area;
using testing_x::dark;
using testing_x::ManagedWindow;
using testing_x::Point;
using testing_x::waitFor;

namespace {

// The envelope of a blinking visitor.
bool envelope(Color c) {
    using namespace platform::gfx;
    return redOf(c) > 230 && greenOf(c) > 200 && greenOf(c) < 245 && blueOf(c) < 160;
}

// The chat's tool windows, in UTF-8: 常用对话, 插入表情图片, 选择用户, 屏幕截图, 地图定位.
const std::string kPhraseTitle = "\xE5\xB8\xB8\xE7\x94\xA8\xE5\xAF\xB9\xE8\xAF\x9D";
const std::string kFaceTitle = "\xE6\x8F\x92\xE5\x85\xA5\xE8\xA1\xA8\xE6\x83\x85\xE5\x9B\xBE\xE7\x89\x87";
const std::string kPickerTitle = "\xE9\x80\x89\xE6\x8B\xA9\xE7\x94\xA8\xE6\x88\xB7";
const std::string kCaptureTitle = "\xE5\xB1\x8F\xE5\xB9\x95\xE6\x88\xAA\xE5\x9B\xBE";
const std::string kMapTitle = "\xE5\x9C\xB0\xE5\x9B\xBE\xE5\xAE\x9A\xE4\xBD\x8D";
// The black-list prompt, 请输入加入黑名单的理由, and the tip after it, 提示.
const std::string kBlackReasonTitle = "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE5\x8A\xA0\xE5\x85\xA5\xE9\xBB"
                                      "\x91\xE5\x90\x8D\xE5\x8D\x95\xE7\x9A\x84\xE7\x90\x86\xE7\x94\xB1";
const std::string kTipTitle = "\xE6\x8F\x90\xE7\xA4\xBA";
// The service pages window of the chat list, 聊天记录.
const std::string kChatListTitle = "\xE8\x81\x8A\xE5\xA4\xA9\xE8\xAE\xB0\xE5\xBD\x95";

// Points inside the main window, from its top-left corner (the skin's frame included).
constexpr Point kVisitorPageButton{48, 71}, kColleaguePageButton{124, 71};
constexpr Point kSystemMenu{28, 42};
constexpr Point kChatListButton{270, 71};
// The scene's first visitor, and the chatting tree's first row.
constexpr Point kVisitorTree{60, 158}, kChattingTree{60, 396};
constexpr Area kSecondVisitorText{34, 152, 120, 164};
constexpr Area kChattingPicture{30, 388, 48, 404};
// The visitor tree's five tool buttons (centres), and a bare place of their strip.
constexpr int kToolY = 121, kToolHalf = 8;
constexpr int kToolX[] = {25, 51, 77, 103, 129};
constexpr Point kBareStrip{170, 121};
// Where the base info panel's close button would stand, at its caption's right end.
constexpr Area kBaseInfoClose{770, 113, 779, 127};
// The chat panel's tool buttons.
constexpr Point kPhraseButton{245, 239}, kFaceButton{413, 239}, kCaptureButton{525, 239},
    kTransferButton{571, 239};
// The visitors' pop-up menu: ask, open, close, clear, black list, map.
constexpr int kVisitorMenuItems = 6, kBlackListItem = 4, kMapItem = 5;
// Where the main window places the map.
constexpr int kMapLeft = 200, kMapTop = 30;

class ClientWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rounds long enough that the scene's visitors stay for the whole walk.
        // The service's pages come from the loopback web server.
        const std::string host = "127.0.0.1:" + std::to_string(web.port());
        client = testing_x::ClientOnX::open({.sceneRound = 600s,
                                             .hosts = {{"WebHost", host}, {"ChatHost", host}},
                                             .shotPrefix = "walk-client-"});
        if (IsSkipped()) return;
        ASSERT_TRUE(client) << "no desktop on the X server";
    }

    // Every window the program shows lies inside the screen.
    void expectAllInsideTheScreen(const std::string& step) {
        const int width = client->windows().screenWidth(), height = client->windows().screenHeight();
        for (const ManagedWindow& w : client->windows().list())
            EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x + w.width <= width && w.y + w.height <= height)
                << step << ": " << w.title << " at " << w.x << "," << w.y << " " << w.width << "x"
                << w.height;
    }

    // Opens a dialog by a button of the main window, pictures it, closes it
    // by the window manager's close button, and checks that it is gone.
    void openAndClose(const ManagedWindow& main, Point button, const std::string& title,
                      const std::string& picture) {
        const ManagedWindow dialog = client->openWindow(main, button, title, picture);
        ASSERT_NE(dialog.id, 0u) << "no window " << title;
        expectAllInsideTheScreen(picture);
        EXPECT_TRUE(client->closeWindow(dialog, title)) << title << " stayed open";
    }

    // Presses the key once the window titled `title` has the keyboard; true when it is gone then.
    bool closeByKey(const std::string& title, const std::string& key) {
        const auto shown = client->find(title);
        if (!shown || !waitFor([&] { return client->desk().hasFocus(*client->find(title)); })) return false;
        client->input().key(key);
        return waitFor([&] { return !client->find(title); });
    }

    // Right-clicks the point of the main window, pictures its menu and closes it by Escape.
    void pictureMenu(const ManagedWindow& main, Point at, const std::string& picture) {
        const auto menu = client->openMenu(main.x + at.x, main.y + at.y, 3);
        ASSERT_TRUE(menu) << "no menu for " << picture;
        client->shootScreen(picture);
        client->input().key("Escape");
        EXPECT_TRUE(client->menuCloses(*menu)) << picture;
    }

    // Item `index` of the menu of the scene's first visitor; the window titled `title` it opens.
    ManagedWindow fromVisitorMenu(const ManagedWindow& main, int index, const std::string& title) {
        const auto menu = client->openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
        if (!menu) return {};
        client->choose(*menu, index, kVisitorMenuItems);
        return client->waitForWindow(title);
    }

    testsupport::HttpFixture web;
    std::unique_ptr<testing_x::ClientOnX> client;
};

TEST_F(ClientWalkTest, WalksTheMainWindowItsMenusAndDialogsByMouseAndKeys) {
    // The password typed into the login dialog.
    const ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";
    client->shoot(main, "main");
    expectAllInsideTheScreen("main");

    // Each tool button above the visitor tree draws its glyph over the strip.
    const platform::gfx::Bitmap shot = client->windows().picture(main);
    const Color strip = shot.pixel(kBareStrip.x, kBareStrip.y);
    for (const int x : kToolX) {
        int drawn = 0;
        for (int y = kToolY - kToolHalf; y < kToolY + kToolHalf; ++y)
            for (int dx = -kToolHalf; dx < kToolHalf; ++dx)
                drawn += shot.pixel(x + dx, y) != strip;
        EXPECT_GT(drawn, 40) << "the tool button at " << x << " shows no glyph";
    }

    // The page buttons.
    client->clickIn(main, kColleaguePageButton);
    std::this_thread::sleep_for(500ms);
    client->shoot(main, "colleague-page");
    client->clickIn(main, kVisitorPageButton);
    std::this_thread::sleep_for(500ms);
    client->shoot(main, "visitor-page");

    // Both trees' menus, the chatting entry shown first so that its menu
    // opens at once; the visitor's opens the map where the main window places it.
    client->clickIn(main, kChattingTree);
    std::this_thread::sleep_for(1s);
    pictureMenu(main, kChattingTree, "menu-chatting");
    pictureMenu(main, kVisitorTree, "menu-visitors");
    const ManagedWindow map = fromVisitorMenu(main, kMapItem, kMapTitle);
    ASSERT_NE(map.id, 0u) << "no map window";
    client->shoot(map, "map");
    EXPECT_NEAR(map.x, main.x + kMapLeft, 2) << "the map stands at the main window's left + 200";
    EXPECT_NEAR(map.y, main.y + kMapTop, 2) << "the map stands at the main window's top + 30";
    expectAllInsideTheScreen("map");
    EXPECT_TRUE(client->closeWindow(map, kMapTitle)) << "the map stayed open";
    client->shoot(main, "chat-panel");
    EXPECT_FALSE(client->shows(main, kBaseInfoClose, dark)) << "the base info panel has a close button";

    // The chat panel's tool windows, each closed by mouse.
    openAndClose(main, kPhraseButton, kPhraseTitle, "phrase-book");
    openAndClose(main, kFaceButton, kFaceTitle, "faces");
    openAndClose(main, kTransferButton, kPickerTitle, "transfer");
    openAndClose(main, kCaptureButton, kCaptureTitle, "capture");

    // The black list by keys: the reason typed and confirmed by Return, the tip closed by Return.
    const ManagedWindow prompt = fromVisitorMenu(main, kBlackListItem, kBlackReasonTitle);
    ASSERT_NE(prompt.id, 0u) << "no black-list prompt";
    ASSERT_TRUE(waitFor([&] { return client->desk().hasFocus(prompt); })) << "the prompt has no keyboard";
    client->type("spam");
    client->shoot(prompt, "black-list-prompt");
    EXPECT_TRUE(closeByKey(kBlackReasonTitle, "Return")) << "Return left the prompt open";
    ASSERT_NE(client->waitForWindow(kTipTitle).id, 0u) << "no tip after the black list";
    client->shootScreen("black-list-tip");
    EXPECT_TRUE(closeByKey(kTipTitle, "Return")) << "Return left the tip open";

    // A page button opens the service pages window.
    openAndClose(main, kChatListButton, kChatListTitle, "service-pages");

    // The main menu drops below its title in the bar.
    const auto systemMenu = client->openMenu(main.x + kSystemMenu.x, main.y + kSystemMenu.y, 1, 10s, 20);
    ASSERT_TRUE(systemMenu) << "no main menu";
    client->shoot(main, "menu-main");
    client->input().key("Escape");
    EXPECT_TRUE(client->menuCloses(*systemMenu));

    EXPECT_TRUE(client->quit(main)) << "the program did not end well after the closing question";
}

} // namespace
