// Framing in place, as the receive thread does it: a real loopback socket read
// through the real buffered reader, with the peer's bytes cut where a test
// wants them (each piece is written just before the read that takes it).

#include "api/wire/ServerFrameReader.h"
#include "platform/net/BufferedReader.h"
#include "platform/net/TcpConnect.h"
#include "platform/net/TcpListener.h"
#include "tests/support/fake_message_server/BodyBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <span>
#include <thread>

using namespace std::chrono_literals;
using fixture::Bytes;
using fixture::serverFrame;

namespace {

struct Frame {
    std::int32_t command;
    Bytes body;
    bool operator==(const Frame&) const = default;
};

struct Received {
    std::vector<Frame> frames;
    bool unframeable = false; // ended by EFrameError, not by the peer's close
};

Bytes joined(const std::vector<Frame>& frames) {
    Bytes stream;
    for (const Frame& f : frames) {
        Bytes one = serverFrame(f.command, f.body);
        stream.insert(stream.end(), one.begin(), one.end());
    }
    return stream;
}

Bytes filled(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

// A fresh loopback connection per stream: the client side is read.
struct Loopback {
    platform::net::TcpListener listener;
    std::unique_ptr<platform::net::TcpConnection> client =
        platform::net::connectTcp("127.0.0.1", listener.port(), std::nullopt, 2s);
    std::unique_ptr<platform::net::TcpConnection> server = listener.accept();
};

// The buffered reader, with `beforeRead` run before each read that may wait
// for the peer: the test's moment to write the next piece.
struct PacedReader {
    platform::net::BufferedReader reader;
    std::function<void()> beforeRead;

    std::span<const std::uint8_t> atHand() const { return reader.atHand(); }
    void consume(std::size_t size) { reader.consume(size); }
    std::size_t capacity() const { return reader.capacity(); }
    void readExact(void* out, std::size_t size) { reader.readExact(out, size); }
    void fill() {
        if (beforeRead) beforeRead();
        reader.fill();
    }
};

// Keeps every frame, those read together and those larger than the buffer alike.
struct Collector {
    Received& got;
    std::size_t frames(std::span<const std::uint8_t> bytes) {
        return api::forEachWholeFrameUntil(
            bytes, [](std::int32_t) { return false; },
            [this](std::int32_t command, std::span<const std::uint8_t> body) { frame(command, body); });
    }
    void frame(std::int32_t command, std::span<const std::uint8_t> body) {
        got.frames.push_back({command, Bytes(body.begin(), body.end())});
    }
};

Received readAll(Loopback& net, std::size_t capacity, std::function<void()> beforeRead) {
    PacedReader source{platform::net::BufferedReader(*net.client, capacity), std::move(beforeRead)};
    api::ServerFrame large;
    Received got;
    Collector sink{got};
    try {
        api::receiveServerFrames(source, large, sink);
    } catch (const api::EFrameError&) {
        got.unframeable = true;
    } catch (const platform::net::ConnectionClosed&) {
    }
    return got;
}

// Every frame until the stream ends, read through a buffer of `capacity`;
// piece i of `pieces` is written just before the i-th read from the socket.
Received receive(const std::vector<Bytes>& pieces, std::size_t capacity = 64 * 1024) {
    Loopback net;
    net.server->setNoDelay();
    std::size_t next = 0;
    return readAll(net, capacity, [&] {
        if (next == pieces.size()) return net.server->shutdown();
        const Bytes& piece = pieces[next++];
        net.server->writeAll(piece.data(), piece.size());
    });
}

// The same with the whole stream written by a thread of its own, for a stream
// larger than the socket holds.
Received receiveFromWriter(const Bytes& stream, std::size_t capacity = 64 * 1024) {
    Loopback net;
    std::thread writer([&] {
        net.server->writeAll(stream.data(), stream.size());
        net.server->shutdown();
    });
    Received got = readAll(net, capacity, {});
    writer.join();
    return got;
}

const std::vector<Frame> kThree = {{0x0005, filled(23)}, {0x0010, {}}, {0x0012, filled(5)}};

TEST(ReceiveFrames, AStreamCutAtAnyByteGivesTheSameFrames) {
    const Bytes stream = joined(kThree);
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        const auto at = stream.begin() + static_cast<std::ptrdiff_t>(cut);
        Received got = receive({Bytes(stream.begin(), at), Bytes(at, stream.end())});
        EXPECT_EQ(got.frames, kThree) << "cut after byte " << cut;
        EXPECT_FALSE(got.unframeable);
    }
}

// Small buffers put every byte of a header, the length first, at the
// buffer's end, and make frames that only just fit or do not fit at all.
TEST(ReceiveFrames, AnyBufferSizeGivesTheSameFrames) {
    const std::vector<Frame> frames = {{0x0005, filled(20)}, {0x0009, filled(1)}, {0x0010, {}},
                                       {0x0011, filled(33)}, {0x0013, filled(7)}, {0x0014, filled(2)}};
    const Bytes stream = joined(frames);
    for (std::size_t capacity = api::kServerHeaderSize; capacity <= 64; ++capacity) {
        Received got = receive({stream}, capacity);
        EXPECT_EQ(got.frames, frames) << "buffer of " << capacity;
    }
}

TEST(ReceiveFrames, AFrameLargerThanTheBufferArrivesWholeBetweenSmallOnes) {
    const std::vector<Frame> frames = {{0x0005, filled(3)}, {0x0015, filled(300000)}, {0x0012, filled(4)}};
    Received got = receiveFromWriter(joined(frames), 1024);
    EXPECT_EQ(got.frames, frames);
}

TEST(ReceiveFrames, AnOversizedBodyIsReadAwayAndTheNextFrameFollows) {
    Bytes stream = serverFrame(0x0005, Bytes(api::kMaxServerBody + 1, 0xAB));
    Bytes next = serverFrame(0x0012, {9});
    stream.insert(stream.end(), next.begin(), next.end());
    Received got = receiveFromWriter(stream);
    EXPECT_EQ(got.frames, (std::vector<Frame>{{0x0012, {9}}}));
    EXPECT_FALSE(got.unframeable);
}

// A length below the header's own (negative ones too) ends the stream after
// the frames before it, whether the bad header comes whole or cut in two.
TEST(ReceiveFrames, ALengthBelowTheHeaderEndsTheStreamAfterTheFramesBeforeIt) {
    for (std::int32_t total : {11, 0, -1, INT32_MIN}) {
        Bytes stream = joined(kThree);
        const std::size_t good = stream.size();
        Bytes bad = fixture::BodyBuilder().i32(total).i32(0x0005).i32(0).bytes();
        stream.insert(stream.end(), bad.begin(), bad.end());
        Bytes after = serverFrame(0x0012, {1});
        stream.insert(stream.end(), after.begin(), after.end());
        for (std::size_t cut : {good, good + 2, good + 6}) {
            const auto at = stream.begin() + static_cast<std::ptrdiff_t>(cut);
            Received got = receive({Bytes(stream.begin(), at), Bytes(at, stream.end())});
            EXPECT_EQ(got.frames, kThree) << total << ", cut after byte " << cut;
            EXPECT_TRUE(got.unframeable) << total << ", cut after byte " << cut;
        }
    }
}

} // namespace
