// The receive path beside the least any reader must do, on one loopback: the
// API reads, frames, decodes and hands every chat frame to a receiver that
// only counts; the bare loop reads the same byte stream and only splits it
// into frames. Each batch is written by a thread of its own, so the two
// differ only in the reader. Reported: frames per second of both and their
// ratio.

#include "api/core/TVortaApi.h"
#include "api/wire/ServerFrameReader.h"
#include "platform/net/TcpConnect.h"
#include "tests/support/counting_receiver/CountingReceiver.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include "bench/PairedTiming.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

fixture::Bytes messageBatch(long frames) {
    fixture::Bytes body = fixture::BodyBuilder()
                              .str("e1")
                              .str("visitor-0001")
                              .str("op1")
                              .str("\xC4\xE3\xBA\xC3, a chat line of ordinary length")
                              .i32(1)
                              .bytes();
    fixture::Bytes frame = fixture::serverFrame(0x0005, body);
    fixture::Bytes batch;
    for (long i = 0; i < frames; ++i)
        batch.insert(batch.end(), frame.begin(), frame.end());
    return batch;
}

// The bare loop: reads whatever is there and steps from length field to
// length field until `frames` frames have gone by.
void readAndSplit(platform::net::TcpConnection& connection, std::vector<std::uint8_t>& buffer, long frames) {
    std::size_t pending = 0; // the start of an unfinished frame, moved to the buffer's front
    for (long counted = 0; counted < frames;) {
        std::size_t end = pending + connection.readSome(buffer.data() + pending, buffer.size() - pending);
        if (end == pending) throw std::runtime_error("connection closed");
        std::size_t at = 0;
        while (end - at >= api::kServerHeaderSize) {
            auto total = static_cast<std::size_t>(api::bigEndianInt32(buffer.data() + at));
            if (end - at < total) break;
            at += total;
            ++counted;
        }
        pending = end - at;
        std::memmove(buffer.data(), buffer.data() + at, pending);
    }
}

// 8.5 MB a batch: long against the start of the writer thread and the waiter's 100 µs look.
constexpr long kBatch = 100000;

double secondsOf(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ReceivePathBesideBareReads(benchmark::State& state) {
    fixture::FakeMessageServer apiServer, bareServer;
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    auto vorta = api::NewVortaApi();
    vorta->setClientReceive(receiver.get());
    vorta->setServer("127.0.0.1", apiServer.port());
    auto bare =
        platform::net::connectTcp("127.0.0.1", bareServer.port(), std::nullopt, std::chrono::seconds(5));
    if (vorta->connect() != 0 || !apiServer.waitForConnections(1) || !bareServer.waitForConnections(1)) {
        state.SkipWithError("cannot connect to the fake servers");
        return;
    }
    const fixture::Bytes batch = messageBatch(kBatch);
    std::vector<std::uint8_t> buffer(64 * 1024);
    Clock::duration apiTime{}, bareTime{};
    long expected = 0;
    for (auto _ : state) {
        expected += kBatch;
        auto start = Clock::now();
        std::thread apiWriter([&] { apiServer.pushRaw(batch); });
        bool arrived = receiver->waitForCallbacks(expected, std::chrono::seconds(30));
        apiWriter.join();
        auto middle = Clock::now();
        std::thread bareWriter([&] { bareServer.pushRaw(batch); });
        readAndSplit(*bare, buffer, kBatch);
        bareWriter.join();
        auto end = Clock::now();
        if (!arrived) {
            state.SkipWithError("frames went missing");
            return;
        }
        apiTime += middle - start;
        bareTime += end - middle;
    }
    double frames = static_cast<double>(state.iterations() * kBatch);
    state.counters["receive_frames_per_s"] = frames / secondsOf(apiTime);
    state.counters["bare_frames_per_s"] = frames / secondsOf(bareTime);
    state.counters["ratio"] = secondsOf(bareTime) / secondsOf(apiTime);
}
BENCHMARK(BM_ReceivePathBesideBareReads)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A plain client socket: blocking, nothing between recv and the caller.
class PlainSocket {
public:
    explicit PlainSocket(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect the plain socket");
    }
    ~PlainSocket() { ::close(fd_); }
    PlainSocket(const PlainSocket&) = delete;
    PlainSocket& operator=(const PlainSocket&) = delete;

    // Receives and splits into frames until `frames` have gone by.
    void receiveFrames(std::vector<std::uint8_t>& buffer, long frames) {
        std::size_t pending = 0;
        for (long counted = 0; counted < frames;) {
            const ssize_t got = ::recv(fd_, buffer.data() + pending, buffer.size() - pending, 0);
            if (got <= 0) throw std::runtime_error("connection closed");
            const std::size_t end = pending + static_cast<std::size_t>(got);
            std::size_t at = 0;
            while (end - at >= api::kServerHeaderSize) {
                const auto total = static_cast<std::size_t>(api::bigEndianInt32(buffer.data() + at));
                if (end - at < total) break;
                at += total;
                ++counted;
            }
            pending = end - at;
            std::memmove(buffer.data(), buffer.data() + at, pending);
        }
    }

private:
    int fd_;
};

// The round's bytes in the writes a peer makes: 64 KiB each, frames cut anywhere.
std::vector<fixture::Bytes> peerWrites(const fixture::Bytes& stream) {
    constexpr std::size_t kWrite = 64 * 1024;
    std::vector<fixture::Bytes> writes;
    for (std::size_t at = 0; at < stream.size(); at += kWrite)
        writes.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                            stream.begin() +
                                static_cast<std::ptrdiff_t>(std::min(stream.size(), at + kWrite)));
    return writes;
}

// The receive path beside a plain blocking recv loop, each fed the same
// frames by one steady writer on the server side, rounds in alternation.
// Reported: frames per second of both (medians) and their ratio.
void BM_ReceivePathBesidePlainRecvLoop(benchmark::State& state) {
    constexpr long kFrames = 400000;
    constexpr int kRounds = 7;
    fixture::FakeMessageServer apiServer, plainServer;
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    auto vorta = api::NewVortaApi();
    vorta->setClientReceive(receiver.get());
    vorta->setServer("127.0.0.1", apiServer.port());
    PlainSocket plain(plainServer.port());
    if (vorta->connect() != 0 || !apiServer.waitForConnections(1) || !plainServer.waitForConnections(1)) {
        state.SkipWithError("cannot connect to the fake servers");
        return;
    }
    const std::vector<fixture::Bytes> writes = peerWrites(messageBatch(kFrames));
    const auto steadyWriter = [&writes](fixture::FakeMessageServer& server) {
        return std::thread([&server, &writes] {
            for (const fixture::Bytes& w : writes)
                server.pushRaw(w);
        });
    };
    std::vector<std::uint8_t> buffer(64 * 1024);
    bench::PairedTiming timing;
    long expected = 0;
    bool arrived = true;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && arrived; ++round) {
            timing.round(
                [&] {
                    expected += kFrames;
                    std::thread writer = steadyWriter(apiServer);
                    arrived = receiver->waitForCallbacks(expected, std::chrono::seconds(30));
                    writer.join();
                },
                [&] {
                    std::thread writer = steadyWriter(plainServer);
                    plain.receiveFrames(buffer, kFrames);
                    writer.join();
                });
        }
    }
    if (!arrived) {
        state.SkipWithError("frames went missing");
        return;
    }
    timing.report(state, "plain_recv");
    state.counters["receive_frames_per_s"] = kFrames / (state.counters["ms"] / 1000);
    state.counters["plain_frames_per_s"] = kFrames / (state.counters["plain_recv_ms"] / 1000);
    // Speed against speed: the plain loop's time over ours.
    state.counters["speed_ratio"] = 1 / state.counters["ratio"];
}
BENCHMARK(BM_ReceivePathBesidePlainRecvLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frames without the socket: framing is left out, decoding and dispatch stay.
void BM_DispatchOnly(benchmark::State& state) {
    api::ApiSettings settings;
    api::RefPtr<api::TVortaApi> vorta(new api::TVortaApi(settings));
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    vorta->setClientReceive(receiver.get());
    fixture::Bytes frame = messageBatch(1);
    api::ByteStream body(fixture::Bytes(frame.begin() + api::kServerHeaderSize, frame.end()));
    for (auto _ : state)
        vorta->DoReceive(0x0005, body);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchOnly);

} // namespace
