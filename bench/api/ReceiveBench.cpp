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

#include <benchmark/benchmark.h>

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
