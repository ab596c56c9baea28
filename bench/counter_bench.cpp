// A month counter drawn from key tables of 10,000, 100,000 and 400,000 keys, against the key-range
// MAX that the draw continues from, run alone as the program runs a one-value select. The draw adds
// its transaction, lock, ledger and the probe for a stored value. Prints the medians of interleaved
// runs at each size, the draw's ratio to the MAX at 100,000 keys and the draw at 400,000 against the
// draw at 10,000. With --check it fails when either is over its limit.
#include "BenchSupport.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr double kLimitRatio = 3.0;
constexpr double kLimitGrowth = 2.0;  // a draw that read the table would grow forty-fold
constexpr int kPeriods = 40;
const int kSizes[] = {10000, 100000, 400000};

// Key of the row: "B" + one of forty months + a six-digit number, the months taking turns.
QByteArray periodOf(int index) { return QString("%1%2").arg(2004 + index / 12).arg(index % 12 + 1, 2, 10, QChar('0')).toUtf8(); }

BenchRow keyRow(int row)
{
    const QByteArray key = "B" + periodOf(row % kPeriods) + QByteArray::number(row / kPeriods + 1).rightJustified(6, '0');
    return {key, QByteArray(row % 3 ? "O1" : "O2")};
}

struct SizeFigures {
    double drawMs = 0;
    double maxMs = 0;
};

// One key table per size, so that the draws of all sizes can take turns in one run.
std::map<int, SizeFigures> measure(BenchEngine engine, int rounds, int batch)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    ForgetDrawnKeys(kMainDatabaseName);  // what the other engine's run handed out
    const QString period = QString::fromUtf8(periodOf(kPeriods / 2));
    const TCounterRequest request{"B", period, 6, 12, {}, {}};
    std::vector<std::function<double()>> measures;
    for (int size : kSizes) {
        const QString table = QString("KX_COUNTER%1_TABLE").arg(size);
        if (!ExecSqlText(kMainDatabaseName,
                         "CREATE TABLE " + table + " (KEY_ID VARCHAR(16) NOT NULL PRIMARY KEY, OWNER_ID VARCHAR(10))"))
            throw EDatabaseError("bench", "cannot create the key table");
        BulkInsert(scratch.db(), table, {"KEY_ID", "OWNER_ID"}, 0, size, keyRow);
        const TKeyScope scope{kMainDatabaseName, table, "KEY_ID"};
        // The month's rows are every fortieth, numbered from 1.
        const int inPeriod = (size - kPeriods / 2 + kPeriods - 1) / kPeriods;
        const QString expected = "B" + period + QString::number(inPeriod + 1).rightJustified(6, u'0');
        TDrawnKey check;
        const QString drawnValue = DrawCounter(scope, request, check).value_or("<none>");
        if (drawnValue != expected)
            throw EDatabaseError("bench", "the draw gave " + drawnValue + ", not " + expected);
        ReleaseDrawnKey(check);

        measures.push_back([scope, request, batch] {
            return MillisecondsOf([&] {
                       for (int i = 0; i < batch; ++i) {
                           TDrawnKey drawn;
                           DrawCounter(scope, request, drawn);
                           ReleaseDrawnKey(drawn);  // the next draw does the same work again
                       }
                   }) /
                   batch;
        });
        measures.push_back([select = CounterSelect(scope, request), batch] {
            return MillisecondsOf([&] {
                       for (int i = 0; i < batch; ++i)
                           SelectFirstValue(kMainDatabaseName, select.sql, select.values);
                   }) /
                   batch;
        });
    }
    const std::vector<double> medians = InterleavedMedians(rounds, measures);
    std::map<int, SizeFigures> figures;
    for (std::size_t i = 0; i < std::size(kSizes); ++i)
        figures[kSizes[i]] = {medians[2 * i], medians[2 * i + 1]};
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool check = CheckRequested(argc, argv);
    const int rounds = check ? 7 : 11;
    const int batch = check ? 50 : 200;
    bool over = false;
    for (BenchEngine engine : BenchEngines()) {
        std::map<int, SizeFigures> f;
        try {
            f = measure(engine, rounds, batch);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "counter_bench on %s: %s\n", BenchEngineName(engine), e.what());
            return 1;
        }
        const char* name = BenchEngineName(engine);
        for (const auto& [size, figures] : f)
            std::printf("%s, %d keys, medians of %d: DrawCounter %.4f ms, index MAX %.4f ms, ratio %.2f\n", name, size,
                        rounds, figures.drawMs, figures.maxMs, figures.drawMs / figures.maxMs);
        const double ratio = f[100000].drawMs / f[100000].maxMs;
        const double growth = f[400000].drawMs / f[10000].drawMs;
        std::printf("%s: draw/MAX at 100000 keys %.2f (limit %.1f); draw at 400000/10000 keys %.2f (limit %.1f)\n",
                    name, ratio, kLimitRatio, growth, kLimitGrowth);
        over = over || ratio > kLimitRatio || growth > kLimitGrowth;
    }
    if (check && over) {
        std::fprintf(stderr, "counter_bench: over the limit\n");
        return 1;
    }
    return 0;
}
