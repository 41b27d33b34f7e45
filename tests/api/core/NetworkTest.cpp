/*
 * Checks how the api's connection comes up, goes down and comes back: directly or through a SOCKS
 * proxy, after failures and deadlines, and when a callback itself connects, disconnects or lets go
 * of the api. Tests often take a mark from the receiver before they act and wait for an event
 * after it, so that earlier reports with the same text don't count. Heartbeat and retry waits
 * follow the session's clock, which the test moves by hand, while the connect and send deadlines
 * run in real time.
 */
#include "tests/api/core/ApiSession.h"
#include "tests/support/socks_proxy/SocksProxy.h"

#include <atomic>
#include <future>

using namespace std::chrono_literals;
using fixture::BodyBuilder;
using fixture::SocksProxy;

TEST(Network, BindStatusFollowsTheConnectionAndEveryStatusReportIsPassedOn) {
    ApiSession s;
    // 0 stands for connected and 1 for not connected, the reverse of the flag in the ConnectState
    // events.
    EXPECT_EQ(s.api->getBindStatus(), 1);
    s.connect();
    EXPECT_EQ(s.api->getBindStatus(), 0);
    s.api->disconnect();
    EXPECT_EQ(s.api->getBindStatus(), 1);
    // Resolving, connecting, connected; disconnecting, disconnected: each with the flag as it stands.
    EXPECT_EQ(s.receiver->events(),
              (std::vector<std::string>{"ConnectState 0", "ConnectState 0", "ConnectState 1",
                                        "ConnectState 1", "ConnectState 0"}));
}

TEST(Network, ConnectWhileConnectedKeepsTheFirstServer) {
    ApiSession s;
    s.connect();
    fixture::FakeMessageServer other;
    s.api->setServer("127.0.0.1", other.port());
    EXPECT_EQ(s.api->connect(), 0);
    s.api->activeTest();
    // The request still reaches the first server: setServer does not move a live connection, and
    // connect() returns 0 without opening another.
    EXPECT_EQ(s.server.framesOf(0x0008).size(), 1u);
    EXPECT_EQ(other.connectionCount(), 0);
}

TEST(Network, ConnectFailuresReturnOne) {
    ApiSession s;
    // An impossible port gives the same 1 as a port where nobody listens.
    s.api->setServer("127.0.0.1", -5);
    EXPECT_EQ(s.api->connect(), 1);
    std::uint16_t closed;
    {
        // Lives just long enough to supply a port number; once it is destroyed, nobody listens
        // there.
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
    // connect() has itself reported ConnectState 0 on the way up. Without the mark the wait below
    // would match one of those reports and not the server's close.
    auto mark = s.receiver->mark();
    s.server.closeConnection();
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    EXPECT_EQ(s.api->getBindStatus(), 1);
    // sendMsg returns true on failure, here because the connection is gone. The heartbeat test
    // further down gets false once its message goes through.
    EXPECT_TRUE(s.api->sendMsg("e", "u", "v", "m", 1));
    s.api->disconnect();
    s.connect();
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
}

TEST(Network, DisconnectFromInsideACallback) {
    ApiSession s;
    s.receiver->setOnEvent([&](const std::string& e) {
        if (e == "KickedOff") s.api->disconnect();
    });
    s.connect();
    auto mark = s.receiver->mark();
    // This frame is delivered as KickedOff, so disconnect() runs while the api is still inside
    // that callback.
    s.server.push(0x0010, {});
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    EXPECT_EQ(s.api->getBindStatus(), 1);
    // The object is still whole: it connects and reads again.
    s.connect();
    s.server.push(0x0012, BodyBuilder().str("v").bytes());
    EXPECT_TRUE(s.receiver->waitFor("VisitorLeft v"));
}

TEST(Network, ConnectsThroughSocks4AndSocks5ByProxyType) {
    // Type 1 speaks SOCKS version 4 and type 2 version 5; type 0 ends up with version 5 as well.
    for (auto [type, version] : {std::pair{1, 4}, std::pair{2, 5}, std::pair{0, 5}}) {
        ApiSession s;
        SocksProxy proxy(SocksProxy::Mode::Relay);
        s.api->setProxy(type, "127.0.0.1", proxy.port(), "user", "secret");
        s.connect();
        auto request = proxy.waitForRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->version, version) << "type " << type;
        // The proxy must be asked for the message server's port, not its own. The login after it
        // shows that data passes both ways.
        EXPECT_EQ(request->port, s.server.port());
        EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    }
}

// A proxy that wants a password lets the right one in; its refusal of a
// wrong one is reported as such. One that wants none is not asked.
TEST(Network, Socks5SignsInAtAProxyThatAsksAndReportsItsRefusal) {
    using Credentials = SocksProxy::Credentials;
    struct Case {
        const char* what;
        std::optional<Credentials> required;
        const char* password;
        bool connects;
    } cases[] = {
        {"right password", Credentials{"user", "secret"}, "secret", true},
        {"wrong password", Credentials{"user", "secret"}, "guess", false},
        {"proxy wants none", std::nullopt, "anything", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApiSession s;
        SocksProxy proxy(SocksProxy::Mode::Relay, c.required);
        s.api->setProxy(2, "127.0.0.1", proxy.port(), "user", c.password);
        s.api->setServer("127.0.0.1", s.server.port());
        auto mark = s.receiver->mark();
        EXPECT_EQ(s.api->connect(), c.connects ? 0 : 1);
        // connect() gives the same 1 as for a closed port, so this flag is what tells a refused
        // sign-in apart.
        EXPECT_EQ(s.api->proxyRefusedSignIn(), !c.connects);
        if (c.connects) {
            EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
            continue;
        }
        // A refused sign-in must not fall back to a direct connection.
        EXPECT_EQ(s.server.connectionCount(), 0);
        // Resolving, connecting, and the proxy's refusal, each a status report.
        auto events = s.receiver->events();
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(mark), events.end()),
                  std::vector<std::string>(3, "ConnectState 0"));
        // A later connect that gets through clears the report.
        s.api->setProxy(2, "127.0.0.1", proxy.port(), "user", "secret");
        EXPECT_EQ(s.api->connect(), 0);
        EXPECT_FALSE(s.api->proxyRefusedSignIn());
    }
}

TEST(Network, ARefusingOrStalledProxyFailsTheConnectByTheDeadline) {
    for (auto mode : {SocksProxy::Mode::Refuse, SocksProxy::Mode::RejectMethods, SocksProxy::Mode::Stall}) {
        auto timings = quietTimings();
        // This deadline runs in real time; the bound of 2s below leaves a wide margin over it.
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
    const api::ApiTimings timings;
    ApiSession s(api::ApiFlavour::Client, timings);
    s.server.setActiveTestReply(std::nullopt);
    s.connect();
    // Ends the heartbeat's idle wait, which makes it send an active test that the silent server
    // leaves open.
    ASSERT_TRUE(s.clock->runOut(timings.heartbeat));
    ASSERT_TRUE(s.clock->settleOn(timings.activeTestWait)); // the heartbeat waits for an answer
    // If the release waited for the reply, it would block for good on the unmoved clock, so it
    // gets a thread of its own.
    auto released = std::async(std::launch::async, [&] { s.api = nullptr; });
    bool ended = released.wait_for(5s) == std::future_status::ready;
    if (!ended) s.clock->advance(24h);
    EXPECT_TRUE(ended);
}

TEST(Network, APeerThatStopsReadingFailsTheSendByItsDeadlineAndTheHeartbeatReconnects) {
    api::ApiTimings timings;
    timings.send = 200ms;
    ApiSession s(api::ApiFlavour::Client, timings);
    s.connect();
    s.server.stopReading();
    auto mark = s.receiver->mark();
    // 1,048,576 characters a message; 1000 of them come to about 1 GB, far more than socket
    // buffers take, so some send has to stall.
    const std::string big(1 << 20, 'x');
    // Whatever the kernel buffers goes out; then a send stalls and must give up.
    auto sending = std::async(std::launch::async, [&] {
        for (int i = 0; i < 1000; ++i)
            if (s.api->sendMsg("e", "u", "v", big, 1)) return true;
        // Reached only if all 1000 sends went through, which means that none stalled.
        return false;
    });
    bool ended = sending.wait_for(10s) == std::future_status::ready;
    if (!ended) s.api->disconnect(); // wakes the stalled send, so that the test can end
    ASSERT_TRUE(ended) << "a send blocked past its deadline";
    ASSERT_TRUE(sending.get());
    // The send closed the connection: its stream held part of a frame.
    EXPECT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    EXPECT_EQ(s.api->getBindStatus(), 1);

    // When its wait ends, the heartbeat finds the connection closed and connects again.
    ASSERT_TRUE(s.clock->runOut(timings.heartbeat));
    ASSERT_TRUE(s.clock->settleOn(timings.retry)); // reconnected
    // Counts both connections: the one that the failed send closed and the heartbeat's new one.
    ASSERT_TRUE(s.server.waitForConnections(2));
    EXPECT_FALSE(s.api->sendMsg("e", "u", "v", "hi", 1));
    EXPECT_TRUE(s.server.waitForFrame(0x0005));
}

TEST(Network, ACallbackMayConnectAgainAfterTheServerClosed) {
    ApiSession s;
    s.connect();
    std::atomic<bool> reconnected{false};
    s.receiver->setOnEvent([&](const std::string& e) {
        // exchange returns the old value, so only the first ConnectState 0 gets through. connect()
        // reports ConnectState 0 itself while resolving and would otherwise be called again from
        // within its own report.
        if (e == "ConnectState 0" && !reconnected.exchange(true)) s.api->connect();
    });
    s.server.closeConnection();
    ASSERT_TRUE(s.server.waitForConnections(2));
    // The server can count the connection before the client has set its status, so the status is
    // polled, up to 2000 times with 1ms between.
    for (int i = 0; i < 2000 && s.api->getBindStatus() != 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(s.api->getBindStatus(), 0);
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
}

TEST(Network, TheLastReferenceMayGoInsideACallback) {
    ApiSession s;
    s.receiver->setOnEvent([&](const std::string& e) {
        // The api is in the middle of delivering KickedOff when this drops the test's reference,
        // so its teardown has to work from inside its own callback.
        if (e == "KickedOff") s.api = nullptr;
    });
    s.connect();
    auto mark = s.receiver->mark();
    s.server.push(0x0010, {});
    // The object closes its connection and reports it on its way out.
    EXPECT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
}
