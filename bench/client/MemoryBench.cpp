// The resident size of the real client, started on the X server the bench
// runs on (scripts/with-x11), signed in to the fake message server, once its
// window thread is idle: first with nobody listed, then with 10,000 visitors
// listed and 10,000 messages delivered from 100 of them. Notices and sounds
// are off, so that what stays is what the client keeps of its visitors.
// MEMORY_BENCH_CLIENT_FOLDER names another program folder to start the
// client from, such as that of an earlier build.
//
//   scripts/with-x11 build/bench/client_memory_bench

#include "bench/client/ClientProcess.h"
#include "client/core/CfgKeys.h"
#include "client/text/Scramble.h"
#include "tests/support/fake_message_server/BodyBuilder.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kVisitors = 10000;
constexpr int kWriters = 100;
constexpr int kMessages = 10000;
constexpr std::int32_t kLogin = 0x0001, kMsg = 0x0005, kVisitorLogin = 0x0009;
constexpr std::int32_t kVisitorChat = 1;
constexpr const char* kUser = "operator";
// Idle: the window thread ran less than this in each of two spans in a row.
constexpr double kIdleShare = 0.02;
constexpr auto kIdleSpan = 1s;
constexpr auto kGiveUp = 180s;

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A program folder of the client that signs in by itself to the server at `port`.
void prepareFolder(const fs::path& folder, std::uint16_t port) {
    const char* chosen = std::getenv("MEMORY_BENCH_CLIENT_FOLDER");
    const fs::path program = chosen && *chosen ? fs::path(chosen) : fs::path(QUORVO_CLIENT_FOLDER);
    fs::create_directories(folder);
    fs::copy_file(program / "Vexa_Qorn", folder / "Vexa_Qorn");
    for (const char* files : {"Skins", "img", "Sound"})
        fs::copy(program / files, folder / files, fs::copy_options::recursive);
    write(folder / "SysCfg.ini", "[Common]\r\nAutoRun=0\r\nSoundTips=0\r\nTextTips=0\r\n");
    // The service's pages point at a port nobody listens on: nothing leaves the machine.
    write(folder / "ServerCfg.ini", "[Server]\r\nServerIP=127.0.0.1\r\nServerPort=" + std::to_string(port) +
                                        "\r\n[Hosts]\r\nWebHost=127.0.0.1:9\r\nChatHost=127.0.0.1:9\r\n");
    write(folder / "LoginCfg.ini",
          "[Login]\r\nEprID=bench\r\nUserName=" + std::string(kUser) + "\r\nAutoLogin=1\r\nUserPs=" +
              client::ScrambleStr("secret", client::cfg::LoginPasswordKey, true) + "\r\n");
}

std::string visitorId(int i) {
    return "visitor-" + std::to_string(i) + "-7f3a";
}

// Every visitor's arrival, as the server sends them one after another.
fixture::Bytes arrivals() {
    fixture::Bytes frames;
    for (int i = 0; i < kVisitors; ++i) {
        fixture::BodyBuilder body;
        body.str(visitorId(i))
            .str(i % 3 ? "" : "Guest " + std::to_string(i))
            .str("10.1." + std::to_string(i % 250) + ".7")
            .str("\xB1\xB1\xBE\xA9 \xB5\xE7\xD0\xC5") // 北京 电信
            .str("http://search.example.org/q?w=" + std::to_string(i))
            .str("http://shop.example.com/item/" + std::to_string(i) + ".htm")
            .str("")
            .str("2026-12-13 10:00:00")
            .str("")
            .str("Item " + std::to_string(i))
            .i32(1 + i % 9);
        const fixture::Bytes frame = fixture::serverFrame(kVisitorLogin, body.bytes());
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

// Messages of ordinary length from the first 100 visitors, by turns.
fixture::Bytes messages() {
    fixture::Bytes frames;
    for (int i = 0; i < kMessages; ++i) {
        const std::string text = "\xC4\xE3\xBA\xC3\xA3\xAC message " + std::to_string(i) + // 你好，
                                 " about the price of item " + std::to_string(i % 97);
        const fixture::Bytes frame = fixture::serverFrame(kMsg, fixture::BodyBuilder()
                                                                    .str("bench")
                                                                    .str(visitorId(i % kWriters))
                                                                    .str(kUser)
                                                                    .str(text)
                                                                    .i32(kVisitorChat)
                                                                    .bytes());
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

// Waits until the client's window thread has been idle for two spans in a row.
void waitForIdle(const bench::Program& client) {
    const auto deadline = Clock::now() + kGiveUp;
    const double span = std::chrono::duration<double, std::milli>(kIdleSpan).count();
    for (int quiet = 0; quiet < 2;) {
        if (Clock::now() > deadline) throw std::runtime_error("the client never became idle");
        if (client.ended()) throw std::runtime_error("the client ended");
        const double before = bench::threadCpuMilliseconds(client.pid(), client.pid());
        std::this_thread::sleep_for(kIdleSpan);
        const double used = bench::threadCpuMilliseconds(client.pid(), client.pid()) - before;
        quiet = used < span * kIdleShare ? quiet + 1 : 0;
    }
}

void ResidentWithTenThousandVisitors(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under scripts/with-x11");
        return;
    }
    // Started as root, the browser engine runs only without its sandbox.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const fixture::Bytes visitors = arrivals(), chat = messages();
    for (auto _ : state) {
        try {
            fixture::FakeMessageServer server;
            bench::FreshFolder folder;
            prepareFolder(folder.root / "bin", server.port());
            fs::create_directories(folder.root / "home");
            bench::Program client(folder.root / "bin" / "Vexa_Qorn", folder.root / "home");
            if (!server.waitForFrame(kLogin, 0, 60s)) throw std::runtime_error("the client never signed in");
            waitForIdle(client);
            const double empty = bench::residentMegabytes(client.pid());
            server.pushRaw(visitors);
            server.pushRaw(chat);
            waitForIdle(client);
            const double listed = bench::residentMegabytes(client.pid());
            state.counters["rss_MB"] = listed;
            state.counters["rss_none_listed_MB"] = empty;
            state.counters["KB_per_visitor"] = (listed - empty) * 1024 / kVisitors;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}

BENCHMARK(ResidentWithTenThousandVisitors)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
