// The client started from a fresh program folder until its login window is
// painted, beside a minimal Qt program that shows one dialog; then the CPU
// each uses per second while it idles at that window. Both run in
// alternation, one after the other, on the X server the bench is started
// on (scripts/with-x11 gives one with a window manager).
// A window counts as painted once a row across it holds three colours or
// more: an unpainted one shows one fill colour or the root's two-colour weave.
// START_BENCH_CLIENT_FOLDER names another program folder to start the client
// from, such as a copy of an earlier build.

#include "bench/PairedTiming.h"
#include "bench/client/ClientProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr auto kSettle = 1s;
constexpr auto kIdleSpan = 3s;
constexpr auto kGiveUp = 30s;
// The titles of the windows waited for: the client's login window, the minimal dialog.
constexpr const char* kLoginTitle = "\xE7\x99\xBB\xE9\x99\x86 Quorvo";
constexpr const char* kMinimalTitle = "Minimal dialog";

struct Display {
    ::Display* x = XOpenDisplay(nullptr);
    ~Display() {
        if (x) XCloseDisplay(x);
    }
};

// A property of 32-bit items as longs, as Xlib returns them.
std::vector<unsigned long> cardinals(::Display* x, Window window, const char* name) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 4096, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        auto* values = reinterpret_cast<unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

std::string textProperty(::Display* x, Window window, const char* name) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return text;
}

// The viewable top-level window of a process whose title holds `title`, or none.
Window windowOf(::Display* x, pid_t pid, const std::string& title) {
    for (unsigned long window : cardinals(x, DefaultRootWindow(x), "_NET_CLIENT_LIST")) {
        const auto owner = cardinals(x, window, "_NET_WM_PID");
        XWindowAttributes attributes;
        if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid &&
            textProperty(x, window, "_NET_WM_NAME").find(title) != std::string::npos &&
            XGetWindowAttributes(x, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    return None;
}

int trappedError(::Display*, XErrorEvent*) {
    return 0; // a window that went away between two requests
}

bool painted(::Display* x, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes) || attributes.width < 8 || attributes.height < 8)
        return false;
    for (int eighth = 1; eighth < 8; ++eighth) {
        XImage* row =
            XGetImage(x, window, 0, attributes.height * eighth / 8, attributes.width, 1, AllPlanes, ZPixmap);
        if (!row) continue;
        std::set<unsigned long> colours;
        for (int i = 0; i < attributes.width && colours.size() < 3; ++i)
            colours.insert(XGetPixel(row, i, 0));
        XDestroyImage(row);
        if (colours.size() >= 3) return true;
    }
    return false;
}

fs::path clientFolder() {
    const char* chosen = std::getenv("START_BENCH_CLIENT_FOLDER");
    return chosen && *chosen ? fs::path(chosen) : fs::path(QUORVO_CLIENT_FOLDER);
}

struct Figures {
    double startMs = 0;
    double idleMsPerSecond = 0;
};

// Starts the program and waits for its window to be painted; then measures its idle CPU.
Figures run(::Display* x, const fs::path& program, const std::string& title) {
    Figures figures;
    const fs::path home = program.parent_path() / "home";
    fs::create_directories(home);
    const auto start = Clock::now();
    bench::Program process(program, home);
    for (;;) {
        if (Clock::now() - start > kGiveUp)
            throw std::runtime_error(program.string() + " showed no painted window");
        if (process.ended()) throw std::runtime_error(program.string() + " ended");
        const Window window = windowOf(x, process.pid(), title);
        if (window != None && painted(x, window)) break;
        std::this_thread::sleep_for(1ms);
    }
    figures.startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(kSettle);
    const double before = bench::cpuMilliseconds(process.pid());
    std::this_thread::sleep_for(kIdleSpan);
    figures.idleMsPerSecond =
        (bench::cpuMilliseconds(process.pid()) - before) / std::chrono::duration<double>(kIdleSpan).count();
    return figures;
}

void StartToPaintedWindow(benchmark::State& state) {
    Display display;
    if (!display.x) {
        state.SkipWithError("no X display: run under scripts/with-x11");
        return;
    }
    XSetErrorHandler(trappedError);
    // Started as root, the browser engine runs only without its sandbox.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    std::vector<double> start, minimalStart, idle, minimalIdle;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i)
            try {
                bench::FreshFolder client, minimal;
                fs::copy(clientFolder(), client.root / "bin", fs::copy_options::recursive);
                fs::create_directories(minimal.root / "bin");
                fs::copy(QUORVO_MINIMAL_DIALOG, minimal.root / "bin");
                const Figures ours = run(display.x, client.root / "bin" / "Vexa_Qorn", kLoginTitle);
                const Figures theirs =
                    run(display.x, minimal.root / "bin" / fs::path(QUORVO_MINIMAL_DIALOG).filename(),
                        kMinimalTitle);
                start.push_back(ours.startMs);
                minimalStart.push_back(theirs.startMs);
                idle.push_back(ours.idleMsPerSecond);
                minimalIdle.push_back(theirs.idleMsPerSecond);
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
                return;
            }
    }
    using bench::PairedTiming;
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["start_ms"] = PairedTiming::median(start);
    state.counters["minimal_start_ms"] = PairedTiming::median(minimalStart);
    state.counters["start_ratio"] = ratio(PairedTiming::median(start), PairedTiming::median(minimalStart));
    state.counters["idle_cpu_ms_per_s"] = PairedTiming::median(idle);
    state.counters["minimal_idle_cpu_ms_per_s"] = PairedTiming::median(minimalIdle);
    state.counters["idle_ratio"] = ratio(PairedTiming::median(idle), PairedTiming::median(minimalIdle));
}

BENCHMARK(StartToPaintedWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
