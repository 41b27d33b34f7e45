// The host's callbacks through the library: every inbound frame with the
// library's field counts, the colleague list as an interface, references to
// the receiver, and hosts that throw or release the API inside a callback.

#include "tests/library/LibrarySession.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using fixture::BodyBuilder;

namespace {

struct Inbound {
    std::int32_t command;
    fixture::Bytes body;
    std::string event;
};

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace

TEST(LibraryCallbacks, EveryInboundFrameReachesTheHostWithItsFieldsInOrder) {
    const Inbound table[] = {
        {0x0002, BodyBuilder().str("v1").str("op1").bytes(), "VisitorChatting v1|op1"},
        {0x0003, BodyBuilder().str("op1").str("v1").bytes(), "ChatRequested op1|v1"},
        {0x0005, BodyBuilder().str("e").str("v1").str("op1").str("\xc4\xe3\xba\xc3").i32(1).bytes(),
         "RecvMessage e|v1|op1|\xc4\xe3\xba\xc3|1"},
        {0x0010, {}, "KickedOff"},
        {0x0011, BodyBuilder().str("v1").bytes(), "VisitorClosedChat v1"},
        {0x0012, BodyBuilder().str("v1").bytes(), "VisitorLeft v1"},
        {0x0014, BodyBuilder().str("v1").str("op1").str("2026-12-12").str("hi").bytes(),
         "LastChat v1|op1|2026-12-12|hi"},
        {0x0016, BodyBuilder().str("op2").str("Bo").bytes(), "UserOnline op2|Bo"},
        {0x0017, BodyBuilder().str("op2").str("Bo").bytes(), "UserOffline op2|Bo"},
        {0x0021, BodyBuilder().str("f").str("v1").str("op1").bytes(), "VoiceRequest f|v1|op1"},
        {0x1003, BodyBuilder().str("v1").i32(2).bytes(), "AskForChatReply v1|2"},
        {0x1021, BodyBuilder().str("f").str("v1").str("op1").i32(0).bytes(), "VoiceAnswer f|v1|op1|0"},
    };
    LibrarySession s;
    s.connect();
    for (const auto& frame : table) {
        s.server.push(frame.command, frame.body);
        EXPECT_TRUE(s.receiver.waitFor(frame.event)) << frame.event;
    }
}

TEST(LibraryCallbacks, EachTextEndsWhereItsFieldEnds) {
    // The body goes on after the last text the library reads, with no NUL:
    // the host's C string must still end with the field.
    LibrarySession s;
    s.connect();
    s.server.push(0x0021, BodyBuilder().str("f").str("v1").str("op1").i32(0x41424344).bytes());
    ASSERT_TRUE(s.receiver.waitFor("VoiceRequest"));
    EXPECT_EQ(s.receiver.events().back(), "VoiceRequest f|v1|op1");
}

TEST(LibraryCallbacks, TheColleagueListIsAnInterfaceTheHostMayKeep) {
    LibrarySession s;
    s.connect();
    s.server.push(0x0015,
                  BodyBuilder().i32(2).str("op1").str("Ann").i32(1).str("op2").str("Bo").i32(0).bytes());
    ASSERT_TRUE(s.receiver.waitFor("UserList 2"));
    s.api.reset(); // the list outlives the API object
    cortel::IEprUserList* users = s.receiver.keptUsers;
    ASSERT_NE(users, nullptr);
    EXPECT_STREQ(users->getUserID(0), "op1");
    EXPECT_STREQ(users->getUserName(0), "Ann");
    EXPECT_EQ(users->getOnline(0), 1);
    EXPECT_STREQ(users->getUserID(1), "op2");
    EXPECT_EQ(users->getOnline(1), 0);
    EXPECT_EQ(users->getUserID(2), nullptr);
    EXPECT_EQ(users->getUserName(-1), nullptr);
    EXPECT_EQ(users->getOnline(2), 0);
}

TEST(LibraryCallbacks, TheLibraryHoldsOneReferenceToTheCurrentReceiverOnly) {
    LibrarySession s;
    EXPECT_EQ(s.receiver.references(), 1);
    HostReceiver other;
    s.api->setClientReceive(&other);
    EXPECT_EQ(s.receiver.references(), 0);
    EXPECT_EQ(other.references(), 1);
    s.api->setClientReceive(nullptr);
    EXPECT_EQ(other.references(), 0);
    s.api->setClientReceive(&other);
    s.api.reset();
    EXPECT_EQ(other.references(), 0);
}

// The receive thread keeps the receiver from frame to frame; it lets go
// before it waits for the server, so a replaced receiver is not kept.
TEST(LibraryCallbacks, AReceiverReplacedWhileConnectedIsLetGoAndTheNextFrameGoesToTheNewOne) {
    LibrarySession s;
    s.connect();
    s.server.push(0x0012, BodyBuilder().str("v1").bytes());
    ASSERT_TRUE(s.receiver.waitFor("VisitorLeft v1"));
    HostReceiver other;
    s.api->setClientReceive(&other);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (s.receiver.references() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(s.receiver.references(), 0);
    s.server.push(0x0012, BodyBuilder().str("v2").bytes());
    EXPECT_TRUE(other.waitFor("VisitorLeft v2"));
    EXPECT_EQ(s.receiver.references(), 0);
    s.api->setClientReceive(nullptr);
    // The receive thread lets go of it later; it must outlive that.
    EXPECT_TRUE(eventually([&] { return other.references() == 0; }));
}

TEST(LibraryCallbacks, AnExceptionFromTheHostStaysInTheLibrary) {
    LibrarySession s;
    s.receiver.setOnEvent([](const std::string&) { throw std::runtime_error("host failure"); });
    s.connect();
    s.server.push(0x0010, {});
    s.server.push(0x0012, BodyBuilder().str("v1").bytes());
    EXPECT_TRUE(s.receiver.waitFor("VisitorLeft v1"));
    EXPECT_TRUE(s.receiver.waitFor("KickedOff"));
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(LibraryCallbacks, TheHostMayReleaseTheApiInsideACallbackOnTheReceiveThread) {
    LibrarySession s;
    s.receiver.setOnEvent([&](const std::string& event) {
        if (event.starts_with("KickedOff")) s.api.reset();
    });
    s.connectAndLogin();
    auto mark = s.receiver.mark();
    s.server.push(0x0010, {});
    // The API object ends: its connection closes and it lets go of the receiver.
    EXPECT_TRUE(eventually([&] { return s.receiver.references() == 0; }));
    EXPECT_TRUE(s.receiver.waitFor("ConnectState 0", mark));
}

TEST(LibraryCallbacks, TheHostMayReleaseTheApiInsideACallbackOnTheHeartbeatThread) {
    LibrarySession s;
    s.connectAndLogin();
    std::atomic<bool> closed{false};
    s.receiver.setOnEvent([&](const std::string& event) {
        // After the server closes, only the heartbeat connects again.
        if (closed && event == "ConnectState 1") s.api.reset();
    });
    closed = true;
    auto mark = s.receiver.mark();
    s.server.closeConnection();
    ASSERT_TRUE(s.receiver.waitFor("ConnectState 0", mark));
    ASSERT_TRUE(s.clock.runOut(60s));
    EXPECT_TRUE(eventually([&] { return s.receiver.references() == 0; }));
}
