// Installed versions of a description with many sections: filling the
// dictionary and looking every section up must stay linear in their number.

#include "updater/core/TDict.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

static void FillAndLookUpEverySection(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 0; i < state.range(0); ++i)
        names.push_back("Section" + std::to_string(i));
    for (auto _ : state) {
        updater::TDict dict;
        for (const std::string& name : names)
            dict.SetValue(name, "1");
        for (const std::string& name : names)
            benchmark::DoNotOptimize(dict.GetValue(name));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FillAndLookUpEverySection)->RangeMultiplier(10)->Range(500, 50000)->Complexity();
