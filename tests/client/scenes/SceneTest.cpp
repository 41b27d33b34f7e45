// The real client program, started from a program folder of its own on the
// private X server, against the fake message server playing its demo scene:
// signed in through the login dialog, the visitors and colleagues of the
// scene, a notice, the pop-up menus, the chat's tool windows and the closing
// question, with a picture of each step in the build's shots folder. Input
// comes through the X server as a user's would; what is checked is what X
// shows: window titles, and how the program ends. The test waits for what
// it needs on the screen (a tree row's text, a blinking picture, a link)
// rather than for a time.

#include "tests/support/client_on_x/ClientOnX.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using testing_x::Area;
using testing_x::dark;
using testing_x::kConfirmTitle;
using testing_x::kLoginTitle;
using testing_x::kMainTitle;
using testing_x::linkBlue;
using testing_x::ManagedWindow;
using testing_x::Point;
using testing_x::shows;
using testing_x::waitFor;

namespace {

// The chat's tool windows, in UTF-8: 常用对话, 插入表情图片, 选择用户, 语音聊天,
// 屏幕截图, 区域抓图窗口, 地图定位.
const std::string kPhraseTitle = "\xE5\xB8\xB8\xE7\x94\xA8\xE5\xAF\xB9\xE8\xAF\x9D";
const std::string kFaceTitle = "\xE6\x8F\x92\xE5\x85\xA5\xE8\xA1\xA8\xE6\x83\x85\xE5\x9B\xBE\xE7\x89\x87";
const std::string kPickerTitle = "\xE9\x80\x89\xE6\x8B\xA9\xE7\x94\xA8\xE6\x88\xB7";
const std::string kCallTitle = "\xE8\xAF\xAD\xE9\x9F\xB3\xE8\x81\x8A\xE5\xA4\xA9";
const std::string kCaptureTitle = "\xE5\xB1\x8F\xE5\xB9\x95\xE6\x88\xAA\xE5\x9B\xBE";
const std::string kSelectorTitle = "\xE5\x8C\xBA\xE5\x9F\x9F\xE6\x8A\x93\xE5\x9B\xBE\xE7\xAA\x97\xE5\x8F\xA3";
const std::string kMapTitle = "\xE5\x9C\xB0\xE5\x9B\xBE\xE5\xAE\x9A\xE4\xBD\x8D";

// Points inside the windows, from their top-left corner (the skin's frame
// included), as the pictures show them.
constexpr Point kColleaguePageButton{124, 71};
// The scene's first visitor, below the second one, who came later.
constexpr Point kVisitorTree{60, 158};
constexpr Point kSystemMenu{28, 42};
// The text of the visitor tree's second row, the chatting tree's first
// row's picture, the chat panel's transcript down to its lower edge, the
// colleague view's second message.
constexpr Area kSecondVisitorText{34, 152, 120, 164};
constexpr Area kChattingPicture{30, 388, 48, 404};
constexpr Area kTranscript{214, 256, 765, 437};
constexpr Area kSecondColleagueMessage{196, 192, 500, 204};
// The colleague tree's root, the group of everybody.
constexpr Area kColleagueRoot{30, 106, 50, 124};
// The call window's page.
constexpr Area kCallPageText{4, 34, 240, 80};
// The chat panel's tool buttons.
constexpr Point kPhraseButton{245, 239}, kFaceButton{413, 239}, kCaptureButton{525, 239},
    kTransferButton{571, 239};
// The capture window's button that starts a capture.
constexpr Point kStartCapture{40, 45};
// Inside the login dialog's check box "记住密码".
constexpr Area kRememberTick{122, 193, 134, 203};
// A link's underline is longer than any stroke of its text; a transcript
// line with a picture is this tall above its links' underline, the picture
// standing left of this column.
constexpr int kUnderline = 16, kLineHeight = 20, kPictureColumn = 240;
// The visitors' pop-up menu: ask, open, close, clear, black list, map.
constexpr int kVisitorMenuItems = 6, kMapItem = 5;

using platform::gfx::Color;

// The envelope of a blinking visitor.
bool envelope(Color c) {
    using namespace platform::gfx;
    return redOf(c) > 230 && greenOf(c) > 200 && greenOf(c) < 245 && blueOf(c) < 160;
}
// The colleague tree's group picture.
bool blueish(Color c) {
    using namespace platform::gfx;
    return blueOf(c) > 150 && redOf(c) < 100 && greenOf(c) < 150;
}
// The ground of a ticked check box.
bool tickedBlue(Color c) {
    using namespace platform::gfx;
    return blueOf(c) > redOf(c) + 100;
}

// The pictures of the transcript's lines: the visitor's and a note's.
bool pictureBlue(Color c) {
    using namespace platform::gfx;
    return redOf(c) < 80 && greenOf(c) > 90 && greenOf(c) < 140 && blueOf(c) > 160;
}
// The engine's mark of a picture that did not come, as the visitor's face
// (which the web server here does not serve).
bool missingGreen(Color c) {
    using namespace platform::gfx;
    return redOf(c) < 110 && greenOf(c) > 160 && blueOf(c) < 80;
}

// The middle of the accepting link of the visitor's voice call request, once
// the transcript shows the request as its last line and every picture of the
// transcript has come, as each picture moves the lines below it. The request
// is the lowest links then: two of them, to accept and to refuse, underlined
// on one row; before the transcript has scrolled to it, the lowest link is a
// page of the visitor's.
std::optional<Point> acceptLink(const platform::gfx::Bitmap& shot) {
    for (int y = kTranscript.bottom; y-- > kTranscript.top;) {
        std::vector<std::pair<int, int>> underlines;
        for (int x = kTranscript.left, start = x; x <= kTranscript.right; ++x) {
            if (x < kTranscript.right && linkBlue(shot.pixel(x, y))) continue;
            if (x - start >= kUnderline) underlines.emplace_back(start, x);
            start = x + 1;
        }
        if (underlines.empty()) continue;
        // The request's own picture, the visitor's above it, and the mark of the face.
        const int line = y - kLineHeight;
        const bool pictured =
            shows(shot, {kTranscript.left, line, kPictureColumn, y}, pictureBlue) &&
            shows(shot, {kTranscript.left, kTranscript.top, kPictureColumn, line}, pictureBlue) &&
            shows(shot, kTranscript, missingGreen);
        if (underlines.size() != 2 || !pictured) return std::nullopt;
        // On the accepting link's text, above its underline.
        return Point{(underlines[0].first + underlines[0].second) / 2, y - 4};
    }
    return std::nullopt;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service's pages come from the loopback web server.
        const std::string host = "127.0.0.1:" + std::to_string(web.port());
        client = testing_x::ClientOnX::open({.hosts = {{"WebHost", host}, {"ChatHost", host}}});
        if (IsSkipped()) return;
        ASSERT_TRUE(client) << "no desktop on the X server";
        web.serve("/chat/clientCall.htm",
                  "<html><head><meta charset=\"utf-8\"></head><body><p>\xE8\xAF\xAD\xE9\x9F\xB3\xE9\x80\x9A"
                  "\xE8\xAF\x9D</p></body></html>",
                  "text/html");
    }

    void closeTool(const ManagedWindow& tool, const std::string& title) {
        EXPECT_TRUE(client->closeWindow(tool, title)) << title << " stayed open";
    }

    testsupport::HttpFixture web;
    std::unique_ptr<testing_x::ClientOnX> client;
};

TEST_F(SceneTest, SignsInWatchesTheSceneAndQuitsAfterTheQuestion) {
    client->start();
    const ManagedWindow login = client->waitForWindow(kLoginTitle);
    ASSERT_NE(login.id, 0u);
    client->shoot(login, "login");
    const platform::gfx::Bitmap beforeMain = client->screen();
    ASSERT_TRUE(client->signIn(login)) << "the password edit never got the keyboard";

    const ManagedWindow main = client->waitForWindow(kMainTitle, beforeMain);
    ASSERT_NE(main.id, 0u);
    EXPECT_FALSE(client->find(kLoginTitle)) << "the login dialog is gone";
    // Two visitors in, the first writing while nobody is shown: its chatting entry blinks.
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";
    client->shoot(main, "main-visitors");
    EXPECT_TRUE(client->waitToShow(
                    main, kChattingPicture, [](Color c) { return !envelope(c); }, 2s) &&
                client->waitToShow(main, kChattingPicture, envelope, 2s))
        << "the entry shows its envelope by turns";
    const auto menu = client->openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    ASSERT_TRUE(menu) << "no visitor menu";
    client->shootScreen("menu-visitors");
    client->input().key("Escape");
    ASSERT_TRUE(client->menuCloses(*menu));

    // A colleague came online and wrote, then one wrote to everybody: their notices slide in.
    client->clickIn(main, kColleaguePageButton);
    ASSERT_TRUE(client->waitToShow(main, kColleagueRoot, blueish)) << "the colleague page does not show";
    ASSERT_TRUE(client->waitToShow(main, kSecondColleagueMessage, dark)) << "no second colleague message";
    client->shootScreen("notice");
    client->shoot(main, "main-colleagues");
    // The menu drops below its title in the bar.
    const auto systemMenu = client->openMenu(main.x + kSystemMenu.x, main.y + kSystemMenu.y, 1, 10s, 20);
    ASSERT_TRUE(systemMenu) << "no system menu";
    client->shoot(main, "menu-main");
    client->input().key("Escape");
    ASSERT_TRUE(client->menuCloses(*systemMenu));

    // Refused, the question leaves the program running; agreed, it ends.
    client->windows().close(main.id);
    const auto question = client->question(main);
    ASSERT_TRUE(question) << "no closing question";
    ASSERT_TRUE(waitFor([&] { return client->captioned(*question); })) << "the question is never drawn";
    client->shootScreen("close-question");
    client->input().key("Escape");
    ASSERT_TRUE(waitFor([&] { return client->count(kConfirmTitle) == 0; }));
    EXPECT_EQ(client->exitStatus(1s), -1) << "the program ended although the question was refused";
    EXPECT_TRUE(client->quit(main));
}

// The chat panel's tools as a user opens them from the running program:
// the map from the visitor's menu, the phrase book, the faces, the
// colleague picker, the voice call from the visitor's request in the
// transcript, and a screen capture cut with the mouse.
TEST_F(SceneTest, OpensTheChatToolsFromTheRunningProgram) {
    const ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";

    // The visitor's menu shows the visitor in the chat panel and locates it on the map.
    const auto menu = client->openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    ASSERT_TRUE(menu) << "no visitor menu";
    const platform::gfx::Bitmap beforeMap = client->screen();
    client->choose(*menu, kMapItem, kVisitorMenuItems);
    const ManagedWindow map = client->waitForWindow(kMapTitle, beforeMap);
    ASSERT_NE(map.id, 0u) << "no map window";
    client->shoot(map, "chat-map");
    closeTool(map, kMapTitle);

    closeTool(client->openWindow(main, kPhraseButton, kPhraseTitle, "chat-phrase"), kPhraseTitle);
    closeTool(client->openWindow(main, kFaceButton, kFaceTitle, "chat-faces"), kFaceTitle);
    closeTool(client->openWindow(main, kTransferButton, kPickerTitle, "chat-transfer"), kPickerTitle);

    // The visitor asked for a voice call: its transcript's last line holds
    // the links to accept or refuse.
    std::optional<Point> accept;
    ASSERT_TRUE(waitFor([&] { return (accept = acceptLink(client->windows().picture(main))).has_value(); }))
        << "no voice call request in the transcript";
    client->shoot(main, "chat-visitor");
    const platform::gfx::Bitmap beforeCall = client->screen();
    client->clickIn(main, *accept);
    const ManagedWindow call = client->waitForWindow(kCallTitle, beforeCall);
    ASSERT_NE(call.id, 0u) << "no call window";
    EXPECT_TRUE(waitFor([&] {
        for (const auto& request : web.requests())
            if (request.target.rfind("/chat/clientCall.htm?eId=demo&fUser=operator&tUser=100002", 0) == 0)
                return true;
        return false;
    })) << "the call page was not asked for the visitor";
    EXPECT_TRUE(client->waitToShow(call, kCallPageText, dark)) << "the call page does not show";
    client->shoot(call, "chat-call");
    closeTool(call, kCallTitle);

    const ManagedWindow capture = client->openWindow(main, kCaptureButton, kCaptureTitle, "chat-capture");
    ASSERT_NE(capture.id, 0u) << "no capture window";
    client->clickIn(capture, kStartCapture);
    const ManagedWindow selector = client->waitForWindow(kSelectorTitle);
    ASSERT_NE(selector.id, 0u) << "no selector over the screen";
    client->input().click(selector.x + 300, selector.y + 250);
    client->input().click(selector.x + 700, selector.y + 520);
    ASSERT_TRUE(waitFor([&] { return !client->find(kSelectorTitle) && client->find(kCaptureTitle); }))
        << "the cut never came";
    client->shoot(client->waitForWindow(kCaptureTitle), "chat-capture-cut");
    closeTool(*client->find(kCaptureTitle), kCaptureTitle);

    EXPECT_TRUE(client->quit(main));
}

// Tray menu: show, skins, change account, status, exit.
constexpr int kTrayItems = 5, kChangeAccount = 2, kExit = 4;

TEST_F(SceneTest, ChangesTheAccountFromTheTrayAndQuitsFromItsMenu) {
    // The password kept: the first start signs in by itself.
    client->rememberLogin();
    client->start();
    ASSERT_NE(client->waitForWindow(kMainTitle).id, 0u);

    ASSERT_TRUE(client->chooseFromTrayMenu(kChangeAccount, kTrayItems, "menu-tray")) << "no tray menu";
    const int firstIcons = client->tray().docked();
    const ManagedWindow login = client->loginOfNewStart();
    ASSERT_NE(login.id, 0u) << "the program started again for the login";
    // The new start waits for the operator instead of signing in again by
    // itself: its login signs in by itself only with "记住密码" ticked, which
    // the first start left unticked for it.
    ASSERT_TRUE(waitFor([&] { return client->captioned(login); })) << "the login is never drawn";
    client->shoot(login, "login-again");
    EXPECT_FALSE(client->shows(login, kRememberTick, tickedBlue)) << "the new start signs in by itself";
    EXPECT_FALSE(client->find(kMainTitle));
    const platform::gfx::Bitmap beforeMain = client->screen();
    ASSERT_TRUE(client->signIn(login));
    const ManagedWindow main = client->waitForWindow(kMainTitle, beforeMain);
    ASSERT_NE(main.id, 0u);

    // The new start's tray icon may dock after its window shows; until then
    // the tray's newest icon is the first start's, which is gone.
    ASSERT_TRUE(waitFor([&] { return client->tray().docked() > firstIcons; }))
        << "the new start has no tray icon";
    ASSERT_TRUE(client->chooseFromTrayMenu(kExit, kTrayItems)) << "no tray menu";
    ASSERT_TRUE(client->question(main)) << "no closing question";
    client->input().key("Return");
    EXPECT_EQ(client->exitStatus(), 0);
}

} // namespace
