// The heartbeat against the fake clock: nothing here waits for real time to
// pass, and every "nothing happened" is checked after the heartbeat has
// reacted to the time given and everything it wrote has reached the server.

#include "tests/api/core/ApiSession.h"

using namespace std::chrono_literals;
using api::ApiFlavour;
using fixture::LoginReply;

namespace {

const api::ApiTimings kTimings; // the intervals and waits of the product
const auto kInterval = kTimings.heartbeat;
const auto kRetry = kTimings.retry;

std::vector<std::string> eventsSince(RecordingReceiver& receiver, std::size_t mark) {
    auto events = receiver.events();
    return {events.begin() + static_cast<std::ptrdiff_t>(mark), events.end()};
}

} // namespace

TEST(Heartbeat, TestsEveryIntervalAndASilentServerCausesNoReconnect) {
    ApiSession s(ApiFlavour::Client, kTimings);
    s.server.setActiveTestReply(std::nullopt);
    s.connect();
    for (std::size_t round = 0; round < 3; ++round) {
        ASSERT_TRUE(s.clock->settleOn(kInterval));
        s.clock->advance(kInterval - 1ms);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(s.server.framesOf(0x0008).size(), round) << "a test before the interval is over";
        ASSERT_TRUE(s.clock->runOut(1ms));
        ASSERT_TRUE(s.server.waitForFrame(0x0008, round));
        // No answer: the wait runs out, and that counts as a test that went through.
        ASSERT_TRUE(s.clock->runOut(kTimings.activeTestWait));
    }
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Heartbeat, AfterTheServerClosesItReconnectsAndLogsInAgain) {
    ApiSession s(ApiFlavour::Client, kTimings);
    s.connectAndLogin();
    auto mark = s.receiver->mark();
    s.server.closeConnection();
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForConnections(2));
    auto relogin = s.server.waitForFrame(0x0001, 1);
    ASSERT_TRUE(relogin);
    // The numbering goes on: the heartbeat's test that could not be written took no number.
    EXPECT_EQ(relogin->seq, s.server.framesOf(0x0001).front().seq + 1);
    EXPECT_EQ(relogin->body, s.server.framesOf(0x0001).front().body);
    // The lost connection, then resolving, connecting and connected.
    EXPECT_EQ(eventsSince(*s.receiver, mark), (std::vector<std::string>{"ConnectState 0", "ConnectState 0",
                                                                        "ConnectState 0", "ConnectState 1"}));

    // Tests again after the short interval; after a test that went through, at the normal one.
    ASSERT_TRUE(s.clock->runOut(kRetry));
    ASSERT_TRUE(s.server.waitForFrame(0x0008, 0));
    ASSERT_TRUE(s.clock->settleOn(kInterval));
    s.clock->advance(kInterval - 1ms);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(s.server.framesOf(0x0008).size(), 1u);
    ASSERT_TRUE(s.clock->runOut(1ms));
    EXPECT_TRUE(s.server.waitForFrame(0x0008, 1));
    EXPECT_EQ(s.server.connectionCount(), 2);
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Heartbeat, WithoutASavedLoginItReconnectsWithoutLoggingIn) {
    ApiSession s(ApiFlavour::Client, kTimings);
    s.connect();
    auto mark = s.receiver->mark();
    s.server.resetConnection();
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForConnections(2));
    ASSERT_TRUE(s.clock->runOut(kRetry));
    ASSERT_TRUE(s.server.waitForFrame(0x0008));
    EXPECT_TRUE(s.server.framesOf(0x0001).empty()); // a login would have come before the test
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForFrame(0x0008, 1));
    EXPECT_EQ(s.server.connectionCount(), 2);
}

TEST(Heartbeat, ARefusedReLoginCountsAsAFailedRound) {
    ApiSession s(ApiFlavour::Client, kTimings);
    s.connectAndLogin();
    s.server.setLoginReply(LoginReply{0, 0, 0, true, "", ""});
    auto mark = s.receiver->mark();
    s.server.closeConnection();
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForFrame(0x0001, 1)); // refused
    ASSERT_TRUE(s.clock->runOut(kRetry));
    ASSERT_TRUE(s.server.waitForConnections(3)); // so it tries again
    ASSERT_TRUE(s.server.waitForFrame(0x0001, 2));
    ASSERT_TRUE(s.clock->settleOn(kRetry)); // refused again
    s.server.setLoginReply(LoginReply{});
    ASSERT_TRUE(s.clock->runOut(kRetry));
    ASSERT_TRUE(s.server.waitForConnections(4));
    ASSERT_TRUE(s.server.waitForFrame(0x0001, 3)); // accepted
    // Tests go through again, and the reconnecting stops.
    ASSERT_TRUE(s.clock->runOut(kRetry));
    ASSERT_TRUE(s.server.waitForFrame(0x0008, 0));
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForFrame(0x0008, 1));
    EXPECT_EQ(s.server.connectionCount(), 4);
}

TEST(Heartbeat, DisconnectPausesIt) {
    ApiSession s(ApiFlavour::Client, kTimings);
    s.connectAndLogin();
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForFrame(0x0008));
    s.api->disconnect();
    ASSERT_TRUE(s.clock->settle(1));
    s.clock->advance(kInterval * 3);
    ASSERT_TRUE(s.clock->settle(1));
    // A heartbeat that went on would have connected again by now.
    EXPECT_EQ(s.api->getBindStatus(), 1);
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_EQ(s.server.framesOf(0x0008).size(), 1u);
}

TEST(Heartbeat, TheLibraryFlavourBeatsOnlyAfterAnAcceptedLogin) {
    ApiSession s(ApiFlavour::Library, kTimings);
    s.connect();
    ASSERT_TRUE(s.idle(kInterval * 3));
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());

    s.server.setLoginReply(LoginReply{0, 0, 0, false, "", ""});
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 0);
    ASSERT_TRUE(s.idle(kInterval * 3));
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());

    s.server.setLoginReply(LoginReply{1, 0, 0, false, "", ""});
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    ASSERT_TRUE(s.clock->runOut(kInterval));
    ASSERT_TRUE(s.server.waitForFrame(0x0008));

    s.api->disconnect();
    ASSERT_EQ(s.api->connect(), 0);
    ASSERT_TRUE(s.idle(kInterval * 3));
    EXPECT_EQ(s.server.framesOf(0x0008).size(), 1u);
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    ASSERT_TRUE(s.clock->runOut(kInterval));
    EXPECT_TRUE(s.server.waitForFrame(0x0008, 1));
}

TEST(Heartbeat, TheLibraryFlavourTestsOneIntervalAfterTheAcceptedLogin) {
    ApiSession s(ApiFlavour::Library, kTimings);
    s.server.setLoginReply(LoginReply{1, 0, 0, false, "", ""});
    s.connect();
    ASSERT_TRUE(s.idle(kInterval - 1s)); // a beat that had started at creation would now be near its end
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    ASSERT_TRUE(s.clock->settleOn(kInterval));
    s.clock->advance(kInterval - 1ms);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(s.server.framesOf(0x0008).empty());
    ASSERT_TRUE(s.clock->runOut(1ms));
    EXPECT_TRUE(s.server.waitForFrame(0x0008));
}
