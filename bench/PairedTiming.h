#pragma once

// Times one of our paths and its baseline in alternation, one sample of each
// per round, so that both see the same machine load; reports the median of
// each in milliseconds and the ratio of the medians (ours / baseline).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class PairedTiming {
public:
    template <class Ours, class Baseline> void round(Ours&& ours, Baseline&& baseline) {
        ours_.push_back(millisecondsOf(ours));
        baseline_.push_back(millisecondsOf(baseline));
    }

    // Counters "ms", "<baseline>_ms" and "ratio"; the timed loop itself is not the figure.
    void report(benchmark::State& state, const std::string& baseline = "baseline") {
        const double ours = median(ours_);
        const double theirs = median(baseline_);
        state.counters["ms"] = ours;
        state.counters[baseline + "_ms"] = theirs;
        state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    }

    template <class F> static double millisecondsOf(F&& f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    static double median(std::vector<double> samples) {
        if (samples.empty()) return 0;
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        return samples[samples.size() / 2];
    }

private:
    std::vector<double> ours_, baseline_;
};

} // namespace bench
