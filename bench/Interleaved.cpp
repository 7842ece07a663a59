/*
 * Sizes a batch for each case, then makes every benchmark iteration one round that times a batch
 * of each case in rotating order. Times holds seconds per iteration by case and round, so equal
 * positions in two cases' lists belong to the same round. The medians of those times, and of the
 * quotients formed round by round, end up as counters on State.
 */
#include "bench/Interleaved.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>

namespace Bench {

namespace {

using TClock = std::chrono::steady_clock;

// Long enough to dwarf the clock's cost, far shorter than a stretch of changed speed.
constexpr std::chrono::microseconds BatchTarget{1000};

double SecondsSince(TClock::time_point Start)
{
    return std::chrono::duration<double>(TClock::now() - Start).count();
}

// How many iterations fill one batch; running them also warms the case up.
int BatchSize(const TCase& Case)
{
    const TClock::time_point Start = TClock::now();
    int Count = 0;
    // The body runs before the clock is checked, so Count is at least 1 and can be divided by
    // later. A case of 300 us stops at 4: 900 us is still under the target, 1200 us is not.
    do {
        Case.Iteration();
        ++Count;
    } while (TClock::now() - Start < BatchTarget);
    return Count;
}

// Takes a copy because nth_element reorders it, while the caller's lists must stay in round order.
// An even count gives the upper middle value: of 400, the one at index 200.
double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
    std::nth_element(Values.begin(), Middle, Values.end());
    return *Middle;
}

std::size_t IndexOf(const std::vector<TCase>& Cases, const std::string& Name)
{
    const auto Found = std::find_if(Cases.begin(), Cases.end(), [&](const TCase& C) { return C.Name == Name; });
    if (Found == Cases.end())
        throw std::invalid_argument("no case named " + Name);
    return static_cast<std::size_t>(Found - Cases.begin());
}

} // namespace

void MeasureInterleaved(benchmark::State& State, const std::vector<TCase>& Cases, const std::vector<TRatio>& Ratios,
                        benchmark::TimeUnit Unit)
{
    std::vector<int> Sizes;
    for (const TCase& Case : Cases)
        Sizes.push_back(BatchSize(Case));
    // Seconds per iteration, by case and round.
    std::vector<std::vector<double>> Times(Cases.size());
    std::size_t First = 0;
    for (auto _ : State) {
        for (std::size_t Step = 0; Step < Cases.size(); ++Step) {
            // With three cases and First at 1 the order is 1, 2, 0.
            const std::size_t I = (First + Step) % Cases.size();
            const TClock::time_point Start = TClock::now();
            for (int N = 0; N < Sizes[I]; ++N)
                Cases[I].Iteration();
            Times[I].push_back(SecondsSince(Start) / Sizes[I]);
        }
        First = (First + 1) % Cases.size();
    }
    const bool Milliseconds = Unit == benchmark::kMillisecond;
    const char* Suffix = Milliseconds ? "[ms]" : "[us]";
    for (std::size_t I = 0; I < Cases.size(); ++I)
        State.counters[Cases[I].Name + Suffix] = Median(Times[I]) * (Milliseconds ? 1e3 : 1e6);
    for (const TRatio& Ratio : Ratios) {
        const std::vector<double>& Numerator = Times[IndexOf(Cases, Ratio.Numerator)];
        const std::vector<double>& Denominator = Times[IndexOf(Cases, Ratio.Denominator)];
        // The median of the quotients, not the quotient of the medians: rounds of 2/1 and 6/3 both
        // give 2, although the second ran at a third of the speed.
        std::vector<double> PerRound;
        for (std::size_t R = 0; R < Numerator.size(); ++R)
            PerRound.push_back(Numerator[R] / Denominator[R]);
        State.counters[Ratio.Numerator + "/" + Ratio.Denominator] = Median(PerRound);
    }
}

} // namespace Bench
