// The chat panel's tools in the whole program: each button opens its real
// window, and what the operator picks there reaches the send box, the
// message server or the loopback web server.

#include "ProgramFixture.h"

#include "client/app/TVexaQorn.h"
#include "client/chat/Call.h"
#include "client/chat/CallTexts.h"
#include "client/chat/CatchScreen.h"
#include "client/chat/CatchScreenShow.h"
#include "client/chat/ChatPageTexts.h"
#include "client/chat/SelectUser.h"
#include "client/chat/TfrmChatPage.h"
#include "client/core/CfgKeys.h"
#include "client/main/TFrmMain.h"
#include "client/tools/TfrmPhrase.h"
#include "client/tools/TfrmSelFace.h"
#include "client/visitors/TVisitorManager.h"
#include "client/web/TfrmBrowser.h"

#include "api/wire/Commands.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/ListView.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <algorithm>

using fixture::BodyBuilder;

namespace {

// Adds a loopback web server to the program fixture and points the program's web and chat hosts at
// it, so that pages and uploads can be observed as requests.
class ChatToolsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Service pages, the call page and uploads go to the loopback server.
        const std::string host = http.url("").substr(std::string("http://").size());
        set(client::cfg::WebHost, host);
        set(client::cfg::ChatHost, host);
        // The canned upload answer has three lines: a success mark, the file name and the address.
        // The test later recognises the chat message about the capture by that file name.
        http.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nshot.jpg\r\nhttp://files.example/shot.jpg\r\n");
    }

    // True once a request's target begins with the given text, because rfind from position 0 can
    // match only there. The stages poll it to learn that a page was really fetched.
    bool requested(const std::string& start) const {
        const auto requests = http.requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto& request) { return request.target.rfind(start, 0) == 0; });
    }
    // The text fields of the last frame of that command; empty while there is none.
    std::vector<std::string> lastFields(std::int32_t command, int count) const {
        const auto frames = server.framesOf(command);
        if (frames.empty()) return {};
        std::vector<std::string> fields;
        // Each stringAt call moves this offset past the field it read, so the fields must be
        // consecutive strings from the start of the body, and count must not go beyond them.
        std::size_t at = 0;
        for (int i = 0; i < count; ++i)
            fields.push_back(fixture::stringAt(frames.back().body, at));
        return fields;
    }

    testsupport::HttpFixture http;
};

TEST_F(ChatToolsTest, EachButtonReachesItsWindowAndThePickReachesTheWire) {
    auto services = fakes.services(launcher);
    // The program's own windows, not recordings.
    services.dialogs = nullptr;
    client::TVexaQorn program(*app, {boxes, launcher, autostart, quickApiSettings, services});
    // The phrase is stored before the program runs, so the phrase book has an entry to pick later.
    program.DM().ConnCommon()->execute("insert into phrase (uid, content, groupId) values ('a', 'price', 0)");
    client::TFrmMain& main = *program.FrmMain();
    client::TfrmChatPage& panel = *main.chatPage;
    // The phrase book is expected to open at this point, so the position is set before any button
    // is clicked.
    desktop->setCursorPos({300, 400});
    client::TVisitor* v1 = nullptr;
    // The Arrivals stage is entered again and again while it waits, and this flag keeps its frames
    // from being pushed more than once.
    bool pushed = false;

    // The test is a chain of stages. Each call of the step function checks whether its stage's
    // condition holds, returns false to be called again if not, and otherwise acts and moves on.
    // Waiting inside a step would hold up the program it waits for.
    enum { SignIn, Arrivals, Phrase, Face, Transfer, Card, Call, Capture, Uploaded, Done } stage = SignIn;
    drive(
        [&] {
            switch (stage) {
            case SignIn:
                if (!signIn()) return false;
                stage = Arrivals;
                return false;
            case Arrivals:
                if (!client::LoggedIn) return false;
                // The login frame must have reached the server before anything is pushed, which
                // shows that the connection is in place.
                if (server.framesOf(api::CMD_LOGIN).empty()) return false;
                if (!pushed) {
                    pushed = true;
                    // The list holds a count and then an id, a name and an online flag for each
                    // user. Bob is online and Carol is not, which decides what the transfer window
                    // may offer.
                    server.push(api::CMD_LOAD_USER, BodyBuilder()
                                                        .i32(3)
                                                        .str(client::SessionUser.UserID)
                                                        .str("Me")
                                                        .i32(1)
                                                        .str("bob")
                                                        .str("Bob")
                                                        .i32(1)
                                                        .str("carol")
                                                        .str("Carol")
                                                        .i32(0)
                                                        .bytes());
                    server.push(api::CMD_VISITOR_LOGIN, visitorReport("v1"));
                    server.push(api::CMD_VISITOR_LOGIN, visitorReport("v2"));
                    // The message from v1 to the operator is what should turn the visitor's status
                    // to chatting, which the check below waits for.
                    server.push(api::CMD_MSG, BodyBuilder()
                                                  .str("acme")
                                                  .str("v1")
                                                  .str(client::SessionUser.UserID)
                                                  .str("hello")
                                                  .i32(1)
                                                  .bytes());
                }
                v1 = main.visitors->Visitors->FindVisitor("v1");
                if (!v1) return false;
                // The pushed frames take effect at their own pace, so both the chat and the
                // three-entry user list must be there before the panel is used.
                if (v1->Status != client::vsChatting || main.colleagues->Colleagues().size() < 3)
                    return false;
                panel.ShowVisitor(v1);
                // The click is posted so that this step has returned before the window opens. The
                // next stage then finds that window as the active form.
                app->post([&] { panel.btnQuickPhraseClick(); });
                stage = Phrase;
                return false;
            case Phrase: {
                auto* book = dynamic_cast<client::TfrmPhrase*>(app->activeForm());
                if (!book) return false;
                EXPECT_EQ(book->left(), 300) << "the book opens at the pointer";
                // The lower edge lies at the pointer's height, so the book extends upwards from
                // it.
                EXPECT_EQ(book->top() + book->height(), 400);
                book->lvPhrase->setSelectedIndex(0);
                book->btnUseClick();
                app->post([&] { panel.btnFaceClick(); });
                stage = Face;
                return false;
            }
            case Face: {
                auto* faces = dynamic_cast<client::TfrmSelFace*>(app->activeForm());
                if (!faces) return false;
                // The effect of a pick is checked one stage later, when the next window is open
                // and the earlier one has done its work.
                EXPECT_EQ(panel.memSendMsg->text(), "price");
                // The entry at index 3 appears in the send box as "[:3]", appended to the phrase,
                // so the next stage expects "price[:3]".
                faces->lvFaceList->setSelectedIndex(3);
                faces->lvFaceListClick();
                app->post([&] { panel.btnSwitchChatClick(); });
                stage = Transfer;
                return false;
            }
            case Transfer: {
                auto* picker = dynamic_cast<client::TfrmSelectUser*>(app->activeForm());
                if (!picker) return false;
                EXPECT_EQ(panel.memSendMsg->text(), "price[:3]");
                // Of the three users, the operator's own entry and the offline Carol drop out, so
                // index 0 can only be Bob.
                EXPECT_EQ(picker->cbUser->count(), 1) << "neither the operator nor an offline colleague";
                picker->cbUser->setItemIndex(0);
                picker->btnOKClick();
                app->post([&] { panel.btnCardClick(); });
                stage = Card;
                return false;
            }
            case Card: {
                auto* page = dynamic_cast<client::TfrmBrowser*>(app->activeForm());
                // An open window is not enough. The page must also have been requested, or closing
                // it now could leave no request for the check at the end.
                if (!page || !requested("/v2/kvAdmin/subPageLoader.jsp")) return false;
                page->close();
                // Accepting the visitor's voice call from the transcript's link.
                app->post([&] { panel.HandlePalumoLink("palumo://2&/"); });
                stage = Call;
                return false;
            }
            case Call:
                if (!requested("/chat/clientCall.htm?eId=acme&fUser=")) return false;
                EXPECT_TRUE(main.chatTools->CallBusy());
                // The same link a second time, while the first call is still open, must lead to a
                // message box instead of another call.
                panel.HandlePalumoLink("palumo://2&/");
                EXPECT_TRUE(!boxes.shown.empty() &&
                            boxes.shown.back().text == client::texts::chatpage::kCallBusy)
                    << "one call at a time";
                // Closing the window ends the call, and the program reports that to the visitor in
                // a chat message that is looked for at the end.
                main.chatTools->CallWindow()->close();
                app->post([&] { panel.btnSendScreenImgClick(); });
                stage = Capture;
                return false;
            case Capture: {
                auto* capture = dynamic_cast<client::TCatchScreenForm*>(app->activeForm());
                if (!capture) return false;
                capture->SreenSpeedBtnClick();
                // The clock is moved by hand, so a delay started by the button passes without real
                // waiting, and processMessages then lets the program act on it.
                clock->advance(500);
                app->processMessages();
                // The two presses mark points 100 apart across and 70 down, which gives the
                // capture an area before it is sent.
                capture->Selector->ChildImageMouseDown(20, 20);
                capture->Selector->ChildImageMouseDown(120, 90);
                capture->btnSendImgClick();
                stage = Uploaded;
                return false;
            }
            case Uploaded:
                // Another visitor is shown before the upload ends.
                if (panel.CurrentVisitorID() == "v1")
                    panel.ShowVisitor(main.visitors->Visitors->FindVisitor("v2"));
                // The last message frame is polled until its fourth field, the text, names the
                // uploaded file. Earlier messages, such as the one about the ended call, do not
                // satisfy this.
                if (lastFields(api::CMD_MSG, 4).empty() ||
                    lastFields(api::CMD_MSG, 4)[3].find("shot.jpg") == std::string::npos)
                    return false;
                main.ClosingSilently = true;
                main.close();
                stage = Done;
                return true;
            case Done:
                return true;
            }
            return true;
        },
        std::chrono::seconds(30));
    program.Run();
    // The run can also end at the 30-second limit, so the last stage is checked before any result
    // is read.
    ASSERT_EQ(stage, Done);

    // The last three fields are the receiving colleague's id and name and the visitor handed over,
    // the order that switchChat writes.
    const std::vector<std::string> transfer = lastFields(api::CMD_SWITCH_CHAT, 6);
    ASSERT_EQ(transfer.size(), 6u);
    EXPECT_EQ(transfer[3], "bob");
    EXPECT_EQ(transfer[4], "Bob");
    EXPECT_EQ(transfer[5], "v1");

    const auto requests = http.requests();
    const auto card = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.target.find("visitorCard.jsp") != std::string::npos;
    });
    EXPECT_NE(card, requests.end()) << "the card page opens signed through the loader";

    const std::vector<std::string> link = lastFields(api::CMD_MSG, 4);
    // The panel already showed v2 when the link went out, so the receiver must have been kept from
    // the moment of capture. The index is valid because the Done stage was reached only after such
    // a frame had arrived.
    EXPECT_EQ(link[2], "v1") << "the capture's link goes to the visitor it was taken for";
    const auto upload = std::find_if(requests.begin(), requests.end(),
                                     [](const auto& request) { return request.method == "POST"; });
    ASSERT_NE(upload, requests.end());
    // JPEG data begins with the bytes FF D8 FF. They are searched for, not expected at the start,
    // because the upload's body may wrap the picture in other data.
    EXPECT_NE(upload->body.find("\xFF\xD8\xFF"), std::string::npos) << "a JPEG goes up";
    // The call's end was told to the visitor.
    const auto messages = server.framesOf(api::CMD_MSG);
    // Each message is read past its first three strings to reach the text, and one match is enough
    // because the capture's link was sent after the call ended.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const auto& frame) {
        std::size_t at = 0;
        for (int skip = 0; skip < 3; ++skip)
            fixture::stringAt(frame.body, at);
        return fixture::stringAt(frame.body, at) == client::texts::call::kCallEnded;
    }));
}

} // namespace
