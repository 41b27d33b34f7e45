#pragma once

// The real client program on the private X server, as a newcomer runs it:
// a program folder of its own, the fake message server playing the demo
// scene in this process, a system tray, and a user's pointer and keys.
// What a test checks is what X shows: window titles, pixels, how the
// program ends. Pictures go to the build's shots folder.

#include "tests/support/fake_message_server/DemoScene.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/x_desktop/XDesk.h"
#include "tests/support/x_desktop/XTray.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testing_x {

using namespace std::chrono_literals;

// "登陆 Quorvo" in UTF-8, as X shows the login dialog's title.
inline const std::string kLoginTitle = "\xE7\x99\xBB\xE9\x99\x86 Quorvo";
inline const std::string kMainTitle = "Quorvant6.0 - operator";
// The only login the fake server takes: the password the login dialog is given, digested.
inline const fixture::LoginCredentials kOperatorLogin{"demo", "operator", "84687D2A039A674FEF95454AA8CBD5C2"};
// "确认", the caption of the closing question.
inline const std::string kConfirmTitle = "\xE7\xA1\xAE\xE8\xAE\xA4";

// Points and areas inside a window, from its top-left corner (the skin's
// frame included), as its pictures show them.
struct Point {
    int x, y;
};
struct Area {
    int left, top, right, bottom;
};

// Text and lines as the skin draws them on light ground.
bool dark(platform::gfx::Color c);
// The ground of the skin's forms, menus and lists.
bool light(platform::gfx::Color c);
// A link's text and underline in a page.
bool linkBlue(platform::gfx::Color c);
// The face pictures of the demo web host's pages, each in one pure hue
// (which no link, caption or frame of the skin shows).
bool pureHue(platform::gfx::Color c);

// The whole of the window, as an area of its own.
inline Area wholeOf(const ManagedWindow& window) {
    return {0, 0, window.width, window.height};
}

// Whether a pixel of the picture's area is one `match` takes.
bool shows(const platform::gfx::Bitmap& shot, Area area, bool (*match)(platform::gfx::Color));

// Polls until `done`; false when the limit passed first.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s);

class ClientOnX {
public:
    struct Options {
        // The demo scene: the pause between its lines, and when a round starts again.
        std::chrono::milliseconds sceneStep = 300ms;
        std::chrono::milliseconds sceneRound = 60s;
        // Keys of ServerCfg.ini's [Hosts] section, such as {"WebHost", "127.0.0.1:8080"}.
        std::vector<std::pair<std::string, std::string>> hosts;
        // Put before the names of the pictures, so that tests keep apart.
        std::string shotPrefix;
    };

    // Null with the running test skipped unless Qt runs on the X platform
    // with a display (as under with-x11); null with a failure when the X
    // server lacks what the harness needs. The program folder is written,
    // the server listens and the tray is up; nothing is started yet.
    static std::unique_ptr<ClientOnX> open(Options options);
    // Ends every program started here that still runs, and removes the folder.
    ~ClientOnX();
    ClientOnX(const ClientOnX&) = delete;
    ClientOnX& operator=(const ClientOnX&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Writes a file of the program folder, replacing it.
    void write(const std::string& name, const std::string& text);
    // The password kept in LoginCfg.ini: the client signs in by itself.
    void rememberLogin();
    fixture::FakeMessageServer& server() { return server_; }
    fixture::DemoScene& scene() { return scene_; }

    XInput& input() { return *input_; }
    XWindows& windows() { return *windows_; }
    XDesk& desk() { return *desk_; }
    XTray& tray() { return *tray_; }

    // Starts the program from the folder.
    void start();
    // Follows another process of the program from now on, such as the new
    // start it makes of itself (which becomes this process's child when its
    // parent ends); it too ends with the harness.
    void follow(pid_t pid);
    // The followed program's exit status, or -1 while it still runs after
    // the limit: a sanitizer build's leak check on a busy machine takes
    // seconds of its own.
    int exitStatus(std::chrono::milliseconds limit = 60s);

    // The last managed window whose title holds `part`.
    std::optional<ManagedWindow> find(const std::string& part);
    int count(const std::string& part);
    // The window once it is mapped and drawn; an empty one (id 0), with a
    // failure and a picture of the screen, when none came. One that came
    // undrawn fails too, and is answered as it is.
    ManagedWindow waitForWindow(const std::string& title, std::chrono::milliseconds limit = 30s);
    // The same for a window an action opened, the screen taken just before
    // it: drawn once it no longer shows what lay there (paintedOver).
    ManagedWindow waitForWindow(const std::string& title, const platform::gfx::Bitmap& before,
                                std::chrono::milliseconds limit = 30s);
    // Clicks a window's button, waits for the window titled `title` and pictures it.
    ManagedWindow openWindow(const ManagedWindow& from, Point button, const std::string& title,
                             const std::string& picture);
    // Whether the window's picture shows the skin's light ground: mapped is not yet drawn.
    bool drawn(const ManagedWindow& window);
    // Waits until the program has handled what X sent it so far, keys and
    // clicks among it, and drawn what that asked for: each of its windows
    // answers the window manager's ping. A program busy in the web engine
    // (reaping a page's process on a loaded machine) may take long.
    void caughtUp();
    // The whole screen once the program has caught up, and so drawn what a
    // window just closed laid bare: taken before an action, what the window
    // it opens must paint over (paintedOver).
    platform::gfx::Bitmap screen();
    // Whether the window, new since the screen was `before`, shows the skin's
    // caption, or the light ground with most of its rows other than what lay
    // there. X shows a mapped window's place unchanged until the program
    // paints it, and a new dialog over the main window finds light ground
    // there already.
    bool paintedOver(const ManagedWindow& window, const platform::gfx::Bitmap& before);
    // Whether the window shows the caption bar the skin draws across its top.
    // Until a new window is drawn, X shows there what lay under it, light or not.
    bool captioned(const ManagedWindow& window);
    // Asks the window manager to close the window; false while it still shows.
    bool closeWindow(const ManagedWindow& window, const std::string& title);

    void clickIn(const ManagedWindow& window, Point at, unsigned button = 1);
    void doubleClickIn(const ManagedWindow& window, Point at);
    // Types a text of plain ASCII letters, digits, blanks and the marks of a
    // path ("/", ".", "-"), key by key.
    void type(const std::string& text);

    // Pictures named `name` (after the prefix) in the shots folder.
    void shoot(const ManagedWindow& window, const std::string& name);
    void shootScreen(const std::string& name);

    // Whether a pixel of the window's area is one `match` takes.
    bool shows(const ManagedWindow& window, Area area, bool (*match)(platform::gfx::Color));
    bool waitToShow(const ManagedWindow& window, Area area, bool (*match)(platform::gfx::Color),
                    std::chrono::milliseconds limit = 10s);

    // Clicks the password edit of the login dialog once the dialog has the
    // keyboard, types the password and presses Enter; false when the
    // password edit never got the keyboard.
    bool signIn(const ManagedWindow& login);
    // Starts the program and signs in; the main window, or an empty one.
    ManagedWindow startSignedIn();

    // Clicks with `button` at the screen point and answers the pop-up
    // (menu) that opens there, painted; nothing when none opened within the
    // limit. `near` widens the point for a menu that drops beside it.
    std::optional<ManagedWindow> openMenu(int x, int y, unsigned button,
                                          std::chrono::milliseconds limit = 10s, int near = 4);
    bool menuCloses(const ManagedWindow& menu);
    // Clicks item `index` of a menu of `items` equal rows.
    void choose(const ManagedWindow& menu, int index, int items);
    // Right-clicks the tray icon and chooses item `index` of `items` from its
    // menu, pictured as `picture` when named; false when no menu opened.
    bool chooseFromTrayMenu(int index, int items, const std::string& picture = "",
                            std::chrono::milliseconds limit = 10s);

    // After the running program was asked to start again for another login
    // (the account change): it ends well, and the new start is followed from
    // then on. Its login window, or an empty one with a failure.
    ManagedWindow loginOfNewStart();

    // The closing question over the main window, once it has the keyboard.
    std::optional<ManagedWindow> question(const ManagedWindow& main);
    // Closes the main window and agrees to the question; false when the
    // question never came or the program did not end well, saying which.
    bool quit(const ManagedWindow& main);

private:
    explicit ClientOnX(Options options);
    ManagedWindow waitForDrawn(const std::string& title, std::chrono::milliseconds limit,
                               const std::function<bool(const ManagedWindow&)>& isDrawn);

    Options options_;
    fixture::FakeMessageServer server_;
    fixture::DemoScene scene_;
    std::unique_ptr<XInput> input_;
    std::unique_ptr<XWindows> windows_;
    std::unique_ptr<XDesk> desk_;
    std::unique_ptr<XTray> tray_;
    std::filesystem::path folder_;
    std::vector<pid_t> started_;
    pid_t followed_ = 0;
};

} // namespace testing_x
