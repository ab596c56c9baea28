// A month counter drawn from key tables of 10,000, 100,000 and 400,000 keys, against the bare
// statements a draw needs, prepared once on the engine's own handle: the transaction, the lock
// (PostgreSQL's advisory lock; on SQLite the write transaction is one), the key-range MAX the draw
// continues from, the probe for a stored value, the commit. The draw adds its ledger and the texts
// it builds. Prints the medians of interleaved runs at each size, the index MAX alone beside them,
// the draw's ratio to the bare statements at 100,000 keys and the draw at 400,000 against the draw
// at 10,000. With --check it fails when either is over its limit.
#include "BareStatements.h"
#include "BenchSupport.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

// The old limit, three times the MAX alone, allowed as much on SQLite; this baseline does the draw's
// engine work too, so it moves with the engine instead of with one select.
constexpr double kLimitRatio = 2.0;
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
    double bareMs = 0;
    double maxMs = 0;
};

std::optional<QByteArray> utf8(const QVariant& value) { return value.toString().toUtf8(); }

// One key table per size, so that the draws of all sizes can take turns in one run.
std::map<int, SizeFigures> measure(BenchEngine engine, int rounds, int batch)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    ForgetDrawnKeys(kMainDatabaseName);  // what the other engine's run handed out
    const QString period = QString::fromUtf8(periodOf(kPeriods / 2));
    const TCounterRequest request{"B", period, 6, 12, {}, {}};
    std::vector<std::function<double()>> measures;
    const auto bare = std::make_shared<BareStatements>(scratch.db());
    const bool postgres = engine == BenchEngine::PostgreSQL;
    const int lock = postgres ? bare->prepare("SELECT pg_advisory_xact_lock(?)") : -1;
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
        const TCounterSelect select = CounterSelect(scope, request);
        std::vector<std::optional<QByteArray>> range;
        for (const QVariant& value : select.values)
            range.push_back(utf8(value));
        const int max = bare->prepare(select.sql);
        const int probe = bare->prepare("SELECT COUNT(*) FROM " + table + " WHERE KEY_ID = ?");
        measures.push_back([bare, postgres, lock, max, probe, range, key = expected.toUtf8(), batch] {
            return MillisecondsOf([&] {
                       for (int i = 0; i < batch; ++i) {
                           bare->exec(postgres ? "BEGIN" : "BEGIN IMMEDIATE");
                           if (postgres)
                               bare->run(lock, {QByteArray("62")});
                           bare->run(max, range);
                           bare->run(probe, {key});
                           bare->exec("COMMIT");
                       }
                   }) /
                   batch;
        });
        measures.push_back([select, batch] {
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
        figures[kSizes[i]] = {medians[3 * i], medians[3 * i + 1], medians[3 * i + 2]};
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunEngines("counter_bench", argc, argv, [](BenchEngine engine, bool check) {
        const int rounds = check ? 7 : 11;
        std::map<int, SizeFigures> f = measure(engine, rounds, check ? 50 : 200);
        for (const auto& [size, figures] : f)
            std::printf("%s, %d keys, medians of %d: DrawCounter %.4f ms, bare statements %.4f ms, index MAX alone "
                        "%.4f ms\n",
                        BenchEngineName(engine), size, rounds, figures.drawMs, figures.bareMs, figures.maxMs);
        return std::vector<BenchRatio>{
            {"DrawCounter against its bare statements at 100000 keys", f[100000].drawMs / f[100000].bareMs, kLimitRatio},
            {"DrawCounter at 400000 keys against 10000 keys", f[400000].drawMs / f[10000].drawMs, kLimitGrowth}};
    });
}
