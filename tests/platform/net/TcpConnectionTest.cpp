/*
 * Exercises TcpConnection, connectTcp and BufferedReader over real loopback sockets. Most tests
 * start from a Pair, whose two ends are joined through a listener, and let one end misbehave while
 * the other reads or writes: it sends in pieces, closes, resets or stops reading. Calls that could
 * block run on a second thread or carry a deadline, so that a failure shows up as an exception or
 * a missed time limit.
 */
#include "platform/net/BufferedReader.h"
#include "platform/net/TcpConnect.h"
#include "platform/net/TcpConnection_p.h"
#include "platform/net/TcpListener.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace std::chrono_literals;
using namespace platform::net;

namespace {

// The member order matters, as members are initialised from top to bottom: the client needs the
// listener's port, and accept needs a client that has connected. The connect can finish before
// accept is called because the kernel queues the connection.
struct Pair {
    TcpListener listener;
    std::unique_ptr<TcpConnection> client = connectTcp("127.0.0.1", listener.port(), std::nullopt, 2s);
    std::unique_ptr<TcpConnection> server = listener.accept();
};

} // namespace

TEST(TcpConnection, ReadExactGathersSplitWrites) {
    Pair p;
    // Keeps the kernel from merging the one-byte writes, so the reader really sees the data in
    // pieces.
    p.server->setNoDelay();
    std::thread writer([&] {
        const unsigned char bytes[] = {0x00, 0x00, 0x01, 0x02, 'a', 'b', 'c'};
        for (unsigned char b : bytes) {
            p.server->writeAll(&b, 1);
            std::this_thread::sleep_for(1ms);
        }
    });
    unsigned char number[4];
    p.client->readExact(number, 4);
    // The bytes are 00 00 01 02, so the last two give 1 << 8 | 2 = 0x0102.
    EXPECT_EQ(number[2] << 8 | number[3], 0x0102);
    char text[3];
    p.client->readExact(text, 3);
    writer.join();
    EXPECT_EQ(std::string(text, 3), "abc");
}

TEST(TcpConnection, EndOfStreamInTheMiddleOfAReadThrowsConnectionClosed) {
    Pair p;
    p.server->writeAll("ab", 2);
    p.server->shutdown();
    char buffer[4];
    // Two of the four bytes do arrive, but a partial read must not pass for a complete one.
    EXPECT_THROW(p.client->readExact(buffer, 4), ConnectionClosed);
}

TEST(TcpConnection, ShutdownWakesAReaderBlockedOnAnotherThread) {
    Pair p;
    auto reader = std::async(std::launch::async, [&] {
        try {
            char c;
            p.client->readExact(&c, 1);
        } catch (const NetError&) {
            return true;
        }
        return false;
    });
    // Gives the reader time to block, so that shutdown has to wake it and does not merely come
    // first.
    std::this_thread::sleep_for(20ms);
    p.client->shutdown();
    ASSERT_EQ(reader.wait_for(2s), std::future_status::ready);
    EXPECT_TRUE(reader.get());
}

TEST(TcpConnection, WritingToAResetPeerFailsWithoutSignal) {
    Pair p;
    p.server->abort();
    p.server.reset(); // the reset goes out here
    std::this_thread::sleep_for(20ms);
    std::vector<char> chunk(64 * 1024, 'x');
    // The first writes may still succeed into the kernel's buffer, hence the loop. If a write
    // raised SIGPIPE, the default action would end the whole test process instead of throwing.
    EXPECT_THROW(for (int i = 0; i < 100; ++i) p.client->writeAll(chunk.data(), chunk.size()), NetError);
}

TEST(TcpConnection, ReadWithADeadlineTimesOut) {
    Pair p;
    char c;
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(p.client->readExact(&c, 1, std::chrono::steady_clock::now() + 50ms), NetError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// The peer never reads: once the kernel's buffers are full, a write can only wait.
TEST(TcpConnection, AWriteToAPeerThatStopsReadingFailsByItsDeadline) {
    Pair p;
    std::vector<char> chunk(1 << 20, 'x');
    auto writing = std::async(std::launch::async, [&] {
        // About 1 GB in total, far more than the socket buffers hold. Each call gets a fresh 100
        // ms, so the write that finds them full is the one that fails.
        for (int i = 0; i < 1000; ++i)
            p.client->writeAll(chunk.data(), chunk.size(), std::chrono::steady_clock::now() + 100ms);
    });
    bool ended = writing.wait_for(10s) == std::future_status::ready;
    // A future from std::async waits for its task when destroyed, so a writer still blocked would
    // hang the test when the assertion below returns.
    if (!ended) p.client->shutdown(); // so that the test can end
    ASSERT_TRUE(ended) << "a write blocked past its deadline";
    EXPECT_THROW(writing.get(), NetError);
}

TEST(TcpConnect, RefusedAndUnresolvableTargetsThrow) {
    std::uint16_t closedPort;
    {
        // The listener closes at the end of this block, which leaves a port number that was valid
        // a moment ago but has nobody listening.
        TcpListener listener;
        closedPort = listener.port();
    }
    EXPECT_THROW(connectTcp("127.0.0.1", closedPort, std::nullopt, 2s), NetError);
    EXPECT_THROW(connectTcp("no-such-host.invalid", 80, std::nullopt, 2s), NetError);
}

TEST(TcpConnection, KeepAliveSetsTheSocketsProbes) {
    Pair p;
    p.client->setKeepAlive(60s, 10s, 3);
    const int fd = descriptorOf(*p.client);
    const auto option = [fd](int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        EXPECT_EQ(::getsockopt(fd, level, name, &value, &size), 0) << name;
        return value;
    };
    EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPIDLE), 60);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPINTVL), 10);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPCNT), 3);
}

TEST(BufferedReader, ServesSmallAndLargeReadsInOrderAndReportsTheEnd) {
    Pair p;
    std::vector<unsigned char> sent(200000);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<unsigned char>(i * 7);
    // The data may exceed what the sockets can buffer, so writing it on the reading thread could
    // block for good.
    std::thread writer([&] {
        p.server->writeAll(sent.data(), sent.size());
        p.server->shutdown();
    });
    BufferedReader reader(*p.client, 1024);
    std::vector<unsigned char> got(sent.size());
    std::size_t at = 0;
    // The sizes lie on both sides of the 1024 passed to the reader. They add up to 75116, and the
    // read after the loop takes the remaining 124884 bytes.
    for (std::size_t size : {1u, 3u, 12u, 5000u, 100u, 70000u}) {
        reader.readExact(got.data() + at, size);
        at += size;
    }
    reader.readExact(got.data() + at, got.size() - at);
    writer.join();
    EXPECT_EQ(got, sent);
    char more;
    EXPECT_THROW(reader.readExact(&more, 1), ConnectionClosed);
}
