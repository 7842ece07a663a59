#pragma once
// Figures that are compared are measured side by side: the machine speeds up and slows down for
// seconds at a time, so the cases of one comparison run in short alternating batches, and each
// ratio is taken within a round, where every case met the same speed.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace Bench {

struct TCase {
    std::string Name;
    // One iteration of the case; the state it works on lives with the caller.
    std::function<void()> Iteration;
};

// Numerator's time over Denominator's, each a case name.
struct TRatio {
    std::string Numerator;
    std::string Denominator;
};

// Each iteration of State is one round: a batch of every case in turn, the first case moving
// on by one each round. Reports, as counters, each case's time per iteration in Unit (named
// "Case[us]" or "Case[ms]") and each ratio, the medians over the rounds.
void MeasureInterleaved(benchmark::State& State, const std::vector<TCase>& Cases, const std::vector<TRatio>& Ratios,
                        benchmark::TimeUnit Unit);

// How many rounds a comparison runs: enough for a stable median, short enough for `make bench`.
constexpr int Rounds = 400;

} // namespace Bench
