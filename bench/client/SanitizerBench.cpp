// The message sanitiser on messages whose markup the HTML parser blows up
// (about 3.9 KB, 28.9 KB and 160 KB), each timed beside an ordinary chat
// message, with the peak memory each takes above what the process held
// before it. Aim: under 50 ms and under 20 MB for each.

#include "bench/PairedTiming.h"

#include "client/text/MessageSanitizer.h"
#include "tests/support/hostile_markup/HostileMarkup.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

const std::string kOrdinary = "<font color=\"#FF0000\" face=\"Arial\">Hello</font>, could you tell me the "
                              "price of <b>model 7</b>? <a href=\"http://shop.example/7\">this one</a>";

// A field of /proc/self/status, in kB.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The peak resident memory that sanitising `html` adds, in MB: freed memory
// goes back to the system and the kernel's high-water mark is set back to
// the current size first.
double peakMbAbove(const std::string& html) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    benchmark::DoNotOptimize(client::SanitizeMessageHtml(html));
    return (statusKb("VmHWM") - before) / 1024.0;
}

void Sanitize(benchmark::State& state, const fixture::AmplifyingMessage& message) {
    bench::PairedTiming timing;
    for (auto _ : state)
        timing.round([&] { benchmark::DoNotOptimize(client::SanitizeMessageHtml(message.html)); },
                     [] { benchmark::DoNotOptimize(client::SanitizeMessageHtml(kOrdinary)); });
    timing.report(state, "ordinary");
    state.counters["input_KB"] = message.html.size() / 1024.0;
    state.counters["output_KB"] = client::SanitizeMessageHtml(message.html).size() / 1024.0;
    state.counters["peak_MB"] = peakMbAbove(message.html);
    state.counters["ordinary_peak_MB"] = peakMbAbove(kOrdinary);
}

const bool registered = [] {
    for (const auto& message : fixture::amplifyingMessages())
        benchmark::RegisterBenchmark(message.name, Sanitize, message)
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
