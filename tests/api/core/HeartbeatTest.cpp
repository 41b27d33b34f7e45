#include "tests/api/core/ApiSession.h"

#include <thread>

using namespace std::chrono_literals;
using api::ApiFlavour;
using fixture::LoginReply;

namespace {

api::ApiTimings beating() {
    auto t = quietTimings();
    t.heartbeat = 60ms;
    t.retry = 30ms;
    t.activeTestWait = 100ms;
    t.loginWait = 300ms;
    return t;
}

} // namespace

TEST(Heartbeat, TestsEveryIntervalAndASilentServerCausesNoReconnect) {
    ApiSession s(ApiFlavour::Client, beating());
    s.server.setActiveTestReply(std::nullopt);
    s.connect();
    EXPECT_TRUE(s.server.waitForFrame(0x0008, 3));
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Heartbeat, AfterTheServerClosesItReconnectsAndLogsInAgain) {
    ApiSession s(ApiFlavour::Client, beating());
    s.connectAndLogin();
    s.server.closeConnection();
    ASSERT_TRUE(s.server.waitForConnections(2));
    auto relogin = s.server.waitForFrame(0x0001, 1);
    ASSERT_TRUE(relogin);
    EXPECT_EQ(relogin->seq, 2); // numbering starts over on the new connection
    EXPECT_EQ(relogin->body, s.server.framesOf(0x0001).front().body);
    // Then tests again, on the new connection, at the normal interval.
    auto before = s.server.framesOf(0x0008).size();
    EXPECT_TRUE(s.server.waitForFrame(0x0008, before + 1));
    EXPECT_EQ(s.server.connectionCount(), 2);
    EXPECT_TRUE(s.receiver->waitFor("ConnectState 0"));
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Heartbeat, WithoutASavedLoginItReconnectsWithoutLoggingIn) {
    ApiSession s(ApiFlavour::Client, beating());
    s.connect();
    s.server.resetConnection();
    ASSERT_TRUE(s.server.waitForConnections(2));
    EXPECT_TRUE(s.server.waitForFrame(0x0008, 1));
    EXPECT_TRUE(s.server.framesOf(0x0001).empty());
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(s.server.connectionCount(), 2);
}

TEST(Heartbeat, ARefusedReLoginCountsAsAFailedRound) {
    ApiSession s(ApiFlavour::Client, beating());
    s.connectAndLogin();
    s.server.setLoginReply(LoginReply{0, 0, 0, true, "", ""});
    s.server.closeConnection();
    ASSERT_TRUE(s.server.waitForConnections(3)); // refused: it tries again
    s.server.setLoginReply(LoginReply{});
    // Once a login is accepted, tests go through again and the reconnecting stops.
    ASSERT_TRUE(s.server.waitForFrame(0x0008, s.server.framesOf(0x0008).size()));
    int settled = s.server.connectionCount();
    ASSERT_TRUE(s.server.waitForFrame(0x0008, s.server.framesOf(0x0008).size() + 1));
    EXPECT_EQ(s.server.connectionCount(), settled);
}

TEST(Heartbeat, DisconnectPausesIt) {
    ApiSession s(ApiFlavour::Client, beating());
    s.connectAndLogin();
    ASSERT_TRUE(s.server.waitForFrame(0x0008));
    s.api->disconnect();
    std::this_thread::sleep_for(50ms); // a round in flight may still finish
    auto tests = s.server.framesOf(0x0008).size();
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(s.server.framesOf(0x0008).size(), tests);
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_EQ(s.api->getBindStatus(), 1);
}

TEST(Heartbeat, TheLibraryFlavourBeatsOnlyAfterAnAcceptedLogin) {
    ApiSession s(ApiFlavour::Library, beating());
    s.connect();
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());

    s.server.setLoginReply(LoginReply{0, 0, 0, false, "", ""});
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 0);
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());

    s.server.setLoginReply(LoginReply{1, 0, 0, false, "", ""});
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    EXPECT_TRUE(s.server.waitForFrame(0x0008));

    s.api->disconnect();
    ASSERT_EQ(s.api->connect(), 0);
    std::this_thread::sleep_for(50ms);
    auto tests = s.server.framesOf(0x0008).size();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(s.server.framesOf(0x0008).size(), tests);
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    EXPECT_TRUE(s.server.waitForFrame(0x0008, tests));
}

TEST(Heartbeat, TheLibraryFlavourTestsOneIntervalAfterTheAcceptedLogin) {
    auto timings = beating();
    timings.heartbeat = 200ms;
    ApiSession s(ApiFlavour::Library, timings);
    s.server.setLoginReply(LoginReply{1, 0, 0, false, "", ""});
    s.connect();
    std::this_thread::sleep_for(120ms); // a beat that had started at creation would now be near its end
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    auto loggedIn = std::chrono::steady_clock::now();
    ASSERT_TRUE(s.server.waitForFrame(0x0008));
    EXPECT_GE(std::chrono::steady_clock::now() - loggedIn, 150ms);
}
