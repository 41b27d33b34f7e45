/*
 * Runs a copy of the client program on an X display against a test server and works it as a user
 * would, with clicks and keys, judging the answers by window titles and pixels. open() connects to
 * the display and prepares the program's folder, and start() or startSignedIn() then launches it.
 * The program, the window manager and the X server answer in their own time, so most steps poll
 * through waitFor() before they go on. started_ holds the processes the destructor must still end,
 * and followed_ is the one whose exit is awaited; after a restart loginOfNewStart() moves it to
 * the new process.
 */
#include "tests/support/client_on_x/ClientOnX.h"

#include "client/core/CfgKeys.h"
#include "client/text/Scramble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program. start() passes it on, so the client gets the same
// display and settings as the test.
extern char** environ;

namespace testing_x {

namespace {

const std::string kPassword = "demo123";
// A row of the skin's caption bars above their icon and title, and its ends
// left out: the frame's rounded corners and the close button.
constexpr int kCaptionRow = 2, kCaptionEnds = 8;
// Counted from the login window's top left corner, as clickIn() expects.
constexpr Point kPasswordEdit{200, 173};
// Inside the empty password edit, where its caret shows once it has the focus.
constexpr Area kPasswordCaret{119, 166, 160, 181};

// Where the scene's face pictures are: the chat host the client is given.
std::string chatHostOf(const ClientOnX::Options& options) {
    for (const auto& [key, value] : options.hosts)
        if (key == "ChatHost") return value;
    return {};
}

// Only makes up a name; the constructor creates the folder. The process id separates test programs
// running side by side, the counter several clients within one.
std::filesystem::path newFolder() {
    static std::atomic<int> made{0};
    return std::filesystem::temp_directory_path() /
           ("quorvo-client-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

} // namespace

bool dark(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) < 100 && greenOf(c) < 100 && blueOf(c) < 100;
}

bool light(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) > 200 && greenOf(c) > 200 && blueOf(c) > 200;
}

bool linkBlue(platform::gfx::Color c) {
    using namespace platform::gfx;
    return blueOf(c) > 150 && redOf(c) < 80 && greenOf(c) < 80;
}

// True for a strong colour without any grey in it: (255, 128, 0) passes, white fails by its lowest
// part and black by its highest.
bool pureHue(platform::gfx::Color c) {
    using namespace platform::gfx;
    const auto [low, high] = std::minmax({redOf(c), greenOf(c), blueOf(c)});
    return high > 245 && low < 10;
}

// The right and bottom edges are exclusive and cut to the picture, so an area reaching past it is
// allowed and one wholly beyond it gives false. The left and top edges are used as given and must
// not be negative.
bool shows(const platform::gfx::Bitmap& shot, Area area, bool (*match)(platform::gfx::Color)) {
    for (int y = area.top; y < std::min(area.bottom, shot.height()); ++y)
        for (int x = area.left; x < std::min(area.right, shot.width()); ++x)
            if (match(shot.pixel(x, y))) return true;
    return false;
}

// The condition is asked at least once, even with a limit of zero, and once more after the last
// sleep. The wait can therefore run over the limit by one pause and by the time the condition
// itself takes.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Returns null in two ways: silently when there is no input for tests, so the caller can skip, and
// with a reported failure when the display is there but something else is lacking.
std::unique_ptr<ClientOnX> ClientOnX::open(Options options) {
    auto input = XInput::openForTest();
    if (!input) return nullptr;
    auto windows = XWindows::open();
    if (!windows) {
        ADD_FAILURE() << "the X server lists no windows";
        return nullptr;
    }
    // Built after the first checks, since the constructor copies the whole program folder. If the
    // desktop or the tray throws below, the destructor removes that folder again.
    std::unique_ptr<ClientOnX> client(new ClientOnX(std::move(options)));
    try {
        client->desk_ = std::make_unique<XDesk>();
        client->tray_ = std::make_unique<XTray>();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return nullptr;
    }
    client->input_ = std::move(input);
    client->windows_ = std::move(windows);
    return client;
}

// The parameter has been moved from by the time the scene is set up, so the scene reads options_.
// That member and server_ therefore have to be initialised before scene_.
ClientOnX::ClientOnX(Options options)
    : options_(std::move(options)),
      scene_(server_, "operator", chatHostOf(options_), options_.sceneStep, options_.sceneRound),
      folder_(newFolder()) {
    // A new start the program makes of itself becomes this process's child when its parent ends.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // An earlier process with the same id may have left a folder of this name, and copying onto
    // its files would fail.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const std::filesystem::path program = QUORVO_PROGRAM_DIR;
    // A copy: the program takes the folder of its own file as its program folder.
    std::filesystem::copy_file(program / "Vexa_Qorn", folder_ / "Vexa_Qorn");
    for (const char* files : {"Skins", "img", "Sound"})
        std::filesystem::copy(program / files, folder_ / files, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(program / "map.htm", folder_ / "map.htm");
    write("SysCfg.ini", "[Common]\r\nAutoRun=0\r\n");
    std::string config =
        "[Server]\r\nServerIP=127.0.0.1\r\nServerPort=" + std::to_string(server_.port()) + "\r\n[Hosts]\r\n";
    for (const auto& [key, value] : options_.hosts)
        config += key + "=" + value + "\r\n";
    write("ServerCfg.ini", config);
    // Only the login the dialog must send: a password typed into the wrong edit fails.
    server_.setAcceptedLogin(kOperatorLogin);
    // The account is filled in but automatic login is off, so the program stops at its login
    // dialog. rememberLogin() replaces this file.
    write("LoginCfg.ini", "[Login]\r\nEprID=demo\r\nUserName=operator\r\nAutoLogin=0\r\n");
}

ClientOnX::~ClientOnX() {
    for (pid_t left : started_) {
        // A result of 0 means the process still runs; with another result it has ended or is no
        // longer a child. The blocking wait after the kill makes sure that nothing uses the folder
        // when it is removed.
        if (::waitpid(left, nullptr, WNOHANG) != 0) continue;
        ::kill(left, SIGKILL);
        ::waitpid(left, nullptr, 0);
    }
    // The overload with an error code does not throw on a failed removal, which would end the test
    // program from within a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ClientOnX::write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends exactly as given. An existing file is replaced as a whole.
    std::ofstream(folder_ / name, std::ios::binary) << text;
}

void ClientOnX::rememberLogin() {
    write("LoginCfg.ini", "[Login]\r\nEprID=demo\r\nUserName=operator\r\nAutoLogin=1\r\nUserPs=" +
                              client::ScrambleStr(kPassword, client::cfg::LoginPasswordKey, true) + "\r\n");
}

void ClientOnX::start() {
    const std::string file = (folder_ / "Vexa_Qorn").string();
    char* argv[] = {const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    // A failed assertion leaves just this method. The caller goes on, with followed_ unchanged,
    // and finds no window.
    ASSERT_EQ(posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ), 0);
    follow(pid);
}

void ClientOnX::follow(pid_t pid) {
    started_.push_back(pid);
    followed_ = pid;
}

// Gives -1 both when no process is followed and when it still runs at the limit. A normal end
// gives its exit code, and an end by a signal 128 plus the signal's number, such as 137 for signal
// 9.
int ClientOnX::exitStatus(std::chrono::milliseconds limit) {
    int status = 0;
    const pid_t pid = followed_;
    // For waitpid, zero and negative numbers stand for groups of children, so one of them could
    // reap a process that nobody asked about.
    if (pid <= 0) return -1;
    if (!waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit)) return -1;
    // Once reaped, the number may be given to another process, so it must not stay in the list
    // that the destructor kills from.
    started_.erase(std::remove(started_.begin(), started_.end(), pid), started_.end());
    followed_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Any window whose title contains the part matches, and with several the last one in the list is
// taken.
std::optional<ManagedWindow> ClientOnX::find(const std::string& part) {
    std::optional<ManagedWindow> found;
    for (const auto& w : windows_->list())
        if (w.title.find(part) != std::string::npos) found = w;
    return found;
}

int ClientOnX::count(const std::string& part) {
    int n = 0;
    for (const auto& w : windows_->list())
        n += w.title.find(part) != std::string::npos;
    return n;
}

ManagedWindow ClientOnX::waitForWindow(const std::string& title, std::chrono::milliseconds limit) {
    return waitForDrawn(title, limit, [this](const ManagedWindow& window) { return drawn(window); });
}

ManagedWindow ClientOnX::waitForWindow(const std::string& title, const platform::gfx::Bitmap& before,
                                       std::chrono::milliseconds limit) {
    return waitForDrawn(title, limit,
                        [&](const ManagedWindow& window) { return paintedOver(window, before); });
}

// Waits first for the title and then for the drawing, each with the full limit, so it may take
// twice as long. A missing window comes back empty, which callers see by its id; an undrawn one is
// reported as a failure but still returned.
ManagedWindow ClientOnX::waitForDrawn(const std::string& title, std::chrono::milliseconds limit,
                                      const std::function<bool(const ManagedWindow&)>& isDrawn) {
    std::optional<ManagedWindow> window;
    if (!waitFor([&] { return (window = find(title)).has_value(); }, limit)) {
        ADD_FAILURE() << "no window titled " << title;
        shootScreen("missing-window");
        return {};
    }
    // The window manager may still move a new window before the program draws it.
    if (!waitFor([&] { return (window = find(title)) && isDrawn(*window); }, limit)) {
        ADD_FAILURE() << "the window titled " << title << " is never drawn";
        shootScreen("undrawn-window");
    }
    // Looked up once more, because the window may have moved or closed since the last poll, and
    // clicks are counted from its position.
    return find(title).value_or(ManagedWindow{});
}

bool ClientOnX::drawn(const ManagedWindow& window) {
    // Mapped is not yet painted: black until the skin draws its light ground.
    return shows(window, wholeOf(window), light);
}

void ClientOnX::caughtUp() {
    // Every managed window is the program's, and one thread answers for all:
    // a minute in all, not for each. One of a program that is ending may not answer.
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (const ManagedWindow& window : windows_->list()) {
        // What is left of the common minute goes to the next window: if the first takes 45
        // seconds, the others share 15.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms) break;
        windows_->caughtUp(window.id, left);
    }
}

// Drawing that is still pending is finished first. Otherwise it would appear after the picture was
// taken, and paintedOver() would count it as a change.
platform::gfx::Bitmap ClientOnX::screen() {
    caughtUp();
    return windows_->screenPicture();
}

bool ClientOnX::paintedOver(const ManagedWindow& window, const platform::gfx::Bitmap& before) {
    // A window reopened where it was may find itself there still, where the
    // web engine has not yet drawn its pages again: its own caption tells.
    if (captioned(window)) return true;
    if (!drawn(window)) return false;
    const platform::gfx::Bitmap now = windows_->picture(window);
    // The earlier picture shows the whole screen, so the window's position is added to each pixel.
    // A negative position would point outside that picture and counts as 0.
    const int left = std::max(window.x, 0), top = std::max(window.y, 0);
    int changedRows = 0;
    // A row counts once, at its first changed pixel. Three quarters of the rows are enough: with
    // 200 rows, 150 changed ones give 600 >= 600.
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != before.pixel(left + x, top + y)) {
                ++changedRows;
                break;
            }
    // Not every row: what lay under the window may change meanwhile, such
    // as a transcript taking a message, but only in a band of rows.
    return changedRows * 4 >= now.height() * 3;
}

bool ClientOnX::captioned(const ManagedWindow& window) {
    const platform::gfx::Bitmap shot = windows_->picture(window);
    if (shot.height() <= kCaptionRow) return false;
    // Each pixel of the row between the ends has to be at least 60 bluer than it is red. With red
    // at 40, a blue of 100 passes and 99 does not, and a single failing pixel decides.
    for (int x = kCaptionEnds; x < shot.width() - kCaptionEnds; ++x) {
        using namespace platform::gfx;
        const Color c = shot.pixel(x, kCaptionRow);
        if (blueOf(c) < redOf(c) + 60) return false;
    }
    return true;
}

ManagedWindow ClientOnX::openWindow(const ManagedWindow& from, Point button, const std::string& title,
                                    const std::string& picture) {
    // Taken before the click, as the new window is recognised by how it differs from what lay
    // there.
    const platform::gfx::Bitmap before = screen();
    clickIn(from, button);
    const ManagedWindow window = waitForWindow(title, before);
    if (window.id) shoot(window, picture);
    return window;
}

// The closing is asked for by id but awaited by title, so a second window with the same title
// keeps this from succeeding.
bool ClientOnX::closeWindow(const ManagedWindow& window, const std::string& title) {
    windows_->close(window.id);
    return waitFor([&] { return !find(title); });
}

void ClientOnX::clickIn(const ManagedWindow& window, Point at, unsigned button) {
    // The position is the one stored when the window was found; after a move, the window has to be
    // looked up again.
    input_->click(window.x + at.x, window.y + at.y, button);
}

void ClientOnX::doubleClickIn(const ManagedWindow& window, Point at) {
    input_->doubleClick(window.x + at.x, window.y + at.y);
}

void ClientOnX::type(const std::string& text) {
    // X names the marks of a path by words.
    static const std::map<char, std::string> kNamed{
        {'/', "slash"}, {'.', "period"}, {'-', "minus"}, {' ', "space"}};
    for (const char c : text) {
        const auto named = kNamed.find(c);
        // Letters and digits are their own key names. Another mark has to be added to the table
        // before it can be typed.
        input_->key(named != kNamed.end() ? named->second : std::string(1, c));
    }
}

void ClientOnX::shoot(const ManagedWindow& window, const std::string& name) {
    windows_->shoot(window, std::filesystem::path(QUORVO_SHOTS_DIR) / (options_.shotPrefix + name + ".png"));
}

void ClientOnX::shootScreen(const std::string& name) {
    windows_->shootScreen(std::filesystem::path(QUORVO_SHOTS_DIR) / (options_.shotPrefix + name + ".png"));
}

bool ClientOnX::shows(const ManagedWindow& window, Area area, bool (*match)(platform::gfx::Color)) {
    // A fresh picture is taken at each call, which is what lets waitToShow() see a change. The
    // qualified name is needed because the method hides the free function.
    return testing_x::shows(windows_->picture(window), area, match);
}

bool ClientOnX::waitToShow(const ManagedWindow& window, Area area, bool (*match)(platform::gfx::Color),
                           std::chrono::milliseconds limit) {
    return waitFor([&] { return shows(window, area, match); }, limit);
}

// The steps depend on each other: keyboard focus, click, visible caret, then the keys. A false
// result is not reported here; the caller does that.
bool ClientOnX::signIn(const ManagedWindow& login) {
    // The window manager gives a new dialog the keyboard once it has placed
    // it; a click before that could land where the dialog no longer is.
    if (!waitFor([&] { return desk_->hasFocus(login); })) return false;
    clickIn(login, kPasswordEdit);
    // Keys before the click has moved the focus would land in another edit.
    if (!waitToShow(login, kPasswordCaret, dark)) return false;
    type(kPassword);
    input_->key("Return");
    return true;
}

ManagedWindow ClientOnX::startSignedIn() {
    start();
    const ManagedWindow login = waitForWindow(kLoginTitle);
    if (!login.id) return {};
    // The login dialog is still on the screen here, so the main window counts as drawn only once
    // it differs from this picture or shows its own caption.
    const platform::gfx::Bitmap before = screen();
    if (!signIn(login)) {
        ADD_FAILURE() << "the password edit never got the keyboard";
        return {};
    }
    return waitForWindow(kMainTitle, before);
}

std::optional<ManagedWindow> ClientOnX::openMenu(int x, int y, unsigned button,
                                                 std::chrono::milliseconds limit, int near) {
    // The pop-ups already open are remembered before the click, so that an older one near the same
    // place is not taken for the menu.
    const std::vector<unsigned long> shown = desk_->popupIds();
    const platform::gfx::Bitmap before = screen();
    input_->click(x, y, button);
    std::optional<ManagedWindow> menu;
    const bool opened = waitFor(
        [&] {
            // Notices sliding in meanwhile are pop-ups too.
            for (const ManagedWindow& popup : desk_->popupsSince(shown))
                if (x >= popup.x - near && x <= popup.x + popup.width + near && y >= popup.y - near &&
                    y <= popup.y + popup.height + near)
                    menu = popup;
            return menu.has_value();
        },
        limit);
    // Being listed is not enough, as the menu must also have drawn itself over what was there. No
    // failure is reported here; an empty result leaves the judgement to the caller.
    if (!opened || !waitFor([&] { return paintedOver(*menu, before); }, limit)) return std::nullopt;
    return menu;
}

bool ClientOnX::menuCloses(const ManagedWindow& menu) {
    return waitFor([&] { return !desk_->showsPopup(menu.id); });
}

void ClientOnX::choose(const ManagedWindow& menu, int index, int items) {
    // Clicks the middle of an item, counted from 0 and taking the items as equally high: index 1
    // of 3 in a menu of 90 pixels gives 90 * 3 / 6 = 45.
    input_->click(menu.x + menu.width / 2, menu.y + menu.height * (2 * index + 1) / (2 * items));
}

bool ClientOnX::chooseFromTrayMenu(int index, int items, const std::string& picture,
                                   std::chrono::milliseconds limit) {
    std::optional<ManagedWindow> icon;
    if (!waitFor([&] { return (icon = tray_->newestIcon()).has_value(); })) return false;
    const auto menu = openMenu(icon->x + icon->width / 2, icon->y + icon->height / 2, 3, limit);
    if (!menu) return false;
    // The picture is taken before the choice, while the menu is still open.
    if (!picture.empty()) shootScreen(picture);
    choose(*menu, index, items);
    return true;
}

ManagedWindow ClientOnX::loginOfNewStart() {
    // The first process has to be waited for before follow() replaces it as the one being watched.
    // The new one can be waited for in the same way, since the constructor made this process the
    // parent of such orphans.
    EXPECT_EQ(exitStatus(), 0) << "the first start ends without a question";
    const ManagedWindow login = waitForWindow(kLoginTitle);
    if (!login.id) return {};
    const int restarted = desk_->processOf(login);
    if (restarted <= 0) {
        ADD_FAILURE() << "the login window names no process";
        return {};
    }
    follow(restarted);
    return login;
}

std::optional<ManagedWindow> ClientOnX::question(const ManagedWindow& main) {
    std::optional<ManagedWindow> box;
    // The focus is part of the condition because quit() answers with the Return key, which goes to
    // whichever window has the keyboard.
    waitFor([&] {
        for (const auto& w : windows_->list())
            if (w.id != main.id && w.title == kConfirmTitle && desk_->hasFocus(w)) box = w;
        return box.has_value();
    });
    return box;
}

bool ClientOnX::quit(const ManagedWindow& main) {
    windows_->close(main.id);
    if (!question(main)) {
        ADD_FAILURE() << "no closing question";
        return false;
    }
    input_->key("Return");
    const int status = exitStatus();
    // A negative status means that the process had not ended within the limit. This is reported
    // apart from an end with a wrong status, and true is returned for status 0 alone.
    if (status < 0)
        ADD_FAILURE() << "the program still runs after the closing question";
    else if (status != 0)
        ADD_FAILURE() << "the program ended with status " << status;
    return status == 0;
}

} // namespace testing_x
