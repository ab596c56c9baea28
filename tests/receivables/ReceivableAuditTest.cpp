/*
 * Checks that auditing a receivable, withdrawing the audit and deleting the receivable keep the
 * charged period of the room's fixed item right. The fixture stores one room with one fixed item,
 * an audited January receivable A1 and an unaudited February receivable A2, then opens them as a
 * list. A test moves the list to a row with at, calls AuditReceivable or DeleteReceivable on it,
 * and reads the outcome back from the tables and the message boxes. Changes made with exec after
 * the list was opened play the part of other users, since the open list does not see them.
 */
#include "ReceivableFixture.h"
#include "component/dialog/SetStatusForm.h"
#include "framework/KXQuery.h"
#include "receivables/ChargedPeriod.h"
#include "receivables/ReceivableRecords.h"
#include "support/DialogScript.h"

#include <QSqlError>

namespace {

QDate d(const char* text) { return QDate::fromString(text, "yyyy-MM-dd"); }

// The period with the later end wins whole, start included: lines ending 2024-02-29 beat
// receivables ending 2024-01-31 and bring their start of 2024-01-15 along. A period without an end
// loses even when it starts later, as the last two rows show from either side.
TEST(ChargedPeriod, ALaterBillLineEndWinsAndATieKeepsTheReceivables)
{
    const struct {
        ChargedPeriod receivables, lines, expected;
    } cases[] = {
        {{d("2024-01-01"), d("2024-01-31")}, {d("2024-01-15"), d("2024-02-29")}, {d("2024-01-15"), d("2024-02-29")}},
        {{d("2024-01-01"), d("2024-01-31")}, {d("2024-01-01"), d("2024-01-31")}, {d("2024-01-01"), d("2024-01-31")}},
        {{d("2024-03-01"), d("2024-03-31")}, {d("2024-01-01"), d("2024-02-29")}, {d("2024-03-01"), d("2024-03-31")}},
        {{d("2024-03-01"), {}}, {d("2024-01-01"), d("2024-01-31")}, {d("2024-01-01"), d("2024-01-31")}},
        {{d("2024-03-01"), d("2024-03-31")}, {d("2024-05-01"), {}}, {d("2024-03-01"), d("2024-03-31")}},
    };
    for (const auto& c : cases) {
        const ChargedPeriod later = LaterChargedPeriod(c.receivables, c.lines);
        EXPECT_EQ(later.start, c.expected.start);
        EXPECT_EQ(later.end, c.expected.end);
    }
}

class ReceivableAuditTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        room("R1", "001001", "张三", "1");
        fixedItem("R1", "物业费", {"1", "0", "0", "1", "100"});
        receivable("A1", "2024年01月", "2024-01-01", "2024-01-31", "已审核");
        receivable("A2", "2024年02月", "2024-02-01", "2024-02-29", "未审核");
        // The fixed item starts out as if A1's audit had just been done: January is its prior
        // period and the awake date is the day after. The update has no WHERE, so it must run
        // while this is the only fixed item.
        exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET PRIOR_START_DATE = '2024-01-01', PRIOR_END_DATE = '2024-01-31', "
             "CHARGE_AWAKE_DATE = '2024-02-01'");
        query.SqlType = urSql_Server;
        query.UserName = "U1";
        query.WorkDate = "2024-06-01";
        query.setSql("SELECT * FROM KX_CLIENT_OUGHT_MONEY_TABLE ORDER BY CHARGE_MONTH");
        query.SetTableName(kReceivableTable);
        query.updateObject = &ReceivableStatements();
        // The list is opened after the inserts, as it holds the rows read at that moment.
        query.OpenData();
    }

    void receivable(const QString& id, const QString& month, const QString& start, const QString& end,
                    const QString& status)
    {
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MONEY, STATUS) "
             "VALUES (?, 'R1', ?, '01', '物业费', ?, ?, 100, ?)",
             {id, month, start, end, status});
    }

    // Returns void because FAIL needs it. A missing id ends only this helper, and the calling test
    // goes on with the row it had.
    void at(const QString& id)
    {
        for (int row = 0; row < query.recordCount(); ++row)
            if (query.cellValue(row, query.fieldIndex("CHARGE_OUGHT_ID")).toString() == id)
                return query.moveTo(row);
        FAIL() << id.toStdString();
    }

    // Reads the first fixed item without naming one, so it suits tests with a single item. Cutting
    // to ten characters drops a time part, and a null date gives an empty text.
    QString item(const char* column)
    {
        return SelectFirstValue(kMainDatabaseName, QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE").arg(column))
            .toString()
            .left(10);
    }

    // The keys B1 and 1 are fixed, so a test can call this once. Without ought the line names no
    // receivable: it counts towards the item's period but does not block a withdrawal.
    void bill(const QString& status, const QString& start, const QString& end, const QString& ought = {})
    {
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, STATUS) VALUES ('B1', 'R1', ?)",
             {status});
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
             "CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_OUGHT_ID) VALUES ('B1', 1, '物业费', '01', ?, ?, ?)",
             {start, end, ought.isEmpty() ? QVariant() : QVariant(ought)});
    }

    TKXQuery query{nullptr};
};

// The awake date is the day after the prior period ends, across a leap February: 2024-02-29 gives
// 2024-03-01. Withdrawing A2 falls back to A1, the last receivable still audited, and withdrawing
// A1 too clears the dates.
TEST_P(ReceivableAuditTest, AuditingAndWithdrawingMoveTheFixedItemsPeriod)
{
    at("A2");
    ASSERT_TRUE(AuditReceivable(query, "已审核", "幸福路R1室"));
    EXPECT_EQ(item("PRIOR_START_DATE"), "2024-02-01");
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-02-29");
    EXPECT_EQ(item("CHARGE_AWAKE_DATE"), "2024-03-01");
    EXPECT_EQ(ought("R1", "STATUS", "2024年02月"), "已审核");

    ASSERT_TRUE(AuditReceivable(query, "未审核", "幸福路R1室"));
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-01-31");
    EXPECT_EQ(item("CHARGE_AWAKE_DATE"), "2024-02-01");

    at("A1");
    ASSERT_TRUE(AuditReceivable(query, "未审核", "幸福路R1室"));
    EXPECT_TRUE(item("PRIOR_END_DATE").isEmpty()) << "no audited receivable and no paid line is left";
    EXPECT_TRUE(item("CHARGE_AWAKE_DATE").isEmpty());
}

TEST_P(ReceivableAuditTest, AnAuditKeepsTheItemOfTheReceivableAsStoredNotAsListed)
{
    // This item is added after SetUp's update, so it has no prior period and any end date on it
    // comes from the audit.
    fixedItem("R1", "水费", {"1", "0", "0", "1", "100"});
    at("A2");
    // Another user puts A2 under another item after the list was read.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_ITEM_NAME = '水费' WHERE CHARGE_OUGHT_ID = 'A2'");
    ASSERT_TRUE(AuditReceivable(query, "已审核", "x"));
    // With two fixed items in the table the item helper could read either, so this looks the end
    // up by name.
    const auto end = [](const char* item) {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT PRIOR_END_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?",
                                {QString(item)})
            .toString()
            .left(10);
    };
    EXPECT_EQ(end("水费"), "2024-02-29");
    EXPECT_EQ(end("物业费"), "2024-01-31");
}

// An older version stored names with their blanks: the fixed item, a receivable and a paid line
// of it are still the one item, whose period an audit moves.
TEST_P(ReceivableAuditTest, AnItemStoredWithBlanksStillHasItsPeriodMoved)
{
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_ITEM_NAME = ' 物业费 '");
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_ITEM_NAME = '物业费 ' WHERE CHARGE_OUGHT_ID = 'A1'");
    at("A2");
    ASSERT_TRUE(AuditReceivable(query, "已审核", "幸福路R1室"));
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-02-29");
    EXPECT_EQ(item("CHARGE_AWAKE_DATE"), "2024-03-01");
    ASSERT_TRUE(AuditReceivable(query, "未审核", "幸福路R1室"));
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-01-31") << "the audited receivable stored with a blank";

    // The paid line ends on 2024-03-31, after A2's 2024-02-29, so the audit records March only if
    // the line is matched despite its blank.
    bill("已付款", "2024-03-01", "2024-03-31");
    exec("UPDATE KX_CLIENT_PAY_DETAIL_TABLE SET CHARGE_ITEM_NAME = ' 物业费'");
    ASSERT_TRUE(AuditReceivable(query, "已审核", "幸福路R1室"));
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-03-31") << "the paid line stored with a blank";
}

TEST_P(ReceivableAuditTest, APaidLineEndingLaterWinsAndAnEarlierEndChangesNothing)
{
    bill("已对账", "2024-01-15", "2024-02-29");
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET PRIOR_END_DATE = '2024-01-10'");
    at("A1");
    // A1 is stored as audited, so it is withdrawn first to be audited again. The bill line names
    // no receivable and does not stand in the way.
    ASSERT_TRUE(AuditReceivable(query, "未审核", "x"));
    ASSERT_TRUE(AuditReceivable(query, "已审核", "x"));
    EXPECT_EQ(item("PRIOR_START_DATE"), "2024-01-15");
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-02-29");
    EXPECT_EQ(item("CHARGE_AWAKE_DATE"), "2024-03-01");

    // The recorded end now lies beyond both A2 and the paid line, and an audit must not move it
    // back. A withdrawal may, as the first audit test shows.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET PRIOR_END_DATE = '2024-12-31', CHARGE_AWAKE_DATE = '2025-01-01'");
    at("A2");
    ASSERT_TRUE(AuditReceivable(query, "已审核", "x"));
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-12-31") << "a later period is recorded already";
}

TEST_P(ReceivableAuditTest, AStaleAuditAndAWithdrawalWithLinesAreRefused)
{
    at("A2");
    // The table changes behind the open list, which still shows A2 as unaudited.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核' WHERE CHARGE_OUGHT_ID = 'A2'");
    EXPECT_FALSE(AuditReceivable(query, "已审核", "x"));
    at("A1");
    // The bill is not paid yet, but its line names A1, and that is enough to refuse the
    // withdrawal.
    bill("待收款", "2024-01-01", "2024-01-31", "A1");
    EXPECT_FALSE(AuditReceivable(query, "未审核", "x"));
    EXPECT_EQ(boxes->texts(),
              (QStringList{"该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核",
                           "有该应收费用的收费记录，不能取消该应收费用的审核"}));
    // A refusal must leave nothing half done: A1 stays audited, and neither call has moved the
    // item's period.
    EXPECT_EQ(ought("R1", "STATUS", "2024年01月"), "已审核");
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-01-31");
}

TEST_P(ReceivableAuditTest, ADeleteIsRefusedWhileAuditedOrNamedByALine)
{
    // There are as many answers as delete attempts below.
    boxes->answers = {true, true, true};
    at("A1");
    // The caller supplies the text shown for an audited receivable; the refusal over a bill line
    // has its own text, which is why the later calls can pass x.
    EXPECT_FALSE(DeleteReceivable(query, "该记录的状态已经被其他用户修改成 已审核，该应收费用不能删除"));
    at("A2");
    bill("未审核", "2024-02-01", "2024-02-29", "A2");
    EXPECT_FALSE(DeleteReceivable(query, "x"));
    // Once the line is gone nothing names A2, so the same delete goes through and only A1 is left.
    exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
    EXPECT_TRUE(DeleteReceivable(query, "x"));
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(boxes->texts().contains("该记录的状态已经被其他用户修改成 已审核，该应收费用不能删除"));
    EXPECT_TRUE(boxes->texts().contains("有该应收费用的收费记录，该应收费用不能删除"));
}

TENEMO_ON_EVERY_ENGINE(ReceivableAuditTest);

}  // namespace
