// The demo as scripts/run sets it up: the demo message server with its web
// host, and the real client on the private X server pointed at both. Each
// page button, the visitor's card, the voice call, a face, a file, a screen
// capture and a translation, as a newcomer tries them; what is checked is
// what reached the web host (each page with its parameters and a valid
// session code, then the picture it carries, so it was drawn) and the
// message server (links to the web host, and the file back from its link).

#include "tests/support/client_on_x/ClientOnX.h"
#include "tests/support/demo_host/DemoWebHost.h"

#include "client/text/Scramble.h"
#include "platform/http/HttpClient.h"
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

using namespace std::chrono_literals;
using testing_x::Area;
using testing_x::ClientOnX;
using testing_x::linkBlue;
using testing_x::ManagedWindow;
using testing_x::Point;
using testing_x::waitFor;

namespace {

const std::string kDigest = "84687D2A039A674FEF95454AA8CBD5C2"; // "operator" + "demo123"
// "打开", the title Qt gives an open dialog in Chinese.
const std::string kOpenTitle = "\xE6\x89\x93\xE5\xBC\x80";
constexpr std::int32_t kMessage = 0x0005;

// The main window's page buttons; the chat panel's card, tool buttons and send box.
constexpr Point kLeaveMsgButton{201, 71}, kChatListButton{270, 71}, kCardsButton{337, 71},
    kUsersButton{405, 71}, kBlackListButton{474, 71};
constexpr Point kCardButton{688, 186}, kFileButton{357, 239}, kFaceButton{413, 239}, kCaptureButton{525, 239},
    kTranslateButton{640, 239}, kSendBox{495, 490};
constexpr Area kTranscript{214, 256, 765, 430};
// The first row of the transcript scroll bar's thumb while the transcript shows its top.
constexpr Area kThumbAtTop{766, 269, 775, 270};
// Where the send box shows its first line: the two characters of a short answer, and what a longer text adds.
constexpr Area kSendLineStart{213, 458, 234, 476}, kSendLineRest{240, 458, 320, 476};
// The scene's first visitor in the visitor tree, and its menu: ask, open, close, clear, black list, map.
constexpr Point kVisitorTree{60, 158};
constexpr int kVisitorMenuItems = 6, kOpenItem = 1;
// The face picker's first face; the capture window's start and send buttons.
constexpr Point kFirstFace{16, 40}, kStartCapture{40, 45}, kSendCapture{283, 45};
// The translation menu: twelve pairs, English to Chinese the second.
constexpr int kTranslateItems = 12, kEnglishToChinese = 1;
// What the web engine draws, pages and the transcript: on a starved machine
// the engine may take a minute to start a page's process.
constexpr auto kPageLimit = 60s;

// Types lower-case letters, digits, blanks and the punctuation of a path.
void typeKeys(testing_x::XInput& input, const std::string& text) {
    static const std::map<char, std::string> kNamed{
        {' ', "space"}, {'/', "slash"}, {'.', "period"}, {'-', "minus"}};
    for (const char c : text) {
        const auto named = kNamed.find(c);
        input.key(named != kNamed.end() ? named->second : std::string(1, c));
    }
}

bool thumbGrey(platform::gfx::Color c) {
    using namespace platform::gfx;
    return redOf(c) == greenOf(c) && greenOf(c) == blueOf(c) && redOf(c) > 170 && redOf(c) < 215;
}

class DemoOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string host = web.address();
        // A long round: the visitor stays while the test works with him.
        x = ClientOnX::open(
            {.sceneRound = 10min,
             .hosts = {{"WebHost", host}, {"ChatHost", host}, {"SmsHost", host}, {"TranslateHost", host}},
             .shotPrefix = "demo-"});
    }

    struct Page {
        Point button;
        std::string title;
        std::string_view path;
        fixture::Params params;
        std::string_view key;
    };
    // A loader's parameters for the page at `path`, signed with the account's session code.
    fixture::Params loader(std::string_view number, const std::string& path) const {
        fixture::Params params{{"eid", "demo"}, {"uid", "operator"}, {"sid", sid}, {"path", path}};
        if (!number.empty())
            params.insert(params.begin(), {number == "400" ? "lw" : "bh", std::string(number)});
        return params;
    }
    // Whether the web host was asked for the page, and after it for the picture it carries.
    bool drawn(const Page& page) const {
        bool asked = false;
        for (const auto& request : web.requests()) {
            const std::string_view target = request.target;
            asked = asked || (target.substr(0, target.find('?')) == page.path &&
                              fixture::queryOf(target) == page.params);
            if (asked && target == fixture::picturePath(page.key)) return true;
        }
        return false;
    }
    // Clicks the page's button, waits for its window to show the page's picture, pictures and closes it.
    void openPage(const ManagedWindow& from, const Page& page) {
        const platform::gfx::Bitmap before = x->screen();
        x->clickIn(from, page.button);
        const ManagedWindow window = x->waitForWindow(page.title, before);
        ASSERT_NE(window.id, 0u) << "no window " << page.title;
        EXPECT_TRUE(waitFor([&] { return drawn(page); }, kPageLimit)) << page.title << " was not asked for";
        EXPECT_TRUE(showsFace(window)) << page.title << " was not drawn";
        x->shoot(window, "page-" + std::string(page.key));
        EXPECT_TRUE(x->closeWindow(window, page.title)) << page.title;
    }

    // A point on the lowest, or highest, link the transcript shows.
    std::optional<Point> linkInTranscript(const ManagedWindow& main, bool lowest) {
        std::optional<Point> link;
        waitFor(
            [&] {
                const platform::gfx::Bitmap shot = x->windows().picture(main);
                for (int row = 0; row < kTranscript.bottom - kTranscript.top && !link; ++row) {
                    const int y = lowest ? kTranscript.bottom - 1 - row : kTranscript.top + row;
                    for (int left = kTranscript.left; left < kTranscript.right && !link; ++left)
                        if (linkBlue(shot.pixel(left, y))) link = Point{left + 8, lowest ? y - 4 : y + 4};
                }
                return link.has_value();
            },
            kPageLimit);
        return link;
    }

    // The text of the newest message the client sent that holds `part`.
    std::optional<std::string> sentText(const std::string& part) {
        std::optional<std::string> found;
        waitFor([&] {
            for (const auto& frame : x->server().framesOf(kMessage)) {
                std::size_t at = 0;
                for (int field = 0; field < 3; ++field)
                    fixture::stringAt(frame.body, at);
                if (const std::string text = fixture::stringAt(frame.body, at);
                    text.find(part) != std::string::npos)
                    found = text;
            }
            return found.has_value();
        });
        return found;
    }
    // The face picture every page of the demo host carries, shown in the window.
    bool showsFace(const ManagedWindow& window) {
        return x->waitToShow(window, testing_x::wholeOf(window), testing_x::pureHue, kPageLimit);
    }
    bool requested(const std::string& part) {
        return waitFor([&] {
            for (const auto& request : web.requests())
                if (request.target.find(part) != std::string::npos) return true;
            return false;
        });
    }

    std::unique_ptr<ClientOnX> x;
    fixture::DemoWebHost web{[this] { return x ? x->server().acceptedLogin() : std::nullopt; }};
    const std::string sid = client::MakeSessionCode(kDigest);
};

TEST_F(DemoOnXTest, EveryButtonShowsWhatTheDemoHostServes) {
    if (!x) return;
    const ManagedWindow main = x->startSignedIn();
    ASSERT_NE(main.id, 0u);
    using fixture::kLeftPageLoader;
    using fixture::kSubPageLoader;
    const Page pages[] = {
        {kLeaveMsgButton, "查看留言", kSubPageLoader, loader("", "leaveMsgAction.do?action=list"),
         "leaveMsg"},
        {kChatListButton, "聊天记录", kLeftPageLoader, loader("400", "visitorAction.do?action=chatList"),
         "chatList"},
        {kCardsButton, "名片管理", kSubPageLoader, loader("", "visitorCardList.jsp"), "cardList"},
        {kUsersButton, "客服管理", kSubPageLoader, loader("0", "eprUserAction.do?action=list"), "users"},
        {kBlackListButton, "黑名单管理", kSubPageLoader, loader("0", "visitorAction.do?action=blackList"),
         "blackList"},
    };
    for (const Page& page : pages)
        openPage(main, page);

    // The writing visitor in the chat panel, and his card.
    const auto menu = x->openMenu(main.x + kVisitorTree.x, main.y + kVisitorTree.y, 3);
    ASSERT_TRUE(menu) << "no visitor menu";
    x->choose(*menu, kOpenItem, kVisitorMenuItems);
    openPage(main, {kCardButton, "访客名片", kSubPageLoader, loader("0", "visitorCard.jsp?visitorId=100002"),
                    "visitorCard"});
    x->shoot(main, "visitor");

    // His voice call request: the transcript's lowest link accepts it, once
    // his answers to the opening are in below it.
    ASSERT_TRUE(waitFor([&] { return x->scene().quietFor(1min); })) << "the scene never fell quiet";
    const std::optional<Point> accept = linkInTranscript(main, true);
    if (!accept) x->shootScreen("missing-link");
    ASSERT_TRUE(accept) << "no link in the transcript";
    const platform::gfx::Bitmap beforeCall = x->screen();
    x->clickIn(main, *accept);
    const ManagedWindow call = x->waitForWindow("语音聊天", beforeCall);
    ASSERT_NE(call.id, 0u) << "no call window";
    EXPECT_TRUE(waitFor(
        [&] {
            return drawn({{},
                          "",
                          "/chat/clientCall.htm",
                          {{"eId", "demo"}, {"fUser", "operator"}, {"tUser", "100002"}},
                          "call"});
        },
        kPageLimit))
        << "the call page was not asked for";
    EXPECT_TRUE(showsFace(call)) << "the call page was not drawn";
    x->shoot(call, "call");
    EXPECT_TRUE(x->closeWindow(call, "语音聊天"));

    // His chat history, from the note of his last chat at the top of the transcript.
    // The wheel scrolls smoothly: a link found on the way there is no longer where the click goes.
    for (int turn = 0; turn < 10; ++turn)
        x->clickIn(main, {kTranscript.left + 100, kTranscript.top + 50}, 4);
    ASSERT_TRUE(x->waitToShow(main, kThumbAtTop, thumbGrey)) << "the transcript never showed its top";
    const std::optional<Point> history = linkInTranscript(main, false);
    ASSERT_TRUE(history) << "no link in the transcript";
    x->shoot(main, "last-chat");
    openPage(main, {*history, "100002的聊天记录", kSubPageLoader,
                    loader("0", "visitorMsgAction.do?action=list&visitorId=100002"), "visitorChat"});

    // A face, sent with Enter.
    const ManagedWindow picker = x->openWindow(main, kFaceButton, "插入表情图片", "face-picker");
    ASSERT_NE(picker.id, 0u) << "no face picker";
    x->clickIn(picker, kFirstFace);
    ASSERT_TRUE(waitFor([&] { return !x->find("插入表情图片"); }));
    x->clickIn(main, kSendBox);
    x->input().key("Return");
    const auto face = sentText("<img");
    ASSERT_TRUE(face) << "no face sent";
    EXPECT_NE(face->find("src=\"http://" + web.address() + "/chat/face/1.gif\""), std::string::npos) << *face;
    x->shoot(main, "face-sent");

    // A file, chosen in the open dialog.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("quorvo-demo-upload-" + std::to_string(::getpid()) + ".bin");
    static constexpr char kBytes[] = "a file of the demo\r\n\0\xFF\xFE\r\n--end";
    const std::string bytes(kBytes, sizeof kBytes - 1);
    std::ofstream(file, std::ios::binary) << bytes;
    const platform::gfx::Bitmap beforeOpen = x->screen();
    x->clickIn(main, kFileButton);
    ASSERT_NE(x->waitForWindow(kOpenTitle, beforeOpen).id, 0u) << "no open dialog";
    typeKeys(x->input(), file.string());
    x->input().key("Return");
    const auto sentFile = sentText(file.filename().string());
    std::filesystem::remove(file);
    ASSERT_TRUE(sentFile) << "no file link sent";
    const std::string fileLink = "http://" + web.address() + "/upload/";
    const std::size_t href = sentFile->find("href=\"" + fileLink);
    ASSERT_NE(href, std::string::npos) << *sentFile;
    const std::string link = sentFile->substr(href + 6, sentFile->find('"', href + 6) - href - 6);
    EXPECT_EQ(platform::http::HttpClient().get(link), bytes) << link;
    x->shoot(main, "file-sent");

    // A screen capture, cut with the mouse and sent.
    const ManagedWindow capture = x->openWindow(main, kCaptureButton, "屏幕截图", "capture");
    ASSERT_NE(capture.id, 0u) << "no capture window";
    x->clickIn(capture, kStartCapture);
    const ManagedWindow selector = x->waitForWindow("区域抓图窗口");
    ASSERT_NE(selector.id, 0u) << "no selector over the screen";
    x->input().click(selector.x + 300, selector.y + 250);
    x->input().click(selector.x + 700, selector.y + 520);
    ASSERT_TRUE(waitFor([&] { return !x->find("区域抓图窗口") && x->find("屏幕截图"); }))
        << "the cut never came";
    const ManagedWindow cut = x->waitForWindow("屏幕截图");
    x->shoot(cut, "capture-cut");
    x->clickIn(cut, kSendCapture);
    const auto sentCapture = sentText(platform::text::utf8ToGbk("屏幕截图.jpg"));
    ASSERT_TRUE(sentCapture) << "no capture link sent";
    EXPECT_NE(sentCapture->find("href=\"" + fileLink), std::string::npos) << *sentCapture;
    x->shoot(main, "capture-sent");

    // A line translated from English.
    x->clickIn(main, kSendBox);
    typeKeys(x->input(), "thank you");
    const auto translate = x->openMenu(main.x + kTranslateButton.x, main.y + kTranslateButton.y, 1, 10s, 20);
    ASSERT_TRUE(translate) << "no translation menu";
    x->shootScreen("translate-menu");
    x->choose(*translate, kEnglishToChinese, kTranslateItems);
    EXPECT_TRUE(requested("/ajax/services/language/translate?v=1.0&q=thank%20you&langpair=en|zh-CN"))
        << "no translation asked for";
    EXPECT_TRUE(waitFor([&] {
        return x->shows(main, kSendLineStart, testing_x::dark) &&
               !x->shows(main, kSendLineRest, testing_x::dark);
    })) << "the answer never replaced the English line";
    x->shoot(main, "translated");
}

} // namespace
