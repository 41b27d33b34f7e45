// The chat panel against the fake message server, with its transcript in a
// real browser view: what goes out on the wire, what the transcript shows,
// and what the panel refuses.

#include "ChatPageFixture.h"
#include "tests/client/forms/RadioBoxLook.h"

#include "client/chat/ChatPageTexts.h"
#include "client/text/ChatText.h"
#include "client/text/OutgoingText.h"

#include "api/wire/Commands.h"
#include "platform/controls/TreeView.h"
#include "platform/text/Gbk.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "tests/support/ui_test/WebClick.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <fstream>

namespace {

namespace texts = client::texts;
using platform::ui::testing::waitUntil;

// 中, two bytes.
const std::string kChinese = "\xD6\xD0";

// Joins copies end to end, so a count of 0 gives an empty string. With kChinese the byte length is
// twice the count: 250 copies make 500 bytes.
std::string repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Takes the texts of the boxes in the order they were shown since boxes.shown was last cleared.
// Tests compare the whole list, so a box too many, one missing or two swapped fails them.
std::vector<std::string> tipsShown(const platform::dialogs::ScriptedMessageBoxes& boxes) {
    std::vector<std::string> texts;
    for (const auto& box : boxes.shown)
        texts.push_back(box.text);
    return texts;
}

// Adds nothing to the fixture and only gives the suite its name. A test puts a visitor in the
// panel with show, works the panel through its click and key handlers, then compares the frames at
// the fake server, the stored ChatHTML and the page in the browser view.
class ChatPageTest : public ChatPageFixture {};

// One text carries each thing the panel rewrites: a bare web address, a face code, script tags and
// an ampersand. The same HTML must go out on the wire and stand in the transcript.
TEST_F(ChatPageTest, AReplyGoesOutAsTheWireHtmlAndShowsInTheTranscript) {
    client::TVisitor& visitor = show("v1");
    panel->memSendMsg->setText("see www.example.com/a?b=c [:3] <SCRIPT>alert(1)</script> & more");
    panel->btnSendClick();

    // The picture's number is one above the number typed: [:3] becomes 4.gif here, and [:2]
    // becomes 3.gif in the test of the fetched pictures.
    const std::string face = "<img src=\"" + http.url("/chat/face/4.gif") + "\">";
    const std::string wire =
        "see <a href=\"http://www.example.com/a?b=c\" target=\"_blank\">http://www.example.com/a?b=c</a> " +
        face + " \xA1\xB6script>alert(1)\xA1\xB6/script\xA1\xB7 \xA1\xF9 more";
    // The format names the fields in wire order, s for a string and i for an integer: enterprise,
    // sender, visitor, text and message type. The integer comes back as text, hence "1".
    EXPECT_EQ(nextFrame(api::CMD_MSG, "ssssi"), (std::vector<std::string>{"acme", "alice", "v1", wire, "1"}));
    EXPECT_NE(visitor.ChatHTML.find(wire), std::string::npos);
    EXPECT_EQ(panel->memSendMsg->text(), "");

    // The string was compared above; these ask the browser what it made of it. The link and the
    // face must be real elements, while the script must be no element and still be readable as
    // text.
    EXPECT_EQ(count("a[href=\"http://www.example.com/a?b=c\"]"), 1);
    EXPECT_EQ(count("img[src$=\"/chat/face/4.gif\"]"), 1);
    EXPECT_EQ(count("script"), 0);
    EXPECT_TRUE(evaluate("document.body.textContent.indexOf('alert(1)') >= 0").toBool());
}

// A picture of one colour, as PNG bytes.
std::string pngOf(int width, int height, QColor colour) {
    // RGB32 has no transparency and PNG loses nothing, so the colour filled in here can be looked
    // for exactly in a picture of the panel.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

// Pixels of exactly that colour in the panel's picture.
int pixelsOf(const platform::gfx::Bitmap& shot, platform::gfx::Color colour) {
    // A comparison counts as 1 or 0. Only an exact match counts, so pixels blended at an edge or
    // by scaling are left out.
    int found = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            found += shot.pixel(x, y) == colour;
    return found;
}

// A face sent and a visitor's web picture are fetched and drawn; pictures
// hidden in a script, a frame or a style are never fetched.
TEST_F(ChatPageTest, FacesAndVisitorsPicturesShowHiddenOnesAreNotFetched) {
    // The two pictures have different colours and sizes, so the shot can tell which of them was
    // drawn. The face is served where the code [:2] will look for it.
    http.serve("/chat/face/3.gif", pngOf(24, 24, QColor(0x12, 0xC4, 0x56)), "image/png");
    http.serve("/visitor.png", pngOf(30, 20, QColor(0xC4, 0x12, 0x9A)), "image/png");
    client::TVisitor& visitor = show("v1", client::vsChatting);
    panel->memSendMsg->setText("[:2]");
    panel->btnSendClick();
    // The addresses in the messages below start with this server's own, so a fetch of a hidden
    // picture would appear in http.requests().
    const std::string server = http.url("");
    for (const std::string& message :
         {"<img src=\"" + server + "/visitor.png\">",
          "<script>document.write('<img src=\"" + server + "/in-script.png\">')</script>",
          "<iframe srcdoc=\"<img src='" + server + "/in-frame.png'>\"></iframe>",
          "<style>body { background: url(" + server + "/in-style.png) }</style>"})
        manager->AppendChat("v1", message, client::ckVisitor);
    panel->ShowVisitor(&visitor);

    // An image element exists even when its picture failed to load. A naturalWidth above 0 shows
    // that the bytes arrived and were decoded, which is what the shot below depends on.
    for (const char* picture : {"/chat/face/3.gif", "/visitor.png"}) {
        const std::string loaded = "Array.from(document.images).some(function (i) { return i.src.endsWith('" +
                                   std::string(picture) + "') && i.naturalWidth > 0; })";
        EXPECT_TRUE(waitUntil([&] { return evaluate(loaded).toBool(); }, 10000)) << picture;
    }
    waitUntil([] { return false; }, 800); // let the page paint
    const platform::gfx::Bitmap shot = form->grabImage();
    // These are lower limits: the face needs 24 * 24 = 576 pixels of its colour and the visitor's
    // picture 30 * 20 = 600. A picture that is cut off or covered in part falls below them.
    EXPECT_GE(pixelsOf(shot, platform::gfx::rgb(0x12, 0xC4, 0x56)), 24 * 24);
    EXPECT_GE(pixelsOf(shot, platform::gfx::rgb(0xC4, 0x12, 0x9A)), 30 * 20);
    std::vector<std::string> targets;
    for (const auto& request : http.requests())
        targets.push_back(request.target);
    // The pictures may be asked for in either order, so the list is sorted first. Comparing it
    // whole also fails on a picture fetched twice, not just on one of the hidden addresses.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/chat/face/3.gif", "/visitor.png"}));
}

// A phrase chosen replaces the send box's text; the book closed without a
// choice leaves what the operator typed.
TEST_F(ChatPageTest, TheQuickPhraseReplacesTheTextOnlyWhenOneWasChosen) {
    show("v1");
    panel->memSendMsg->setText("typed by hand");
    // An empty optional stands for the book closed without a choice, which differs from choosing
    // an empty phrase.
    tools.phrase = std::nullopt;
    panel->btnQuickPhraseClick();
    EXPECT_EQ(panel->memSendMsg->text(), "typed by hand");
    tools.phrase = "price list";
    panel->btnQuickPhraseClick();
    EXPECT_EQ(panel->memSendMsg->text(), "price list");
}

// The limit counts bytes, not characters: 250 two-byte characters are 500 bytes and go out, while
// one more letter makes 501 and is refused. Three blanks count as no message.
TEST_F(ChatPageTest, EmptyAndOverlongTextsStayInTheSendBox) {
    show("v1");
    const struct {
        std::string text;
        const char* refusal;
    } cases[] = {
        {"   ", client::kEnterMessage},
        {repeat(kChinese, 250) + "x", client::kMessageTooLong},
        {repeat(kChinese, 250), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        // The boxes pile up over the cases, so without this a refusal from the case before would
        // be counted again.
        boxes.shown.clear();
        panel->memSendMsg->setText(c.text);
        panel->btnSendClick();
        if (c.refusal) {
            EXPECT_EQ(tipsShown(boxes), std::vector<std::string>{c.refusal});
            // A refused text stays exactly as typed, the three blanks included, so the operator
            // can shorten it and lose nothing.
            EXPECT_EQ(panel->memSendMsg->text(), c.text);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(nextFrame(api::CMD_MSG, "ssssi")[3], c.text);
        }
    }
    // Counted over the three cases together: the single frame is the 500-byte text, so neither
    // refusal sent anything.
    EXPECT_EQ(server.framesOf(api::CMD_MSG).size(), 1u);
}

// With the connection gone before the click, the text must stay in the box for another try. The
// transcript gets the note that it was not sent, and not the text itself, which would look like a
// delivered message.
TEST_F(ChatPageTest, AFailedSendKeepsTheTextAndSaysItWasNotSent) {
    client::TVisitor& visitor = show("v1");
    context().dm.Api().disconnect();
    panel->memSendMsg->setText("hello");
    panel->btnSendClick();
    EXPECT_EQ(panel->memSendMsg->text(), "hello");
    EXPECT_NE(visitor.ChatHTML.find(texts::chatpage::kNotSent), std::string::npos);
    EXPECT_EQ(visitor.ChatHTML.find("hello"), std::string::npos);
}

// The first key of a message sends a typing notice and later keys stay silent until a message goes
// out or another visitor is shown. Here a, b, Enter, c, then d for v2 give three notices: for a, c
// and d.
TEST_F(ChatPageTest, TheVisitorHearsOnceOfEachMessageBeingTyped) {
    show("v1");
    for (char key : std::string("ab")) {
        panel->memSendMsgKeyPress(key);
        // The handler takes the key by reference and can change it. A key turned into 0 is not
        // found in "ab", so 'b' is expected and the comparison fails.
        EXPECT_EQ(key, std::string("ab").find(key) == 0 ? 'a' : 'b'); // typed keys stay
    }
    // Calling the handler puts no characters in the box, so the text is set by hand; an empty box
    // would be refused when Enter sends it.
    panel->memSendMsg->setText("ab");
    char enter = '\r';
    panel->memSendMsgKeyPress(enter);
    // A key set to 0 is swallowed, so the Enter that sent the message does not also add a line
    // break to the box.
    EXPECT_EQ(enter, 0);
    nextFrame(api::CMD_MSG, "ssssi");
    char key = 'c';
    panel->memSendMsgKeyPress(key);
    // No message was sent after c, so it is the change of visitor alone that lets d give notice
    // again, this time to v2.
    show("v2");
    key = 'd';
    panel->memSendMsgKeyPress(key);
    // Notices 0 and 1 belong to v1, for a and c, and notice 2 to v2, for d. The count below shows
    // that b added none.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(nextFrame(api::CMD_TYPING, "sss", i),
                  (std::vector<std::string>{"acme", "alice", i < 2 ? "v1" : "v2"}));
    EXPECT_EQ(server.framesOf(api::CMD_TYPING).size(), 3u);
}

// The choice swaps the two keys. Enter arrives as '\r' and must pass through unchanged to make a
// new line; Ctrl+Enter arrives as '\n', sends the text and is swallowed.
TEST_F(ChatPageTest, WithCtrlEnterChosenEnterIsANewLine) {
    show("v1");
    panel->rbHotKey2->SetChecked(true);
    panel->memSendMsg->setText("x");
    char enter = '\r';
    panel->memSendMsgKeyPress(enter);
    EXPECT_EQ(enter, '\r');
    char ctrlEnter = '\n';
    panel->memSendMsgKeyPress(ctrlEnter);
    EXPECT_EQ(ctrlEnter, 0);
    EXPECT_EQ(nextFrame(api::CMD_MSG, "ssssi")[3], "x");
}

// Both boxes are checked, since the panel reads the operator's choice of send key from them and
// they have to look like a choice of one.
TEST_F(ChatPageTest, TheSendKeysAreRadioBoxes) {
    show("v1");
    for (auto* box : {panel->rbHotKey1, panel->rbHotKey2})
        ExpectRadioBoxLook(*box);
}

// Walks one visitor through the states that allow or forbid each button. The refusals are not
// checked on the spot: their boxes gather and are compared in order near the end, so a step added
// or moved here changes that list.
TEST_F(ChatPageTest, InvitationTransferAndNameGoOutOnlyWhenTheyMay) {
    client::TVisitor& visitor = show("v1");
    // A request by a colleague blocks the invitation, while a request already made under alice's
    // own name does not.
    visitor.RequestUserID = "bob";
    panel->btnAskForChatClick();
    visitor.RequestUserID = "alice";
    panel->btnAskForChatClick();
    EXPECT_EQ(
        nextFrame(api::CMD_ASK_FOR_CHAT, "ssssi"),
        (std::vector<std::string>{"acme", "alice", "v1", std::string(client::cfg::AskChatMsg.def), "1"}));
    panel->btnSwitchChatClick(); // not chatting

    visitor.Status = client::vsChatting;
    visitor.ChatUserID = "bob";
    panel->btnAskForChatClick();
    panel->btnSwitchChatClick(); // someone else's chat
    visitor.ChatUserID = "alice";
    // A choice confirmed without a colleague behind it gives the failure box and no frame. With
    // bob in its place, the same click sends the transfer.
    tools.colleague = {true, nullptr};
    panel->btnSwitchChatClick();
    auto bob = std::make_shared<client::TUserInfo>();
    bob->UserID = "bob";
    bob->NickName = "Bob";
    tools.colleague = {true, bob};
    panel->btnSwitchChatClick();
    EXPECT_EQ(nextFrame(api::CMD_SWITCH_CHAT, "ssssss"),
              (std::vector<std::string>{"acme", "alice", "", "bob", "Bob", "v1"}));

    // The blanks around the name are dropped before it is sent and stored: what reaches the server
    // is the five characters, 10 bytes.
    panel->edtVisitorName->setText(" " + repeat(kChinese, 5) + " ");
    panel->edtRemark->setText("regular");
    panel->btnChangeInfoClick();
    EXPECT_EQ(nextFrame(api::CMD_CHANGE_VISITOR_INFO, "ssss"),
              (std::vector<std::string>{"acme", "v1", repeat(kChinese, 5), "regular"}));
    EXPECT_EQ(visitor.Name, repeat(kChinese, 5));
    // A change of name must reach the visitor, the caption of its tree node and the name line,
    // which is the node's second child.
    platform::controls::TreeNode* node = manager->FindVisitorNode("v1");
    EXPECT_EQ(node->text(), repeat(kChinese, 5));
    EXPECT_EQ(node->child(1)->text(), texts::chatpage::kNameLine + repeat(kChinese, 5));

    // One box for each refused click, then the note that the details were saved. The invitation
    // and the transfer that went out show no box.
    EXPECT_EQ(tipsShown(boxes),
              (std::vector<std::string>{std::string("Bob") + texts::chatpage::kAlreadyAskedSuffix,
                                        texts::chatpage::kNotChatting, texts::chatpage::kAlreadyChatting,
                                        texts::chatpage::kNotYourChat, texts::chatpage::kSwitchFailed,
                                        texts::chatpage::kInfoSaved}));
    // Of three clicks on the invitation and four on the transfer, one each was allowed to send.
    EXPECT_EQ(server.framesOf(api::CMD_ASK_FOR_CHAT).size(), 1u);
    EXPECT_EQ(server.framesOf(api::CMD_SWITCH_CHAT).size(), 1u);
}

// The link ending in 2&/ accepts and the one ending in 3&/ refuses. An answer replaces the
// invitation with its outcome, but accepting during another call only shows a box and leaves the
// invitation open.
TEST_F(ChatPageTest, TheVoiceInvitationIsAnsweredThroughItsLinks) {
    const std::string invitation = std::string(texts::chatpage::kVoiceInvitation) + ".";
    const struct {
        const char* link;
        bool busy;
        std::string line; // what stands in the transcript afterwards
        std::vector<std::string> calls;
        std::vector<std::string> tips;
    } cases[] = {
        {"palumo://2&/", false, std::string(texts::chatpage::kVoiceAccepted) + ".", {"v1"}, {}},
        {"palumo://3&/", false, std::string(texts::chatpage::kVoiceRefused) + ".", {}, {}},
        {"palumo://2&/", true, invitation, {}, {texts::chatpage::kCallBusy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.busy ? " busy" : ""));
        tools.calls.clear();
        tools.busy = c.busy;
        boxes.shown.clear();
        // Each case needs a new transcript: lines left by the case before would satisfy the search
        // below and add to the count of links.
        manager->RemoveVisitor("v1");
        client::TVisitor& visitor = show("v1");
        manager->AppendChat("v1", invitation, client::ckInfo);
        ASSERT_EQ(count("a[href^=palumo]"), 2);
        evaluate(std::string("document.querySelector('a[href=\"") + c.link + "\"]').click()");
        // The click is handled some time after the script returns. In the busy case the invitation
        // is in the transcript from the start, so only the box tells that the click has arrived;
        // the condition therefore waits for both.
        EXPECT_TRUE(waitUntil(
            [&] {
                return visitor.ChatHTML.find(c.line) != std::string::npos &&
                       !boxes.shown.empty() == !c.tips.empty();
            },
            10000));
        EXPECT_EQ(tools.calls, c.calls);
        EXPECT_EQ(tipsShown(boxes), c.tips);
        // An answered invitation loses both its links, so it can't be answered twice. After a busy
        // refusal both are still there for a later try.
        EXPECT_EQ(count("a[href^=palumo]"), c.busy ? 2 : 0);
    }
}

// The link carries "other" after its number, yet the page opens for v1: the visitor comes from the
// panel and not from the link's text.
TEST_F(ChatPageTest, TheHistoryLinkOpensTheHistoryOfTheVisitorShown) {
    show("v1");
    manager->AppendChat("v1", "<a href=\"palumo://1&other\">[history]</a>", client::ckRaw);
    evaluate("document.querySelector('a').click()");
    ASSERT_TRUE(waitUntil([&] { return !tools.pages.empty(); }, 10000));
    EXPECT_EQ(tools.pages, (std::vector<RecordingChatTools::Page>{
                               {"visitorMsgAction.do?action=list&visitorId=v1", 0,
                                "v1" + std::string(texts::chatpage::kHistoryTitleSuffix)}}));
}

// Visitors' text and fields that try to run script, navigate or fetch: with
// the panel's view nothing runs, a click goes nowhere but a web link to the
// desktop's browser, and the loopback server hears nothing.
TEST_F(ChatPageTest, HostileVisitorsRunNothingAndNavigateNowhere) {
    const std::string fetch = "fetch('" + http.url("");
    const std::vector<std::string> messages = {
        "<script>" + fetch + "script')</script>",
        "<img src=x onerror=\"" + fetch + "onerror')\">",
        "<a href=\"javascript:" + fetch + "js')\">js</a>",
        "<a href=\"data:text/html,<script>" + fetch + "data')</script>\">data</a>",
        "<a href=\"palumo://2&/\">accept</a> <a href=\"palumo://1&x\">history</a>",
        "<form action=\"" + http.url("/form") + "\"><button>go</button></form>",
        "<iframe src=\"" + http.url("/iframe") + "\"></iframe>",
        "<div style=\"background:url(" + http.url("/css") + ")\">css</div>",
        "<a href=\"file:///etc/passwd\">file</a>",
        "<a href=\"http://visitor.example/page\">web</a>",
    };
    // The referrer is the visitor's own data too, and a click on its field must not run or open a
    // javascript address.
    client::TVisitor& visitor = show("v1", client::vsChatting);
    visitor.FromURL = "javascript:" + fetch + "from')";
    for (const auto& message : messages)
        manager->AppendChat("v1", message, client::ckVisitor);
    // A link the client wrote without a target would navigate the view itself.
    manager->AppendChat("v1", "<a href=\"http://client.example/\">own</a>", client::ckRaw);
    panel->ShowVisitor(&visitor);
    panel->edtFromURLClick();
    // Noted before the clicks, so that the comparison below shows whether one of them took the
    // view to another page.
    const std::string blank = evaluate("location.href").toString().toStdString();
    // Clicks from a script reach the links and buttons left in the page, hidden ones included. The
    // closing 1 gives the script a plain result, as forEach returns undefined.
    evaluate("document.querySelectorAll('a, button').forEach(function (e) { e.click(); }); 1");
    // A web link opens outside on the user's click only.
    ASSERT_TRUE(platform::ui::testing::clickElement(*webView(), "a[href=\"http://visitor.example/page\"]"));
    // Whatever a click or the content would do, it does by then.
    waitUntil([] { return false; }, 1500);

    // The text after << is worked out only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(http.requests().empty()) << http.requests().front().target;
    // The client's link was opened by the scripted click and the visitor's by the real one after
    // it. Had the scripted click opened the visitor's link as well, there would be a third entry.
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"http://client.example/", "http://visitor.example/page"}));
    // The visitor wrote the same kind of palumo links the client uses for the history and for
    // calls. Coming from a visitor they must do neither, and the count below shows that they did
    // not even stay links.
    EXPECT_TRUE(tools.pages.empty());
    EXPECT_TRUE(tools.calls.empty());
    EXPECT_EQ(evaluate("location.href").toString().toStdString(), blank);
    EXPECT_EQ(count("a[href=\"http://visitor.example/page\"]"), 1); // still the transcript
    EXPECT_EQ(count("script, iframe, form, [onerror], [style*=url], [href^=javascript], [href^=data], "
                    "[href^=palumo]"),
              0);
    // A visitor's web referrer does open outside.
    visitor.FromURL = " http://referrer.example/ ";
    // The blanks around the address are dropped before it is opened.
    panel->edtFromURLClick();
    EXPECT_EQ(opener.opened.back(), "http://referrer.example/");
}

// A click at the right end of the caption, where the close button sits on
// a panel that has one, never hides the visitor's details for good.
TEST_F(ChatPageTest, TheBaseInfoPanelHasNoCloseButton) {
    show("v1");
    skin::TskSkinExPanel& info = *panel->gbBaseInfo;
    info.grabImage(); // places the caption's buttons
    // An empty rectangle means the button has no place in the caption. The click that follows
    // tests the same from outside, 6 pixels from the right edge and 8 down.
    EXPECT_TRUE(info.Button(skin::TskSkinExPanel::kCloseButton).rect.isEmpty());
    platform::ui::testing::click(platform::ui::clientWidgetOf(info), QPoint(info.width() - 6, 8));
    // Lets the panel handle what the click set off; checked earlier, a panel about to hide would
    // still count as visible.
    app->processMessages();
    EXPECT_TRUE(info.visible());
}

// Follows one visitor from shown to chatting, left and removed. At each stage the sheet's caption
// and picture and the send controls must agree with the visitor's state.
TEST_F(ChatPageTest, TheSheetAndTheControlsFollowTheVisitorShown) {
    client::TVisitor& visitor = show("visitor-1234");
    // Without a name, the caption has to be made from the visitor's ID.
    visitor.Name = "";
    // Long addresses show from their start.
    visitor.FromURL = "http://search.example.org/q?" + std::string(300, 'w');
    visitor.ToURL = "http://shop.example.com/item/" + std::string(300, 'p');
    panel->ShowVisitor(&visitor);
    EXPECT_EQ(panel->edtFromURL->caretPosition(), 0);
    EXPECT_EQ(panel->edtToURL->caretPosition(), 0);
    EXPECT_EQ(panel->edtVisitorID->text(), "visitor-1234");
    EXPECT_EQ(panel->edtTimes->text(), "3");
    EXPECT_EQ(sheet->caption(), client::VisitorDisplayName("visitor-1234"));
    EXPECT_TRUE(panel->btnSend->enabled());

    // The sheet's picture follows the status: 2 while chatting, 1 once the visitor has left, and 0
    // when nobody is shown.
    manager->SetVisitorStatus("visitor-1234", "alice", {}, client::vsChatting);
    EXPECT_EQ(sheet->imageIndex(), 2);
    manager->SetVisitorStatus("visitor-1234", {}, {}, client::vsLeft);
    EXPECT_EQ(sheet->imageIndex(), 1);
    // Nothing can reach a visitor who has left, so both the button and the box are switched off,
    // while the transcript stays to be read.
    EXPECT_FALSE(panel->btnSend->enabled());
    EXPECT_FALSE(panel->memSendMsg->enabled());
    // The transcript holds every line up to the last.
    // The view shows the transcript up to its last line: 无法接收信息.
    const QString lastLine = QString::fromStdString(
        platform::text::gbkToUtf8("\xCE\xDE\xB7\xA8\xBD\xD3\xCA\xD5\xD0\xC5\xCF\xA2."));
    EXPECT_TRUE(evaluate("document.body.textContent").toString().endsWith(lastLine));

    // The panel holds a pointer to the visitor shown, so removal has to clear it along with the
    // fields, the sheet and the page; otherwise it would point to a visitor no longer there.
    manager->RemoveVisitor("visitor-1234");
    EXPECT_EQ(panel->CurrentVisitor, nullptr);
    EXPECT_EQ(panel->edtVisitorID->text(), "");
    EXPECT_EQ(sheet->caption(), texts::chatpage::kNobodySheet);
    EXPECT_EQ(sheet->imageIndex(), 0);
    EXPECT_FALSE(panel->btnSend->enabled());
    EXPECT_EQ(evaluate("document.body.innerHTML").toString(), "");
}

// The upload starts while v1 is shown and v2 is shown before its end is checked. The link and the
// note must still go to v1, so the destination is fixed at the start and not read from the panel
// at the end.
TEST_F(ChatPageTest, AnUploadEndsForTheVisitorItWasStartedFor) {
    // The server's answer holds a success mark, the file's name and its address, each on its own
    // line.
    http.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nnote.txt\r\nhttp://files.example/note.txt\r\n");
    const auto file = dir / "note.txt";
    std::ofstream(file) << "note";
    std::ofstream(dir / "page.jsp") << "<% %>";
    // One answer for each click on the file button: the note for v1, then the page for v2, which
    // is refused for its ending.
    fileDialogs.answers = {file, dir / "page.jsp"};
    client::TVisitor& first = show("v1");
    panel->btnSendFileClick();
    EXPECT_TRUE(panel->UploadProgress->visible());
    client::TVisitor& second = show("v2");
    panel->btnSendFileClick();
    EXPECT_EQ(tipsShown(boxes), (std::vector<std::string>{std::string(texts::chatpage::kCannotSendBefore) +
                                                          ".jsp" + texts::chatpage::kCannotSendAfter}));

    ASSERT_TRUE(waitUntil([&] { return !panel->UploadProgress->visible(); }, 10000));
    const auto link = nextFrame(api::CMD_MSG, "ssssi");
    // Stops the test if the frame is missing or incomplete, because the lines below index into it.
    ASSERT_EQ(link.size(), 5u) << first.ChatHTML;
    EXPECT_EQ(link[2], "v1");
    // A file's link goes out as type 2, where a typed message is type 1.
    EXPECT_EQ(link[4], "2");
    EXPECT_NE(link[3].find("http://files.example/note.txt"), std::string::npos);
    EXPECT_NE(first.ChatHTML.find("note.txt"), std::string::npos) << first.ChatHTML;
    EXPECT_EQ(second.ChatHTML.find("note.txt"), std::string::npos);
    // The single request is the note's; the .jsp file was turned down before anything was sent.
    EXPECT_EQ(http.requests().size(), 1u);
}

// Cleaning empties only the page in the view. The stored transcript stays whole, so the next line
// appended brings back the earlier ones with it.
TEST_F(ChatPageTest, CleaningTheScreenLeavesTheTranscriptForTheNextShow) {
    client::TVisitor& visitor = show("v1");
    manager->AppendChat("v1", "first", client::ckRaw);
    // The panel asks before it cleans, and this answers its question with Ok.
    boxes.answers = {platform::dialogs::MessageAnswer::Ok};
    panel->btnCleanScreenClick();
    EXPECT_EQ(evaluate("document.body.innerHTML").toString(), "");
    manager->AppendChat("v1", "second", client::ckRaw);
    const QString text = evaluate("document.body.textContent").toString();
    EXPECT_TRUE(text.contains("first") && text.contains("second")) << text.toStdString();
    EXPECT_NE(visitor.ChatHTML.find("first"), std::string::npos);
}

} // namespace
