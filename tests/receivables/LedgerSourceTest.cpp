// The ledger build over another described source: paid bill lines, a row per room and bill
// occupant (no month), a column per charge type captioned by the type's name.

#include "LedgerFixture.h"
#include "component/kind/KindListQuery.h"
#include "foundation/Dialect.h"
#include "receivables/LedgerPlan.h"

#include <QSqlQuery>

namespace {

class LedgerSourceTest : public LedgerTest {
protected:
    // The base SetUp runs first, since the inserts below need its database and tables.
    void SetUp() override
    {
        LedgerTest::SetUp();
        struct Bill {
            const char* id;
            const char* room;
            const char* client;
            const char* status;
        };
        // P3 is kept out by its status. P5 is paid and passes the status condition, so only the
        // room join or the project condition can keep its room R3 out of the result.
        for (const Bill& b : {Bill{"P1", "R1", "张三", "已付款"}, Bill{"P2", "R1", "张三", "已对账"},
                              Bill{"P3", "R1", "张三", "未审核"}, Bill{"P4", "R2", "李四", "已付款"},
                              Bill{"P5", "R3", "王五", "已付款"}})
            exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_NAME, STATUS) "
                 "VALUES (?, ?, ?, ?)",
                 {b.id, b.room, QString::fromUtf8(b.client), QString::fromUtf8(b.status)});
        struct Line {
            const char* bill;
            int line;
            const char* type;
            const char* paid;  // null: empty
        };
        // P1 and P2 both have lines of type 02 for the same room and occupant, so they must add up
        // in one cell. The empty amount of P2 must not turn that sum into null.
        for (const Line& l : {Line{"P1", 1, "01", "30"}, Line{"P1", 2, "02", "100"}, Line{"P2", 1, "02", "50.10"},
                              Line{"P2", 2, "02", nullptr}, Line{"P3", 1, "01", "999"}, Line{"P4", 1, "01", "20.25"},
                              Line{"P5", 1, "02", "500"}})
            exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
                 "CHARGE_REAL_MONEY) VALUES (?, ?, ?, ?)",
                 {l.bill, l.line, l.type, l.paid ? QVariant(l.paid) : QVariant()});
    }

    // The aliases set here bind the rest of the request: the amount is written against D and the
    // project condition against B, so renaming one means changing the test below as well.
    static LedgerSource paidLines()
    {
        LedgerSource source;
        // The left join keeps a paid line whose charge type has no catalogue row; an inner join
        // would drop its money from the total.
        source.from = "KX_CLIENT_PAY_DETAIL_TABLE D JOIN KX_CLIENT_PAY_MASTER_TABLE M ON M.PAY_RECORD_ID = "
                      "D.PAY_RECORD_ID JOIN KX_ROOM_TABLE B ON B.ROOM_RECORD_ID = M.ROOM_RECORD_ID LEFT JOIN "
                      "KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = D.CHARGE_TYPE_ID";
        source.baseCondition = "M.STATUS IN (?, ?)";
        // The values fill the two placeholders of baseCondition in order, so both lists must
        // change together.
        source.baseValues = {QString("已付款"), QString("已对账")};
        source.roomKey = "M.ROOM_RECORD_ID";
        source.clientName = "M.CLIENT_NAME";
        source.columnKey = "D.CHARGE_TYPE_ID";
        source.columnCaption = "T.CHARGE_TYPE_NAME";
        return source;
    }
};

TEST_P(LedgerSourceTest, PaidLinesGiveARowPerRoomAndOccupantAndAColumnPerType)
{
    LedgerRequest request;
    request.source = paidLines();
    request.amount = "D.CHARGE_REAL_MONEY";
    request.project = ProjectCondition({"001", 1, true, "U1"}, "B", SqlDialect::of(kMainDatabaseName));
    const LedgerPlan plan = PlanLedger(request, kMainDatabaseName);
    ASSERT_EQ(plan.outcome, LedgerPlan::Built);
    QStringList columns;
    for (const LedgerColumn& column : plan.columns)
        columns << column.key + "=" + column.caption;
    EXPECT_EQ(columns, (QStringList{"01=水电", "02=管理"}));

    const auto query = OpenSelectQuery(kMainDatabaseName, plan.statement.sql, plan.statement.values);
    QStringList rows;
    // A null sum reads as "-", which keeps a room without lines of a type apart from one whose
    // lines add up to zero. Going through Decimal makes the text the same however an engine writes
    // the number.
    const auto money = [&](const char* field) {
        const QVariant value = query->value(QString(field));
        return value.isNull() ? QString("-") : QString::fromStdString(MoneyTextToDecimal(value.toString()).toString());
    };
    // The query is already on its first row when it is handed over, so the loop tests isValid
    // before it calls next; calling next first would skip a row.
    for (bool row = query->isValid(); row; row = query->next())
        rows << query->value("CLIENT_ROOM_ADD").toString() + ": " + money("SUM_DATA1") +
                    " + " + money("SUM_DATA2") + " = " + money(kLedgerTotalField);
    // R1 has 100 + 50.10 = 150.1 under type 02, and 30 + 150.1 = 180.1 in total. R2 has no line of
    // type 02, and its total is still 20.25 rather than null.
    EXPECT_EQ(rows, (QStringList{"幸福路R1室 张三: 30 + 150.1 = 180.1", "幸福路R2室 李四: 20.25 + - = 20.25"}));
}

TENEMO_ON_EVERY_ENGINE(LedgerSourceTest);

}  // namespace
