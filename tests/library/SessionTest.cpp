// A whole session of a host with the dlopen'ed library: connect, login, the
// heartbeat, callbacks, a server close and a new login.

#include "tests/library/LibrarySession.h"

#include <algorithm>

using namespace std::chrono_literals;
using fixture::BodyBuilder;
using fixture::LoginReply;

namespace {

constexpr auto kHeartbeat = 60s;
constexpr auto kRetry = 3s;

std::string upperMd5(LoadedLibrary& library, const char* text) {
    char hex[cortel::kMd5HexSize];
    library.MD5Encode(hex, text);
    std::string upper(hex);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return std::toupper(c); });
    return upper;
}

} // namespace

TEST(LibrarySession, LoginHeartbeatCallbacksServerCloseAndNewLogin) {
    LibrarySession s;
    s.connect();
    // Every status report reaches the host: resolving, connecting, connected.
    EXPECT_EQ(s.receiver.events(),
              (std::vector<std::string>{"ConnectState 0", "ConnectState 0", "ConnectState 1"}));
    ASSERT_TRUE(s.idle(kHeartbeat * 3));
    EXPECT_TRUE(s.server.framesOf(0x0008).empty()) << "an active test before any login";

    // The client's login reply carries two texts more: the library leaves them unread.
    s.server.setLoginReply(LoginReply{1, 3, 7, true, "text1", "text2"});
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    EXPECT_EQ(s.api->getUserType(), 3);
    EXPECT_EQ(s.api->getUnreadLeaveMsgCount(), 7);
    // The first test one interval after the login.
    ASSERT_TRUE(s.clock.settleOn(kHeartbeat));
    s.clock.advance(kHeartbeat - 1ms);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());
    ASSERT_TRUE(s.clock.runOut(1ms));
    ASSERT_TRUE(s.server.waitForFrame(0x0008));

    // Ten visitor texts in body order (page title last), three typing texts.
    s.server.push(0x0009, BodyBuilder()
                              .str("v1")
                              .str("Ann")
                              .str("10.0.0.1")
                              .str("Town")
                              .str("http://a/")
                              .str("http://b/")
                              .str("vip")
                              .str("12:00")
                              .str("x")
                              .str("Home")
                              .bytes());
    s.server.push(0x0013, BodyBuilder().str("typed").str("v1").str("op1").bytes());
    ASSERT_TRUE(s.receiver.waitFor("VisitorTyping"));
    std::vector<std::string> frameEvents;
    for (const auto& event : s.receiver.events())
        if (!event.starts_with("ConnectState")) frameEvents.push_back(event);
    EXPECT_EQ(frameEvents, (std::vector<std::string>{
                               "NewVisitor v1|Ann|10.0.0.1|Town|http://a/|http://b/|Home|vip|12:00|x",
                               "VisitorTyping v1|op1",
                           }));

    // The server closes: the heartbeat connects and logs in again by itself.
    auto mark = s.receiver.mark();
    s.server.closeConnection();
    EXPECT_TRUE(s.receiver.waitFor("ConnectState 0", mark));
    ASSERT_TRUE(s.clock.runOut(kHeartbeat));
    ASSERT_TRUE(s.server.waitForConnections(2));
    auto relogin = s.server.waitForFrame(0x0001, 1);
    ASSERT_TRUE(relogin);
    EXPECT_EQ(relogin->body, s.server.framesOf(0x0001).front().body);
    ASSERT_TRUE(s.clock.runOut(kRetry));
    ASSERT_TRUE(s.server.waitForFrame(0x0008, 1));

    // disconnect pauses the heartbeat until the next accepted login.
    ASSERT_TRUE(s.clock.settle(1));
    mark = s.receiver.mark();
    s.api->disconnect();
    EXPECT_EQ(s.api->getBindStatus(), 1);
    auto events = s.receiver.events();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(mark), events.end()),
              (std::vector<std::string>{"ConnectState 1", "ConnectState 0"}))
        << "disconnecting and disconnected";
    ASSERT_TRUE(s.clock.settle(1));
    s.clock.advance(kHeartbeat * 3);
    ASSERT_TRUE(s.clock.settle(1));
    EXPECT_EQ(s.api->getBindStatus(), 1) << "a heartbeat that went on would have connected again";
    auto testsBefore = s.server.framesOf(0x0008).size();
    EXPECT_EQ(s.server.connectionCount(), 2);

    // A new login, with a reply of the library's own shape, resumes it.
    s.server.setLoginReply(LoginReply{1, 4, 0, false, "", ""});
    s.connect();
    ASSERT_EQ(s.api->login("E2", "Op2", "pw2"), 1);
    EXPECT_EQ(s.api->getUserType(), 4);
    auto login = s.server.framesOf(0x0001).back();
    EXPECT_EQ(login.body, BodyBuilder().str("e2").str("op2").str(upperMd5(s.library, "Op2pw2")).bytes());
    ASSERT_TRUE(s.clock.runOut(kHeartbeat));
    EXPECT_TRUE(s.server.waitForFrame(0x0008, testsBefore));
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(LibrarySession, AHostThatNeverLogsInSeesNoActiveTest) {
    LibrarySession s;
    s.server.setLoginReply(LoginReply{0, 0, 0, false, "", ""});
    s.connect();
    EXPECT_EQ(s.api->login("E1", "Op1", "wrong"), 0);
    ASSERT_TRUE(s.idle(kHeartbeat * 3));
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());
    EXPECT_EQ(s.server.connectionCount(), 1);
}
