// Builds the paid-charge ledger, by charge type and by charge item, over a year of paid bills for
// 2,000 rooms (12 bills of 4 lines each: 96,000 bill lines) and, in the same run, reads a single
// hand-written GROUP BY over the same lines (the paid sum per room and occupant) into the same
// kind of dataset. Prints the medians of interleaved runs and of their ratios, pair by pair; with
// --check it fails when either ledger takes more than three times the bare grouping.
#include "BenchSupport.h"

#include "foundation/CodedTree.h"
#include "foundation/SessionStart.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/dataset/DataSet.h"
#include "payments/PaidLedgerForm.h"
#include "payments/PayStatements.h"
#include "receivables/LedgerPlan.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double kLimitRatio = 3.0;
constexpr int kRooms = 2000;
constexpr int kBills = 12;
const char* const kItems[] = {"物业费", "水费", "电费", "垃圾费"};
constexpr int kLines = 4;

QByteArray roomId(int room) { return QString("R%1").arg(room, 11, 10, QChar('0')).toUtf8(); }
QByteArray billId(int bill) { return QString("P%1").arg(bill, 11, 10, QChar('0')).toUtf8(); }

BenchRow roomRow(int row)
{
    return {roomId(row), QString("001%1").arg(row % 40 + 1, 3, 10, QChar('0')).toUtf8(),
            QString("%1室").arg(row + 101).toUtf8(), QByteArray("张伟"), QByteArray::number(row), QByteArray("幸福路")};
}

// Bill b: room b / 12, paid; every fourth one reconciled.
BenchRow billRow(int row)
{
    return {billId(row), roomId(row / kBills), billId(row), QByteArray("张伟"), QByteArray(row % 4 ? "已付款" : "已对账")};
}

// Line l: bill l / 4, item (and its charge type) l % 4.
BenchRow lineRow(int row)
{
    const int item = row % kLines;
    const QByteArray money = QByteArray::number(10 + row % 7) + ".35";
    return {billId(row / kLines), QByteArray::number(item + 1), QString("0%1").arg(item + 1).toUtf8(),
            QByteArray(kItems[item]), money, money};
}

BenchRow typeRow(int row)
{
    return {QString("0%1").arg(row + 1).toUtf8(), QString("类%1").arg(row + 1).toUtf8(), QByteArray("G001"),
            QByteArray::number(row + 1)};
}

LedgerRequest request(bool byItem)
{
    LedgerRequest r;
    r.source = PaidLedgerSource(byItem);
    r.amount = "A.CHARGE_REAL_MONEY";
    r.project = RoomTypeLevelFilter("001", 1, "D");
    r.find = {PaidStatusCondition("B"), {}};
    return r;
}

// The ledger as its window builds it: the plan, then the rows read into a dataset.
int buildLedger(bool byItem)
{
    const LedgerPlan plan = PlanLedger(request(byItem), kMainDatabaseName);
    if (plan.outcome != LedgerPlan::Built)
        throw std::runtime_error("the ledger was not built");
    return OpenedRowCount(plan.statement.sql, plan.statement.values);
}

int bareGrouping()
{
    const SqlCondition project = RoomTypeLevelFilter("001", 1, "D");
    return OpenedRowCount("SELECT B.ROOM_RECORD_ID, B.CLIENT_NAME, SUM(A.CHARGE_REAL_MONEY) AS TOTAL "
                          "FROM KX_CLIENT_PAY_DETAIL_TABLE A JOIN KX_CLIENT_PAY_MASTER_TABLE B ON A.PAY_RECORD_ID = B.PAY_RECORD_ID "
                          "JOIN KX_ROOM_TABLE D ON B.ROOM_RECORD_ID = D.ROOM_RECORD_ID WHERE " +
                          project.text + " AND " + PaidStatusCondition("B") + " GROUP BY B.ROOM_RECORD_ID, B.CLIENT_NAME",
                          project.values);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitSessionGlobals();
    return RunEngines("paid_ledger_bench", argc, argv, [](BenchEngine engine, bool) {
        const int rounds = 7;
        ScratchDatabase scratch(engine, kMainDatabaseName);
        const QSqlDatabase db = scratch.db();
        CreateSchema(kMainDatabaseName);
        BulkInsert(db, "KX_CHARGE_TYPE_TABLE", {"CHARGE_TYPE_ID", "CHARGE_TYPE_NAME", "PRIOR_ID", "ORDER_ID"}, 0, kLines,
                   typeRow);
        BulkInsert(db, "KX_ROOM_TABLE", {"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD"},
                   0, kRooms, roomRow);
        BulkInsert(db, "KX_CLIENT_PAY_MASTER_TABLE", {"PAY_RECORD_ID", "ROOM_RECORD_ID", "CLIENT_PAY_ID", "CLIENT_NAME", "STATUS"},
                   0, kRooms * kBills, billRow);
        BulkInsert(db, "KX_CLIENT_PAY_DETAIL_TABLE",
                   {"PAY_RECORD_ID", "DETAIL_RECORD_ID", "CHARGE_TYPE_ID", "CHARGE_ITEM_NAME", "CURRENTLY_PAY_MONEY",
                    "CHARGE_REAL_MONEY"},
                   0, kRooms * kBills * kLines, lineRow);
        GatherStatistics(db);
        const auto samples = InterleavedSamples(rounds, {RowCountMeasure(kRooms, [] { return buildLedger(false); }),
                                                         RowCountMeasure(kRooms, [] { return buildLedger(true); }),
                                                         RowCountMeasure(kRooms, bareGrouping)});
        std::printf("%s: paid-charge ledger of %d rooms x %d bills x %d lines: by type %.0f ms, by item %.0f ms, "
                    "one GROUP BY %.0f ms\n",
                    BenchEngineName(engine), kRooms, kBills, kLines, MedianOf(samples[0]), MedianOf(samples[1]),
                    MedianOf(samples[2]));
        return std::vector<BenchRatio>{
            {"paid-charge ledger by type against one GROUP BY", MedianRatio(samples[0], samples[2]), kLimitRatio},
            {"paid-charge ledger by item against one GROUP BY", MedianRatio(samples[1], samples[2]), kLimitRatio}};
    });
}
