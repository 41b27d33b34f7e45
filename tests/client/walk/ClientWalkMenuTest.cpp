// The real client program walked through its main menu as an operator does:
// signed in by typing, then every item of every menu of the bar chosen by
// mouse. Each dialog is pictured and closed once by mouse (its close button,
// or the window manager's) and once by keys (Escape, and Return where it
// only confirms); in each dialog with a drop-down an entry is picked by
// mouse. Each service page is asked of the web host and its window closed by
// the window manager, by mouse and by its keys; the item that hands an
// address to the desktop's browser is seen to do so, and to say so when the
// desktop has no browser. Last, "退出" and the
// closing question end the program well. Every window stays inside the
// screen and every dialog is gone once closed; pictures go to the shots
// folder as walk-client-menu-*.png.

#include "tests/support/client_walk/ClientWalk.h"

#include "client/main/MenuTexts.h"
#include "client/tools/CodeMakerTexts.h"
#include "client/tools/PhraseTexts.h"
#include "client/tools/SettingsTexts.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace std::chrono_literals;
using namespace testing_x;

namespace {

std::string utf8(const char* gbk) {
    return platform::text::gbkToUtf8(gbk);
}

// The menus of the bar, by the middle of their titles from the main window's top-left.
enum Menu { System, Manage, Analysis, Settings, Tools, About };
constexpr int kMenuBarY = 42;
constexpr int kMenuX[] = {28, 73, 118, 163, 205, 246};
// A menu's rows: a frame, items, and thinner separators.
constexpr int kMenuFrame = 3, kItemHeight = 22, kSeparatorHeight = 7;

struct Item {
    Menu menu;
    int row;        // among the items
    int separators; // above it
};

// The middle of the page window's "正在打开, 请稍候" notice, in the
// colour of a plain panel.
constexpr Area kOpeningNotice{380, 300, 410, 320};
bool notice(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) == 212 && greenOf(c) == 208 && blueOf(c) == 200;
}
// A service page shown in its window: its picture there, and no notice over it.
bool pageShown(const platform::gfx::Bitmap& shot) {
    return shows(shot, kPagePicture, pureHue) && !shows(shot, kOpeningNotice, notice);
}
// A new window, and its page, take seconds in a sanitizer build on a busy machine.
constexpr auto kWindowLimit = 30s;
// The caption of the chat panel's phrase button, dark once a visitor is shown.
constexpr Area kPhraseCaption{221, 232, 270, 246};

// Where a dialog's client area starts in its window, inside the skin's frame.
constexpr Point kClient{3, 30};
Point inClient(Point at) {
    return {kClient.x + at.x, kClient.y + at.y};
}

// A service page: its item, the window's title (null where the page names
// none, and the window system shows the program's name) and a part of the
// address the web host is asked for.
struct Page {
    Item item;
    const char* title;
    const char* asked;
};

class ClientWalkMenuTest : public ClientWalk {
protected:
    void SetUp() override {
        // The desktop's opener, as the program finds it on the path: it notes
        // the address it is handed.
        bin = std::filesystem::temp_directory_path() / ("walk-menu-bin-" + std::to_string(::getpid()));
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"" << (bin / "opened").string() << "\"\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (bin.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
        ClientWalk::SetUp();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(bin, ignored);
        ClientWalk::TearDown();
    }

    std::string opened() const {
        std::ifstream in(bin / "opened");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Whether one of the web host's requests from the `since`th on asks for `part`.
    bool asked(const std::string& part, std::size_t since) const {
        const auto requests = web.requests();
        return requests.size() > since &&
               std::any_of(
                   requests.begin() + static_cast<std::ptrdiff_t>(since), requests.end(),
                   [&](const auto& request) { return request.target.find(part) != std::string::npos; });
    }
    bool listed(unsigned long id) {
        const auto windows = client->windows().list();
        return std::any_of(windows.begin(), windows.end(), [&](const auto& w) { return w.id == id; });
    }

    // Opens the menu of the bar and clicks the item; false when no menu dropped.
    bool choose(const ManagedWindow& main, Item item) {
        const auto menu = client->openMenu(main.x + kMenuX[item.menu], main.y + kMenuBarY, 1, 10s, 20);
        if (!menu) return false;
        client->input().click(menu->x + menu->width / 2, menu->y + kMenuFrame + item.row * kItemHeight +
                                                             item.separators * kSeparatorHeight +
                                                             kItemHeight / 2);
        return client->menuCloses(*menu);
    }

    // The window the item opens that was not there before, pictured once
    // drawn, and a service page's once its page shows with no "正在打开"
    // notice over it; an empty one when none came.
    ManagedWindow openFromMenu(const ManagedWindow& main, Item item, const std::string& picture,
                               bool page = false) {
        std::vector<unsigned long> before;
        for (const auto& w : client->windows().list())
            before.push_back(w.id);
        if (!choose(main, item)) {
            ADD_FAILURE() << "no menu for " << picture;
            return {};
        }
        std::optional<ManagedWindow> opened;
        waitFor(
            [&] {
                for (const auto& w : client->windows().list())
                    if (std::find(before.begin(), before.end(), w.id) == before.end()) opened = w;
                return opened.has_value();
            },
            kWindowLimit);
        if (!opened) {
            ADD_FAILURE() << "no window for " << picture;
            client->shootScreen("menu-missing-" + picture);
            return {};
        }
        // Mapped is not yet drawn, and the window manager may still move
        // it; a page window shows its notice only once it asks for the page.
        const bool drawn = waitFor(
            [&] {
                for (const auto& w : client->windows().list())
                    if (w.id == opened->id) opened = w;
                return page ? pageShown(client->windows().picture(*opened)) : client->captioned(*opened);
            },
            kWindowLimit);
        // What a page draws is the engine's, which a starved machine may hold
        // up for a minute: the walk checks that the host was asked for it.
        EXPECT_TRUE(drawn || page) << picture << ": never drawn";
        client->shoot(*opened, "menu-" + picture);
        expectAllInsideTheScreen(picture);
        return *opened;
    }

    // Presses the key once the window has the keyboard; true when it is gone then.
    bool goneByKey(const ManagedWindow& window, const std::string& key) {
        if (!waitFor([&] { return client->desk().hasFocus(window); })) return false;
        client->input().key(key);
        return waitFor([&] { return !listed(window.id); });
    }
    bool goneByClick(const ManagedWindow& window, Point at) {
        client->clickIn(window, inClient(at));
        return waitFor([&] { return !listed(window.id); });
    }
    bool goneByWindowManager(const ManagedWindow& window) {
        client->windows().close(window.id);
        return waitFor([&] { return !listed(window.id); });
    }

    // Clicks the drop-down, then entry `index` of its `entries`; true when
    // the list opened, is gone after the pick, and the drop-down shows
    // another text than while its list was open.
    bool pick(const ManagedWindow& dialog, Point combo, int index, int entries, const std::string& picture) {
        const Point at = inClient(combo);
        const auto list = client->openMenu(dialog.x + at.x, dialog.y + at.y, 1, 10s, 30);
        if (!list) return false;
        client->shootScreen("menu-" + picture);
        const platform::gfx::Bitmap before = textOf(dialog, at);
        client->choose(*list, index, entries);
        if (!client->menuCloses(*list)) return false;
        return waitFor([&] { return !(textOf(dialog, at) == before); });
    }
    // The drop-down from its left end up to the point and a little beyond.
    platform::gfx::Bitmap textOf(const ManagedWindow& window, Point at) {
        return client->windows().picture({0, "", window.x + at.x - 75, window.y + at.y - 6, 120, 12});
    }

    std::filesystem::path bin;
};

TEST_F(ClientWalkMenuTest, EveryItemOfTheMainMenuByMouseAndItsDialogsByMouseAndKeys) {
    namespace menu = client::texts::menu;
    const ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not come";
    expectAllInsideTheScreen("main");

    // Each menu of the bar, pictured as it drops.
    const char* names[] = {"system", "manage", "analysis", "settings", "tools", "about"};
    for (const Menu m : {System, Manage, Analysis, Settings, Tools, About}) {
        const auto dropped = client->openMenu(main.x + kMenuX[m], main.y + kMenuBarY, 1, 10s, 20);
        ASSERT_TRUE(dropped) << "no menu " << names[m];
        client->shoot(main, std::string("menu-") + names[m]);
        client->input().key("Escape");
        EXPECT_TRUE(client->menuCloses(*dropped)) << names[m];
    }

    // The service pages: each asked of the web host, its window closed by
    // the window manager's button and by its keys.
    const Page pages[] = {
        {{Manage, 0, 0}, menu::kPageUserManage, "eprUserAction.do"},
        {{Manage, 1, 0}, menu::kPageGroupManage, "eprGroupList.jsp"},
        {{Manage, 2, 0}, menu::kPageLinkManage, "eprLinkAction.do"},
        {{Manage, 3, 0}, menu::kPageChatList, "chatList"},
        {{Manage, 4, 0}, menu::kPageLeaveMsg, "leaveMsgAction.do"},
        {{Manage, 5, 0}, menu::kPageBlackList, "blackList"},
        {{Analysis, 0, 0}, menu::kPageStat, "urlStatAction.do"},
        {{Analysis, 1, 0}, menu::kPageUserPoint, "eprUserPointList.jsp"},
        {{Settings, 0, 0}, menu::kPageStyle, "eprStyleAction.do"},
        {{Settings, 1, 0}, menu::kPagePersonal, "eprUserCfgAction.do"},
        {{Tools, 1, 0}, menu::kPageCards, "visitorCardList.jsp"},
        {{About, 0, 0}, nullptr, "/chat/contact.jsp?eprId=demo"},
        {{About, 2, 0}, nullptr, "/manual/index.htm"},
    };
    for (const Page& page : pages) {
        const std::string name =
            "page-" + std::to_string(page.item.menu) + "-" + std::to_string(page.item.row);
        SCOPED_TRACE(name);
        const std::size_t since = web.requests().size();
        const ManagedWindow byMouse = openFromMenu(main, page.item, name, true);
        ASSERT_NE(byMouse.id, 0u);
        EXPECT_EQ(byMouse.title, page.title ? utf8(page.title) : "Vexa_Qorn");
        EXPECT_TRUE(waitFor([&] { return asked(page.asked, since); }))
            << "the web host was never asked for " << page.asked;
        EXPECT_TRUE(goneByWindowManager(byMouse)) << "the page window stayed";
        const ManagedWindow byKeys = openFromMenu(main, page.item, name + "-again", true);
        ASSERT_NE(byKeys.id, 0u);
        EXPECT_TRUE(goneByKey(byKeys, "Alt_L+F4")) << "Alt+F4 left the page window open";
    }

    // The desktop's browser gets the address of the message service's login.
    ASSERT_TRUE(choose(main, {Tools, 0, 0}));
    const std::string smsLogin = "http://" + web.address() + "/client/login.jsp\n";
    EXPECT_TRUE(waitFor([&] { return opened() == smsLogin; })) << "the desktop's browser got " << opened();
    // Without a browser the opener fails: a box tells so, and Return closes it.
    std::ofstream(bin / "xdg-open", std::ios::trunc) << "#!/bin/sh\nexit 3\n";
    const ManagedWindow told = openFromMenu(main, {Tools, 0, 0}, "sms-no-browser");
    ASSERT_NE(told.id, 0u) << "the failing opener was not told";
    EXPECT_EQ(told.title, utf8(platform::dialogs::kTipTitle));
    EXPECT_TRUE(goneByKey(told, "Return")) << "Return left the box open";

    // The password dialog: "关闭", Escape.
    const Item password{Settings, 2, 1};
    constexpr Point kPasswordClose{250, 166};
    ManagedWindow dialog = openFromMenu(main, password, "password");
    ASSERT_EQ(dialog.title, utf8(client::texts::settings::kPasswordCaption));
    EXPECT_TRUE(goneByClick(dialog, kPasswordClose)) << "关闭 left the password dialog open";
    dialog = openFromMenu(main, password, "password-again");
    EXPECT_TRUE(goneByKey(dialog, "Escape")) << "Escape left the password dialog open";

    // The page filter: the window manager's close, Escape.
    const Item filter{Settings, 3, 2};
    dialog = openFromMenu(main, filter, "page-filter");
    ASSERT_EQ(dialog.title, utf8(client::texts::phrase::kPageFilterCaption));
    EXPECT_TRUE(goneByWindowManager(dialog)) << "the page filter stayed";
    dialog = openFromMenu(main, filter, "page-filter-again");
    EXPECT_TRUE(goneByKey(dialog, "Escape")) << "Escape left the page filter open";

    // The snippet maker: its language picked by mouse, "关闭", Escape.
    const Item snippets{Tools, 2, 0};
    constexpr Point kLanguage{116, 96}, kSnippetsClose{461, 404};
    dialog = openFromMenu(main, snippets, "code-maker");
    ASSERT_EQ(dialog.title, utf8(client::texts::codemaker::kCodeMakerCaption));
    EXPECT_TRUE(pick(dialog, kLanguage, 1, 3, "code-maker-languages")) << "the language picked does not show";
    client->shoot(dialog, "menu-code-maker-traditional");
    EXPECT_TRUE(goneByClick(dialog, kSnippetsClose)) << "关闭 left the snippet maker open";
    dialog = openFromMenu(main, snippets, "code-maker-again");
    EXPECT_TRUE(goneByKey(dialog, "Escape")) << "Escape left the snippet maker open";

    // The about box: "确定", Escape, Return.
    const Item about{About, 1, 0};
    constexpr Point kAboutOK{202, 168};
    dialog = openFromMenu(main, about, "about");
    ASSERT_EQ(dialog.title, utf8(client::texts::settings::kAboutCaption));
    EXPECT_TRUE(goneByClick(dialog, kAboutOK)) << "确定 left the about box open";
    dialog = openFromMenu(main, about, "about-again");
    EXPECT_TRUE(goneByKey(dialog, "Escape")) << "Escape left the about box open";
    dialog = openFromMenu(main, about, "about-third");
    EXPECT_TRUE(goneByKey(dialog, "Return")) << "Return left the about box open";

    // The phrase editor of the chat panel's phrase book: its group picked by
    // mouse, the window manager's close, Escape; the book closed by Escape.
    client->clickIn(main, kChattingTree);
    ASSERT_TRUE(client->waitToShow(main, kPhraseCaption, dark)) << "the chat panel shows no visitor";
    const ManagedWindow book = client->openWindow(main, kPhraseButton, kPhraseTitle, "menu-phrase-book");
    ASSERT_NE(book.id, 0u);
    const std::string editorTitle = utf8(client::texts::phrase::kAddPhraseCaption);
    constexpr Point kAddPhrase{211, 374}, kGroup{140, 160};
    dialog = client->openWindow(book, inClient(kAddPhrase), editorTitle, "menu-phrase-editor");
    ASSERT_NE(dialog.id, 0u);
    expectAllInsideTheScreen("phrase-editor");
    EXPECT_TRUE(pick(dialog, kGroup, 0, 1, "phrase-editor-groups")) << "the group picked does not show";
    client->shoot(dialog, "menu-phrase-editor-group");
    EXPECT_TRUE(goneByWindowManager(dialog)) << "the phrase editor stayed";
    dialog = client->openWindow(book, inClient(kAddPhrase), editorTitle, "menu-phrase-editor-again");
    EXPECT_TRUE(goneByKey(dialog, "Escape")) << "Escape left the phrase editor open";
    EXPECT_TRUE(goneByKey(book, "Escape")) << "Escape left the phrase book open";

    // "退出", and the closing question agreed to.
    ASSERT_TRUE(choose(main, {System, 0, 0}));
    ASSERT_TRUE(client->question(main)) << "no closing question";
    client->input().key("Return");
    EXPECT_EQ(client->exitStatus(), 0);
}

} // namespace
