// MD5 beside the system's libcrypto on the same input, timed in turns within
// each iteration so that both see the same machine. Reported: MB/s of both
// and the ratio (ours / libcrypto). libcrypto serves this benchmark only.

#include "api/hash/TMd5Digest.h"

#define OPENSSL_SUPPRESS_DEPRECATED // its one-call MD5 is the fastest way in
#include <openssl/md5.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The same job as MD5Hex: digest, then 32 lower-case hexadecimal digits.
std::string libcryptoHex(const std::string& text) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(2 * MD5_DIGEST_LENGTH, '\0');
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return hex;
}

template <class Digest> Clock::duration timed(int rounds, const std::string& text, Digest digest) {
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        benchmark::DoNotOptimize(digest(text));
    return Clock::now() - start;
}

void BM_Md5BesideLibcrypto(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'q');
    // About 64 KiB per turn, so that a turn is long against the clock's grain.
    const int rounds = static_cast<int>(std::max<std::size_t>(1, (64 << 10) / text.size()));
    api::TMd5Digest md5;
    if (md5.MD5Hex(text) != libcryptoHex(text)) {
        state.SkipWithError("the digests differ");
        return;
    }
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        ours += timed(rounds, text, [&](const std::string& t) { return md5.MD5Hex(t); });
        theirs += timed(rounds, text, libcryptoHex);
    }
    double bytes = static_cast<double>(state.iterations()) * rounds * static_cast<double>(text.size());
    auto mbPerSecond = [&](Clock::duration d) {
        return bytes / 1e6 / std::chrono::duration<double>(d).count();
    };
    state.counters["ours_MB_per_s"] = mbPerSecond(ours);
    state.counters["libcrypto_MB_per_s"] = mbPerSecond(theirs);
    state.counters["ratio"] = std::chrono::duration<double>(theirs) / std::chrono::duration<double>(ours);
}
BENCHMARK(BM_Md5BesideLibcrypto)->Arg(64)->Arg(1 << 10)->Arg(16 << 10)->Arg(1 << 20);

} // namespace
