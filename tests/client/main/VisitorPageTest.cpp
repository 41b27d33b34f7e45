// The visitor page of the main window: the server's reports on visitors with
// their notices, sounds, blinking and automatic reply, the trees' mouse and
// menus, the tool strip and the map, against the fake message server.

#include "MainWindowFixture.h"

#include "client/chat/ChatPageTexts.h"
#include "client/chat/TfrmChatPage.h"
#include "client/core/Session.h"
#include "client/main/MainTexts.h"
#include "client/main/VisitorTexts.h"
#include "client/text/ChatText.h"
#include "client/text/TextCut.h"
#include "client/visitors/ChatHtml.h"
#include "client/visitors/TIconFlash.h"
#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/controls/TreeView.h"
#include "platform/db/Database.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinTreeView.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "tests/support/fake_message_server/BodyBuilder.h"
#include "tests/support/ui_test/UiTest.h"

#include <filesystem>
#include <fstream>

namespace {

using client::TVisitor;
using fixture::BodyBuilder;
namespace texts = client::texts;

// Command codes of the frames exchanged with the fake server. kMsgCommand goes both ways: the
// tests push it as a visitor's message and wait for it as the operator's automatic reply.
constexpr std::int32_t kMsgCommand = 0x0005, kVisitorLogin = 0x0009, kVisitorOffLine = 0x0012,
                       kCloseVisitorSession = 0x0020;

// Builds a visitor whose fixed fields the tests below compare literally: the IP, the address and
// its first word "Region" come back in the notice and map texts, so a change here must be made
// there too. The name is empty by default, which makes the client fall back on the visitor's id.
// The caller owns the result and hands it over to WMNewVisitor.
std::unique_ptr<TVisitor> visitor(const std::string& id, const std::string& name = "") {
    auto v = std::make_unique<TVisitor>();
    v->VisitorID = id;
    v->Name = name;
    v->IP = "1.2.3.4";
    v->Address = "Region Provider";
    v->ToURL = "http://shop.example/goods.htm";
    v->PageTitle = "Goods";
    v->VisitCount = 1;
    return v;
}

class VisitorPageTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // The base class comes first, since the folders and files below are made inside its dir.
        MainWindowFixture::SetUp();
        // These switches are globals that outlive a test, and one test below turns TextTipsOn off,
        // so each test sets both again.
        client::TextTipsOn = client::SoundTipsOn = true;
        std::filesystem::create_directories(dir / "Sound");
        for (const char* sound : {"Sound/msg.wav", "Sound/online.wav"})
            std::ofstream(dir / sound) << "RIFF";
    }

    client::VisitorSide& side() { return *main().visitors; }
    client::TVisitorManager& manager() { return *side().Visitors; }
    int notices() { return main().PopUp->openCount(); }
    // Listed, then in the status the server reports (by another operator).
    void list(const std::string& id, std::int32_t status) {
        main().WMNewVisitor(visitor(id));
        // The report names "someone" and not the signed-in operator, so a listing with vsChatting
        // raises no notice of a newly opened chat that could disturb a test's own checks.
        main().WMVisitorStatus({id, "someone", status, ""});
    }
    // The title last put on the popup. The tests expect it with a trailing blank, hence the " "
    // they add to the title texts.
    std::string noticeTitle() { return main().PopUp->Title; }

    // Clicks the node as the operator would.
    void click(skin::TskSkinTreeView& tree, platform::controls::TreeNode* node,
               platform::ui::MouseButton button = platform::ui::MouseButton::Left) {
        // Two pixels inside the corner of the node's rectangle, so that the point falls on this
        // node. The handler is called directly, without a mouse event passing through the tree, so
        // the node must already be laid out and its parent expanded.
        const platform::ui::Rect at = tree.itemRect(*node, true);
        side().TreeMouseDown(tree, button, at.left + 2, at.top + 2);
    }
};

// The title is cut after 14 bytes, and "..." follows even when nothing was cut off. The first line
// carries the name, or the id when the name is empty or blank.
TEST_F(VisitorPageTest, NewVisitorNoticeCutsThePageTitleByBytes) {
    struct Case {
        std::string name, title, firstLine, titleLine;
    };
    // Eight characters of two bytes make 16 bytes, so a cut at 14 bytes leaves seven whole
    // characters. A cut that counted characters would leave this title at its full length and fail
    // the case.
    const std::string gbkTitle =
        "\xD0\xC2\xB7\xC3\xBF\xCD\xBD\xF8\xC8\xEB\xCD\xF8\xD5\xBE\xB0\xA1"; // 8 GBK characters
    // With the 30-character title, 14 bytes end at "n". The ten digits are shorter than the limit
    // and stay whole, yet still get the dots. The name of two blanks counts as no name, so that
    // notice starts with the id.
    for (const Case& c : {
             Case{"", "abcdefghijklmnopqrstuvwxyz0123", texts::visitor::kNoticeId + std::string("v1"),
                  "abcdefghijklmn..."},
             Case{"  ", "0123456789", texts::visitor::kNoticeId + std::string("v1"), "0123456789..."},
             Case{"Ann", gbkTitle, texts::visitor::kNoticeName + std::string("Ann"),
                  gbkTitle.substr(0, 14) + "..."},
         }) {
        SCOPED_TRACE(c.title);
        auto v = visitor("v1", c.name);
        v->PageTitle = c.title;
        // The whole text is compared, so the order of the four lines and the CRLF between them are
        // part of what is checked.
        EXPECT_EQ(client::NewVisitorNoticeText(*v), c.firstLine + "\r\n" + texts::visitor::kNoticeIp +
                                                        "1.2.3.4\r\n" + texts::visitor::kNoticeAddress +
                                                        "Region Provider\r\n" + texts::visitor::kNoticeTitle +
                                                        c.titleLine);
    }
}

TEST_F(VisitorPageTest, ANewVisitorIsListedWithANoticeAndASoundUnlessItsPageIsFiltered) {
    ASSERT_TRUE(context().dm.ConnCommon());
    context().dm.ConnCommon()->execute("insert into pageFilter (uid, pageURL) values ('op', '/hidden.htm')");
    // An empty path must filter nobody. If it were taken as a prefix or a part of each address, v1
    // below would not be listed.
    context().dm.ConnCommon()->execute("insert into pageFilter (uid, pageURL) values ('op', '')");

    auto hidden = visitor("v0");
    hidden->ToURL = "http://shop.example/Hidden.htm?x=1";
    main().WMNewVisitor(std::move(hidden));
    EXPECT_FALSE(manager().IsVisitorKnown("v0"));
    EXPECT_EQ(notices(), 0);

    // The page of this visitor, /goods.htm, matches neither filter row, so it gets the listing,
    // the notice and the sound that v0 did not.
    main().WMNewVisitor(visitor("v1", "Ann"));
    ASSERT_TRUE(manager().FindVisitorNode("v1"));
    EXPECT_GT(manager().FindVisitorNode("v1")->count(), 0) << "its info lines";
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(noticeTitle(), std::string(texts::visitor::kNewVisitorTitle) + " ");
    EXPECT_EQ(fakes.sound.played, (std::vector<std::filesystem::path>{dir / "Sound/online.wav"}));

    // The same id reported again updates the known visitor, so the count of open notices stays at
    // one.
    main().WMNewVisitor(visitor("v1", "Ann")) /* a page change */;
    EXPECT_EQ(notices(), 1);

    // SoundTipsOn stays true here, which shows that the arrival sound depends on the text tips as
    // well: v2 is listed, but the number of sounds played stays at one.
    client::TextTipsOn = false;
    main().WMNewVisitor(visitor("v2"));
    EXPECT_TRUE(manager().IsVisitorKnown("v2"));
    EXPECT_EQ(notices(), 1) << "no notice and no sound without text tips";
    EXPECT_EQ(fakes.sound.played.size(), 1u);
}

// Runs one message through four situations: the visitor known before, unknown before, shown in the
// chat panel, and written to an operator who is away. What should differ between them is derived
// from the flags of the case.
TEST_F(VisitorPageTest, AVisitorMessageIsKeptNoticedAndBlinksAndIsAnsweredWhileAway) {
    struct Case {
        const char* id;
        bool listed, shown, away;
    };
    // The automatic reply goes over the connection, so the operator has to be signed in before the
    // away case.
    signIn();
    set(client::cfg::AutoReplyMsg, "back soon");
    // The page filter's empty path must not drop a visitor made from a message.
    context().dm.ConnCommon()->execute("insert into pageFilter (uid, pageURL) values ('op', '')");
    // Only the last case is away, so the single reply frame that is counted after the loop must
    // belong to it. The shown case is also listed, because ShowVisitor needs a visitor the manager
    // can find.
    for (const Case& c : {Case{"listed", true, false, false}, Case{"unlisted", false, false, false},
                          Case{"shown", true, true, false}, Case{"away", false, false, true}}) {
        SCOPED_TRACE(c.id);
        if (c.listed) main().WMNewVisitor(visitor(c.id));
        if (c.shown) main().chatPage->ShowVisitor(manager().FindVisitor(c.id));
        // The status is a global, so it is set in each case and not only for the away one.
        client::CurrentStatus = c.away ? client::STATUS_LEAVE : client::STATUS_ONLINE;
        // Listing the visitor has just played the arrival sound. It is dropped here so that the
        // list below holds only what the message itself causes.
        fakes.sound.played.clear();

        // As this client writes every message: a style tag longer than the preview.
        const std::string text =
            "<font style=\"font-size:9pt;color:#000000\">hello there, a long <b>first</b> "
            "message</font>";
        main().WMRecvMessage({c.id, kUserId, text, 1});

        const TVisitor* v = manager().FindVisitor(c.id);
        ASSERT_TRUE(v);
        // A visitor made from a message has no address data, so it gets the placeholder IP. One
        // that was listed before must keep its own data.
        EXPECT_EQ(v->IP, c.listed ? "1.2.3.4" : texts::visitor::kUnknownIp);
        EXPECT_EQ(v->Status, client::vsChatting);
        EXPECT_EQ(v->ChatUserID, kUserId);
        EXPECT_TRUE(manager().FindChatingNode(c.id));
        EXPECT_NE(v->ChatHTML.find("hello there"), std::string::npos);
        EXPECT_EQ(side().Flash->IsFlashing(c.id), !c.shown) << "the shown visitor does not blink";
        EXPECT_EQ(noticeTitle(), client::VisitorDisplayName(c.id) + texts::mainwin::kSaysNotice + " ");
        // The tags are removed first and the plain text is then cut: "hello there, a long " is 20
        // bytes, and the dots follow. Cutting before removing the tags would leave nothing but a
        // piece of the style tag.
        EXPECT_EQ(main().PopUp->Text, "hello there, a long ...");
        // An unlisted visitor is announced, with its sound, after the message's sound.
        std::vector<std::filesystem::path> sounds{dir / "Sound/msg.wav"};
        if (!c.listed) sounds.push_back(dir / "Sound/online.wav");
        EXPECT_EQ(fakes.sound.played, sounds);
        if (c.away) {
            // The reply is read from the frame in the order of its fields: company id, operator,
            // visitor, text, then a number. The variable at moves forward with each read, so the
            // checks cannot be reordered.
            auto frame = server.waitForFrame(kMsgCommand);
            ASSERT_TRUE(frame);
            std::size_t at = 0;
            for (const char* field : {kEprId, kUserId, c.id, "back soon"})
                EXPECT_EQ(fixture::stringAt(frame->body, at), field);
            EXPECT_EQ(fixture::int32At(frame->body, at), 1);
            EXPECT_NE(v->ChatHTML.find("back soon"), std::string::npos)
                << "the reply stands in the transcript";
        }
    }
    // Counted over all four cases: had an online case been answered too, there would be more than
    // one frame.
    EXPECT_EQ(server.framesOf(kMsgCommand).size(), 1u) << "only the away message was answered";
}

TEST_F(VisitorPageTest, AnAutomaticReplyThatCouldNotGoOutIsShownAsNotSent) {
    signIn();
    set(client::cfg::AutoReplyMsg, "back soon");
    main().WMNewVisitor(visitor("v1"));
    client::CurrentStatus = client::STATUS_LEAVE;
    // The connection is cut after signing in and before the message, so the client still tries to
    // reply and only the sending fails.
    context().dm.Api().disconnect();
    main().WMRecvMessage({"v1", kUserId, "hello", 1});
    const TVisitor* v = manager().FindVisitor("v1");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ChatHTML.find("back soon"), std::string::npos) << "not recorded as sent";
    // The transcript gets the warning in place of the reply's text, so the operator can see that
    // the visitor received nothing.
    EXPECT_NE(v->ChatHTML.find(client::WarningHtml(texts::chatpage::kNotSent)), std::string::npos)
        << v->ChatHTML;
}

TEST_F(VisitorPageTest, OnlyTheOperatorsOwnOpenedChatRaisesANotice) {
    main().WMNewVisitor(visitor("v1", "<b>Ann</b>"));
    main().WMNewVisitor(visitor("v2", " "));
    // The user id is enough for the comparison this test is about, so it is set directly without
    // signing in to the server.
    client::SessionUser.UserID = kUserId;
    struct Case {
        const char* visitor;
        std::string user;
        std::int32_t status;
        std::string notice; // empty: none
    };
    // A notice needs three things together: the operator's own id, the chatting status and a
    // listed visitor. The first, second and last case each lack one of them. v2 has a blank for
    // its name, so its notice shows the display name made from the id.
    for (const Case& c :
         {Case{"v1", "someone", client::vsChatting, ""}, Case{"v1", kUserId, client::vsBrowsing, ""},
          Case{"v1", kUserId, client::vsChatting, "[<b>Ann</b>" + std::string(texts::visitor::kChatOpened)},
          Case{"v2", kUserId, client::vsChatting,
               "[" + client::VisitorDisplayName("v2") + texts::visitor::kChatOpened},
          Case{"nobody", kUserId, client::vsChatting, ""}}) {
        SCOPED_TRACE(c.visitor + (" " + c.user));
        // Emptied before each report, so that a notice left from the case before cannot pass for a
        // new one.
        main().PopUp->Title = main().PopUp->Text = "";
        main().WMVisitorStatus({c.visitor, c.user, c.status, ""});
        // The status is taken over even when no notice is raised; "nobody" is not listed and is
        // skipped.
        if (const TVisitor* v = manager().FindVisitor(c.visitor)) EXPECT_EQ(v->Status, c.status);
        EXPECT_EQ(main().PopUp->Title,
                  c.notice.empty() ? "" : texts::visitor::kNewChatTitle + std::string(" "));
        EXPECT_EQ(main().PopUp->Text, c.notice);
    }
}

TEST_F(VisitorPageTest, ColleagueNotesLastChatAndVoiceLinesGoIntoTheTranscript) {
    main().WMNewVisitor(visitor("v1"));
    main().WMLastChat({"v1", "<i>bob</i>", "2026-12-01", "not shown"});
    // A second report with another date, to show that the first one stands and this one is
    // ignored.
    main().WMLastChat({"v1", "bob", "2026-12-02", "not shown"});
    main().WMChatRequested("<i>carol</i>", "v1");
    main().WMVoiceRequest("v1");
    main().WMVoiceAnswer(1, "v1");
    main().WMVoiceAnswer(0, "v1");
    // For a visitor who is not listed. Unlike a message, a colleague's request must not create an
    // entry, which the last line of the test checks.
    main().WMChatRequested("carol", "nobody");
    const std::string& chat = manager().FindVisitor("v1")->ChatHTML;
    EXPECT_NE(chat.find("2026-12-01"), std::string::npos);
    EXPECT_EQ(chat.find("2026-12-02"), std::string::npos) << "the last chat shows once";
    EXPECT_EQ(chat.find("not shown"), std::string::npos);
    EXPECT_NE(chat.find("palumo://1&v1"), std::string::npos);
    EXPECT_EQ(chat.find("<i>"), std::string::npos) << "names are plain text";
    EXPECT_NE(chat.find("&lt;i&gt;carol&lt;/i&gt;"), std::string::npos);
    // The colleague's id is stored as it came and is escaped only in the transcript. The
    // invitation test below relies on this field to name the colleague who asked first.
    EXPECT_EQ(manager().FindVisitor("v1")->RequestUserID, "<i>carol</i>");
    for (const char* line : {texts::visitor::kVoiceAccepted, texts::visitor::kVoiceRefused, "palumo://2&/"})
        EXPECT_NE(chat.find(line), std::string::npos) << line;
    EXPECT_FALSE(manager().IsVisitorKnown("nobody"));
}

TEST_F(VisitorPageTest, InvitationsAreRefusedWhileChattingOrInvitedByAColleague) {
    signIn();
    set(client::cfg::AskChatMsg, "may I help?");
    struct Case {
        std::int32_t status;
        std::string requestUser;
        std::string box; // empty: the invitation goes out
    };
    const std::string carolInvited = "carol" + std::string(texts::visitor::kAlreadyInvited);
    int sent = 0;
    // The first two cases are refused with a box. An earlier request by the operator himself, or
    // by nobody, does not stand in the way, so the last two go out.
    for (const Case& c : {Case{client::vsChatting, "", texts::visitor::kAlreadyChatting},
                          Case{client::vsBrowsing, "carol", carolInvited},
                          Case{client::vsBrowsing, kUserId, ""}, Case{client::vsBrowsing, "", ""}}) {
        SCOPED_TRACE(c.requestUser);
        // The loop uses the same id each time, so the visitor is removed and listed anew;
        // otherwise state from the case before would carry over.
        manager().RemoveVisitor("v1");
        list("v1", c.status);
        manager().FindVisitor("v1")->RequestUserID = c.requestUser;
        main().tvVisitorList->setSelected(manager().FindVisitorNode("v1"));
        boxes.shown.clear();
        side().miAskForChatClick();
        if (c.box.empty()) {
            ++sent;
            EXPECT_TRUE(boxes.shown.empty());
            // The index counts from zero: the first invitation waits for frame 0, the second for
            // frame 1.
            ASSERT_TRUE(server.waitForFrame(0x0003, sent - 1));
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.box);
        }
    }
    const auto frames = server.framesOf(0x0003);
    // Two frames for four clicks: the refused invitations sent nothing.
    ASSERT_EQ(frames.size(), 2u);
    std::size_t at = 0;
    for (const char* field : {kEprId, kUserId, "v1", "may I help?"})
        EXPECT_EQ(fixture::stringAt(frames[0].body, at), field);
    EXPECT_EQ(fixture::int32At(frames[0].body, at), 1);
}

TEST_F(VisitorPageTest, RemovingAsksAndClosesOnlyForAVisitorStillOnTheSite) {
    signIn();
    struct Case {
        std::int32_t status;
        std::optional<platform::dialogs::MessageAnswer> answer; // none: no question
        bool removed;
    };
    using platform::dialogs::MessageAnswer;
    int closes = 0;
    // A visitor who has left goes without a question. One still on the site is asked about first:
    // Cancel keeps it, and Ok removes it and tells the server to close the session.
    for (const Case& c :
         {Case{client::vsLeft, std::nullopt, true}, Case{client::vsBrowsing, MessageAnswer::Cancel, false},
          Case{client::vsChatting, MessageAnswer::Ok, true}}) {
        SCOPED_TRACE(c.status);
        // The Cancel case leaves v1 in place, so it is cleared away before the next case lists it
        // again.
        manager().RemoveVisitor("v1");
        list("v1", c.status);
        // Puts the visitor into the chat tree as well, so the test can see that a removal empties
        // both trees and a cancelled one leaves both alone.
        manager().AddChating("v1");
        main().tvVisitorList->setSelected(manager().FindVisitorNode("v1"));
        boxes.shown.clear();
        // The answer is queued before the click, because the handler asks and goes on within that
        // one call.
        if (c.answer) boxes.answers.push_back(*c.answer);
        side().btnClearSelect->ButtonClick();
        EXPECT_EQ(boxes.shown.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(manager().IsVisitorKnown("v1"), !c.removed);
        EXPECT_EQ(manager().FindChatingNode("v1") == nullptr, c.removed);
        if (c.answer == MessageAnswer::Ok) ASSERT_TRUE(server.waitForFrame(kCloseVisitorSession, closes++));
    }
    // Only the Ok case sends a close; the visitor who had already left is removed without one.
    EXPECT_EQ(server.framesOf(kCloseVisitorSession).size(), 1u);

    // A child line selected removes nothing.
    list("v2", client::vsLeft);
    // v2 has left, so its own node would be removed without any question. It stays only because
    // the info line below it does not count as the visitor.
    main().tvVisitorList->setSelected(manager().FindVisitorNode("v2")->child(0));
    side().btnClearSelect->ButtonClick();
    EXPECT_TRUE(manager().IsVisitorKnown("v2"));
}

// The chat shown closed from the menu: the panel shows nobody, and neither
// tree highlights the neighbour that took the closed visitor's place.
TEST_F(VisitorPageTest, ClosingTheShownChatLeavesNobodyHighlighted) {
    signIn();
    // Three visitors, with the middle one closed later, so that there is a neighbour on either
    // side to which a tree could move its selection.
    for (const char* id : {"v1", "v2", "v3"}) {
        list(id, client::vsChatting);
        manager().AddChating(id);
    }
    click(*main().tvVisitorList, manager().FindVisitorNode("v2"));
    click(*main().tvChatingVistorList, manager().FindChatingNode("v2"));
    ASSERT_EQ(main().chatPage->CurrentVisitorID(), "v2");
    main().tvVisitorList->setSelected(manager().FindVisitorNode("v2"));
    // The visitor is chatting, so closing asks first; without this answer there would be no
    // consent to remove it.
    boxes.answers.push_back(platform::dialogs::MessageAnswer::Ok);
    side().miCloseChatClick();
    EXPECT_FALSE(manager().IsVisitorKnown("v2"));
    EXPECT_EQ(main().chatPage->CurrentVisitorID(), "");
    EXPECT_EQ(main().tvVisitorList->selected(), nullptr);
    EXPECT_EQ(main().tvChatingVistorList->selected(), nullptr);
}

TEST_F(VisitorPageTest, AClickShowsTheVisitorAndStopsItsBlinking) {
    main().WMNewVisitor(visitor("v1"));
    main().WMRecvMessage({"v1", kUserId, "hi", 1});
    ASSERT_TRUE(side().Flash->IsFlashing("v1"));
    platform::controls::TreeNode* node = manager().FindVisitorNode("v1");
    // The info line can be clicked only once its parent is open and it has a place in the tree.
    node->expand();
    click(*main().tvVisitorList, node->child(0));
    EXPECT_EQ(main().chatPage->CurrentVisitorID(), "") << "an info line shows nobody";
    // The click still selects the info line, although the chat panel stays empty.
    EXPECT_EQ(main().tvVisitorList->selected(), node->child(0));
    click(*main().tvChatingVistorList, manager().FindChatingNode("v1"));
    EXPECT_EQ(main().chatPage->CurrentVisitorID(), "v1");
    EXPECT_FALSE(side().Flash->IsFlashing("v1"));

    // A new message for the visitor now in the panel must not start the blinking again.
    main().WMRecvMessage({"v1", kUserId, "again", 1});
    EXPECT_FALSE(side().Flash->IsFlashing("v1")) << "the shown visitor";

    // The right button opens each tree's own menu.
    std::vector<std::string> opened;
    // The handlers note only the name of the menu that opens, so the list shows both which menu
    // each tree uses and in what order.
    for (skin::TskSkinPopupMenu* menu : {side().pmVisitorList, side().pmChatingTreeView})
        menu->onPopup = [&opened](platform::ui::Component& sender) { opened.push_back(sender.name()); };
    click(*main().tvVisitorList, node, platform::ui::MouseButton::Right);
    app->processMessages();
    click(*main().tvChatingVistorList, manager().FindChatingNode("v1"), platform::ui::MouseButton::Right);
    app->processMessages();
    EXPECT_EQ(opened, (std::vector<std::string>{"pmVisitorList", "pmChatingTreeView"}));
}

TEST_F(VisitorPageTest, TheMapLocatesTheRegionBeforeTheFirstBlank) {
    // The region is what stands before the first blank. A blank at the very start does not cut,
    // since it would leave nothing, so " Region Provider" comes back whole.
    for (auto [address, region] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Region Provider", "Region"},
                                                                    {"Region", "Region"},
                                                                    {" Region Provider", " Region Provider"},
                                                                    {"", ""}})
        EXPECT_EQ(client::MapAddress(address), region) << address;

    side().btnGetAddress->ButtonClick();
    ASSERT_EQ(fakes.dialogs.maps.size(), 1u);
    EXPECT_EQ(fakes.dialogs.maps[0].address, "") << "the map opens with nothing to locate";

    main().WMNewVisitor(visitor("v1", "<b>Ann</b>"));
    main().WMNewVisitor(visitor("v2"));
    main().tvVisitorList->setSelected(manager().FindVisitorNode("v1"));
    side().btnGetAddress->ButtonClick();
    ASSERT_EQ(fakes.dialogs.maps.size(), 2u);
    // Entry 0 is the map opened above with no visitor selected.
    const auto& first = fakes.dialogs.maps[1];
    EXPECT_EQ(first.left, main().left() + 200);
    EXPECT_EQ(first.top, main().top() + 30);
    EXPECT_EQ(first.address, "Region");
    // The info text is HTML, so the name is escaped in it. It shows the full address, while the
    // place to locate is just "Region".
    EXPECT_EQ(first.info, texts::visitor::kMapId + client::VisitorDisplayName("v1") + "<br/>" +
                              texts::visitor::kMapName + "&lt;b&gt;Ann&lt;/b&gt;<br/>" +
                              texts::visitor::kMapIp + "1.2.3.4<br/>" + texts::visitor::kMapAddress +
                              "Region Provider");
}

TEST_F(VisitorPageTest, TheToolStripClearsLeftVisitorsAndFoldsTheTree) {
    // One visitor who has left and one still on the site, so that clearing can be seen to take the
    // first and spare the second.
    list("gone", client::vsLeft);
    main().WMNewVisitor(visitor("here"));
    side().btnExpand->ButtonClick();
    EXPECT_TRUE(manager().FindVisitorNode("here")->expanded());
    side().btnShrink->ButtonClick();
    EXPECT_FALSE(manager().FindVisitorNode("here")->expanded());
    side().btnClearAll->ButtonClick();
    EXPECT_FALSE(manager().IsVisitorKnown("gone"));
    EXPECT_TRUE(manager().IsVisitorKnown("here"));
}

// Each tool button draws a glyph over the strip: its place differs from the
// bare strip, grabbed with the button hidden.
TEST_F(VisitorPageTest, EachToolButtonDrawsAGlyph) {
    for (skin::TskSkinSpeedButton* button : {side().btnClearAll, side().btnClearSelect, side().btnExpand,
                                             side().btnShrink, side().btnGetAddress}) {
        SCOPED_TRACE(button->hint());
        platform::ui::WinControl& strip = *button->parent();
        const platform::ui::Rect place = button->boundsRect();
        // Both pictures are of the whole strip, and the button's bounds are in the strip's
        // coordinates, so the same rectangle can be compared in each.
        const platform::gfx::Bitmap shown = strip.grabImage();
        button->hide();
        const platform::gfx::Bitmap bare = strip.grabImage();
        // Shown again before the next button is examined, so each comparison differs by one button
        // only.
        button->show();
        int drawn = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                drawn += shown.pixel(x, y) != bare.pixel(x, y);
        // A handful of differing pixels is not taken for a glyph; at least 40 must differ within
        // the button's rectangle.
        EXPECT_GE(drawn, 40);
    }
}

TEST_F(VisitorPageTest, BlackListingAsksForAReasonAndSendsIt) {
    signIn();
    main().WMNewVisitor(visitor("v1"));
    main().tvVisitorList->setSelected(manager().FindVisitorNode("v1"));
    // The answers are used in order: the first click gets a cancelled dialog, the second the
    // reason "spam".
    fakes.dialogs.texts = {std::nullopt, std::string("spam")};
    side().miAddBlackVisitorClick();
    EXPECT_TRUE(boxes.shown.empty()) << "cancelled";
    side().miAddBlackVisitorClick();
    auto frame = server.waitForFrame(0x0019);
    ASSERT_TRUE(frame);
    std::size_t at = 0;
    for (const char* field : {kEprId, "v1", "spam"})
        EXPECT_EQ(fixture::stringAt(frame->body, at), field);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The confirmation comes from the second click alone, as the cancelled first one was checked
    // to show no box.
    EXPECT_EQ(boxes.shown[0].text, texts::visitor::kBlackAdded);
}

TEST_F(VisitorPageTest, AVisitorArrivesWritesAndLeavesThroughTheServer) {
    signIn();
    // Called only so that the window exists before the server's reports arrive.
    main();
    BodyBuilder arrival;
    // The body is read by position: ten strings, then a number. The empty strings must stay, or
    // the fields after them would move up.
    arrival.str("v9")
        .str("Guest")
        .str("5.6.7.8")
        .str("Region Provider")
        .str("http://from.example/")
        .str("http://shop.example/a.htm")
        .str("")
        .str("09:00")
        .str("")
        .str("A page")
        .i32(2);
    server.push(kVisitorLogin, arrival.bytes());
    // The report comes over the connection, so the test handles events until the node appears
    // instead of checking at once.
    ASSERT_TRUE(platform::ui::testing::waitUntil([&] { return manager().FindVisitorNode("v9") != nullptr; }));
    EXPECT_GT(manager().FindVisitorNode("v9")->count(), 0);
    EXPECT_EQ(noticeTitle(), std::string(texts::visitor::kNewVisitorTitle) + " ");

    // Here the visitor stands before the operator, as the sender; in the automatic reply checked
    // earlier the two are the other way round.
    server.push(kMsgCommand,
                BodyBuilder().str(kEprId).str("v9").str(kUserId).str("hi <b>there</b>").i32(1).bytes());
    ASSERT_TRUE(platform::ui::testing::waitUntil([&] { return manager().FindChatingNode("v9") != nullptr; }));
    EXPECT_NE(manager().FindVisitor("v9")->ChatHTML.find("there"), std::string::npos);
    EXPECT_TRUE(side().Flash->IsFlashing("v9"));
    EXPECT_EQ(noticeTitle(), client::VisitorDisplayName("v9") + texts::mainwin::kSaysNotice + " ");
    // v9 was already listed, so the message's sound is the last one played. For an unlisted
    // visitor the arrival sound would follow it.
    EXPECT_EQ(fakes.sound.played.back(), dir / "Sound/msg.wav");

    server.push(kVisitorOffLine, BodyBuilder().str("v9").bytes());
    // Going offline changes the status but keeps the entry, so FindVisitor still finds v9 while
    // this waits. It stays listed until the operator clears it.
    ASSERT_TRUE(platform::ui::testing::waitUntil(
        [&] { return manager().FindVisitor("v9")->Status == client::vsLeft; }));
}

} // namespace
