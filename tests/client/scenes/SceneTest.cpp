// The real client program, started from a program folder of its own on the
// private X server, against the fake message server playing its demo scene:
// signed in through the login dialog, the visitors and colleagues of the
// scene, a notice, the pop-up menus, the chat's tool windows and the closing
// question, with a picture of each step in the build's shots folder. Input
// comes through the X server as a user's would; what is checked is what X
// shows: window titles, and how the program ends. The test waits for what
// it needs on the screen (a tree row's text, a blinking picture, a link)
// rather than for a time.

#include "tests/client/scenes/XDesk.h"
#include "tests/client/scenes/XTray.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include "client/core/CfgKeys.h"
#include "client/text/Scramble.h"

#include "tests/support/fake_message_server/DemoScene.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;

namespace {

// "登陆 Quorvo" in UTF-8, as X shows the login dialog's title.
const std::string kLoginTitle = "\xE7\x99\xBB\xE9\x99\x86 Quorvo";
const std::string kMainTitle = "Quorvant6.0 - operator";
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
struct Point {
    int x, y;
};
struct Area {
    int left, top, right, bottom;
};
constexpr Point kPasswordEdit{200, 173};
// Inside the empty password edit, where its caret shows once it has the focus.
constexpr Area kPasswordCaret{119, 166, 160, 181};
constexpr Point kColleaguePageButton{124, 71};
// The scene's first visitor, below the second one, who came later.
constexpr Point kVisitorTree{60, 158};
constexpr Point kSystemMenu{28, 42};
// The text of the visitor tree's second row, the chatting tree's first
// row's picture, the chat panel's transcript, the colleague view's second
// message.
constexpr Area kSecondVisitorText{34, 152, 120, 164};
constexpr Area kChattingPicture{30, 388, 48, 404};
constexpr Area kTranscript{214, 256, 765, 430};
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
// The visitors' pop-up menu: ask, open, close, clear, black list, map.
constexpr int kVisitorMenuItems = 6, kMapItem = 5;

using platform::gfx::Color;

bool dark(Color c) {
    using namespace platform::gfx;
    return redOf(c) < 100 && greenOf(c) < 100 && blueOf(c) < 100;
}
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
// A link's text.
bool linkBlue(Color c) {
    using namespace platform::gfx;
    return blueOf(c) > 150 && redOf(c) < 80 && greenOf(c) < 80;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::string(platform) != "xcb" || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs the private X server of with-x11";
        input = testing_x::XInput::open();
        windows = testing_x::XWindows::open();
        ASSERT_TRUE(input && windows) << "the X server has no test extension";
        desk = std::make_unique<scenes::XDesk>();
        tray = std::make_unique<scenes::XTray>();
        folder = std::filesystem::temp_directory_path() / ("quorvo-scene-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path program = QUORVO_PROGRAM_DIR;
        // A copy: the program takes the folder of its own file as its program folder.
        std::filesystem::copy_file(program / "Vexa_Qorn", folder / "Vexa_Qorn");
        for (const char* files : {"Skins", "img", "Sound"})
            std::filesystem::copy(program / files, folder / files, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(program / "map.htm", folder / "map.htm");
        write("SysCfg.ini", "[Common]\r\nAutoRun=0\r\n");
        // The service's pages come from the loopback web server.
        const std::string host = "127.0.0.1:" + std::to_string(web.port());
        write("ServerCfg.ini",
              "[Server]\r\nServerIP=127.0.0.1\r\nServerPort=" + std::to_string(server.port()) +
                  "\r\n[Hosts]\r\nWebHost=" + host + "\r\nChatHost=" + host + "\r\n");
        web.serve("/chat/clientCall.htm",
                  "<html><head><meta charset=\"utf-8\"></head><body><p>\xE8\xAF\xAD\xE9\x9F\xB3\xE9\x80\x9A"
                  "\xE8\xAF\x9D</p></body></html>",
                  "text/html");
        // Only the login the dialog must send: a password typed into the wrong edit fails.
        server.setAcceptedLogin(
            fixture::LoginCredentials{"demo", "operator", "84687D2A039A674FEF95454AA8CBD5C2"});
        write("LoginCfg.ini", "[Login]\r\nEprID=demo\r\nUserName=operator\r\nAutoLogin=0\r\n");
    }

    void TearDown() override {
        for (pid_t left : {pid_, restarted_})
            if (left > 0) {
                ::kill(left, SIGKILL);
                ::waitpid(left, nullptr, 0);
            }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void write(const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    void start() {
        const std::string file = (folder / "Vexa_Qorn").string();
        char* argv[] = {const_cast<char*>(file.c_str()), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, file.c_str(), nullptr, nullptr, argv, environ), 0);
    }

    // The process's exit status, or -1 when it is still running after the limit.
    static int exitStatus(pid_t& pid, std::chrono::milliseconds limit = 10s) {
        int status = 0;
        const bool ended = waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit);
        if (!ended) return -1;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    int exitStatus(std::chrono::milliseconds limit = 10s) { return exitStatus(pid_, limit); }

    // The last managed window whose title holds `part`.
    std::optional<testing_x::ManagedWindow> find(const std::string& part) {
        std::optional<testing_x::ManagedWindow> found;
        for (const auto& w : windows->list())
            if (w.title.find(part) != std::string::npos) found = w;
        return found;
    }
    int count(const std::string& part) {
        int n = 0;
        for (const auto& w : windows->list())
            n += w.title.find(part) != std::string::npos;
        return n;
    }

    testing_x::ManagedWindow waitForWindow(const std::string& title) {
        std::optional<testing_x::ManagedWindow> window;
        if (!waitFor([&] { return (window = find(title)).has_value(); }, 30s)) {
            ADD_FAILURE() << "no window titled " << title;
            shootScreen("missing-window");
        }
        // Mapped is not yet painted.
        std::this_thread::sleep_for(500ms);
        return window ? *find(title) : testing_x::ManagedWindow{};
    }

    void clickIn(const testing_x::ManagedWindow& window, Point at, unsigned button = 1) {
        input->click(window.x + at.x, window.y + at.y, button);
    }

    void shoot(const testing_x::ManagedWindow& window, const std::string& name) {
        windows->shoot(window, std::filesystem::path(QUORVO_SHOTS_DIR) / (name + ".png"));
    }
    void shootScreen(const std::string& name) {
        windows->shootScreen(std::filesystem::path(QUORVO_SHOTS_DIR) / (name + ".png"));
    }

    // Whether a pixel of the window's area is one `match` takes.
    bool shows(const testing_x::ManagedWindow& window, Area area, bool (*match)(Color)) {
        const platform::gfx::Bitmap shot = windows->picture(window);
        for (int y = area.top; y < std::min(area.bottom, shot.height()); ++y)
            for (int x = area.left; x < std::min(area.right, shot.width()); ++x)
                if (match(shot.pixel(x, y))) return true;
        return false;
    }
    bool waitToShow(const testing_x::ManagedWindow& window, Area area, bool (*match)(Color),
                    std::chrono::milliseconds limit = 10s) {
        return waitFor([&] { return shows(window, area, match); }, limit);
    }

    // Types the password into the login dialog and presses Enter.
    void signIn(const testing_x::ManagedWindow& shown) {
        // Keys before the dialog has the keyboard, or before the click has
        // moved the focus, would land elsewhere; a click that came before
        // the dialog took input, or where it no longer is, is made again.
        bool ready = false;
        for (int attempt = 0; attempt < 5 && !ready; ++attempt) {
            const testing_x::ManagedWindow login = find(shown.title).value_or(shown);
            clickIn(login, kPasswordEdit);
            ready = waitFor([&] { return desk->hasFocus(login) && shows(login, kPasswordCaret, dark); }, 3s);
        }
        ASSERT_TRUE(ready) << "the password edit never got the keyboard";
        for (const char c : std::string("demo123"))
            input->key(std::string(1, c));
        input->key("Return");
    }

    // Clicks with `button` at the screen point and answers the menu that
    // opens there (notices sliding in meanwhile are pop-ups too), painted;
    // nothing when none opened within the limit.
    std::optional<testing_x::ManagedWindow> openMenu(int x, int y, unsigned button,
                                                     std::chrono::milliseconds limit = 10s, int near = 4) {
        std::vector<unsigned long> before;
        for (const auto& popup : desk->popups())
            before.push_back(popup.id);
        input->click(x, y, button);
        std::optional<testing_x::ManagedWindow> menu;
        const bool opened = waitFor(
            [&] {
                for (const auto& popup : desk->popups()) {
                    const bool isNew = std::find(before.begin(), before.end(), popup.id) == before.end();
                    const bool atPointer = x >= popup.x - near && x <= popup.x + popup.width + near &&
                                           y >= popup.y - near && y <= popup.y + popup.height + near;
                    if (isNew && atPointer) menu = popup;
                }
                return menu.has_value();
            },
            limit);
        if (!opened) return std::nullopt;
        // Mapped is not yet painted.
        std::this_thread::sleep_for(300ms);
        return menu;
    }
    bool menuCloses(const testing_x::ManagedWindow& menu) {
        return waitFor([&] {
            const auto open = desk->popups();
            return std::none_of(open.begin(), open.end(),
                                [&](const auto& popup) { return popup.id == menu.id; });
        });
    }
    // Clicks item `index` of the menu's `items`.
    void choose(const testing_x::ManagedWindow& menu, int index, int items) {
        input->click(menu.x + menu.width / 2, menu.y + menu.height * (2 * index + 1) / (2 * items));
    }

    // Right-clicks the tray icon and chooses item `index` of `items` from its
    // menu; false when no menu opened within the limit.
    bool chooseFromTrayMenu(int index, int items, const std::string& picture = "",
                            std::chrono::milliseconds limit = 10s) {
        int x = 0, y = 0;
        if (!waitFor([&] { return tray->newestIcon(x, y); })) return false;
        const auto menu = openMenu(x, y, 3, limit);
        if (!menu) return false;
        if (!picture.empty()) shootScreen(picture);
        choose(*menu, index, items);
        return true;
    }

    // Opens a tool window by a click in the main window, pictures it, and closes it.
    testing_x::ManagedWindow openTool(const testing_x::ManagedWindow& main, Point button,
                                      const std::string& title, const std::string& picture) {
        clickIn(main, button);
        const testing_x::ManagedWindow tool = waitForWindow(title);
        if (tool.id) shoot(tool, picture);
        return tool;
    }
    // The closing question over the main window, once it has the keyboard.
    std::optional<testing_x::ManagedWindow> question(const testing_x::ManagedWindow& main) {
        std::optional<testing_x::ManagedWindow> box;
        waitFor([&] {
            for (const auto& w : windows->list())
                if (w.id != main.id && w.title.find(kMainTitle) != std::string::npos && desk->hasFocus(w))
                    box = w;
            return box.has_value();
        });
        return box;
    }

    // Agrees to the closing question; the program ends well.
    void quit(const testing_x::ManagedWindow& main) {
        windows->close(main.id);
        ASSERT_TRUE(question(main)) << "no closing question";
        input->key("Return");
        EXPECT_EQ(exitStatus(), 0);
    }

    void closeTool(const testing_x::ManagedWindow& tool, const std::string& title) {
        windows->close(tool.id);
        EXPECT_TRUE(waitFor([&] { return !find(title); })) << title << " stayed open";
    }

    testsupport::HttpFixture web;
    fixture::FakeMessageServer server;
    fixture::DemoScene scene{server, "operator", "127.0.0.1:" + std::to_string(web.port()), 300ms, 60s};
    std::unique_ptr<testing_x::XInput> input;
    std::unique_ptr<testing_x::XWindows> windows;
    std::unique_ptr<scenes::XDesk> desk;
    std::unique_ptr<scenes::XTray> tray;
    std::filesystem::path folder;

    pid_t pid_ = 0;
    pid_t restarted_ = 0;
};

TEST_F(SceneTest, SignsInWatchesTheSceneAndQuitsAfterTheQuestion) {
    start();
    const testing_x::ManagedWindow login = waitForWindow(kLoginTitle);
    ASSERT_NE(login.id, 0u);
    shoot(login, "login");
    signIn(login);

    const testing_x::ManagedWindow main = waitForWindow(kMainTitle);
    ASSERT_NE(main.id, 0u);
    EXPECT_FALSE(find(kLoginTitle)) << "the login dialog is gone";
    // Two visitors in, the first writing while nobody is shown: its chatting entry blinks.
    ASSERT_TRUE(waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";
    shoot(main, "main-visitors");
    EXPECT_TRUE(waitToShow(
                    main, kChattingPicture, [](Color c) { return !envelope(c); }, 2s) &&
                waitToShow(main, kChattingPicture, envelope, 2s))
        << "the entry shows its envelope by turns";
    const auto menu = openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    ASSERT_TRUE(menu) << "no visitor menu";
    shootScreen("menu-visitors");
    input->key("Escape");
    ASSERT_TRUE(menuCloses(*menu));

    // A colleague came online and wrote, then one wrote to everybody: their notices slide in.
    clickIn(main, kColleaguePageButton);
    ASSERT_TRUE(waitToShow(main, kColleagueRoot, blueish)) << "the colleague page does not show";
    ASSERT_TRUE(waitToShow(main, kSecondColleagueMessage, dark)) << "no second colleague message";
    shootScreen("notice");
    shoot(main, "main-colleagues");
    // The menu drops below its title in the bar.
    const auto systemMenu = openMenu(main.x + kSystemMenu.x, main.y + kSystemMenu.y, 1, 10s, 20);
    ASSERT_TRUE(systemMenu) << "no system menu";
    shoot(main, "menu-main");
    input->key("Escape");
    ASSERT_TRUE(menuCloses(*systemMenu));

    // Refused, the question leaves the program running; agreed, it ends.
    windows->close(main.id);
    ASSERT_TRUE(question(main)) << "no closing question";
    std::this_thread::sleep_for(500ms);
    shootScreen("close-question");
    input->key("Escape");
    ASSERT_TRUE(waitFor([&] { return count(kMainTitle) == 1; }));
    EXPECT_EQ(exitStatus(1s), -1) << "the program ended although the question was refused";
    quit(main);
}

// The chat panel's tools as a user opens them from the running program:
// the map from the visitor's menu, the phrase book, the faces, the
// colleague picker, the voice call from the visitor's request in the
// transcript, and a screen capture cut with the mouse.
TEST_F(SceneTest, OpensTheChatToolsFromTheRunningProgram) {
    start();
    const testing_x::ManagedWindow login = waitForWindow(kLoginTitle);
    ASSERT_NE(login.id, 0u);
    signIn(login);
    const testing_x::ManagedWindow main = waitForWindow(kMainTitle);
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";

    // The visitor's menu shows the visitor in the chat panel and locates it on the map.
    const auto menu = openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    ASSERT_TRUE(menu) << "no visitor menu";
    choose(*menu, kMapItem, kVisitorMenuItems);
    const testing_x::ManagedWindow map = waitForWindow(kMapTitle);
    ASSERT_NE(map.id, 0u) << "no map window";
    shoot(map, "chat-map");
    closeTool(map, kMapTitle);

    closeTool(openTool(main, kPhraseButton, kPhraseTitle, "chat-phrase"), kPhraseTitle);
    closeTool(openTool(main, kFaceButton, kFaceTitle, "chat-faces"), kFaceTitle);
    closeTool(openTool(main, kTransferButton, kPickerTitle, "chat-transfer"), kPickerTitle);

    // The visitor asked for a voice call: its transcript's last line holds
    // the links to accept or refuse, the accepting one first.
    const auto acceptLink = [&]() -> std::optional<Point> {
        const platform::gfx::Bitmap shot = windows->picture(main);
        for (int y = kTranscript.bottom; y-- > kTranscript.top;)
            for (int x = kTranscript.left; x < kTranscript.right; ++x)
                if (linkBlue(shot.pixel(x, y))) return Point{x + 8, y - 4};
        return std::nullopt;
    };
    std::optional<Point> accept;
    ASSERT_TRUE(waitFor([&] {
        // At the same place in two pictures: the transcript has stopped scrolling.
        const std::optional<Point> seen = acceptLink();
        std::this_thread::sleep_for(300ms);
        accept = acceptLink();
        return accept && seen && accept->x == seen->x && accept->y == seen->y;
    })) << "no voice call request in the transcript";
    shoot(main, "chat-visitor");
    clickIn(main, *accept);
    const testing_x::ManagedWindow call = waitForWindow(kCallTitle);
    ASSERT_NE(call.id, 0u) << "no call window";
    EXPECT_TRUE(waitFor([&] {
        for (const auto& request : web.requests())
            if (request.target.rfind("/chat/clientCall.htm?eId=demo&fUser=operator&tUser=100002", 0) == 0)
                return true;
        return false;
    })) << "the call page was not asked for the visitor";
    EXPECT_TRUE(waitToShow(call, kCallPageText, dark)) << "the call page does not show";
    shoot(call, "chat-call");
    closeTool(call, kCallTitle);

    const testing_x::ManagedWindow capture = openTool(main, kCaptureButton, kCaptureTitle, "chat-capture");
    ASSERT_NE(capture.id, 0u) << "no capture window";
    clickIn(capture, kStartCapture);
    const testing_x::ManagedWindow selector = waitForWindow(kSelectorTitle);
    ASSERT_NE(selector.id, 0u) << "no selector over the screen";
    input->click(selector.x + 300, selector.y + 250);
    input->click(selector.x + 700, selector.y + 520);
    ASSERT_TRUE(waitFor([&] { return !find(kSelectorTitle) && find(kCaptureTitle); }))
        << "the cut never came";
    shoot(waitForWindow(kCaptureTitle), "chat-capture-cut");
    closeTool(*find(kCaptureTitle), kCaptureTitle);

    quit(main);
}

// Tray menu: show, skins, change account, status, exit.
constexpr int kTrayItems = 5, kChangeAccount = 2, kExit = 4;

TEST_F(SceneTest, ChangesTheAccountFromTheTrayAndQuitsFromItsMenu) {
    // The new start is a grandchild: it becomes this process's child when its parent ends.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // The password kept: the first start signs in by itself.
    write("LoginCfg.ini", "[Login]\r\nEprID=demo\r\nUserName=operator\r\nAutoLogin=1\r\nUserPs=" +
                              client::ScrambleStr("demo123", client::cfg::LoginPasswordKey, true) + "\r\n");
    start();
    ASSERT_NE(waitForWindow(kMainTitle).id, 0u);

    ASSERT_TRUE(chooseFromTrayMenu(kChangeAccount, kTrayItems, "menu-tray")) << "no tray menu";
    EXPECT_EQ(exitStatus(), 0) << "the first start ends without a question";
    const testing_x::ManagedWindow login = waitForWindow(kLoginTitle);
    ASSERT_NE(login.id, 0u) << "the program started again for the login";
    restarted_ = desk->processOf(login);
    ASSERT_GT(restarted_, 0);
    shoot(login, "login-again");
    // The new start waits for the operator instead of signing in again by itself.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(find(kLoginTitle));
    EXPECT_FALSE(find(kMainTitle));
    signIn(login);
    ASSERT_NE(waitForWindow(kMainTitle).id, 0u);

    // The new start's tray icon may still be docking when its window shows:
    // a click the tray swallowed is made again.
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
        asked = chooseFromTrayMenu(kExit, kTrayItems, "", 5s) &&
                waitFor([&] { return count(kMainTitle) == 2; }, 5s);
    }
    ASSERT_TRUE(asked) << "no closing question";
    std::this_thread::sleep_for(300ms);
    input->key("Return");
    EXPECT_EQ(exitStatus(restarted_), 0);
}

} // namespace
