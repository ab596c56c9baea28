// Builds the receivables ledger of a year of receivables for 5,000 rooms with 4 items each
// (240,000 rows) and, in the same run, reads a single hand-written GROUP BY over the same rows
// (the charged sum per room, occupant and month) into the same kind of dataset. Prints the
// fastest of interleaved runs and their ratios; with --check it fails when the ledger, as it opens
// with the default options or with its meter columns shown, takes more than three times the bare
// grouping. On PostgreSQL the meter columns are held to a looser limit than that goal (printed
// beside it): their ten aggregates a group, the latest readings among them, cost the server's
// workers and the final combine of their sums more than three times the bare one's.
#include "BenchSupport.h"

#include "foundation/CodedTree.h"
#include "foundation/SessionStart.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/dataset/DataSet.h"
#include "receivables/LedgerPlan.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double kLimitRatio = 3.0;
// What the meter variant is held to. On PostgreSQL merely fetching the source rows once, in the
// ledger's order, costs more than two bare groupings, so pivoting them in the program would not
// reach kLimitRatio either.
double meterLimit(BenchEngine engine) { return engine == BenchEngine::SQLite ? kLimitRatio : 5.0; }
constexpr int kRooms = 5000;
constexpr int kMonths = 12;
const char* const kItems[] = {"物业费", "水费", "电费", "垃圾费"};
constexpr int kItemCount = 4;

QByteArray roomId(int room) { return QString("R%1").arg(room, 11, 10, QChar('0')).toUtf8(); }

BenchRow roomRow(int row)
{
    return {roomId(row), QString("001%1").arg(row % 40 + 1, 3, 10, QChar('0')).toUtf8(),
            QString("%1室").arg(row + 101).toUtf8(), QByteArray("张伟"), QByteArray::number(row),
            QByteArray("幸福路")};
}

// Row r: room r / 48, month (r / 4) % 12, item r % 4; water and power are metered.
BenchRow receivableRow(int row)
{
    const int room = row / (kMonths * kItemCount);
    const int month = row / kItemCount % kMonths + 1;
    const int item = row % kItemCount;
    const bool metered = item == 1 || item == 2;
    const int start = 100 + month * 10;
    const QByteArray money = QByteArray::number(10 + row % 7) + ".35";
    return {QString("O%1").arg(row, 11, 10, QChar('0')).toUtf8(), roomId(room),
            QString("2024年%1月").arg(month, 2, 10, QChar('0')).toUtf8(), QByteArray("01"), QByteArray(kItems[item]),
            QByteArray("张伟"), money, QByteArray("0"), money, QByteArray("已审核"),
            metered ? std::optional<QByteArray>(QByteArray::number(start)) : std::nullopt,
            metered ? std::optional<QByteArray>(QByteArray::number(start + 10)) : std::nullopt,
            metered ? std::optional<QByteArray>(QByteArray("10")) : std::nullopt,
            QString("2024-%1-28").arg(month, 2, 10, QChar('0')).toUtf8()};
}

LedgerRequest request(bool meters)
{
    LedgerRequest r;
    r.source = ReceivableLedgerSource();
    r.amount = "A.CHARGE_MONEY";
    r.project = RoomTypeLevelFilter("001", 1, "B");
    r.display = {meters, meters};
    return r;
}

// The ledger as its window builds it: the plan, then the rows read into a dataset.
int buildLedger(bool meters)
{
    const LedgerPlan plan = PlanLedger(request(meters), kMainDatabaseName);
    if (plan.outcome != LedgerPlan::Built)
        throw std::runtime_error("the ledger was not built");
    return OpenedRowCount(plan.statement.sql, plan.statement.values);
}

int bareGrouping()
{
    const SqlCondition project = RoomTypeLevelFilter("001", 1, "B");
    return OpenedRowCount("SELECT A.ROOM_RECORD_ID, A.CLIENT_NAME, A.CHARGE_MONTH, SUM(A.CHARGE_MONEY) AS TOTAL "
                          "FROM KX_CLIENT_OUGHT_MONEY_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID "
                          "WHERE " + project.text + " GROUP BY A.ROOM_RECORD_ID, A.CLIENT_NAME, A.CHARGE_MONTH",
                          project.values);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitSessionGlobals();
    return RunEngines("receivables_ledger_bench", argc, argv, [](BenchEngine engine, bool) {
        const int rounds = 9;
        ScratchDatabase scratch(engine, kMainDatabaseName);
        const QSqlDatabase db = scratch.db();
        CreateSchema(kMainDatabaseName);
        BulkInsert(db, "KX_ROOM_TABLE", {"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"},
                   0, kRooms, roomRow);
        BulkInsert(db, "KX_CLIENT_OUGHT_MONEY_TABLE",
                   {"CHARGE_OUGHT_ID", "ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_TYPE_ID", "CHARGE_ITEM_NAME",
                    "CLIENT_NAME", "CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY", "STATUS",
                    "CHARGE_START_DATA", "CHARGE_END_DATA", "CHARGE_MOVE_DATA", "CHARGE_END_DATE"},
                   0, kRooms * kMonths * kItemCount, receivableRow);
        GatherStatistics(db);
        const int expected = kRooms * kMonths;
        const auto samples = InterleavedSamples(rounds, {RowCountMeasure(expected, [] { return buildLedger(false); }),
                                                         RowCountMeasure(expected, [] { return buildLedger(true); }),
                                                         RowCountMeasure(expected, bareGrouping)});
        std::printf("%s: ledger of %d rooms x %d months x %d items: %.0f ms, with meter columns %.0f ms, "
                    "one GROUP BY %.0f ms\n",
                    BenchEngineName(engine), kRooms, kMonths, kItemCount, MedianOf(samples[0]), MedianOf(samples[1]),
                    MedianOf(samples[2]));
        return std::vector<BenchRatio>{
            {"receivables ledger against one GROUP BY", MedianRatio(samples[0], samples[2]), kLimitRatio},
            {engine == BenchEngine::SQLite ? "receivables ledger with meter columns against one GROUP BY"
                                           : "receivables ledger with meter columns against one GROUP BY (goal 3.0)",
             MedianRatio(samples[1], samples[2]), meterLimit(engine)}};
    });
}
