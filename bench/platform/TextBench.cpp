/*
 * Times the GBK to UTF-8 conversion and the replacement that ignores case. Two cases run over one
 * fixed sample of 200 repeated phrases, 10,200 bytes in all, and report input bytes per second.
 * The third builds its text from a repeated unit at three sizes and fits the times to a straight
 * line, so that growth faster than the text shows up.
 */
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

// A pasted or hostile message: every byte a match, or chat text with a match
// in every few characters, at 1x, 4x and 16x the size.
void BM_ReplaceGrowth(benchmark::State& state, std::string_view unit, std::string_view pattern) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += unit;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::text::replaceAllNoCase(text, pattern, "\xA1\xF9"));
    // The real length, not the one asked for, because whole units are added until it is reached:
    // the 17-byte chat unit passes 16,384 at 964 copies, which is 16,388 bytes.
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ReplaceGrowth, every_byte, "&", "&")
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ReplaceGrowth, chat, "a&b \xC4\xE3 <Script>\r\n", "<SCRIPT")
    ->Arg(16 << 10)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Complexity(benchmark::oN);

} // namespace
