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

platform::net::SocksProxy settings(SocksProxy& proxy, platform::net::SocksProxy::Version version,
                                   std::string user = "") {
    return {version, "127.0.0.1", proxy.port(), std::move(user)};
}

// Bytes written by the client arrive at the target through the proxy, and back.
void expectRelayed(platform::net::TcpConnection& client, TcpListener& target) {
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
    EXPECT_EQ(request->host, "127.0.0.1");
    EXPECT_EQ(request->port, target.port());
    EXPECT_EQ(request->userId, "op1");
    expectRelayed(*client, target);
}

TEST(Socks, Version5OffersNoAuthenticationAndSendsNamesOrAddresses) {
    for (std::string host : {"127.0.0.1", "localhost"}) {
        SocksProxy proxy(SocksProxy::Mode::Relay);
        TcpListener target;
        auto client = connectTcp(host, target.port(),
                                 settings(proxy, platform::net::SocksProxy::Version::Socks5, "u"), 2s);
        auto request = proxy.waitForRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->version, 5);
        EXPECT_EQ(request->methods, std::vector<std::uint8_t>{0});
        EXPECT_EQ(request->host, host);
        EXPECT_EQ(request->port, target.port());
        expectRelayed(*client, target);
    }
}

TEST(Socks, RefusalsFailTheConnect) {
    struct Case {
        SocksProxy::Mode mode;
        platform::net::SocksProxy::Version version;
    };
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
        EXPECT_GE(elapsed, 140ms);
        EXPECT_LT(elapsed, 2s);
    }
}
