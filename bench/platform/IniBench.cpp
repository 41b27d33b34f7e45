// INI writes at 1x, 4x and 16x the size, so that growth shows: new keys into
// the middle section of a text in memory, and one write through to a file.

#include "platform/ini/IniFile.h"
#include "platform/ini/IniText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

// Three sections; the middle one holds `keys` keys and a blank line below them.
std::string iniWithKeys(std::int64_t keys) {
    std::string text = "[First]\r\na=1\r\n\r\n[Middle]\r\n";
    for (std::int64_t i = 0; i < keys; ++i)
        text += "Key" + std::to_string(i) + "=value " + std::to_string(i) + "\r\n";
    return text + "\r\n[Last]\r\nz=26\r\n";
}

// 1x, 4x and 16x the keys, with the growth fitted to a line.
void atThreeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN);
}

// Half as many new keys again as the section holds.
void BM_IniTextNewKeysInTheMiddle(benchmark::State& state) {
    const platform::ini::IniText base(iniWithKeys(state.range(0)));
    std::optional<platform::ini::IniText> ini;
    for (auto _ : state) {
        state.PauseTiming();
        ini.emplace(base); // the copy and the freeing of the last one are not timed
        state.ResumeTiming();
        for (std::int64_t i = 0; i < state.range(0) / 2; ++i)
            ini->writeString("middle", "New" + std::to_string(i), "x");
        benchmark::DoNotOptimize(*ini);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniTextNewKeysInTheMiddle)->Apply(atThreeSizes)->Unit(benchmark::kMillisecond);

// One new key written to the file and deleted again: two whole rewrites.
void BM_IniFileWriteAndDeleteAKey(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() /
                ("ini-bench-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)) + ".ini");
    std::ofstream(path, std::ios::binary) << iniWithKeys(state.range(0));
    platform::ini::IniFile ini(path);
    for (auto _ : state) {
        ini.writeString("Middle", "Fresh", "1");
        ini.deleteKey("Middle", "Fresh");
    }
    std::filesystem::remove(path);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniFileWriteAndDeleteAKey)->Apply(atThreeSizes)->Unit(benchmark::kMicrosecond);

} // namespace
