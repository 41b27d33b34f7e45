/*
 * Runs connectTcp through a scripted SOCKS proxy on the loopback address and checks both ends:
 * what the proxy was asked for, and whether the resulting connection carries bytes. A test builds
 * the fixture proxy in some mode, usually with a TcpListener as the target, then turns the proxy's
 * port into client settings and connects. On success the request recorded by the proxy is compared
 * field by field and a short exchange proves the relay. Refusals and stalls are judged by the
 * exception, and for a stall also by the time taken.
 */
#include "platform/net/TcpConnect.h"
#include "platform/net/TcpListener.h"
#include "tests/support/socks_proxy/SocksProxy.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using fixture::SocksProxy;
using platform::net::connectTcp;
using platform::net::NetError;
using platform::net::TcpListener;

namespace {

// Two types share the name SocksProxy: the using declaration makes the bare name the fixture, so
// the client's settings type is spelled out in full. The password starts empty, and a test that
// needs one sets it on the result.
platform::net::SocksProxy settings(SocksProxy& proxy, platform::net::SocksProxy::Version version,
                                   std::string user = "") {
    return {version, "127.0.0.1", proxy.port(), std::move(user), ""};
}

// Bytes written by the client arrive at the target through the proxy, and back.
void expectRelayed(platform::net::TcpConnection& client, TcpListener& target) {
    // Both ends run on one thread. That works because four bytes fit in the socket buffers, so
    // each write returns before the other end reads.
    auto server = target.accept();
    client.writeAll("ping", 4);
    char in[4];
    server->readExact(in, 4);
    EXPECT_EQ(std::string(in, 4), "ping");
    server->writeAll("pong", 4);
    client.readExact(in, 4);
    EXPECT_EQ(std::string(in, 4), "pong");
}

} // namespace

TEST(Socks, Version4SendsTheResolvedTargetAndUserIdThenRelays) {
    SocksProxy proxy(SocksProxy::Mode::Relay);
    TcpListener target;
    auto client = connectTcp("localhost", target.port(),
                             settings(proxy, platform::net::SocksProxy::Version::Socks4, "op1"), 2s);
    auto request = proxy.waitForRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->version, 4);
    // A SOCKS 4 request has room for an IPv4 address but not a name, so the client has to resolve
    // "localhost" before it asks.
    EXPECT_EQ(request->host, "127.0.0.1");
    EXPECT_EQ(request->port, target.port());
    EXPECT_EQ(request->userId, "op1");
    expectRelayed(*client, target);
}

TEST(Socks, Version5OffersNoAuthenticationAndSendsNamesOrAddresses) {
    for (std::string host : {"127.0.0.1", "localhost"}) {
        SocksProxy proxy(SocksProxy::Mode::Relay);
        TcpListener target;
        auto client =
            connectTcp(host, target.port(), settings(proxy, platform::net::SocksProxy::Version::Socks5), 2s);
        auto request = proxy.waitForRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->version, 5);
        // Method 0 is "no authentication"; with an empty user name it is the sole offer.
        EXPECT_EQ(request->methods, std::vector<std::uint8_t>{0});
        // Here the name travels unresolved: "localhost" arrives as "localhost", where version 4
        // would have sent 127.0.0.1.
        EXPECT_EQ(request->host, host);
        EXPECT_EQ(request->port, target.port());
        expectRelayed(*client, target);
    }
}

// With a user name, SOCKS 5 offers user name and password beside no
// authentication: a proxy that wants none lets us in as before, one that
// wants them checks them, and its refusal is told apart from other failures.
TEST(Socks, Version5SignsInWithUserNameAndPasswordWhenTheProxyAsks) {
    using Credentials = SocksProxy::Credentials;
    struct Case {
        const char* what;
        std::optional<Credentials> required;
        Credentials given;
        bool connects;
        // SOCKS 5 method numbers: 0 is no authentication, 2 is user name and password.
        std::vector<std::uint8_t> offered;
        // Empty when no sign-in took place, either because the proxy wanted none or because the
        // client had no user name to offer.
        std::optional<Credentials> sent;
    } cases[] = {
        {"proxy wants none", std::nullopt, {"op", "secret"}, true, {0, 2}, std::nullopt},
        {"right password",
         Credentials{"op", "secret"},
         {"op", "secret"},
         true,
         {0, 2},
         Credentials{"op", "secret"}},
        {"wrong password",
         Credentials{"op", "secret"},
         {"op", "guess"},
         false,
         {0, 2},
         Credentials{"op", "guess"}},
        {"no user name", Credentials{"op", "secret"}, {"", "secret"}, false, {0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SocksProxy proxy(SocksProxy::Mode::Relay, c.required);
        TcpListener target;
        auto socks = settings(proxy, platform::net::SocksProxy::Version::Socks5, c.given.userName);
        socks.password = c.given.password;
        if (c.connects) {
            auto client = connectTcp("127.0.0.1", target.port(), socks, 2s);
            expectRelayed(*client, target);
        } else {
            // The "no user name" case must end in this type too, although no credentials were ever
            // sent: offering just method 0 to a proxy that requires sign-in counts as a refused
            // sign-in.
            EXPECT_THROW(connectTcp("127.0.0.1", target.port(), socks, 2s),
                         platform::net::ProxySignInRefused);
        }
        auto request = proxy.waitForRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->methods, c.offered);
        EXPECT_EQ(request->credentials, c.sent);
    }
}

TEST(Socks, RefusalsFailTheConnect) {
    struct Case {
        SocksProxy::Mode mode;
        platform::net::SocksProxy::Version version;
    };
    // RejectMethods is paired with version 5 alone, since SOCKS 4 has no method negotiation to
    // reject.
    for (auto c : {Case{SocksProxy::Mode::Refuse, platform::net::SocksProxy::Version::Socks4},
                   Case{SocksProxy::Mode::Refuse, platform::net::SocksProxy::Version::Socks5},
                   Case{SocksProxy::Mode::RejectMethods, platform::net::SocksProxy::Version::Socks5}}) {
        SocksProxy proxy(c.mode);
        TcpListener target;
        EXPECT_THROW(connectTcp("127.0.0.1", target.port(), settings(proxy, c.version), 2s), NetError);
    }
}

TEST(Socks, AStalledProxyFailsByTheDeadline) {
    for (auto version :
         {platform::net::SocksProxy::Version::Socks4, platform::net::SocksProxy::Version::Socks5}) {
        SocksProxy proxy(SocksProxy::Mode::Stall);
        auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(connectTcp("127.0.0.1", 9, settings(proxy, version), 150ms), NetError);
        auto elapsed = std::chrono::steady_clock::now() - start;
        // The lower bound shows that the failure came from waiting and not from an immediate
        // error; it sits 10 ms under the 150 ms timeout to tolerate rounding. The upper bound is
        // loose so that a busy machine still passes.
        EXPECT_GE(elapsed, 140ms);
        EXPECT_LT(elapsed, 2s);
    }
}
