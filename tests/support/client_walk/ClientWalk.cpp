/*
 * Sets up a signed-out client on the X server for each test, with a loopback web host standing in
 * for its services, and supplies the steps that walks share. Points are given from the main
 * window's corner and turned into screen points for menus. Steps that open something wait for it
 * before acting on it, since input sent too early would reach another window.
 */
#include "tests/support/client_walk/ClientWalk.h"

#include <string>

namespace testing_x {

using namespace std::chrono_literals;

// Strong red, fairly strong green and weak blue: (255, 220, 100) matches, while white fails on
// both green and blue.
bool envelope(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) > 230 && greenOf(c) > 200 && greenOf(c) < 245 && blueOf(c) < 160;
}

// These constants have external linkage only because the header declares them extern first; a
// const at namespace scope is otherwise local to its file.
const std::string kPhraseTitle = "\xE5\xB8\xB8\xE7\x94\xA8\xE5\xAF\xB9\xE8\xAF\x9D";
const std::string kFaceTitle = "\xE6\x8F\x92\xE5\x85\xA5\xE8\xA1\xA8\xE6\x83\x85\xE5\x9B\xBE\xE7\x89\x87";
const std::string kPickerTitle = "\xE9\x80\x89\xE6\x8B\xA9\xE7\x94\xA8\xE6\x88\xB7";
const std::string kCaptureTitle = "\xE5\xB1\x8F\xE5\xB9\x95\xE6\x88\xAA\xE5\x9B\xBE";
const std::string kMapTitle = "\xE5\x9C\xB0\xE5\x9B\xBE\xE5\xAE\x9A\xE4\xBD\x8D";
const std::string kBlackReasonTitle = "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE5\x8A\xA0\xE5\x85\xA5\xE9\xBB"
                                      "\x91\xE5\x90\x8D\xE5\x8D\x95\xE7\x9A\x84\xE7\x90\x86\xE7\x94\xB1";
const std::string kTipTitle = "\xE6\x8F\x90\xE7\xA4\xBA";
const std::string kChatListTitle = "\xE8\x81\x8A\xE5\xA4\xA9\xE8\xAE\xB0\xE5\xBD\x95";

void ClientWalk::SetUp() {
    const std::string host = web.address();
    client = ClientOnX::open(
        {.sceneRound = 600s,
         .hosts = {{"WebHost", host}, {"ChatHost", host}, {"SmsHost", host}, {"TranslateHost", host}},
         .shotPrefix = "walk-client-"});
    // A skip also leaves the client null, so it must be told apart before the assertion turns null
    // into a failure.
    if (IsSkipped()) return;
    ASSERT_TRUE(client) << "no desktop on the X server";
}

void ClientWalk::expectAllInsideTheScreen(const std::string& step) {
    const int width = client->windows().screenWidth(), height = client->windows().screenHeight();
    for (const ManagedWindow& w : client->windows().list())
        EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x + w.width <= width && w.y + w.height <= height)
            << step << ": " << w.title << " at " << w.x << "," << w.y << " " << w.width << "x" << w.height;
}

// A failed ASSERT returns from this step only; the calling test goes on unless it checks for fatal
// failures.
void ClientWalk::openAndClose(const ManagedWindow& main, Point button, const std::string& title,
                              const std::string& picture) {
    const ManagedWindow dialog = client->openWindow(main, button, title, picture);
    ASSERT_NE(dialog.id, 0u) << "no window " << title;
    expectAllInsideTheScreen(picture);
    EXPECT_TRUE(client->closeWindow(dialog, title)) << title << " stayed open";
}

// The key goes to whichever window has the keyboard, hence the wait for focus. False at once when
// no such window is shown.
bool ClientWalk::closeByKey(const std::string& title, const std::string& key) {
    const auto shown = client->find(title);
    if (!shown || !waitFor([&] { return client->desk().hasFocus(*client->find(title)); })) return false;
    client->input().key(key);
    return waitFor([&] { return !client->find(title); });
}

void ClientWalk::pictureMenu(const ManagedWindow& main, Point at, const std::string& picture) {
    const auto menu = client->openMenu(main.x + at.x, main.y + at.y, 3);
    ASSERT_TRUE(menu) << "no menu for " << picture;
    client->shootScreen(picture);
    client->input().key("Escape");
    EXPECT_TRUE(client->menuCloses(*menu)) << picture;
}

ManagedWindow ClientWalk::fromVisitorMenu(const ManagedWindow& main, int index, const std::string& title) {
    const auto menu = client->openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    if (!menu) return {};
    // Taken with the menu still open, so that the new window is compared with what lay there just
    // before the choice.
    const platform::gfx::Bitmap before = client->screen();
    client->choose(*menu, index, kVisitorMenuItems);
    return client->waitForWindow(title, before);
}

} // namespace testing_x
