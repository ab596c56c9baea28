// Speed of the money texts that every grid cell and footer paints: FormatMoneyText against a bare
// snprintf of the same amounts, and a NUMERIC(24,4) grid cell's text from its stored bytes against
// QString::number(x, 'f', 2). With --check it measures briefly, in repetitions that take turns, and
// fails when the median of FormatMoneyText is more than four times snprintf's or the cell text's
// more than three times QString::number's.

#include "BenchSupport.h"

#include "foundation/Money.h"
#include "framework/dataset/CellValue.h"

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
constexpr double kLimitCellRatio = 3.0;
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

// The bytes a NUMERIC(24,4) column stores for the amounts, as either engine gives them back.
const std::vector<QByteArray>& StoredCells()
{
    static const std::vector<QByteArray> cells = [] {
        std::vector<QByteArray> v;
        for (double x : Amounts())
            v.push_back(QByteArray::number(x, 'f', 4));
        return v;
    }();
    return cells;
}

void BM_QStringNumber(benchmark::State& state)
{
    const std::vector<double>& amounts = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = QString::number(amounts[i++ & (kCount - 1)], 'f', 2);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_QStringNumber);

void BM_StoredBytesToQString(benchmark::State& state)
{
    const std::vector<QByteArray>& cells = StoredCells();
    std::size_t i = 0;
    for (auto _ : state) {
        const QByteArray& bytes = cells[i++ & (kCount - 1)];
        QString text = QString::fromUtf8(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_StoredBytesToQString);

// What a grid asks of the dataset for a money cell: the typed value of its stored bytes, then the
// text the field shows.
void BM_MoneyCellText(benchmark::State& state)
{
    const std::vector<QByteArray>& cells = StoredCells();
    FieldDef def;
    def.kind = FieldKind::Money;
    def.scale = 4;
    std::size_t i = 0;
    for (auto _ : state) {
        const QByteArray& bytes = cells[i++ & (kCount - 1)];
        QString text = ValueText(def, DecodeCell(def, {bytes.constData(), static_cast<int>(bytes.size()), false}));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_MoneyCellText);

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

// Prints as the console reporter does and keeps the median time of each benchmark over its
// repetitions, which taking turns with the others' spreads a moment of load elsewhere over all.
class MedianTimeReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianTimeReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            samples[run.run_name.function_name].push_back(run.GetAdjustedRealTime() * TimeFactor(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double nanoseconds(const std::string& name) const
    {
        const auto it = samples.find(name);
        return it == samples.end() ? std::numeric_limits<double>::quiet_NaN() : MedianOf(it->second);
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

    std::map<std::string, std::vector<double>> samples;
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
    // Checking mode: short runs, repeated in turns so that a moment of load elsewhere does not decide.
    std::string minTime = "--benchmark_min_time=0.05";
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (check) {
        args.push_back(minTime.data());
        args.push_back(repetitions.data());
        args.push_back(interleaving.data());
    }
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    // Without colour codes in checking mode: scripts/test reads the ratio lines from the log.
    MedianTimeReporter reporter(check ? benchmark::ConsoleReporter::OO_Tabular : benchmark::ConsoleReporter::OO_Defaults);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    struct Pair {
        const char* measured;
        const char* baseline;
        const char* label;
        double limit;
    };
    const Pair pairs[] = {
        {"BM_FormatMoneyText", "BM_Snprintf", "FormatMoneyText(2, true, x) against snprintf(\"%.2f\")", kLimitRatio},
        {"BM_MoneyCellText", "BM_QStringNumber", "NUMERIC(24,4) cell text against QString::number(x, 'f', 2)",
         kLimitCellRatio},
        {"BM_MoneyCellText", "BM_StoredBytesToQString", "NUMERIC(24,4) cell text against its bytes to QString", 0},
    };
    bool over = false;
    for (const Pair& p : pairs) {
        const double measured = reporter.nanoseconds(p.measured);
        const double baseline = reporter.nanoseconds(p.baseline);
        if (measured != measured || baseline != baseline) {  // NaN: one of the two was filtered out
            std::printf("%s: not both run; no ratio\n", p.label);
            over = over || (check && p.limit > 0);
            continue;
        }
        const double ratio = measured / baseline;
        if (p.limit > 0) {
            std::printf("%s: %.1f ns / %.1f ns, ratio %.2f (limit %.1f)\n", p.label, measured, baseline, ratio, p.limit);
            over = over || ratio > p.limit;
        } else {
            std::printf("%s: %.1f ns / %.1f ns, ratio %.2f\n", p.label, measured, baseline, ratio);
        }
    }
    if (check && over) {
        std::printf("FAILED: a money text is over its limit\n");
        return 1;
    }
    return 0;
}
