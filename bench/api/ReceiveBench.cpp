// The receive path beside the least any reader must do, on one loopback: the
// API, signed in, reads, frames, decodes and hands every chat frame to a
// receiver that only counts; the plain loop reads the same byte stream with
// blocking recv and only splits it into frames. One long-lived writer feeds
// them in turn, each reader on the same core, so the two differ only in the
// reader.
//
// Alone, on a Release build (about 12 s):
//   BUILD_TYPE=Release BUILD_DIR=build-release scripts/build --target api_bench
//   build-release/bench/api_bench --benchmark_filter=ReceivePath

#include "api/core/ReplyCodes.h"
#include "api/core/TVortaApi.h"
#include "api/wire/ServerFrameReader.h"
#include "tests/support/counting_receiver/CountingReceiver.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include "bench/PairedTiming.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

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

// The cores of the run: the writer on one, both readers on another, the
// thread that watches the clock on a third; none pinned when fewer are allowed.
struct Cores {
    int writer = -1, reader = -1, watcher = -1;
};

Cores pickCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return {};
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE && cores.size() < 3; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cores.push_back(cpu);
    if (cores.size() < 3) return {};
    return {cores[0], cores[1], cores[2]};
}

// The calling thread on `core`; threads it starts later inherit it.
void pinTo(int core) {
    if (core < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// The round's bytes in the writes a peer makes, frames cut anywhere: 512 KiB
// each, so that the writer outpaces the plain loop. With 64 KiB writes it set
// that side's pace in many turns: a fifth of the loop's reads came back short.
std::vector<fixture::Bytes> peerWrites(const fixture::Bytes& stream) {
    constexpr std::size_t kWrite = 512 * 1024;
    std::vector<fixture::Bytes> writes;
    for (std::size_t at = 0; at < stream.size(); at += kWrite)
        writes.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                            stream.begin() +
                                static_cast<std::ptrdiff_t>(std::min(stream.size(), at + kWrite)));
    return writes;
}

// One writer for the whole run, on its own core: writes cycles of whole
// frames to the server whose turn it is, without a pause, until the turn ends.
class SteadyWriter {
public:
    static constexpr long kCycleFrames = 10000;

    SteadyWriter(std::array<fixture::FakeMessageServer*, 2> servers, int core)
        : servers_(servers), cycle_(peerWrites(messageBatch(kCycleFrames))), thread_([this, core] {
              pinTo(core);
              run();
          }) {}
    ~SteadyWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void start(int side) {
        std::lock_guard lock(mutex_);
        turn_ = side;
        changed_.notify_all();
    }
    // Ends the turn once the cycle under way is written; the frames written to the side.
    long stop(int side) {
        std::unique_lock lock(mutex_);
        turn_ = -1;
        changed_.notify_all();
        changed_.wait(lock, [this] { return idle_; });
        return written_[side];
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            idle_ = turn_ < 0;
            changed_.notify_all();
            changed_.wait(lock, [this] { return stopping_ || turn_ >= 0; });
            if (stopping_) return;
            const int side = turn_;
            idle_ = false;
            lock.unlock();
            long cycles = 0;
            do {
                for (const fixture::Bytes& w : cycle_)
                    servers_[side]->pushRaw(w);
                ++cycles;
            } while (turnGoesOn());
            lock.lock();
            written_[side] += cycles * kCycleFrames;
        }
    }
    bool turnGoesOn() {
        std::lock_guard lock(mutex_);
        return turn_ >= 0 && !stopping_;
    }

    std::array<fixture::FakeMessageServer*, 2> servers_;
    const std::vector<fixture::Bytes> cycle_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int turn_ = -1;
    bool idle_ = true;
    bool stopping_ = false;
    std::array<long, 2> written_{};
    std::thread thread_;
};

// A plain client socket read by a thread of its own: blocking recv, the
// stream split into frames and counted, nothing else, until the peer closes.
class PlainRecvLoop {
public:
    explicit PlainRecvLoop(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect the plain socket");
        thread_ = std::thread([this] { run(); });
    }
    ~PlainRecvLoop() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    PlainRecvLoop(const PlainRecvLoop&) = delete;
    PlainRecvLoop& operator=(const PlainRecvLoop&) = delete;

    long frames() const { return frames_.load(std::memory_order_acquire); }
    // The share of reads that filled the buffer: near 1, the loop set the
    // pace; well below, it often waited for the writer, which then set it.
    double fullReads() const {
        const long reads = reads_.load(std::memory_order_acquire);
        return reads > 0 ? static_cast<double>(fullReads_.load(std::memory_order_acquire)) / reads : 0;
    }

private:
    void run() {
        std::vector<std::uint8_t> buffer(64 * 1024);
        std::size_t pending = 0; // the start of an unfinished frame, moved to the buffer's front
        for (;;) {
            const ssize_t got = ::recv(fd_, buffer.data() + pending, buffer.size() - pending, 0);
            if (got <= 0) return;
            reads_.store(reads_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
            if (static_cast<std::size_t>(got) == buffer.size() - pending)
                fullReads_.store(fullReads_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
            const std::size_t end = pending + static_cast<std::size_t>(got);
            std::size_t at = 0;
            long counted = 0;
            while (end - at >= api::kServerHeaderSize) {
                const auto total = static_cast<std::size_t>(api::bigEndianInt32(buffer.data() + at));
                if (end - at < total) break;
                at += total;
                ++counted;
            }
            frames_.store(frames_.load(std::memory_order_relaxed) + counted, std::memory_order_release);
            pending = end - at;
            std::memmove(buffer.data(), buffer.data() + at, pending);
        }
    }

    int fd_;
    std::atomic<long> frames_{0};
    std::atomic<long> reads_{0}, fullReads_{0};
    std::thread thread_;
};

constexpr auto kWarmUp = std::chrono::milliseconds(200);
constexpr auto kSpan = std::chrono::seconds(1);

// Frames per second one side reads in a steady stream: counted over a second
// after the stream is under way; then the side reads what is left of it.
template <class Count> double steadyRate(SteadyWriter& writer, int side, Count&& count) {
    writer.start(side);
    std::this_thread::sleep_for(kWarmUp);
    const long before = count();
    const auto start = Clock::now();
    std::this_thread::sleep_for(kSpan);
    const long after = count();
    const double seconds = secondsOf(Clock::now() - start);
    const long written = writer.stop(side);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (count() < written)
        if (Clock::now() > deadline)
            throw std::runtime_error("frames went missing");
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return static_cast<double>(after - before) / seconds;
}

// The receive path (read, framed, decoded, handed to a receiver that only
// counts) beside a plain blocking recv loop that only splits the same stream
// into frames: one writer thread feeds both in turn, a second each, five
// turns each; the API's receive thread and the plain loop's thread share one
// core, the writer has another. Reported: frames per second of both (medians,
// and the slowest and fastest turn of each), our rate over the plain loop's,
// and the share of the plain loop's reads that filled its buffer.
void BM_ReceivePathBesidePlainRecvLoop(benchmark::State& state) {
    constexpr int kRounds = 5;
    enum Side { Api = 0, Plain = 1 };
    const Cores cores = pickCores();
    fixture::FakeMessageServer apiServer, plainServer;
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    auto vorta = api::NewVortaApi();
    vorta->setClientReceive(receiver.get());
    vorta->setServer("127.0.0.1", apiServer.port());
    // Both readers start on the reader's core: the receive thread inherits it from the connect.
    pinTo(cores.reader);
    std::optional<PlainRecvLoop> plain;
    const int connected = vorta->connect();
    plain.emplace(plainServer.port());
    pinTo(cores.watcher);
    if (connected != 0 || !apiServer.waitForConnections(1) || !plainServer.waitForConnections(1)) {
        state.SkipWithError("cannot connect to the fake servers");
        return;
    }
    // Signed in, as the client is: its requests' reply codes are then looked for in every frame.
    if (vorta->login("e1", "op1", "pw") != api::kLoginAccepted) {
        state.SkipWithError("the fake server refused the login");
        return;
    }
    std::vector<double> ours, theirs;
    try {
        SteadyWriter writer({&apiServer, &plainServer}, cores.writer);
        for (auto _ : state)
            for (int round = 0; round < kRounds; ++round) {
                ours.push_back(steadyRate(writer, Api, [&] { return receiver->callbacks(); }));
                theirs.push_back(steadyRate(writer, Plain, [&] { return plain->frames(); }));
            }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double receive = bench::PairedTiming::median(ours);
    const double baseline = bench::PairedTiming::median(theirs);
    state.counters["receive_frames_per_s"] = receive;
    state.counters["plain_frames_per_s"] = baseline;
    state.counters["speed_ratio"] = baseline > 0 ? receive / baseline : 0;
    state.counters["receive_slowest"] = *std::min_element(ours.begin(), ours.end());
    state.counters["receive_fastest"] = *std::max_element(ours.begin(), ours.end());
    state.counters["plain_slowest"] = *std::min_element(theirs.begin(), theirs.end());
    state.counters["plain_fastest"] = *std::max_element(theirs.begin(), theirs.end());
    state.counters["plain_full_reads"] = plain->fullReads();
    state.counters["pinned"] = cores.reader >= 0;
}
BENCHMARK(BM_ReceivePathBesidePlainRecvLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same frames without the socket, handed on as the receive thread hands
// on what one read brought (64 KiB of them): framing, decoding and dispatch stay.
void BM_DispatchOnly(benchmark::State& state) {
    api::ApiSettings settings;
    api::RefPtr<api::TVortaApi> vorta(new api::TVortaApi(settings));
    api::RefPtr<fixture::CountingReceiver> receiver(new fixture::CountingReceiver);
    vorta->setClientReceive(receiver.get());
    const long perRead = 64 * 1024 / static_cast<long>(messageBatch(1).size());
    const fixture::Bytes frames = messageBatch(perRead);
    const api::ReplyCodes replies; // none waited for
    for (auto _ : state)
        vorta->DoReceiveFrames(frames, replies);
    state.SetItemsProcessed(state.iterations() * perRead);
}
BENCHMARK(BM_DispatchOnly);

} // namespace
