// The real client program walked through where the operator chats: every
// button of the chat panel and of the colleague page (sending by button and
// by either key, faces picked, a file sent, a text translated, the visitor's
// data saved, the chat transferred, the screen cleaned), the page buttons
// that open the service's pages and tools, and every item of both trees'
// pop-up menus. Each frame an action causes is checked at the message
// server; each dialog is pictured, closed once by mouse and once by keys,
// and gone afterwards. The service's pages, faces, uploads and translations
// come from the demo's web host. Pictures go to the shots folder as
// walk-client-chat-*.png.

#include "tests/support/client_walk/ClientWalk.h"

#include "api/wire/Commands.h"
#include "platform/gfx/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using namespace std::chrono_literals;
using namespace testing_x;

namespace {

// Message types of the frames the operator sends.
constexpr std::int32_t kToVisitor = 1, kFileToVisitor = 2, kToColleague = 1001, kToEverybody = 2001,
                       kFileToEverybody = 2002;
constexpr std::int32_t kInvitation = 1, kOpenWindow = 2;

// 你好 in GBK, as the translation of "hello" goes out.
const std::string kHelloChinese = "\xC4\xE3\xBA\xC3";

// A send box of the main window: its memo, the two radio boxes that choose
// the sending key, its send and face buttons, and the type of what it sends.
struct SendBox {
    Point memo, enterKey, ctrlEnterKey, send, face;
    std::int32_t type;
};

// The chat panel, inside the main window.
constexpr Point kNameEdit{350, 164}, kSaveInfo{688, 164}, kCardButton{688, 186};
constexpr Point kCleanButton{300, 239}, kSendFileButton{357, 239}, kAskButton{469, 239},
    kTranslateArrow{671, 239};
constexpr SendBox kChatBox{{495, 490}, {393, 550}, {497, 550}, {740, 550}, kFaceButton, kToVisitor};
constexpr Area kTranscript{214, 256, 760, 430}, kMemoLine{212, 458, 330, 478};
// The visitor's number in the chat panel's base information.
constexpr Area kVisitorNumber{282, 134, 420, 150};
// The trees of the visitor page and the colleague page.
constexpr Area kTrees{10, 88, 204, 570};
// The translation menu's twelve shown items; English to Chinese is the second.
constexpr int kTranslateItems = 12, kEnglishToChinese = 1;

// The colleague page, inside the main window.
constexpr Point kEverybody{70, 115}, kWang{115, 133};
constexpr Point kColleagueCapture{262, 451}, kFontButton{498, 451}, kColleaguePhrase{553, 451},
    kColleagueFile{620, 451}, kColleagueClean{676, 451};
constexpr SendBox kColleagueBox{{485, 500}, {206, 551}, {322, 551}, {742, 551}, {216, 451}, kToEverybody};
constexpr Area kColleagueView{198, 114, 770, 426};

// The page buttons that open windows of their own.
constexpr Point kLeaveMsgButton{202, 71}, kCardListButton{338, 71}, kUsersButton{406, 71},
    kBlackListButton{474, 71}, kCodeMakerButton{542, 71}, kSysConfigButton{610, 71};

// Inside the dialogs: the face picker's third face, the transfer picker's
// combo and OK button, the code maker's language combo.
constexpr Point kThirdFace{66, 41};
constexpr Point kPickerCombo{148, 100}, kPickerOK{103, 161};
constexpr Point kLanguageCombo{120, 128};
// The open dialog's file type combo; the font dialog's colour combo and OK button.
constexpr Area kFileNameText{100, 351, 495, 366};
constexpr Point kFileTypeCombo{300, 388}, kFileNameEdit{300, 358}, kColourCombo{410, 430}, kFontOK{683, 460};
// A window with a web page takes seconds to come in a sanitizer build on a busy machine.
constexpr auto kWindowLimit = 60s;
// The buttons of a message box, from its bottom-right corner: a question's
// OK, and the last button (a tip's OK, a question's Cancel).
constexpr Point kQuestionOKFromCorner{142, 13}, kLastButtonFromCorner{54, 13};
// A completion list of the open dialog's name field with one row is less tall than this.
constexpr int kOneRowList = 45;
// The open dialog's Cancel button.
constexpr Point kOpenCancel{548, 388};
// The visitor tree's rows: the second visitor above the first.
constexpr Point kSecondVisitor{60, 142};
constexpr Area kVisitorRows{14, 134, 200, 170}, kChattingRow{14, 388, 200, 404};
// The chatting tree's menu: remove.
constexpr int kChattingMenuItems = 1;
// The visitor menu's items.
constexpr int kAskItem = 0, kOpenWindowItem = 1, kCloseChatItem = 2, kRemoveItem = 3;
// The visitor tree's tool buttons, and where the visitors' unfolded lines show.
constexpr int kClearAllTool = 0, kCloseSelectedTool = 1, kExpandTool = 2, kShrinkTool = 3;
constexpr Area kBelowVisitors{40, 172, 200, 230};

std::string text(const fixture::ClientFrame& frame) {
    return std::string(frame.body.begin(), frame.body.end());
}

std::int32_t lastNumber(const fixture::ClientFrame& frame) {
    return fixture::int32At(frame.body, frame.body.size() - 4);
}

// A picture's colour, not the grey and white of a window.
bool coloured(platform::gfx::Color c) {
    using namespace platform::gfx;
    const int high = std::max({redOf(c), greenOf(c), blueOf(c)});
    const int low = std::min({redOf(c), greenOf(c), blueOf(c)});
    return high - low > 100;
}

bool white(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) > 250 && greenOf(c) > 250 && blueOf(c) > 250;
}

// Everything of the area is white: an empty view.
bool blank(const platform::gfx::Bitmap& shot, Area area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!white(shot.pixel(x, y))) return false;
    return true;
}

// The screen's rectangle of the window's area.
ManagedWindow screenArea(const ManagedWindow& window, Area area) {
    return {0, "", window.x + area.left, window.y + area.top, area.right - area.left, area.bottom - area.top};
}

// The screen's rectangle that two windows share; empty (width 0) when none.
ManagedWindow overlap(const ManagedWindow& a, const ManagedWindow& b) {
    using platform::gfx::Rect;
    const Rect shared =
        Rect::fromSize(a.x, a.y, a.width, a.height).intersected(Rect::fromSize(b.x, b.y, b.width, b.height));
    return {0, "", shared.left, shared.top, shared.width(), shared.height()};
}

class ClientWalkChatTest : public ClientWalk {
protected:
    // What X shows of the area of the window.
    platform::gfx::Bitmap pictureOf(const ManagedWindow& window, Area area) {
        return client->windows().picture(screenArea(window, area));
    }

    // Waits until the screen's rectangle shows other pixels than `before`: the program drew it anew.
    bool redrawn(const ManagedWindow& rectangle, const platform::gfx::Bitmap& before) {
        return waitFor([&] { return client->windows().picture(rectangle) != before; });
    }
    bool redrawn(const ManagedWindow& window, Area area, const platform::gfx::Bitmap& before) {
        return redrawn(screenArea(window, area), before);
    }

    // Runs the action and waits until it has the area drawn anew.
    bool redraws(const ManagedWindow& window, Area area, const std::function<void()>& action) {
        const platform::gfx::Bitmap before = pictureOf(window, area);
        action();
        return redrawn(window, area, before);
    }

    // Runs the operator's action; the frame of `command` it sent, once it reached the server.
    std::optional<fixture::ClientFrame> sends(std::int32_t command, const std::function<void()>& action) {
        const std::size_t before = client->server().framesOf(command).size();
        action();
        return client->server().waitForFrame(command, before, 10s);
    }

    // The window the action opens, titled or not (Qt's own dialogs name
    // themselves), pictured; an empty one when none came.
    ManagedWindow opens(const std::function<void()>& action, const std::string& picture) {
        std::vector<unsigned long> shown;
        for (const ManagedWindow& w : client->windows().list())
            shown.push_back(w.id);
        const platform::gfx::Bitmap before = client->screen();
        action();
        std::optional<ManagedWindow> opened;
        const auto newest = [&] {
            for (const ManagedWindow& w : client->windows().list())
                if (std::find(shown.begin(), shown.end(), w.id) == shown.end()) opened = w;
            return opened.has_value();
        };
        if (!waitFor(newest, kWindowLimit)) {
            ADD_FAILURE() << "no window for " << picture;
            client->shootScreen("missing-" + picture);
            return {};
        }
        // Found again each time: the window manager may still move it.
        EXPECT_TRUE(waitFor([&] { return newest() && client->paintedOver(*opened, before); }, kWindowLimit))
            << picture << ": never drawn";
        client->shoot(*opened, picture);
        expectAllInsideTheScreen(picture);
        return *opened;
    }

    bool shown(const ManagedWindow& window) {
        const auto all = client->windows().list();
        return std::any_of(all.begin(), all.end(), [&](const ManagedWindow& w) { return w.id == window.id; });
    }
    bool gone(const ManagedWindow& window) {
        return waitFor([&] { return !shown(window); });
    }

    // Clicks the point of the window and expects it to go.
    void closeByClick(const ManagedWindow& window, Point at, const std::string& step) {
        client->clickIn(window, at);
        EXPECT_TRUE(gone(window)) << step << ": a click left the window open";
    }

    // Presses the key once the window has the keyboard and expects it to go.
    void closeByKey(const ManagedWindow& window, const std::string& key, const std::string& step) {
        ASSERT_TRUE(waitFor([&] { return client->desk().hasFocus(window); })) << step << ": no keyboard";
        client->input().key(key);
        if (gone(window)) return;
        ADD_FAILURE() << step << ": " << key << " left the window open";
        // The walk goes on without it.
        client->windows().close(window.id);
        gone(window);
    }

    // A point of the window from its bottom-right corner.
    static Point fromCorner(const ManagedWindow& window, Point back) {
        return {window.width - back.x, window.height - back.y};
    }

    // The close button of a window whose frame the skin draws, at its title bar's right end.
    static Point closeBox(const ManagedWindow& window) { return {window.width - 13, 14}; }

    // A dialog of a main-window button: opened, pictured (a service page
    // window once its page shows), closed by keys (Escape; a page window, as
    // a browser's, by Alt+F4); opened again and closed by the mouse on its
    // close button.
    void bothWays(const ManagedWindow& main, Point button, const std::string& picture, bool page = true) {
        for (const bool byKey : {true, false}) {
            const std::string name = byKey ? picture : picture + "-again";
            const ManagedWindow window = opens([&] { client->clickIn(main, button); }, name);
            ASSERT_NE(window.id, 0u);
            if (page)
                EXPECT_TRUE(client->waitToShow(window, kPagePicture, coloured, kWindowLimit))
                    << picture << ": no page";
            client->shoot(window, name);
            if (byKey)
                closeByKey(window, page ? "Alt_L+F4" : "Escape", picture);
            else
                closeByClick(window, closeBox(window), picture);
        }
    }

    // Drops the combo at `combo` of the window down by mouse and picks the
    // item `below` pixels under the list's top, by mouse too, near the item's
    // left end: a list that opens over its field takes no click where it was
    // opened until a double-click's time has passed, but one the pointer came
    // to from there, as a hand reaching for the item does.
    void pickFromDropDown(const ManagedWindow& window, Point combo, int below, const std::string& picture) {
        const auto list = client->openMenu(window.x + combo.x, window.y + combo.y, 1, 10s, 30);
        ASSERT_TRUE(list) << picture << ": the drop-down did not open";
        client->shootScreen(picture + "-list");
        // Where the list lay over the window, X keeps its pixels until the window is drawn again.
        const ManagedWindow covered = overlap(*list, window);
        const platform::gfx::Bitmap listed =
            covered.width ? client->windows().picture(covered) : platform::gfx::Bitmap();
        client->input().click(list->x + 12, list->y + below);
        EXPECT_TRUE(client->menuCloses(*list)) << picture << ": the drop-down stayed";
        if (covered.width)
            EXPECT_TRUE(redrawn(covered, listed))
                << picture << ": the window was not drawn again under the drop-down";
        client->shoot(window, picture + "-picked");
    }

    // Types into the box's memo and sends by its button; the frame that went out.
    std::optional<fixture::ClientFrame> typeAndSend(const ManagedWindow& main, const SendBox& box,
                                                    const std::string& words) {
        return sends(api::CMD_MSG, [&] {
            client->clickIn(main, box.memo);
            client->type(words);
            client->clickIn(main, box.send);
        });
    }

    // With Ctrl+Enter chosen, Enter breaks the line and Ctrl+Enter sends
    // both lines at once; with Enter chosen again, Enter sends.
    void sendByEitherKey(const ManagedWindow& main, const SendBox& box) {
        client->clickIn(main, box.ctrlEnterKey);
        const auto lines = sends(api::CMD_MSG, [&] {
            client->clickIn(main, box.memo);
            client->type("one");
            client->input().key("Return");
            client->type("two");
            client->input().key("Control_L+Return");
        });
        ASSERT_TRUE(lines) << "Ctrl+Enter sent nothing";
        EXPECT_EQ(lastNumber(*lines), box.type);
        EXPECT_NE(text(*lines).find("one"), std::string::npos);
        EXPECT_NE(text(*lines).find("two"), std::string::npos) << "Enter sent the first line alone";
        client->clickIn(main, box.enterKey);
        const auto entered = sends(api::CMD_MSG, [&] {
            client->clickIn(main, box.memo);
            client->type("three");
            client->input().key("Return");
        });
        ASSERT_TRUE(entered) << "Enter sent nothing";
        EXPECT_NE(text(*entered).find("three"), std::string::npos);
    }

    // A face picked by mouse goes out as the chat host's picture; the
    // picker opened again is closed by Escape.
    void sendAFace(const ManagedWindow& main, const SendBox& box, const std::string& picture) {
        const ManagedWindow faces = opens([&] { client->clickIn(main, box.face); }, picture);
        ASSERT_NE(faces.id, 0u);
        const auto face = sends(api::CMD_MSG, [&] {
            closeByClick(faces, kThirdFace, picture);
            client->clickIn(main, box.send);
        });
        ASSERT_TRUE(face) << "the face picked was not sent";
        EXPECT_NE(text(*face).find("/chat/face/3.gif"), std::string::npos) << text(*face);
        const ManagedWindow again = opens([&] { client->clickIn(main, box.face); }, picture + "-again");
        ASSERT_NE(again.id, 0u);
        closeByKey(again, "Escape", picture);
    }

    // The open dialog of the button: its file type picked from the drop-down
    // by mouse, the file's path typed; the message of the uploaded file that went out.
    std::optional<fixture::ClientFrame> sendAFile(const ManagedWindow& main, Point button,
                                                  const std::string& name, const std::string& picture) {
        const std::filesystem::path file = client->folder() / name;
        std::ofstream(file) << "a file for the walk\n";
        return sends(api::CMD_MSG, [&] {
            const ManagedWindow open = opens([&] { client->clickIn(main, button); }, picture);
            ASSERT_NE(open.id, 0u);
            pickFromDropDown(open, kFileTypeCombo, 8, picture);
            const std::vector<unsigned long> before = client->desk().popupIds();
            client->clickIn(open, kFileNameEdit);
            typeByHand(open, file.string());
            // The name's completion list comes once the dialog has read the
            // file's folder, which it does on a thread of its own, and takes
            // the first Return; the second is the dialog's.
            const auto completion = completionOfFile(open, before);
            ASSERT_TRUE(completion) << picture << ": the file's name was not completed";
            client->shootScreen(picture + "-typed");
            client->input().key("Return");
            EXPECT_TRUE(client->menuCloses(*completion)) << picture << ": Return left the completion open";
            client->input().key("Return");
            EXPECT_TRUE(gone(open)) << picture << ": the open dialog stayed";
        });
    }

    // The rightmost column of the field that shows dark: the end of its text, or its caret.
    int textEnd(const ManagedWindow& window, Area field) {
        const platform::gfx::Bitmap shot = pictureOf(window, field);
        for (int x = shot.width() - 1; x >= 0; --x)
            for (int y = 0; y < shot.height(); ++y)
                if (dark(shot.pixel(x, y))) return x;
        return -1;
    }

    // Types into the open dialog's name field key by key, each once the one
    // before is drawn, as a hand types: keys that come while the completion
    // list pops up or goes may cut the path. A key moves the text's end by
    // more than the caret's blinking does.
    void typeByHand(const ManagedWindow& open, const std::string& path) {
        for (const char c : path) {
            const int end = textEnd(open, kFileNameText);
            client->type(std::string(1, c));
            ASSERT_TRUE(waitFor([&] { return textEnd(open, kFileNameText) > end + 2; }))
                << "the name field did not take '" << c << "'";
        }
    }

    // The open dialog's completion list, below its name field, offering
    // only a file (the one row, its picture no folder's coloured one): the
    // path typed has all arrived. Lists of folders show on the way.
    std::optional<ManagedWindow> completionOfFile(const ManagedWindow& open,
                                                  const std::vector<unsigned long>& before) {
        std::optional<ManagedWindow> list;
        const int below = open.y + kFileNameEdit.y;
        const bool came = waitFor(
            [&] {
                for (const ManagedWindow& popup : client->desk().popupsSince(before))
                    if (popup.y > below && popup.y < below + 30 && popup.height < kOneRowList &&
                        client->drawn(popup) && !client->shows(popup, wholeOf(popup), coloured))
                        list = popup;
                return list.has_value();
            },
            kWindowLimit);
        if (came) return list;
        for (const ManagedWindow& popup : client->desk().popupsSince(before))
            ADD_FAILURE() << "a pop-up at " << popup.x << "," << popup.y << " " << popup.width << "x"
                          << popup.height << " below the field at " << below;
        client->shootScreen("missing-completion");
        return std::nullopt;
    }

    void walkChatPanel(const ManagedWindow& main);
    void walkColleaguePage(const ManagedWindow& main);
    void walkPageButtons(const ManagedWindow& main);
    void walkTreeMenus(const ManagedWindow& main);
};

void ClientWalkChatTest::walkChatPanel(const ManagedWindow& main) {
    // The writing visitor shown in the chat panel.
    client->clickIn(main, kChattingTree);
    EXPECT_TRUE(client->waitToShow(main, kVisitorNumber, dark)) << "the chat panel shows no visitor";
    client->shoot(main, "chat-panel");

    // Sent by the button: the first key tells the visitor that the operator types.
    const auto typing = sends(api::CMD_TYPING, [&] {
        const auto sent = typeAndSend(main, kChatBox, "hello");
        ASSERT_TRUE(sent) << "the send button sent nothing";
        EXPECT_NE(text(*sent).find("hello"), std::string::npos);
        EXPECT_EQ(lastNumber(*sent), kToVisitor);
    });
    EXPECT_TRUE(typing) << "no typing notice";
    sendByEitherKey(main, kChatBox);
    sendAFace(main, kChatBox, "chat-faces");

    // Translated from English, the memo's text goes out in Chinese.
    client->clickIn(main, kChatBox.memo);
    client->type("hello");
    ASSERT_TRUE(client->waitToShow(main, kMemoLine, dark)) << "the memo shows nothing typed";
    // The whole word, or its last keys would count as the translation.
    client->caughtUp();
    const platform::gfx::Bitmap typed = pictureOf(main, kMemoLine);
    const auto translateMenu =
        client->openMenu(main.x + kTranslateArrow.x, main.y + kTranslateArrow.y, 1, 10s, 20);
    ASSERT_TRUE(translateMenu) << "no translation menu";
    client->shootScreen("chat-translate-menu");
    client->choose(*translateMenu, kEnglishToChinese, kTranslateItems);
    EXPECT_TRUE(client->menuCloses(*translateMenu));
    EXPECT_TRUE(redrawn(main, kMemoLine, typed)) << "the memo's text was not replaced";
    client->shoot(main, "chat-translated");
    const auto translated = sends(api::CMD_MSG, [&] { client->clickIn(main, kChatBox.send); });
    ASSERT_TRUE(translated);
    EXPECT_NE(text(*translated).find(kHelloChinese), std::string::npos) << "the translation did not arrive";

    // The phrase book and the capture window closed by keys (the other walk closes them by mouse).
    const ManagedWindow phrases = opens([&] { client->clickIn(main, kPhraseButton); }, "chat-phrase-book");
    ASSERT_NE(phrases.id, 0u);
    closeByKey(phrases, "Escape", "chat-phrase-book");
    const ManagedWindow capture = opens([&] { client->clickIn(main, kCaptureButton); }, "chat-capture");
    ASSERT_NE(capture.id, 0u);
    closeByKey(capture, "Escape", "chat-capture");

    // Asking a visitor who chats already: a tip, closed by Return; again, by its button.
    const ManagedWindow asked = opens([&] { client->clickIn(main, kAskButton); }, "chat-ask-tip");
    ASSERT_NE(asked.id, 0u);
    closeByKey(asked, "Return", "chat-ask-tip");
    const ManagedWindow again = opens([&] { client->clickIn(main, kAskButton); }, "chat-ask-tip-again");
    ASSERT_NE(again.id, 0u);
    closeByClick(again, fromCorner(again, kLastButtonFromCorner), "chat-ask-tip");

    // The visitor's name saved, and its tip closed by Escape.
    const auto saved = sends(api::CMD_CHANGE_VISITOR_INFO, [&] {
        client->clickIn(main, kNameEdit);
        client->type("lee");
        const ManagedWindow tip = opens([&] { client->clickIn(main, kSaveInfo); }, "chat-saved-tip");
        ASSERT_NE(tip.id, 0u);
        closeByKey(tip, "Escape", "chat-saved-tip");
    });
    ASSERT_TRUE(saved) << "the name was not saved";
    EXPECT_NE(text(*saved).find("lee"), std::string::npos);

    // The visitor's card.
    bothWays(main, kCardButton, "chat-card");

    // The transfer: closed by keys, then a colleague picked from the drop-down by mouse.
    const ManagedWindow picker = opens([&] { client->clickIn(main, kTransferButton); }, "chat-transfer");
    ASSERT_NE(picker.id, 0u);
    closeByKey(picker, "Escape", "chat-transfer");
    const auto switched = sends(api::CMD_SWITCH_CHAT, [&] {
        const ManagedWindow again =
            opens([&] { client->clickIn(main, kTransferButton); }, "chat-transfer-again");
        ASSERT_NE(again.id, 0u);
        pickFromDropDown(again, kPickerCombo, 8, "chat-transfer");
        closeByClick(again, kPickerOK, "chat-transfer");
    });
    ASSERT_TRUE(switched) << "the chat was not transferred";
    EXPECT_NE(text(*switched).find("wangfang"), std::string::npos) << text(*switched);

    // A file: the open dialog closed by keys, then a file named there and sent.
    const ManagedWindow open = opens([&] { client->clickIn(main, kSendFileButton); }, "chat-open-file");
    ASSERT_NE(open.id, 0u);
    closeByKey(open, "Escape", "chat-open-file");
    std::optional<fixture::ClientFrame> uploaded;
    EXPECT_TRUE(redraws(main, kTranscript, [&] {
        uploaded = sendAFile(main, kSendFileButton, "walk.txt", "chat-open-file-again");
    })) << "the transcript did not change";
    ASSERT_TRUE(uploaded) << "the file was not sent";
    EXPECT_EQ(lastNumber(*uploaded), kFileToVisitor);
    EXPECT_NE(text(*uploaded).find("/upload/"), std::string::npos) << text(*uploaded);
    client->shoot(main, "chat-file-sent");

    // Cleaning the screen: Escape keeps the transcript, Return empties it.
    const ManagedWindow keep = opens([&] { client->clickIn(main, kCleanButton); }, "chat-clean-question");
    ASSERT_NE(keep.id, 0u);
    closeByKey(keep, "Escape", "chat-clean-question");
    EXPECT_FALSE(blank(client->windows().picture(main), kTranscript)) << "Escape cleaned the screen";
    const ManagedWindow clean = opens([&] { client->clickIn(main, kCleanButton); }, "chat-clean-again");
    ASSERT_NE(clean.id, 0u);
    closeByKey(clean, "Return", "chat-clean-question");
    EXPECT_TRUE(waitFor([&] { return blank(client->windows().picture(main), kTranscript); }))
        << "the screen was not cleaned";
    client->shoot(main, "chat-cleaned");
}

void ClientWalkChatTest::walkColleaguePage(const ManagedWindow& main) {
    ASSERT_TRUE(redraws(main, kTrees, [&] { client->clickIn(main, kColleaguePageButton); }))
        << "the colleague page did not show";

    // To one colleague by the button; to everybody by either key.
    client->clickIn(main, kWang);
    const auto toWang = typeAndSend(main, kColleagueBox, "hello");
    ASSERT_TRUE(toWang) << "nothing sent to the colleague";
    EXPECT_EQ(lastNumber(*toWang), kToColleague);
    EXPECT_NE(text(*toWang).find("wangfang"), std::string::npos);
    client->clickIn(main, kEverybody);
    sendByEitherKey(main, kColleagueBox);

    // The font: closed by keys, then a colour picked from its drop-down and confirmed by mouse.
    const ManagedWindow font = opens([&] { client->clickIn(main, kFontButton); }, "chat-font");
    ASSERT_NE(font.id, 0u);
    closeByKey(font, "Escape", "chat-font");
    const ManagedWindow fontAgain = opens([&] { client->clickIn(main, kFontButton); }, "chat-font-again");
    ASSERT_NE(fontAgain.id, 0u);
    pickFromDropDown(fontAgain, kColourCombo, 40, "chat-font-colour");
    closeByClick(fontAgain, kFontOK, "chat-font");
    const auto inColour = typeAndSend(main, kColleagueBox, "colour");
    ASSERT_TRUE(inColour);
    EXPECT_NE(text(*inColour).find("colour"), std::string::npos);
    EXPECT_EQ(text(*inColour).find("color=\"#000000\""), std::string::npos)
        << "the colour picked was not taken: " << text(*inColour);

    sendAFace(main, kColleagueBox, "chat-colleague-faces");

    // The phrase book and the capture by keys.
    const ManagedWindow phrases =
        opens([&] { client->clickIn(main, kColleaguePhrase); }, "chat-colleague-phrases");
    ASSERT_NE(phrases.id, 0u);
    closeByKey(phrases, "Escape", "chat-colleague-phrases");
    const ManagedWindow capture =
        opens([&] { client->clickIn(main, kColleagueCapture); }, "chat-colleague-capture");
    ASSERT_NE(capture.id, 0u);
    closeByKey(capture, "Escape", "chat-colleague-capture");

    // A file to everybody, the open dialog first left by its Cancel button.
    const ManagedWindow open = opens([&] { client->clickIn(main, kColleagueFile); }, "chat-colleague-open");
    ASSERT_NE(open.id, 0u);
    closeByClick(open, kOpenCancel, "chat-colleague-open");
    std::optional<fixture::ClientFrame> uploaded;
    EXPECT_TRUE(redraws(main, kColleagueView, [&] {
        uploaded = sendAFile(main, kColleagueFile, "team.txt", "chat-colleague-file");
    })) << "the colleague view did not change";
    ASSERT_TRUE(uploaded) << "the file was not sent";
    EXPECT_EQ(lastNumber(*uploaded), kFileToEverybody);
    client->shoot(main, "chat-colleague-page");

    // Cleaning the colleague view, confirmed by mouse.
    const ManagedWindow clean =
        opens([&] { client->clickIn(main, kColleagueClean); }, "chat-colleague-clean");
    ASSERT_NE(clean.id, 0u);
    closeByClick(clean, fromCorner(clean, kQuestionOKFromCorner), "chat-colleague-clean");
    EXPECT_TRUE(waitFor([&] { return blank(client->windows().picture(main), kColleagueView); }))
        << "the colleague view was not cleaned";
    client->shoot(main, "chat-colleague-cleaned");

    EXPECT_TRUE(redraws(main, kTrees, [&] { client->clickIn(main, kVisitorPageButton); }))
        << "the visitor page did not show";
}

void ClientWalkChatTest::walkPageButtons(const ManagedWindow& main) {
    bothWays(main, kLeaveMsgButton, "chat-page-leave-messages");
    bothWays(main, kCardListButton, "chat-page-cards");
    bothWays(main, kUsersButton, "chat-page-users");
    bothWays(main, kBlackListButton, "chat-page-black-list");
    bothWays(main, kSysConfigButton, "chat-page-settings", false);

    // The code maker's language picked from its drop-down by mouse.
    const ManagedWindow maker =
        opens([&] { client->clickIn(main, kCodeMakerButton); }, "chat-page-code-maker");
    ASSERT_NE(maker.id, 0u);
    pickFromDropDown(maker, kLanguageCombo, 42, "chat-page-code-maker");
    closeByKey(maker, "Escape", "chat-page-code-maker");
    const ManagedWindow again =
        opens([&] { client->clickIn(main, kCodeMakerButton); }, "chat-page-code-maker-again");
    ASSERT_NE(again.id, 0u);
    closeByClick(again, closeBox(again), "chat-page-code-maker");
}

void ClientWalkChatTest::walkTreeMenus(const ManagedWindow& main) {
    const auto fromMenu = [&](Point row, int item) {
        const auto menu = client->openMenu(main.x + row.x, main.y + row.y, 3);
        ASSERT_TRUE(menu) << "no visitor menu";
        client->choose(*menu, item, kVisitorMenuItems);
    };

    // The tool buttons that unfold and fold the visitors' lines.
    client->clickIn(main, {kToolX[kExpandTool], kToolY});
    EXPECT_TRUE(client->waitToShow(main, kBelowVisitors, dark)) << "the visitors' lines did not unfold";
    client->shoot(main, "chat-visitors-expanded");
    client->clickIn(main, {kToolX[kShrinkTool], kToolY});
    EXPECT_TRUE(waitFor([&] { return !client->shows(main, kBelowVisitors, dark); }))
        << "the visitors' lines did not fold";

    // The second visitor, gone from the site by now: invited, then his window opened.
    for (const auto& [item, kind] :
         {std::pair{kAskItem, kInvitation}, std::pair{kOpenWindowItem, kOpenWindow}}) {
        const auto asked = sends(api::CMD_ASK_FOR_CHAT, [&] { fromMenu(kSecondVisitor, item); });
        ASSERT_TRUE(asked) << "item " << item << " sent nothing";
        EXPECT_EQ(lastNumber(*asked), kind);
    }
    // His black-list prompt left by the mouse (the other walk confirms it by keys).
    const ManagedWindow prompt = opens([&] { fromMenu(kSecondVisitor, kBlackListItem); }, "chat-black-list");
    ASSERT_NE(prompt.id, 0u);
    closeByClick(prompt, closeBox(prompt), "chat-black-list");

    // The chatting tree's only item takes the visitor off that tree and sends nothing.
    const std::size_t closed = client->server().framesOf(api::CMD_CLOSE_VISITOR_SESSION).size();
    const auto chatting = client->openMenu(main.x + kChattingTree.x, main.y + kChattingTree.y, 3);
    ASSERT_TRUE(chatting) << "no chatting menu";
    client->shootScreen("chat-chatting-menu");
    client->choose(*chatting, 0, kChattingMenuItems);
    EXPECT_TRUE(waitFor([&] { return blank(client->windows().picture(main), kChattingRow); }))
        << "the visitor stayed on the chatting tree";

    // Closing the first visitor's chat: Escape keeps it; by the tool button,
    // the question's OK clicked closes it.
    const ManagedWindow keep = opens([&] { fromMenu(kVisitorTree, kCloseChatItem); }, "chat-close-question");
    ASSERT_NE(keep.id, 0u);
    closeByKey(keep, "Escape", "chat-close-question");
    EXPECT_EQ(client->server().framesOf(api::CMD_CLOSE_VISITOR_SESSION).size(), closed)
        << "Escape closed the chat";
    const auto closedChat = sends(api::CMD_CLOSE_VISITOR_SESSION, [&] {
        client->clickIn(main, kVisitorTree);
        const ManagedWindow question = opens(
            [&] {
                client->clickIn(main, {kToolX[kCloseSelectedTool], kToolY});
            },
            "chat-close-tool");
        ASSERT_NE(question.id, 0u);
        closeByClick(question, fromCorner(question, kQuestionOKFromCorner), "chat-close-tool");
    });
    EXPECT_TRUE(closedChat) << "the chat was not closed";

    // The gone visitor removed without a question, now the only row; then
    // the tool that clears every gone visitor finds nobody left.
    fromMenu(kSecondVisitor, kRemoveItem);
    EXPECT_TRUE(waitFor([&] { return blank(client->windows().picture(main), kVisitorRows); }))
        << "the visitors stayed listed";
    client->clickIn(main, {kToolX[kClearAllTool], kToolY});
    client->shoot(main, "chat-visitors-removed");
}

TEST_F(ClientWalkChatTest, WalksTheChatPanelTheColleaguePageThePageButtonsAndTheTreesMenus) {
    const ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";

    {
        SCOPED_TRACE("chat panel");
        walkChatPanel(main);
    }
    {
        SCOPED_TRACE("colleague page");
        walkColleaguePage(main);
    }
    {
        SCOPED_TRACE("page buttons");
        walkPageButtons(main);
    }
    {
        SCOPED_TRACE("trees' menus");
        walkTreeMenus(main);
    }
    expectAllInsideTheScreen("end");
    EXPECT_TRUE(client->quit(main)) << "the program did not end well after the closing question";
}

} // namespace
