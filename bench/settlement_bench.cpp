// Settles 300 bills at the cash desk (`SettleBill`, each bill of its own room with one receivable
// line, by a logged-on collector) and, in the same run, runs the seven bare statements a
// settlement needs for the same bills in their transaction, prepared once on the engine's own
// handle, without a lock: the settlement's holds (the bill's, the collector's, the room's and the
// receivable's) count against it. Prints the medians of interleaved runs and of their ratios,
// pair by pair; with --check it fails when the settlement takes more than its limit times the
// bare statements.
#include "BareStatements.h"
#include "BenchSupport.h"
#include "ProjectScratch.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/RightsRecord.h"
#include "payments/BillRecords.h"
#include "payments/Settlement.h"

#include <QApplication>
#include <cstdio>

namespace {

// Compared with the median of the per-round ratios, not with the ratio of the two printed medians.
constexpr double kLimitRatio = 1.5;
constexpr int kBills = 300;

// The ids are computed from the row number alone, so the inserts, the settlement entries and the
// bare statements meet on the same records without a lookup. Row 7 is room R00000000007, bill B7
// and receivable O7.
QByteArray roomId(int row) { return QString("R%1").arg(row, 11, 10, QChar('0')).toUtf8(); }
QByteArray billId(int row) { return "B" + QByteArray::number(row); }
QByteArray oughtId(int row) { return "O" + QByteArray::number(row); }
// Repeats after 50 rows: row 7 and row 57 both give 107.50. The receivable, the bill and its line
// all take their money from here, so their totals agree to the cent.
QByteArray amount(int row) { return QByteArray::number(100 + row % 50) + ".50"; }

BenchRow roomRow(int row)
{
    // The order is that of the column list in main(). The last value is the room's balance, zero,
    // so nothing is carried into a settlement.
    return {roomId(row), QByteArray("001"), QString("%1室").arg(row + 101).toUtf8(), QByteArray("张伟"),
            QByteArray::number(row), QByteArray("幸福路"), QByteArray("0")};
}

BenchRow receivableRow(int row)
{
    // The three amounts are the charge, what is paid and what is owed. They start as amount, 0,
    // amount, the state resetBills() restores.
    return {oughtId(row), roomId(row), QByteArray("2024年05月"), QByteArray("物业费"), QByteArray("张伟"),
            QByteArray("01"), amount(row), QByteArray("0"), amount(row), QByteArray("已审核")};
}

BenchRow billRow(int row)
{
    // The bill's id fills both PAY_RECORD_ID and CLIENT_PAY_ID. The status is the one entryOf()
    // gives as shown and writeHead asks for.
    return {billId(row), roomId(row), billId(row), QByteArray("张伟"), amount(row), QByteArray("现金"),
            QByteArray(kBillAwaiting)};
}

BenchRow lineRow(int row)
{
    // Each bill has exactly one line, numbered 1. Its CHARGE_OUGHT_ID leads to the receivable of
    // the same row, which belongs to the same room.
    return {billId(row), QByteArray("1"), QByteArray("01"), QByteArray("物业费"), oughtId(row), amount(row), amount(row)};
}

// Every bill back to awaiting payment, nothing paid, no balance carried.
void resetBills()
{
    // Both sides call this before their timer starts, so its cost is in no sample. Without it the
    // second run would meet bills that are already paid. The three updates are committed together,
    // and the status written here has to be the text of kBillAwaiting, or the update of the bill's
    // head would match nothing.
    SqlTransaction transaction(kMainDatabaseName);
    for (const char* sql :
         {"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '待收款', CLIENT_PRIOR_SURPLUS = 0, CLIENT_CURRENTLY_SURPLUS = 0",
          "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = 0, CHARGE_OWE_MONEY = CHARGE_MONEY",
          "UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 0"})
        if (!ExecSqlText(kMainDatabaseName, sql))
            throw EDatabaseError("bench", "the bills were not reset", sql);
    transaction.commit();
}

SettlementEntry entryOf(int row)
{
    // Total, due and paid are the same amount, so the bill is paid in full and leaves no balance.
    // For row 7 all three are 107.50. The bare path writes the same payment form, date and
    // collector, which keeps the two sides comparable.
    SettlementEntry entry;
    entry.bill = {billId(row), roomId(row)};
    entry.shownStatus = kBillAwaiting;
    entry.total = MoneyTextToDecimal(amount(row));
    entry.due = entry.total;
    entry.paid = entry.total;
    entry.payModel = "现金";
    entry.payDate = "2024-06-01";
    entry.collector = "李四";
    return entry;
}

double settleAll()
{
    TRightsRecord rights;
    rights.Edit = true;
    std::vector<SettlementEntry> entries;
    // The entries are built before the timer starts, so the conversion of the amounts is not
    // charged to SettleBill.
    for (int row = 0; row < kBills; ++row)
        entries.push_back(entryOf(row));
    return MillisecondsOf([&] {
        // SettleBill gives a non-empty text when it refuses a bill. One refusal ends the
        // benchmark, as a run with refused bills would be shorter than a real one.
        for (const SettlementEntry& entry : entries)
            if (const QString refusal = SettleBill(kMainDatabaseName, entry, rights); !refusal.isEmpty())
                throw EDatabaseError("bench", refusal);
    });
}

// A logged-on collector with the collection right, so that the settlement holds him as it does
// at a cash desk.
void logOnCollector()
{
    // The ids of the program are looked up by its names, since the right stored below refers to it
    // by COMPOSE_ID and PROGRAM_ID.
    const QVariantList program = SelectFirstRow(kMainDatabaseName,
                                                "SELECT P.COMPOSE_ID, P.PROGRAM_ID FROM SYS_PROGRAM_TABLE P JOIN "
                                                "SYS_COMPOSE_TABLE C ON C.COMPOSE_ID = P.COMPOSE_ID "
                                                "WHERE C.COMPOSE_NAME = ? AND P.PROGRAM_NAME = ?",
                                                {QString("物业收费管理"), QString("物业收费单据录入编辑")})
                                     .toList();
    // The order of the conditions matters: the size is tested first, so program[0] and program[1]
    // are read only when both exist. The user is stored before his right, and the first step that
    // fails skips the rest and throws.
    if (program.size() < 2 ||
        !ExecSqlText(kMainDatabaseName,
                     "INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT) "
                     "VALUES ('U1', 'U1', 'x', '否', '有效')") ||
        !ExecSqlText(kMainDatabaseName,
                     "INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, EDIT_RIGHT) VALUES ('U1', ?, ?, '是')",
                     {program[0], program[1]}))
        throw EDatabaseError("bench", "the collector was not stored");
    // The session names the user only after his row and his right are stored. U1 is also the name
    // the bare path writes as verifier and editor.
    GCurrentUserId = "U1";
    GUserFromTable = true;
}

// The seven statements of one settlement, in the order the cash desk runs them, without holds.
struct BarePath {
    // Prepares all seven statements on an existing schema, since both engines resolve the tables
    // while preparing. The numbers that prepare() returns are kept in the int members for
    // settle().
    explicit BarePath(const QSqlDatabase& db, bool postgres) : bare(db), postgres(postgres)
    {
        head = bare.prepare("SELECT STATUS, CLIENT_NAME, CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, "
                            "CLIENT_CURRENTLY_SURPLUS FROM KX_CLIENT_PAY_MASTER_TABLE "
                            "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ?");
        // The room's occupant and balance, and its address for the messages.
        roomRead = bare.prepare("SELECT CLIENT_NAME, CLIENT_PAY_SURPLUS, ROOM_ADD, ROOM_ID FROM KX_ROOM_TABLE "
                            "WHERE ROOM_RECORD_ID = ?");
        // The lines to apply, with the amounts their total is checked from.
        lines = bare.prepare("SELECT CHARGE_OUGHT_ID, CHARGE_ITEM_NAME, CHARGE_END_DATE, CHARGE_REAL_MONEY FROM "
                             "KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ? ORDER BY DETAIL_RECORD_ID");
        // Takes 16 values: 13 to set and 3 to find the bill. The old status is one of these three,
        // so the update matches only a bill that still awaits payment.
        writeHead = bare.prepare(
            "UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_PAY_MODEL = ?, CLIENT_PAY_DATE = ?, CLIENT_PRIOR_SURPLUS = ?, "
            "CLIENT_SUM_PAY_MONEY = ?, CLIENT_REAL_PAY_MONEY = ?, CLIENT_CURRENTLY_SURPLUS = ?, NOTE = ?, "
            "EMPLOYEE_NAME_PAY = ?, STATUS = ?, VERIFY_NAME = ?, VERIFY_DATE = ?, EDIT_NAME = ?, EDIT_DATE = ? "
            "WHERE PAY_RECORD_ID = ? AND ROOM_RECORD_ID = ? AND STATUS = ?");
        // The receivable with what the room's paid bills paid on it.
        const SqlDialect dialect(postgres ? SqlEngine::PostgreSQL : SqlEngine::SQLite);
        // The sum's text comes from the dialect because the engines need different SQL for it. The
        // subquery stands in the select list, so its four placeholders come before the two of the
        // outer WHERE; settle() therefore passes the receivable and the room twice.
        receivable = bare.prepare("SELECT CHARGE_MONEY, STATUS, CHARGE_MONTH, (SELECT " +
                                  dialect.exactSum("D.CURRENTLY_PAY_MONEY", 2) +
                                  " FROM KX_CLIENT_PAY_DETAIL_TABLE D, KX_CLIENT_PAY_MASTER_TABLE M "
                                  "WHERE D.PAY_RECORD_ID = M.PAY_RECORD_ID AND D.CHARGE_OUGHT_ID = ? "
                                  "AND M.ROOM_RECORD_ID = ? AND M.STATUS IN (?, ?)) "
                                  "FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?");
        writeReceivable = bare.prepare("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = ?, CHARGE_OWE_MONEY = ? "
                                       "WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?");
        writeBalance = bare.prepare("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = ? "
                                    "WHERE ROOM_RECORD_ID = ? AND CLIENT_NAME = ?");
    }

    void settle(int row)
    {
        // The keys and the amount are made once per bill and stay alive for the whole transaction,
        // which run() relies on only while each call lasts.
        const QByteArray room = roomId(row), bill = billId(row), ought = oughtId(row), money = amount(row);
        // SQLite's transaction form is its write lock; it is no statement of its own.
        bare.exec(postgres ? "BEGIN" : "BEGIN IMMEDIATE");
        bare.run(head, {bill, room});
        bare.run(roomRead, {room});
        bare.run(lines, {bill});
        // The values follow the placeholders of writeHead. The amount stands twice, as the sum to
        // pay and as the money received, between a prior and a remaining balance of 0.
        bare.run(writeHead, {QByteArray("现金"), QByteArray("2024-06-01"), QByteArray("0"), money, money,
                                 QByteArray("0"), QByteArray(""), QByteArray("李四"), QByteArray(kBillPaid),
                                 QByteArray("U1"), QByteArray("2024-06-01"), QByteArray("U1"), QByteArray("2024-06-01"),
                                 bill, room, QByteArray(kBillAwaiting)});
        // The sum runs after the bill's head was set to paid, inside the same transaction, so it
        // already counts this bill's own line.
        bare.run(receivable, {ought, room, QByteArray(kBillPaid), QByteArray(kBillReconciled), ought, room});
        // The receivable ends fully paid: row 7 gets 107.50 as paid and 0 as owed.
        bare.run(writeReceivable, {money, QByteArray("0"), ought, room});
        bare.run(writeBalance, {QByteArray("0"), room, QByteArray("张伟")});
        bare.exec("COMMIT");
    }

    // Holds the prepared statements, and its destructor releases them, so a BarePath must go
    // before the connection it was made from.
    BareStatements bare;
    bool postgres;
    int head, roomRead, lines, writeHead, receivable, writeReceivable, writeBalance;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartBenchSession();
    // The check flag is left unnamed: the run has nine rounds with or without it, and RunEngines
    // alone decides whether an exceeded limit fails.
    return RunEngines("settlement_bench", argc, argv, [](BenchEngine engine, bool) {
        const int rounds = 9;
        const ProjectScratch scratch(engine);
        const QSqlDatabase db = scratch.db();
        // The four tables are filled over the same range of rows, 0 to 299, so every room has its
        // receivable, bill and line.
        BulkInsert(db, "KX_ROOM_TABLE",
                   {"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_ORDER", "ROOM_ADD",
                    "CLIENT_PAY_SURPLUS"},
                   0, kBills, roomRow);
        BulkInsert(db, "KX_CLIENT_OUGHT_MONEY_TABLE",
                   {"CHARGE_OUGHT_ID", "ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME", "CLIENT_NAME",
                    "CHARGE_TYPE_ID", "CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY", "STATUS"},
                   0, kBills, receivableRow);
        BulkInsert(db, "KX_CLIENT_PAY_MASTER_TABLE",
                   {"PAY_RECORD_ID", "ROOM_RECORD_ID", "CLIENT_PAY_ID", "CLIENT_NAME", "CLIENT_PAY_MONEY",
                    "CLIENT_PAY_MODEL", "STATUS"},
                   0, kBills, billRow);
        BulkInsert(db, "KX_CLIENT_PAY_DETAIL_TABLE",
                   {"PAY_RECORD_ID", "DETAIL_RECORD_ID", "CHARGE_TYPE_ID", "CHARGE_ITEM_NAME", "CHARGE_OUGHT_ID",
                    "CURRENTLY_PAY_MONEY", "CHARGE_REAL_MONEY"},
                   0, kBills, lineRow);
        // Called for each engine, because the user's row lives in that engine's scratch database.
        logOnCollector();
        GatherStatistics(db);
        // Declared after scratch, so the statements are released while the scratch database still
        // exists.
        BarePath bare(db, engine == BenchEngine::PostgreSQL);
        // Each lambda resets the bills first and returns only the time of the settling. The sides
        // swap their order from round to round, and the samples of one round share an index.
        const auto samples = InterleavedSamples(rounds, {
            [&] {
                resetBills();
                return settleAll();
            },
            [&] {
                resetBills();
                return MillisecondsOf([&] {
                    for (int row = 0; row < kBills; ++row)
                        bare.settle(row);
                });
            },
        });
        std::printf("%s: settlement of %d bills: SettleBill %.1f ms, bare statements %.1f ms\n", BenchEngineName(engine),
                    kBills, MedianOf(samples[0]), MedianOf(samples[1]));
        // The first sample list is divided by the second within each round, so a slow moment of
        // the machine that hits both sides of a round hardly moves the result.
        return std::vector<BenchRatio>{
            {"SettleBill against the bare statements", MedianRatio(samples[0], samples[1]), kLimitRatio}};
    });
}
