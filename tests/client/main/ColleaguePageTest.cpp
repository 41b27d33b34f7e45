// The colleague page of the main window: the tree the server's reports
// build, the colleague view, and sending to one colleague or to everybody
// against the fake message server.

#include "MainWindowFixture.h"
#include "tests/client/forms/RadioBoxLook.h"

#include "client/chat/CatchScreen.h"
#include "client/chat/CatchScreenShow.h"
#include "client/chat/UploadPosting.h"
#include "client/chat/UploadTexts.h"
#include "client/core/CfgKeys.h"
#include "client/main/MainTexts.h"
#include "client/text/ChatText.h"
#include "client/text/HtmlEscape.h"
#include "client/text/MessageSanitizer.h"
#include "client/text/OutgoingText.h"
#include "client/visitors/ChatHtml.h"

#include "client/visitors/TMSNPopUp.h"
#include "platform/controls/TreeView.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinTreeView.h"

#include "tests/support/http_fixture/HttpFixture.h"

#include <fstream>

using fixture::int32At;
using fixture::stringAt;

namespace {

// Command number under which the fake server files the message frames a client sends; the tests
// filter on it, so login and other traffic doesn't disturb their counts.
constexpr std::int32_t kMsgCommand = 0x0005;

// Only the ID, name and online flag are filled in; the remaining fields keep their defaults. An
// online value of 1 gives tree image 0, and 0 gives image 1.
std::shared_ptr<client::TUserInfo> user(const std::string& id, const std::string& name, int online) {
    auto info = std::make_shared<client::TUserInfo>();
    info->UserID = id;
    info->NickName = name;
    info->Online = online;
    return info;
}

struct SentMsg {
    std::string eprId, srcId, destId, msg;
    std::int32_t type = 0;
};

// The fields carry no names on the wire, so they must be read in exactly this order. Each read
// moves `at` past its field, which is why they are separate statements rather than arguments of
// one call, whose evaluation order could vary.
SentMsg decode(const fixture::ClientFrame& frame) {
    std::size_t at = 0;
    SentMsg sent;
    sent.eprId = stringAt(frame.body, at);
    sent.srcId = stringAt(frame.body, at);
    sent.destId = stringAt(frame.body, at);
    sent.msg = stringAt(frame.body, at);
    sent.type = int32At(frame.body, at);
    return sent;
}

class ColleaguePageTest : public MainWindowFixture {
protected:
    client::ColleagueSide& page() { return *main().colleagues; }

    // One tree line as the user sees it. Image 2 marks the "everybody" root, 0 a colleague online
    // and 1 a colleague offline. The defaulted comparison lets whole trees be checked with a
    // single EXPECT_EQ.
    struct Row {
        std::string text;
        int image;
        bool operator==(const Row&) const = default;
    };
    // Flattens the tree into rows, the root first and its children after it, so a check covers
    // order as well as content.
    std::vector<Row> tree() {
        std::vector<Row> rows;
        for (auto* node : page().tvUserList->nodes())
            rows.push_back({node->text(), node->imageIndex()});
        return rows;
    }

    // Bob becomes child 0 and online, Carol child 1 and offline; select(0) after this call
    // therefore means Bob.
    void listBobAndCarol() { main().WMUserList({user("bob", "Bob", 1), user("carol", "Carol", 0)}); }
    // A negative index selects the root, which addresses everybody; 0 and up select a child of the
    // root. The list must have been filled before a child is asked for.
    void select(int colleague) {
        auto* root = page().tvUserList->topNode(0);
        page().tvUserList->setSelected(colleague < 0 ? root : root->child(colleague));
    }
    void type(const std::string& text) { page().memSendMsg->setText(text); }

    // Stands in for the web host that takes uploads; messages go to the separate message server of
    // the fixture.
    testsupport::HttpFixture http;
};

TEST_F(ColleaguePageTest, TheServersReportsKeepTheTreeUnderEverybody) {
    const std::string everybody = client::texts::mainwin::kEverybody;
    listBobAndCarol();
    EXPECT_EQ(tree(), (std::vector<Row>{{everybody, 2}, {"Bob (bob)", 0}, {"Carol (carol)", 1}}));
    EXPECT_TRUE(page().tvUserList->topNode(0)->expanded());

    // Dave isn't in the list, so his report adds a node. "CAROL" must find the existing "carol"
    // node and only change its image from 1 to 0, while an unknown ID going offline must add
    // nothing.
    main().WMUserOnline("dave", "Dave");
    main().WMUserOffline("bob", "Bob");
    main().WMUserOnline("CAROL", "Carol");
    main().WMUserOffline("nobody", "Nobody");
    EXPECT_EQ(tree(), (std::vector<Row>{{everybody, 2}, {"Bob (bob)", 1}, {"Carol (carol)", 0}, {"Dave", 0}}))
        << "a newcomer shows with the bare name; IDs match without regard to case";
    main().WMUserOffline("dave", "Dave");
    EXPECT_EQ(tree().back(), (Row{"Dave", 1}));

    // The lookup ignores case too, and an ID without an entry comes back unchanged, so callers get
    // something to show either way.
    EXPECT_EQ(main().GetUserName("BOB"), "Bob");
    EXPECT_EQ(main().GetUserName("zed"), "zed");

    main().WMUserList({user("erin", "Erin", 1)});
    EXPECT_EQ(tree(), (std::vector<Row>{{everybody, 2}, {"Erin (erin)", 0}}))
        << "a new list rebuilds the tree";
    EXPECT_EQ(main().GetUserName("dave"), "Dave") << "entries live as long as the window";
}

TEST_F(ColleaguePageTest, ColleagueMessagesOfEachTypeGoToTheViewWithANotice) {
    std::filesystem::create_directories(dir / "Sound");
    std::ofstream(dir / "Sound/msg.wav") << "RIFF";
    // The nickname carries markup on purpose: the view is HTML and must show it escaped, whereas
    // the notice title is expected to hold it exactly as received.
    main().WMUserList({user("bob", "<i>Bob</i>", 1)});
    loadColleagueView();
    // Without its tags the text begins "hello everybody, a long line". The notice keeps the first
    // 20 characters, "hello everybody, a l", and adds three dots. Cutting before removing tags
    // would count "<b>" and "</b>" and give a shorter text.
    const std::string html = "<b>hello</b> everybody, a long line<script>alert(1)</script>";
    for (std::int32_t type : {1001, 2001, 2002}) {
        SCOPED_TRACE(type);
        // Emptied for each type, since otherwise a match left from the previous round would hide a
        // type that shows or plays nothing.
        fakes.view.body.clear();
        fakes.sound.played.clear();
        const int noticesBefore = main().PopUp->openCount();
        main().WMRecvMessage({"bob", "", html, type});
        EXPECT_NE(
            fakes.view.body.find("&lt;i&gt;Bob&lt;/i&gt;" + std::string(client::texts::mainwin::kSaysHtml)),
            std::string::npos)
            << fakes.view.body;
        EXPECT_NE(fakes.view.body.find(client::SanitizeMessageHtml(html)), std::string::npos);
        EXPECT_EQ(fakes.view.body.find("<script"), std::string::npos);
        // The fakes' clock is fixed at 2026-12-13 09:05:07, so the stamp is known in advance; the
        // year shows with two digits.
        EXPECT_NE(fakes.view.body.find("26-12-13 09:05:07<br/>"), std::string::npos);
        EXPECT_EQ(main().PopUp->openCount(), noticesBefore + 1);
        EXPECT_EQ(main().PopUp->Title, "<i>Bob</i>" + std::string(client::texts::mainwin::kSaysNotice) + " ");
        EXPECT_EQ(main().PopUp->Text, "hello everybody, a l...") << "tags out before the cut";
        EXPECT_EQ(fakes.sound.played, (std::vector<std::filesystem::path>{dir / "Sound/msg.wav"}));
    }

    fakes.view.body.clear();
    // Type 1 is the visitors' kind of message, so the colleague view must stay untouched.
    main().WMRecvMessage({"v1", "", "from a visitor", 1});
    EXPECT_EQ(fakes.view.body, "") << "a visitor's message is not the colleagues'";
}

TEST_F(ColleaguePageTest, MessagesBeforeTheDocumentAllShowInOrderAndTheViewScrollsToItsEnd) {
    // The view has no document yet, so these texts have to be held back and written once
    // loadColleagueView() completes the loading.
    for (const char* text : {"first", "second", "third"})
        main().AppendUserMsg("bob", text);
    EXPECT_EQ(fakes.view.body, "");
    loadColleagueView();
    const auto first = fakes.view.body.find("first"), second = fakes.view.body.find("second"),
               third = fakes.view.body.find("third");
    // Checking only "third" for presence is enough: if "first" or "second" were missing, its
    // position would be npos, the largest value, and one of the two comparisons below would fail.
    ASSERT_NE(third, std::string::npos) << fakes.view.body;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // Stops the test before the fixed indexes below could read past the recorded calls. Scripts
    // must be turned off before the navigation, hence the check by position.
    ASSERT_GE(fakes.view.calls.size(), 4u);
    EXPECT_EQ(fakes.view.calls[0],
              (platform::web::RecordingBrowserView::Call{"setPageScriptsEnabled", {"false"}}))
        << "what colleagues write never runs";
    EXPECT_EQ(fakes.view.calls[1].operation, "navigate");
    EXPECT_EQ(fakes.view.calls[2], (platform::web::RecordingBrowserView::Call{"setBodyFontSize", {"12"}}));
    EXPECT_EQ(fakes.view.calls.back().operation, "scrollToEnd");
}

TEST(SendKeyTest, EnterOrCtrlEnterSendsByTheChosenRule) {
    struct Case {
        char key;
        bool enterSends;
        bool sends;
    };
    // A key press delivers Enter as '\r' and Ctrl+Enter as '\n'. Each rule accepts just one of
    // them, so the other stays free for a new line, and an ordinary letter doesn't send.
    for (const Case& c : {Case{'\r', true, true}, Case{'\n', true, false}, Case{'\r', false, false},
                          Case{'\n', false, true}, Case{'a', true, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.key) << " " << c.enterSends);
        EXPECT_EQ(client::IsSendKey(c.key, c.enterSends), c.sends);
    }
}

TEST_F(ColleaguePageTest, TheSendBoxRefusesEmptyAndOverlongTextAndKeepsIt) {
    signIn();
    loadColleagueView();
    // Each character takes two bytes in GBK, so 250 of them make 500 bytes, exactly the longest
    // message accepted.
    const std::string chinese250 = [] {
        std::string s;
        for (int i = 0; i < 250; ++i)
            s += "\xD6\xD0"; // 中
        return s;
    }();
    // A null refusal means that the text must be sent.
    struct Case {
        std::string text;
        const char* refusal;
    };
    // The limit counts bytes after the blanks at both ends are dropped: 504 bytes with two spaces
    // on each side pass as 500, while 250 Chinese characters plus "x" make 501 and are refused.
    // Text of blanks alone counts as empty.
    const std::vector<Case> cases = {
        {" \r\n\t ", client::kEnterMessage},
        {std::string(500, 'a'), nullptr},
        {std::string(501, 'a'), client::kMessageTooLong},
        {"  " + std::string(500, 'b') + "  ", nullptr},
        {chinese250, nullptr},
        {chinese250 + "x", client::kMessageTooLong},
    };
    // Index of the next frame expected from the server. It advances only for accepted texts, so
    // three of the six cases use it, as 0, 1 and 2.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        boxes.shown.clear();
        type(c.text);
        page().btnSendClick();
        if (c.refusal) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.refusal);
            // A refused text stays in the box as typed, blanks included, so the user can correct
            // it.
            EXPECT_EQ(page().memSendMsg->text(), c.text);
            continue;
        }
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(page().memSendMsg->text(), "");
        ASSERT_TRUE(server.waitForFrame(kMsgCommand, sent++));
    }
    // Confirms that no refused text reached the server: six cases, three frames.
    EXPECT_EQ(server.framesOf(kMsgCommand).size(), 3u);
}

TEST_F(ColleaguePageTest, SendsToTheChosenColleagueOrToEverybody) {
    signIn();
    loadColleagueView();
    listBobAndCarol();
    platform::gfx::Font font;
    font.height = -16;
    font.color = platform::gfx::rgb(200, 0, 0);
    // The dialog's answer must be queued before the click, which asks for it at once. The chosen
    // font then applies to the messages sent afterwards.
    fakes.fonts.answers.push_back(font);
    page().btnSetFontClick();

    select(0);
    EXPECT_EQ(page().edtToUser->text(), "Bob (bob)");
    // Holds a link, a face code and raw markup, so each kind of text that decoration has to deal
    // with goes through one send.
    const std::string text = "see http://example.com/a?b=1 [:2] <script>";
    type(text);
    page().btnSendClick();
    auto frame = server.waitForFrame(kMsgCommand);
    ASSERT_TRUE(frame);
    SentMsg toBob = decode(*frame);
    EXPECT_EQ(toBob.eprId, kEprId);
    // The message carries the user ID as typed, "Alice", although the login sends it lower-cased.
    EXPECT_EQ(toBob.srcId, kUserId);
    EXPECT_EQ(toBob.destId, "bob");
    EXPECT_EQ(toBob.type, 1001);
    // The expected text is built with the client's own functions, so this checks that both are
    // applied, decoration first and the font around it, not what each one produces.
    EXPECT_EQ(toBob.msg, client::FontToHTML(font, client::DecorateOutgoing(text)));
    // A message to one colleague is written into the sender's own view straight away, naming the
    // receiver.
    EXPECT_NE(fakes.view.body.find(std::string(client::texts::mainwin::kIToBefore) + "Bob (bob)" +
                                   client::texts::mainwin::kSaysHtml),
              std::string::npos);
    EXPECT_EQ(page().memSendMsg->text(), "");

    select(-1);
    EXPECT_EQ(page().edtToUser->text(), client::texts::mainwin::kEverybody);
    // A copy rather than a reference, as the view's body may change. The fake server echoes
    // nothing here, so any difference would come from the client itself.
    const std::string before = fakes.view.body;
    type("to all");
    char enter = '\r';
    // The handler takes the key by reference and sets it to 0 when it has used it; otherwise the
    // edit box would also insert a line break.
    page().memSendMsg->onKeyPress(*page().memSendMsg, enter);
    EXPECT_EQ(enter, 0) << "Enter sends and is swallowed";
    frame = server.waitForFrame(kMsgCommand, 1);
    ASSERT_TRUE(frame);
    const SentMsg toAll = decode(*frame);
    EXPECT_EQ(toAll.destId, "");
    EXPECT_EQ(toAll.type, 2001);
    EXPECT_EQ(fakes.view.body, before) << "a message to everybody comes back from the server";

    page().rbHotKey2->SetChecked(true);
    type("line");
    // Must be set again, because the previous key press left 0 in the variable.
    enter = '\r';
    page().memSendMsg->onKeyPress(*page().memSendMsg, enter);
    EXPECT_EQ(enter, '\r') << "with Ctrl+Enter chosen, Enter is a new line";
}

TEST_F(ColleaguePageTest, TheSendKeysAreRadioBoxes) {
    for (auto* box : {page().rbHotKey1, page().rbHotKey2})
        ExpectRadioBoxLook(*box);
}

TEST_F(ColleaguePageTest, AFailedSendKeepsTheTextAndSaysSoInRed) {
    loadColleagueView();
    // There was no signIn() here, so the client has no session to send through and the send fails.
    type("nobody hears this");
    page().btnSendClick();
    EXPECT_EQ(page().memSendMsg->text(), "nobody hears this");
    EXPECT_NE(fakes.view.body.find(client::WarningHtml(client::texts::mainwin::kSendFailed)),
              std::string::npos)
        << fakes.view.body;
}

TEST_F(ColleaguePageTest, FilesAndCapturesAreUploadedAndTheirLinksGoToEverybody) {
    // The reply has a status line, then the file's name, then its link. Both values hold
    // characters that are special in HTML, so the link message has to cope with them.
    http.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\n<a.png>\r\nhttp://files.example/a\"b.png\r\n");
    set(client::cfg::WebHost, http.url("").substr(std::string("http://").size()));
    signIn();
    loadColleagueView();
    std::ofstream(dir / "run.sh") << "echo";
    std::ofstream(dir / "page.jsp") << "<% %>";
    // Answers are handed out in order: the first click gets the page and is refused, the second
    // gets the script and uploads it.
    fakes.files.answers = {dir / "page.jsp", dir / "run.sh"};
    page().btnSendFileClick();
    ASSERT_EQ(boxes.shown.size(), 1u) << "a server page is refused";
    page().btnSendFileClick();
    // The upload's end comes on the window thread.
    ASSERT_TRUE(
        platform::ui::testing::waitUntil([&] { return !server.framesOf(kMsgCommand).empty(); }, 10000));
    const SentMsg sent = decode(server.framesOf(kMsgCommand).front());
    EXPECT_EQ(sent.type, 2002);
    EXPECT_EQ(sent.destId, "");
    EXPECT_EQ(sent.msg,
              client::UploadLinkMessage({true, "http://files.example/a\"b.png", "<a.png>", "", ""}));
    // Waited for separately, since the link reaching the server doesn't show that the view has
    // already been updated.
    ASSERT_TRUE(platform::ui::testing::waitUntil([&] {
        return fakes.view.body.find(client::texts::upload::kColleagueFileSent) != std::string::npos;
    }));
    // A single request proves that the refused page was stopped before any upload began.
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_NE(http.requests()[0].body.find("filename=\"" + (dir / "run.sh").string() + "\""),
              std::string::npos);

    // A capture cut from the screen goes the same way, as a JPEG.
    http.refuse("/v2/uploadFile.jsp", 500);
    // The handler has to be registered before the click below, which doesn't return until the
    // capture form closes. It drives the form from inside: start the capture, move the test clock
    // and process messages, mark two corners, then send. From (10, 10) to (110, 60) the selection
    // spans 100 by 50 pixels.
    whenModal<client::TCatchScreenForm>([&](client::TCatchScreenForm& capture) {
        capture.SreenSpeedBtnClick();
        clock->advance(500);
        app->processMessages();
        capture.Selector->ChildImageMouseDown(10, 10);
        capture.Selector->ChildImageMouseDown(110, 60);
        capture.btnSendImgClick();
    });
    page().btnSendScreenImgClick();
    ASSERT_TRUE(platform::ui::testing::waitUntil([&] {
        return fakes.view.body.find(client::texts::upload::kColleagueFileFailed) != std::string::npos;
    }));
    ASSERT_EQ(http.requests().size(), 2u);
    // Every JPEG starts with the bytes FF D8 FF, so finding them in the request body shows the
    // format without decoding the picture.
    EXPECT_NE(http.requests()[1].body.find("\xFF\xD8\xFF"), std::string::npos) << "a JPEG goes up";
    EXPECT_EQ(server.framesOf(kMsgCommand).size(), 1u) << "a failed upload sends no link";
}

TEST_F(ColleaguePageTest, QuickPhraseSendsAndCleanScreenEmptiesTheViewOnOk) {
    signIn();
    loadColleagueView();
    // The chosen phrase goes out at once, without passing through a click on send; with no
    // colleague selected it is addressed to everybody, type 2001.
    fakes.dialogs.phrases = {std::string("phrase")};
    page().btnQuickPhraseClick();
    ASSERT_TRUE(server.waitForFrame(kMsgCommand));
    EXPECT_EQ(decode(*server.waitForFrame(kMsgCommand)).type, 2001);

    // Choosing face 3 adds the code "[:3]" after the text already typed and leaves sending to the
    // user.
    fakes.dialogs.faces = {3};
    type("x");
    page().btnFaceClick();
    EXPECT_EQ(page().memSendMsg->text(), "x[:3]");

    page().AppendEprInfo("kept");
    // One answer for each click below: Cancel must leave the view as it is, and only Ok may empty
    // it.
    boxes.answers = {platform::dialogs::MessageAnswer::Cancel, platform::dialogs::MessageAnswer::Ok};
    page().btnCleanScreenClick();
    EXPECT_NE(fakes.view.body.find("kept"), std::string::npos);
    page().btnCleanScreenClick();
    EXPECT_EQ(fakes.view.body, "");
    EXPECT_EQ(boxes.shown.back().text, client::texts::mainwin::kCleanQuestion);
}

} // namespace
