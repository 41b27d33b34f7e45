// The real client program, started from a program folder of its own on the
// private X server, against the fake message server playing its demo scene:
// signed in through the login dialog, the visitors and colleagues of the
// scene, a notice, the pop-up menus and the closing question, with a picture
// of each step in the build's shots folder. Input comes through the X server
// as a user's would; what is checked is what X shows without pixels: window
// titles, and how the program ends.

#include "tests/client/scenes/XDesk.h"
#include "tests/client/scenes/XTray.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include "client/core/CfgKeys.h"
#include "client/text/Scramble.h"

#include "tests/support/fake_message_server/DemoScene.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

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

// Points inside the windows, from their top-left corner (the skin's frame
// included), as the pictures show them.
struct Point {
    int x, y;
};
constexpr Point kPasswordEdit{200, 173};
constexpr Point kColleaguePageButton{124, 71};
// The first visitor in the tree of all visitors.
constexpr Point kVisitorTree{60, 158};
constexpr Point kSystemMenu{28, 42};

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
        std::filesystem::copy(program / "Skins", folder / "Skins", std::filesystem::copy_options::recursive);
        write("SysCfg.ini", "[Common]\r\nAutoRun=0\r\n");
        write("ServerCfg.ini",
              "[Server]\r\nServerIP=127.0.0.1\r\nServerPort=" + std::to_string(server.port()) + "\r\n");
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
        EXPECT_TRUE(waitFor([&] { return (window = find(title)).has_value(); }))
            << "no window titled " << title;
        // Mapped is not yet painted.
        std::this_thread::sleep_for(500ms);
        return window ? *find(title) : testing_x::ManagedWindow{};
    }

    void clickIn(const testing_x::ManagedWindow& window, Point at, unsigned button = 1) {
        input->click(window.x + at.x, window.y + at.y, button);
    }

    void shoot(const testing_x::ManagedWindow& window, const std::string& name) {
        desk->shoot(window, std::filesystem::path(QUORVO_SHOTS_DIR) / (name + ".png"));
    }
    void shootScreen(const std::string& name) {
        desk->shootScreen(std::filesystem::path(QUORVO_SHOTS_DIR) / (name + ".png"));
    }

    // Types the password into the login dialog and presses Enter.
    void signIn(const testing_x::ManagedWindow& login) {
        clickIn(login, kPasswordEdit);
        // Keys typed before the click has moved the focus would land in the enterprise edit.
        std::this_thread::sleep_for(300ms);
        for (const char c : std::string("demo123"))
            input->key(std::string(1, c));
        input->key("Return");
    }

    // Right-clicks the tray icon, pictures its menu and clicks item `index` of `items`.
    void chooseFromTrayMenu(int index, int items, const std::string& picture = "") {
        int x = 0, y = 0;
        ASSERT_TRUE(waitFor([&] { return tray->newestIcon(x, y); })) << "no icon in the tray";
        input->click(x, y, 3);
        std::optional<testing_x::ManagedWindow> menu;
        ASSERT_TRUE(waitFor([&] { return (menu = desk->topPopup()).has_value(); })) << "no tray menu";
        std::this_thread::sleep_for(300ms);
        if (!picture.empty()) shootScreen(picture);
        input->click(menu->x + menu->width / 2, menu->y + menu->height * (2 * index + 1) / (2 * items));
    }

    fixture::FakeMessageServer server;
    fixture::DemoScene scene{server, "operator", 300ms, 60s};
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
    // Two visitors in, the first writing.
    std::this_thread::sleep_for(300ms * 8);
    shoot(main, "main-visitors");
    clickIn(main, kVisitorTree, 3);
    std::this_thread::sleep_for(500ms);
    shootScreen("menu-visitors");
    input->key("Escape");

    // A colleague came online and wrote, then one wrote to everybody: their notices slide in.
    std::this_thread::sleep_for(300ms * 6);
    shootScreen("notice");
    clickIn(main, kColleaguePageButton);
    std::this_thread::sleep_for(500ms);
    shoot(main, "main-colleagues");
    clickIn(main, kSystemMenu);
    std::this_thread::sleep_for(500ms);
    shoot(main, "menu-main");
    input->key("Escape");

    // Refused, the question leaves the program running; agreed, it ends.
    windows->close(main.id);
    ASSERT_TRUE(waitFor([&] { return count(kMainTitle) == 2; })) << "no closing question";
    std::this_thread::sleep_for(500ms);
    shootScreen("close-question");
    input->key("Escape");
    ASSERT_TRUE(waitFor([&] { return count(kMainTitle) == 1; }));
    EXPECT_EQ(exitStatus(1s), -1) << "the program ended although the question was refused";
    windows->close(main.id);
    ASSERT_TRUE(waitFor([&] { return count(kMainTitle) == 2; })) << "no closing question";
    std::this_thread::sleep_for(300ms);
    input->key("Return");
    EXPECT_EQ(exitStatus(), 0);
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

    chooseFromTrayMenu(kChangeAccount, kTrayItems, "menu-tray");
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
        chooseFromTrayMenu(kExit, kTrayItems);
        asked = waitFor([&] { return count(kMainTitle) == 2; }, 5s);
    }
    ASSERT_TRUE(asked) << "no closing question";
    std::this_thread::sleep_for(300ms);
    input->key("Return");
    EXPECT_EQ(exitStatus(restarted_), 0);
}

} // namespace
