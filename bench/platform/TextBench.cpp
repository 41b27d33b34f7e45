#include "platform/text/Gbk.h"

#include <benchmark/benchmark.h>

namespace {

std::string sampleText() {
    std::string s;
    for (int i = 0; i < 200; ++i)
        s += "Hello \xC4\xE3\xBA\xC3, visit http://www.example.com/page?id=1 ";
    return s;
}

void BM_GbkToUtf8(benchmark::State& state) {
    std::string text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::text::gbkToUtf8(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GbkToUtf8);

void BM_ReplaceAllNoCase(benchmark::State& state) {
    std::string text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::text::replaceAllNoCase(text, "HTTP://", "x"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReplaceAllNoCase);

} // namespace
