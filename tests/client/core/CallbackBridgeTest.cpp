/*
 * Follows server reports over a real connection to a fake message server until they reach the main
 * window's handler. The receive thread reads a pushed frame and posts a record; the test's own
 * thread plays the window thread and handles the record in processMessages. The handler notes each
 * report as a line of text for comparison. Tests usually push, then settle() so that the frames
 * have been read, and only then pump.
 */
#include "DataModuleFixture.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <chrono>
#include <functional>
#include <thread>

using fixture::BodyBuilder;
using fixture::Bytes;
using namespace std::chrono_literals;

namespace {

// 已经在其他地方登录，被迫下线
const std::string kKickedOffText = "\xD2\xD1\xBE\xAD\xD4\xDA\xC6\xE4\xCB\xFB\xB5\xD8\xB7\xBD\xB5\xC7"
                                   "\xC2\xBC\xA3\xAC\xB1\xBB\xC6\xC8\xCF\xC2\xCF\xDF";

// Every report as one line, with the thread it was handled on.
struct RecordingHandlers : client::IMainWindowHandlers {
    std::vector<std::string> events;
    // Runs parallel to events: note() adds one entry to each, so the two are cleared together.
    std::vector<std::thread::id> threads;
    // Holds the latest colleague list beyond the call, so that a test can look at the records
    // after the bridge is gone.
    client::TUserList keptUsers;
    // Read only when a kick-off is reported, and must be set by then.
    api::IVortaApi* api = nullptr;

    void note(std::string event) {
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    void clear() {
        events.clear();
        threads.clear();
    }

    // The last fields are not in the frame and are joined without separators, so a line ending in
    // "5|" proves that those texts are empty and the last chat is not marked as shown.
    void WMNewVisitor(std::unique_ptr<client::TVisitor> v) override {
        note("NewVisitor " + v->VisitorID + "|" + v->Name + "|" + v->IP + "|" + v->Address + "|" +
             v->FromURL + "|" + v->ToURL + "|" + v->PageTitle + "|" + v->Remark + "|" + v->LoginTime + "|" +
             v->Extra + "|" + std::to_string(v->Status) + "|" + std::to_string(v->VisitCount) + "|" +
             v->ChatHTML + v->TypingText + v->RequestUserID + v->ChatUserID +
             (v->LastChatShown ? "shown" : ""));
    }
    void WMRecvMessage(const client::TMsg& m) override {
        note("RecvMessage " + m.SrcID + "|" + m.DestID + "|" + m.Msg + "|" + std::to_string(m.MsgType));
    }
    void WMUserOnline(const std::string& id, const std::string& name) override {
        note("UserOnline " + id + "|" + name);
    }
    void WMUserOffline(const std::string& id, const std::string& name) override {
        note("UserOffline " + id + "|" + name);
    }
    // The line is built before the list is moved away, as the list is empty for this function
    // afterwards.
    void WMUserList(client::TUserList users) override {
        std::string line = "UserList";
        for (const auto& u : users)
            line += " " + u->UserID + ":" + u->NickName + ":" + std::to_string(u->Online);
        note(line);
        keptUsers = std::move(users);
    }
    void WMVisitorStatus(const client::TStatus& s) override {
        note("VisitorStatus " + s.VisitorID + "|" + s.UserID + "|" + std::to_string(s.Status) + "|" + s.Text);
    }
    // The bind status is read while the report is being handled, which shows whether the
    // disconnect had already happened.
    void WMKickedOff(const std::string& text) override {
        note("KickedOff " + text + "|bind " + std::to_string(api->getBindStatus()));
    }
    void WMLastChat(const client::TLastChat& c) override {
        note("LastChat " + c.VisitorID + "|" + c.UserID + "|" + c.ChatDate + "|" + c.ChatMsg);
    }
    void WMChatRequested(const std::string& user, const std::string& visitor) override {
        note("ChatRequested " + user + "|" + visitor);
    }
    void WMConnectState(bool connected) override {
        note(std::string("ConnectState ") + (connected ? "1" : "0"));
    }
    void WMVisitorTyping(const std::string& text, const std::string& visitor) override {
        note("VisitorTyping " + text + "|" + visitor);
    }
    void WMVoiceRequest(const std::string& visitor) override { note("VoiceRequest " + visitor); }
    void WMVoiceAnswer(std::int32_t answer, const std::string& visitor) override {
        note("VoiceAnswer " + std::to_string(answer) + "|" + visitor);
    }
    void CycleTrayIconWhenHidden() override { note("CycleTray"); }
};

// The fields are in frame order, which differs from the recorded line: "Home" comes last among the
// texts here but before the remark there. The first address is sent encoded and must arrive
// decoded, "x+y" as "x y". The trailing 5 becomes the visit count.
Bytes visitorBody(const std::string& id) {
    return BodyBuilder()
        .str(id)
        .str("Guest")
        .str("1.2.3.4")
        .str("\xB1\xB1\xBE\xA9")
        .str("http%3A%2F%2Fa.com%2Fx+y")
        .str("%2F1.htm")
        .str("remark")
        .str("10:00")
        .str("extra")
        .str("Home")
        .i32(5)
        .bytes();
}

Bytes texts(std::initializer_list<std::string> values) {
    BodyBuilder b;
    for (const auto& v : values)
        b.str(v);
    return b.bytes();
}

// One frame and the lines it must cause. The list may be empty, as for 0x1003, or hold two, as for
// a message, which also cycles the tray icon.
struct Push {
    std::int32_t command;
    Bytes body;
    std::vector<std::string> events;
};
// A frame of every kind the server pushes, with what the window thread gets for it.
const Push kPushes[] = {
    {0x0009,
     visitorBody("v1"),
     {"NewVisitor v1|Guest|1.2.3.4|\xB1\xB1\xBE\xA9|http://a.com/x "
      "y|/1.htm|Home|remark|10:00|extra|3|5|"}},
    {0x0005,
     BodyBuilder().str("e1").str("v1").str("op1").str("\xC4\xE3\xBA\xC3").i32(1).bytes(),
     {"RecvMessage v1|op1|\xC4\xE3\xBA\xC3|1", "CycleTray"}},
    {0x0002, texts({"v1", "op1"}), {"VisitorStatus v1|op1|2|"}},
    {0x0011, texts({"v1"}), {"VisitorStatus v1||1|"}},
    {0x0012, texts({"v1"}), {"VisitorStatus v1||0|"}},
    {0x0003, texts({"op2", "v1"}), {"ChatRequested op2|v1"}},
    {0x1003, BodyBuilder().str("v1").i32(1).bytes(), {}},
    {0x0013, texts({"w", "v1", "op1", "hel"}), {"VisitorTyping hel|v1"}},
    {0x0014, texts({"v1", "op1", "2024-01-01", "bye"}), {"LastChat v1|op1|2024-01-01|bye"}},
    {0x0021, texts({"f", "v1", "op1"}), {"VoiceRequest v1"}},
    {0x1021, BodyBuilder().str("f").str("v1").str("op1").i32(1).bytes(), {"VoiceAnswer 1|v1"}},
    {0x0015,
     BodyBuilder().i32(3).str("a").str("A").i32(1).str("b").str("B").i32(0).str("c").str("C").i32(1).bytes(),
     {"UserList a:A:1 b:B:0 c:C:1"}},
    {0x0016, texts({"a", "A"}), {"UserOnline a|A"}},
    {0x0017, texts({"a", "A"}), {"UserOffline a|A"}},
};

class CallbackBridgeTest : public DataModuleFixture {
protected:
    // The handler is set before connecting, so whatever the connecting reports is pumped out and
    // cleared at the end; each test then starts with an empty record.
    void SetUp() override {
        DataModuleFixture::SetUp();
        createDataModule();
        handlers.api = &dm->Api();
        dm->Bridge().SetHandler(&handlers);
        dm->Api().setServer("127.0.0.1", server.port());
        ASSERT_EQ(dm->Api().connect(), 0);
        ASSERT_TRUE(server.waitForConnections(1));
        settle();
        app().processMessages();
        handlers.clear();
    }

    // The reply to a request follows every frame pushed before it: once it is
    // back, all of them have been read and handed over.
    void settle() { ASSERT_EQ(dm->Api().activeTest(), 0); }

    // Pushes kPushes; returns what the window thread is to get for them.
    std::vector<std::string> pushEveryReport() {
        // The expected lines are gathered in push order, so comparing the two lists checks order
        // as well as content.
        std::vector<std::string> expected;
        for (const auto& p : kPushes) {
            server.push(p.command, p.body);
            expected.insert(expected.end(), p.events.begin(), p.events.end());
        }
        return expected;
    }

    // For reports no request can follow.
    bool pumpUntil(const std::function<bool()>& done) {
        // Stops after five seconds so that a lost report fails the test and does not hang it. The
        // condition is asked once more at the end, and that answer is returned.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app().processMessages();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    void expectAllOnThisThread() {
        for (auto id : handlers.threads)
            EXPECT_EQ(id, std::this_thread::get_id());
    }

    fixture::FakeMessageServer server;
    RecordingHandlers handlers;
};

TEST_F(CallbackBridgeTest, EveryReportArrivesAsARecordOnTheWindowThreadInServerOrder) {
    const std::vector<std::string> expected = pushEveryReport();
    settle();
    // By now settle() has seen the frames read, so an empty record means that the reports are
    // waiting and were not handled on the receive thread.
    EXPECT_TRUE(handlers.events.empty()) << "handled before the window thread asked";
    app().processMessages();
    EXPECT_EQ(handlers.events, expected);
    expectAllOnThisThread();
}

TEST_F(CallbackBridgeTest, RecordsKeepTheirTextsAfterTheReceiveBufferIsGone) {
    // The callbacks' texts point into the receive thread's buffer, which the
    // disconnect frees before the window thread handles anything.
    const std::vector<std::string> expected = pushEveryReport();
    settle();
    dm->Api().disconnect();
    app().processMessages();
    // The disconnect can report a connection state of its own; those lines are dropped so that
    // only the pushed reports are compared.
    std::vector<std::string> reports;
    for (const auto& e : handlers.events)
        if (e.rfind("ConnectState", 0) != 0) reports.push_back(e);
    EXPECT_EQ(reports, expected);
}

TEST_F(CallbackBridgeTest, ColleaguesKeptByTheWindowOutliveTheBridge) {
    server.push(0x0015, BodyBuilder().i32(2).str("a").str("A").i32(1).str("b").str("B").i32(0).bytes());
    settle();
    app().processMessages();
    // Destroys the bridge while the handler still holds the list.
    dm.reset();
    app().processMessages();
    ASSERT_EQ(handlers.keptUsers.size(), 2u);
    EXPECT_EQ(handlers.keptUsers[1]->NickName, "B");
    // A count of one means that the handler's list is the sole owner and nothing left over from
    // the bridge still holds the record.
    EXPECT_EQ(handlers.keptUsers[1].use_count(), 1);
}

// The receive thread must post reports without waiting for them to be handled. The window thread
// is blocked inside login(), so a receive thread waiting for it would never reach the reply queued
// behind the 300 visitors.
TEST_F(CallbackBridgeTest, ALoginReplyBehindManyVisitorReportsStillSucceeds) {
    constexpr int kVisitors = 300;
    for (int i = 0; i < kVisitors; ++i)
        server.push(0x0009, visitorBody("v" + std::to_string(i)));
    // The window thread waits here and handles nothing until the reply is back.
    EXPECT_EQ(dm->Api().login("E1", "Op1", "pw"), api::kLoginAccepted);
    EXPECT_TRUE(handlers.events.empty());
    app().processMessages();
    ASSERT_EQ(handlers.events.size(), static_cast<std::size_t>(kVisitors));
    // The bar after the number makes the match exact; without it "v1" would also accept "v10".
    for (int i = 0; i < kVisitors; ++i)
        EXPECT_EQ(handlers.events[i].rfind("NewVisitor v" + std::to_string(i) + "|", 0), 0u) << i;
    expectAllOnThisThread();
}

// A report belongs to the handler that was set when it arrived. It is neither kept for a later
// handler nor passed on to a successor.
TEST_F(CallbackBridgeTest, NothingReachesAHandlerThatCameAfterTheReport) {
    // No handler when the report comes: nothing is posted for a later one.
    dm->Bridge().SetHandler(nullptr);
    server.push(0x0012, texts({"gone"}));
    settle();
    dm->Bridge().SetHandler(&handlers);
    app().processMessages();
    EXPECT_TRUE(handlers.events.empty());

    // Posted for a handler that went before the window thread got to it.
    server.push(0x0012, texts({"late"}));
    settle();
    // The report is already posted for the old handler at this point, so swapping in a new one
    // must leave both without it.
    RecordingHandlers next;
    dm->Bridge().SetHandler(nullptr);
    dm->Bridge().SetHandler(&next);
    app().processMessages();
    EXPECT_TRUE(handlers.events.empty());
    EXPECT_TRUE(next.events.empty());

    // A report pushed after the swap does arrive, so the silence before was not a broken
    // connection.
    server.push(0x0012, texts({"v1"}));
    settle();
    app().processMessages();
    EXPECT_EQ(next.events, std::vector<std::string>{"VisitorStatus v1||0|"});
}

TEST_F(CallbackBridgeTest, ReportsLeftWhenTheDataModuleGoesAreFreedUnhandled) {
    server.push(0x0009, visitorBody("v1"));
    server.push(0x0015, BodyBuilder().i32(1).str("a").str("A").i32(1).bytes());
    settle();
    // The two records are still waiting when their bridge goes; the pump that follows must not
    // deliver them.
    dm.reset();
    app().processMessages();
    EXPECT_TRUE(handlers.events.empty());
}

TEST_F(CallbackBridgeTest, AHandlerThatFailsDoesNotStopTheReportsAfterIt) {
    struct Failing : RecordingHandlers {
        void WMVisitorStatus(const client::TStatus& s) override {
            // The report is noted before the throw, so the failing call shows up in the record
            // too.
            RecordingHandlers::WMVisitorStatus(s);
            if (s.VisitorID == "bad") throw std::runtime_error("handler failed");
        }
    } failing;
    dm->Bridge().SetHandler(&failing);
    server.push(0x0012, texts({"bad"}));
    server.push(0x0012, texts({"v1"}));
    settle();
    // A single pump has to deliver both reports: the exception from the first must neither leave
    // processMessages nor end its run.
    app().processMessages();
    EXPECT_EQ(failing.events, (std::vector<std::string>{"VisitorStatus bad||0|", "VisitorStatus v1||0|"}));
}

// The bridge is called straight from the test's thread and nothing is pumped before the check, so
// the report cannot have gone through the queue.
TEST_F(CallbackBridgeTest, ACallbackOnTheWindowThreadIsHandledAtOnce) {
    dm->Bridge().ConnectState(false);
    EXPECT_EQ(handlers.events, std::vector<std::string>{"ConnectState 0"});
}

TEST_F(CallbackBridgeTest, KickedOffDisconnectsBeforeTheWindowHearsOfIt) {
    server.push(0x0010, {});
    // Other reports may come before the kick-off, so the wait looks for it as the latest line and
    // not as the only one.
    ASSERT_TRUE(pumpUntil(
        [&] { return !handlers.events.empty() && handlers.events.back().rfind("KickedOff", 0) == 0; }));
    // The status after "bind" was taken inside the handler, so it shows the state of the
    // connection at the moment the window heard of the kick-off.
    EXPECT_EQ(handlers.events.back(), "KickedOff " + kKickedOffText + "|bind 1");
    expectAllOnThisThread();
}

} // namespace
