// Link decoration per byte of text: an ordinary chat line with two
// addresses, and one address as long as a hostile sender can make it
// (a host of "www." labels), at 4 KiB and 64 KiB.

#include "client/text/HyperLinksDecorator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string longAddress(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += "www.";
    text.resize(bytes);
    return text;
}

std::string chatLines(std::size_t bytes) {
    const std::string line =
        "see http://www.example.com:8080/a/b.html?x=1&y=2#top and www.example.org/page, thanks ";
    std::string text;
    while (text.size() < bytes)
        text += line;
    return text;
}

void Decorate(benchmark::State& state, std::string (*make)(std::size_t)) {
    const std::string text = make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(client::DecorateHyperLinks(text, client::LinkWhole));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["us_per_byte"] =
        benchmark::Counter(static_cast<double>(text.size()) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(Decorate, long_address, longAddress)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decorate, chat_lines, chatLines)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

} // namespace
