// The whole program against the fake message server: start-up in its own
// program folder, a login through the dialog, the connection state in the
// main window, reports as records on the window thread, the kick-off that
// ends the program, and the updater around the message loop.

#include "ProgramFixture.h"

#include "client/app/TVexaQorn.h"
#include "client/main/LoginTexts.h"
#include "client/main/MainTexts.h"
#include "client/main/TFrmLogin.h"
#include "client/main/TFrmMain.h"

#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinPasswordEdit.h"
#include "tests/support/fake_launch/RecordingProgramLauncher.h"

#include "client/visitors/TMSNPopUp.h"
#include "platform/controls/TreeView.h"
#include "platform/menus/MenuItem.h"
#include "platform/proc/ProgramFile.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinTreeView.h"
#include "skin/popups/TskTrayIcon.h"

#include <algorithm>
#include <fstream>
#include <thread>

using fixture::BodyBuilder;
using namespace std::chrono_literals;

namespace {

// 已经在其他地方登录，被迫下线
const std::string kKickedOffText = "\xD2\xD1\xBE\xAD\xD4\xDA\xC6\xE4\xCB\xFB\xB5\xD8\xB7\xBD\xB5\xC7"
                                   "\xC2\xBC\xA3\xAC\xB1\xBB\xC6\xC8\xCF\xC2\xCF\xDF";

// Notes what reaches the main window, and where, before the window handles it.
class Witness : public client::IMainWindowHandlers {
public:
    // Keeps only a reference, so the main window must outlive the witness. Reports that the test
    // checks are noted and then forwarded, so the window still reacts to them as it would without
    // a witness.
    explicit Witness(client::TFrmMain& main) : main_(main) {}
    // Every report but the connection state, which comes once per step of a connect.
    std::vector<std::string> seen;
    // Holds the raw sequence of states. The test only asks that true occurs in it, since the
    // number of steps in a connect is not fixed.
    std::vector<bool> states;
    // Latches: the first noted report that arrives on another thread turns it false, and later
    // ones cannot turn it back. Connection states bypass note() and are not covered.
    bool allOnThisThread = true;

    // The id has to be read before the move, because v is empty once it is handed on.
    void WMNewVisitor(std::unique_ptr<client::TVisitor> v) override {
        note("visitor " + v->VisitorID);
        main_.WMNewVisitor(std::move(v));
    }
    void WMRecvMessage(const client::TMsg& m) override {
        note("message " + m.SrcID + " " + m.Msg);
        main_.WMRecvMessage(m);
    }
    // Kept out of `seen` because the test uses the size of that list as its progress mark: 3 means
    // all visitors, 4 means the message as well.
    void WMConnectState(bool connected) override {
        states.push_back(connected);
        main_.WMConnectState(connected);
    }
    void WMKickedOff(const std::string& text) override {
        note("kicked off");
        main_.WMKickedOff(text);
    }
    // From here on the reports stop at the witness: while it is the handler, the main window does
    // not receive them.
    void WMUserOnline(const std::string&, const std::string&) override {}
    void WMUserOffline(const std::string&, const std::string&) override {}
    void WMUserList(client::TUserList) override {}
    void WMVisitorStatus(const client::TStatus&) override {}
    void WMLastChat(const client::TLastChat&) override {}
    void WMChatRequested(const std::string&, const std::string&) override {}
    void WMVisitorTyping(const std::string&, const std::string&) override {}
    void WMVoiceRequest(const std::string&) override {}
    void WMVoiceAnswer(std::int32_t, const std::string&) override {}
    void CycleTrayIconWhenHidden() override {}

private:
    void note(std::string what) {
        seen.push_back(std::move(what));
        allOnThisThread = allOnThisThread && std::this_thread::get_id() == thread_;
    }
    client::TFrmMain& main_;
    // Taken when the witness is constructed, so it must be created on the thread that runs the
    // message loop, as the test does by calling Run() from its own body.
    const std::thread::id thread_ = std::this_thread::get_id();
};

class ProgramTest : public ProgramFixture {};

TEST_F(ProgramTest, SignsInHearsTheServerInOrderAndEndsWhenKickedOff) {
    std::ofstream(dir / "UpdateQorn") << "#!/bin/sh\n";
    std::ofstream(dir / "Override.bat") << "true\n";
    // Visitor reports come before the login reply: the login still succeeds.
    server.setReplyDelivery({100ms});
    // Runs beside the message loop because the test thread is busy in Run(). It waits for the
    // program's 0x0001 frame, so the reports fall into the time before the delayed reply. If that
    // frame does not come, nothing is pushed, the Reports stage stalls and the time limit of
    // drive() fails the test.
    std::thread pusher([this] {
        if (!server.waitForFrame(0x0001)) return;
        for (const char* id : {"v1", "v2", "v3"})
            server.push(0x0009, visitorReport(id));
    });

    client::TVexaQorn program(*app, {boxes, launcher, autostart, quickApiSettings, fakes.services(launcher)});
    client::TFrmMain& main = *program.FrmMain();
    Witness witness(main);
    // Installed before Run(), so that the reports of the login itself already pass through the
    // witness.
    program.DM().Bridge().SetHandler(&witness);
    EXPECT_EQ(app->title(), "Quorvo");
    EXPECT_EQ(app->hintPause(), 100);
    EXPECT_EQ(app->mainForm(), &main);

    // Each stage waits for the effect of the one before it. A step that answers false is posted
    // again, and one call handles a single stage, so the message loop gets to work in between.
    enum { SignIn, Reports, Message, KickOff, Ending } stage = SignIn;
    drive([&] {
        switch (stage) {
        case SignIn: {
            auto* login = dynamic_cast<client::TFrmLogin*>(app->activeForm());
            if (!login) return false;
            EXPECT_FALSE(main.visible()) << "the main window shows only once signed in";
            // Blanks and capitals are typed on purpose: " ACME " has to end up as "acme" in
            // SessionUser, which is checked after the run.
            login->edtEprID->setText(" ACME ");
            login->edtUserName->setText(kUserId);
            login->edtPassword->SetText(kPassword);
            login->btnLogin->ButtonClick();
            stage = Reports;
            return false;
        }
        case Reports:
            if (witness.seen.size() < 3) return false;
            // The body is enterprise, sender, receiver, text and a number. The sender v2 and the
            // text give the witness its entry "message v2 hello".
            server.push(0x0005, BodyBuilder().str("acme").str("v2").str("alice").str("hello").i32(1).bytes());
            stage = Message;
            return false;
        case Message:
            if (witness.seen.size() < 4) return false;
            EXPECT_EQ(main.statusConn->caption(), client::texts::mainwin::kOnline);
            EXPECT_TRUE(main.visible());
            // After this push the driver has only one more call, which answers true without
            // touching the program, so it is the kick-off that has to bring Run() to its end.
            server.push(0x0010, {});
            stage = KickOff;
            return false;
        case KickOff:
        case Ending:
            return true;
        }
        return true;
    });
    program.Run();
    pusher.join();

    EXPECT_TRUE(client::LoggedIn);
    EXPECT_EQ(client::SessionUser.EprID, "acme");
    EXPECT_EQ(main.caption(), std::string(client::texts::mainwin::kSignedInTitle) + kUserId);
    // The witness is declared after the program and so is destroyed before it. The bridge must let
    // go of the pointer first.
    program.DM().Bridge().SetHandler(nullptr);
    const std::vector<std::string> expected = {"visitor v1", "visitor v2", "visitor v3", "message v2 hello",
                                               "kicked off"};
    EXPECT_EQ(witness.seen, expected);
    EXPECT_NE(std::find(witness.states.begin(), witness.states.end(), true), witness.states.end());
    EXPECT_TRUE(witness.allOnThisThread);
    ASSERT_FALSE(boxes.shown.empty());
    // Only the last box is compared, so an earlier one would not disturb this check.
    EXPECT_EQ(boxes.shown.back().text, kKickedOffText);
    EXPECT_TRUE(main.ClosingSilently);

    // The first frame the program wrote carries sequence number 2.
    auto frames = server.frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].command, 0x0001);
    EXPECT_EQ(frames[0].seq, 2);

    using Start = platform::launch::RecordingProgramLauncher::Start;
    // Exactly two starts in this order: the updater without arguments, then the same file with
    // RUN_UPDATE_BAT. Both paths name the file the test put into the program folder.
    EXPECT_EQ(launcher.started,
              (std::vector<Start>{{dir / "UpdateQorn", {}}, {dir / "UpdateQorn", {"RUN_UPDATE_BAT"}}}));
}

TEST_F(ProgramTest, ALoginDialogClosedWithoutLoginEndsTheProgram) {
    client::TVexaQorn program(*app, {boxes, launcher, autostart, quickApiSettings, fakes.services(launcher)});
    drive([&] {
        auto* login = dynamic_cast<client::TFrmLogin*>(app->activeForm());
        if (!login) return false;
        login->btnExit->ButtonClick();
        return true;
    });
    program.Run();
    EXPECT_FALSE(client::LoggedIn);
    // Showing the dialog and leaving it must not open a connection; only a login attempt may.
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_TRUE(launcher.started.empty()) << "no updater beside the program";
}

TEST_F(ProgramTest, ColleaguesComeAndGoAndMessagesGoOutToOneAndToAll) {
    client::TVexaQorn program(*app, {boxes, launcher, autostart, quickApiSettings, fakes.services(launcher)});
    client::TFrmMain& main = *program.FrmMain();
    client::ColleagueSide& page = *main.colleagues;
    // Renders each tree row as its text, a blank and its image index, so one comparison covers
    // both: "Bob (bob) 1" is the text "Bob (bob)" with image 1.
    auto texts = [&] {
        std::vector<std::string> rows;
        for (auto* node : page.tvUserList->nodes())
            rows.push_back(node->text() + " " + std::to_string(node->imageIndex()));
        return rows;
    };
    // The 2 is the image index of the top row as texts() appends it, not a number of people.
    const std::string everybody = std::string(client::texts::mainwin::kEverybody) + " 2";

    enum { SignIn, List, Changes, Message, Sending, Done } stage = SignIn;
    drive([&] {
        switch (stage) {
        case SignIn:
            if (!signIn()) return false;
            fakes.view.finishLoading();
            stage = List;
            return false;
        case List:
            if (!client::LoggedIn) return false;
            // The list starts with its count, 2, followed by id, name and a state number for each
            // person. The three changes after it cover a listed colleague (carol), one missing
            // from the list (dave), who gets a new row, and bob through the other command.
            server.push(
                0x0015,
                BodyBuilder().i32(2).str("bob").str("Bob").i32(1).str("carol").str("Carol").i32(0).bytes());
            server.push(0x0016, BodyBuilder().str("carol").str("Carol").bytes());
            server.push(0x0016, BodyBuilder().str("dave").str("Dave").bytes());
            server.push(0x0017, BodyBuilder().str("bob").str("Bob").bytes());
            stage = Changes;
            return false;
        case Changes:
            // Four rows are the top one and three colleagues. Bob's change was pushed last, so his
            // row is the one to wait for. The size is tested first, which keeps the index 1 in
            // range.
            if (texts().size() < 4 || texts()[1] != "Bob (bob) 1") return false;
            EXPECT_EQ(texts(),
                      (std::vector<std::string>{everybody, "Bob (bob) 1", "Carol (carol) 0", "Dave 0"}));
            server.push(
                0x0005,
                BodyBuilder().str("acme").str("carol").str(kUserId).str("hi there").i32(1001).bytes());
            stage = Message;
            return false;
        case Message:
            if (fakes.view.body.find("hi there") == std::string::npos) return false;
            EXPECT_NE(fakes.view.body.find("Carol"), std::string::npos);
            main.btnShowEprPageClick();
            // Below the top row the children are Bob at 0, Carol at 1 and Dave at 2, so child(1)
            // addresses carol. Selecting the top row itself, further down, addresses everybody.
            page.tvUserList->setSelected(page.tvUserList->topNode(0)->child(1));
            page.memSendMsg->setText("to carol");
            page.btnSendClick();
            page.tvUserList->setSelected(page.tvUserList->topNode(0));
            page.memSendMsg->setText("to all");
            page.btnSendClick();
            stage = Sending;
            return false;
        case Sending:
            // The window is closed only after the server holds both messages, so the end of the
            // program cannot overtake the sending.
            if (server.framesOf(0x0005).size() < 2) return false;
            main.ClosingSilently = true;
            main.close();
            stage = Done;
            return true;
        case Done:
            return true;
        }
        return true;
    });
    program.Run();
    // Tells a finished script from one that ran out of time, as the time limit also makes Run()
    // return.
    EXPECT_EQ(stage, Done);
    const auto sent = server.framesOf(0x0005);
    ASSERT_EQ(sent.size(), 2u);
    std::vector<std::pair<std::string, std::int32_t>> addressed;
    for (const auto& frame : sent) {
        std::size_t at = 0;
        // Each read moves `at` past its field, so the fields must be taken in their order: two
        // strings skipped, the receiver kept, the text skipped, then the number.
        for (int skip = 0; skip < 2; ++skip)
            fixture::stringAt(frame.body, at);
        std::string dest = fixture::stringAt(frame.body, at);
        fixture::stringAt(frame.body, at);
        addressed.emplace_back(dest, fixture::int32At(frame.body, at));
    }
    // A message to one person carries the receiver's id and 1001, the number carol's own message
    // came with; one to everybody has an empty receiver and 2001.
    EXPECT_EQ(addressed, (std::vector<std::pair<std::string, std::int32_t>>{{"carol", 1001}, {"", 2001}}));
}

TEST_F(ProgramTest, TheAccountChangeEndsTheProgramAndStartsItAgainWithoutAutomaticLogin) {
    client::TVexaQorn program(*app, {boxes, launcher, autostart, quickApiSettings, fakes.services(launcher)});
    fixture::LoginReply reply;
    reply.unreadLeaveMsgCount = 3;
    // Set before Run(), since the login dialog only comes up there, and the reply has to be in
    // place when the sign-in asks for it.
    server.setLoginReply(reply);
    client::TFrmMain& main = *program.FrmMain();
    bool signedIn = false;
    drive([&] {
        // Signing in is retried until the dialog is up and then not repeated; later calls wait for
        // LoggedIn, because the popup's text depends on the count in the reply.
        if (!signedIn) {
            signedIn = signIn();
            return false;
        }
        if (!client::LoggedIn) return false;
        EXPECT_EQ(main.PopUp->Title, client::texts::mainwin::kNewLeaveMsgTitle + std::string(" "));
        EXPECT_EQ(main.PopUp->Text, client::texts::mainwin::kLeaveMsgBefore + std::string("3") +
                                        client::texts::mainwin::kLeaveMsgAfter);
        main.tray->miTrayChangeID->click();
        return true;
    });
    program.Run();
    EXPECT_TRUE(boxes.shown.empty()) << "no question";
    using Start = platform::launch::RecordingProgramLauncher::Start;
    // The single start is the program's own file, with the argument that keeps it from signing in
    // by itself. No updater appears because this test puts none into the folder.
    EXPECT_EQ(launcher.started, (std::vector<Start>{{platform::proc::programFile(), {"NOT_AUTO_LOGIN"}}}));
    EXPECT_TRUE(fakes.tray.shown) << "the tray icon came with the login";
}

} // namespace
