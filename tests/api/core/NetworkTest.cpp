#include "tests/api/core/ApiSession.h"
#include "tests/support/socks_proxy/SocksProxy.h"

#include <atomic>
#include <future>

using namespace std::chrono_literals;
using fixture::BodyBuilder;
using fixture::SocksProxy;

TEST(Network, BindStatusFollowsTheConnectionAndEveryChangeIsReported) {
    ApiSession s;
    EXPECT_EQ(s.api->getBindStatus(), 1);
    s.connect();
    EXPECT_EQ(s.api->getBindStatus(), 0);
    s.api->disconnect();
    EXPECT_EQ(s.api->getBindStatus(), 1);
    EXPECT_EQ(s.receiver->events(),
              (std::vector<std::string>{"ConnectState 1", "ConnectState 1", "ConnectState 0"}));
}

TEST(Network, ConnectWhileConnectedKeepsTheFirstServer) {
    ApiSession s;
    s.connect();
    fixture::FakeMessageServer other;
    s.api->setServer("127.0.0.1", other.port());
    EXPECT_EQ(s.api->connect(), 0);
    s.api->activeTest();
    EXPECT_EQ(s.server.framesOf(0x0008).size(), 1u);
    EXPECT_EQ(other.connectionCount(), 0);
}

TEST(Network, ConnectFailuresReturnOne) {
    ApiSession s;
    s.api->setServer("127.0.0.1", -5);
    EXPECT_EQ(s.api->connect(), 1);
    std::uint16_t closed;
    {
        fixture::FakeMessageServer gone;
        closed = gone.port();
    }
    s.api->setServer("127.0.0.1", closed);
    EXPECT_EQ(s.api->connect(), 1);
    EXPECT_EQ(s.api->getBindStatus(), 1);
}

TEST(Network, ServerCloseEndsTheReceiveThreadAndALaterDisconnectIsHarmless) {
    ApiSession s;
    s.connect();
    s.server.closeConnection();
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0"));
    EXPECT_EQ(s.api->getBindStatus(), 1);
    EXPECT_TRUE(s.api->sendMsg("e", "u", "v", "m", 1));
    s.api->disconnect();
    s.connect();
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
}

TEST(Network, DisconnectFromInsideACallback) {
    ApiSession s;
    s.receiver->onEvent = [&](const std::string& e) {
        if (e == "KickedOff") s.api->disconnect();
    };
    s.connect();
    s.server.push(0x0010, {});
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0"));
    EXPECT_EQ(s.api->getBindStatus(), 1);
    // The object is still whole: it connects and reads again.
    s.connect();
    s.server.push(0x0012, BodyBuilder().str("v").bytes());
    EXPECT_TRUE(s.receiver->waitFor("VisitorLeft v"));
}

TEST(Network, ConnectsThroughSocks4AndSocks5ByProxyType) {
    for (auto [type, version] : {std::pair{1, 4}, std::pair{2, 5}, std::pair{0, 5}}) {
        ApiSession s;
        SocksProxy proxy(SocksProxy::Mode::Relay);
        s.api->setProxy(type, "127.0.0.1", proxy.port(), "user", "secret");
        s.connect();
        auto request = proxy.waitForRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->version, version) << "type " << type;
        EXPECT_EQ(request->port, s.server.port());
        EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    }
}

TEST(Network, ARefusingOrStalledProxyFailsTheConnectByTheDeadline) {
    for (auto mode : {SocksProxy::Mode::Refuse, SocksProxy::Mode::RejectMethods, SocksProxy::Mode::Stall}) {
        auto timings = quietTimings();
        timings.connect = 150ms;
        ApiSession s(api::ApiFlavour::Client, timings);
        SocksProxy proxy(mode);
        s.api->setProxy(2, "127.0.0.1", proxy.port(), "", "");
        s.api->setServer("127.0.0.1", s.server.port());
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(s.api->connect(), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        EXPECT_EQ(s.server.connectionCount(), 0);
    }
}

TEST(Network, ReleasingTheApiEndsItsThreadsWithoutWaitingForAPendingReply) {
    auto done = std::async(std::launch::async, [] {
        auto timings = quietTimings();
        timings.heartbeat = 10ms;
        ApiSession s(api::ApiFlavour::Client, timings);
        s.server.setActiveTestReply(std::nullopt);
        s.connect();
        std::this_thread::sleep_for(30ms);
    });
    EXPECT_EQ(done.wait_for(1s), std::future_status::ready); // the reply wait is 2 s
}

TEST(Network, ACallbackMayConnectAgainAfterTheServerClosed) {
    ApiSession s;
    std::atomic<bool> reconnected{false};
    s.receiver->onEvent = [&](const std::string& e) {
        if (e == "ConnectState 0" && !reconnected.exchange(true)) s.api->connect();
    };
    s.connect();
    s.server.closeConnection();
    ASSERT_TRUE(s.server.waitForConnections(2));
    for (int i = 0; i < 2000 && s.api->getBindStatus() != 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(s.api->getBindStatus(), 0);
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
}

TEST(Network, TheLastReferenceMayGoInsideACallback) {
    ApiSession s;
    s.receiver->onEvent = [&](const std::string& e) {
        if (e == "KickedOff") s.api = nullptr;
    };
    s.connect();
    s.server.push(0x0010, {});
    // The object closes its connection and reports it on its way out.
    EXPECT_TRUE(s.receiver->waitFor("ConnectState 0"));
}
