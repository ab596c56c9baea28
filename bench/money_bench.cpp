// Speed of the money texts that every grid cell and footer paints, against a bare snprintf of the
// same amounts. With --check it measures briefly and fails when FormatMoneyText is more than four
// times slower than snprintf("%.2f").

#include "foundation/Money.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kLimitRatio = 4.0;
constexpr std::size_t kCount = 4096;  // a power of two: the index wraps with a mask

// Amounts as grids hold them: mostly whole cents up to a million yuan, some unrounded products,
// a few negatives.
const std::vector<double>& Amounts()
{
    static const std::vector<double> amounts = [] {
        std::vector<double> v;
        std::uint64_t state = 42;
        auto next = [&state] {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return state >> 33;
        };
        for (std::size_t i = 0; i < kCount; ++i) {
            double x = double(next() % 100000000) / 100.0;
            if (i % 4 == 1)
                x *= 1.37;
            if (i % 8 == 3)
                x = -x;
            v.push_back(x);
        }
        return v;
    }();
    return amounts;
}

const std::vector<QString>& MoneyTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> v;
        for (double x : Amounts())
            v.push_back(FormatMoneyText(2, true, x));
        return v;
    }();
    return texts;
}

void BM_Snprintf(benchmark::State& state)
{
    const std::vector<double>& amounts = Amounts();
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.2f", amounts[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_Snprintf);

void BM_FormatMoneyText(benchmark::State& state)
{
    const std::vector<double>& amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = FormatMoneyText(2, true, amounts[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatMoneyText);

void BM_MoneyTextToFloat(benchmark::State& state)
{
    const std::vector<QString>& texts = MoneyTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = MoneyTextToFloat(texts[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_MoneyTextToFloat);

void BM_RoundByMode(benchmark::State& state)
{
    const std::vector<double>& amounts = Amounts();
    const QString modes[] = {QStringLiteral("四舍五入"), QStringLiteral("五舍六入")};
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++;
        QString text = RoundByMode(2, modes[k & 1], amounts[k & (kCount - 1)]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RoundByMode);

// Prints as the console reporter does and keeps the best time of each benchmark over its
// repetitions, which is the least disturbed by other work on the machine.
class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const double ns = run.GetAdjustedRealTime() * TimeFactor(run.time_unit);
            auto [it, inserted] = best.emplace(name, ns);
            if (!inserted)
                it->second = std::min(it->second, ns);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double nanoseconds(const std::string& name) const
    {
        const auto it = best.find(name);
        return it == best.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }

private:
    static double TimeFactor(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kNanosecond: return 1.0;
        }
        return 1.0;
    }

    std::map<std::string, double> best;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    bool check = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            args.push_back(argv[i]);
    }
    // Checking mode: short runs, repeated so that a moment of load elsewhere does not decide.
    std::string minTime = "--benchmark_min_time=0.05";
    std::string repetitions = "--benchmark_repetitions=5";
    if (check) {
        args.push_back(minTime.data());
        args.push_back(repetitions.data());
    }
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double format = reporter.nanoseconds("BM_FormatMoneyText");
    const double plain = reporter.nanoseconds("BM_Snprintf");
    if (format != format || plain != plain) {  // NaN: one of the two was filtered out
        std::printf("FormatMoneyText and snprintf were not both run; no ratio\n");
        return check ? 1 : 0;
    }
    const double ratio = format / plain;
    std::printf("FormatMoneyText(2, true, x): %.1f ns   snprintf(\"%%.2f\"): %.1f ns   ratio %.2f (limit %.1f)\n",
                format, plain, ratio, kLimitRatio);
    if (check && ratio > kLimitRatio) {
        std::printf("FAILED: FormatMoneyText is more than %.0fx slower than snprintf\n", kLimitRatio);
        return 1;
    }
    return 0;
}
