#include "api/hash/TMd5Digest.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Md5(benchmark::State& state) {
    std::string text(static_cast<std::size_t>(state.range(0)), 'q');
    api::TMd5Digest md5;
    for (auto _ : state)
        benchmark::DoNotOptimize(md5.MD5Hex(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Md5)->Arg(40)->Arg(1 << 20);

} // namespace
