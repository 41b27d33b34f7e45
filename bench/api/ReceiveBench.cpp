// Frames decoded and dispatched per second through the receive path: the fake
// server writes a batch of chat messages on loopback, the API's receive thread
// frames, decodes and hands each to a receiver that only counts.

#include "api/core/TVortaApi.h"
#include "tests/support/counting_receiver/CountingReceiver.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <benchmark/benchmark.h>

namespace {

fixture::Bytes messageBatch(int frames) {
    fixture::Bytes body = fixture::BodyBuilder()
                              .str("e1")
                              .str("visitor-0001")
                              .str("op1")
                              .str("\xC4\xE3\xBA\xC3, a chat line of ordinary length")
                              .i32(1)
                              .bytes();
    fixture::Bytes frame = fixture::serverFrame(0x0005, body);
    fixture::Bytes batch;
    for (int i = 0; i < frames; ++i)
        batch.insert(batch.end(), frame.begin(), frame.end());
    return batch;
}

void BM_ReceiveAndDispatchOverLoopback(benchmark::State& state) {
    constexpr int kBatch = 10000;
    fixture::FakeMessageServer server;
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    auto vorta = api::NewVortaApi();
    vorta->setClientReceive(receiver.get());
    vorta->setServer("127.0.0.1", server.port());
    if (vorta->connect() != 0 || !server.waitForConnections(1)) {
        state.SkipWithError("cannot connect to the fake server");
        return;
    }
    fixture::Bytes batch = messageBatch(kBatch);
    long expected = 0;
    for (auto _ : state) {
        expected += kBatch;
        server.pushRaw(batch);
        if (!receiver->waitForCallbacks(expected, std::chrono::seconds(30))) {
            state.SkipWithError("frames went missing");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ReceiveAndDispatchOverLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frames without the socket: framing is left out, decoding and dispatch stay.
void BM_DispatchOnly(benchmark::State& state) {
    api::ApiSettings settings;
    api::RefPtr<api::TVortaApi> vorta(new api::TVortaApi(settings));
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    vorta->setClientReceive(receiver.get());
    fixture::Bytes frame = messageBatch(1);
    api::ByteStream body(fixture::Bytes(frame.begin() + 12, frame.end()));
    for (auto _ : state)
        vorta->DoReceive(0x0005, body);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchOnly);

} // namespace
