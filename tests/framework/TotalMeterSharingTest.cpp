/*
 * Runs the sharing of a total meter's excess over its rooms against a test database and checks
 * both the returned flag and what is left in the tables. SetUp stores rooms and a meter whose
 * figures give a coefficient of 0.1. A test then changes rows, queues the user's answers on the
 * scripted presenter, calls share(), and reads back the room coefficients, the month row and the
 * message boxes. Stored coefficients start at 9, which no run here computes, so a 9 read back
 * means the room was left alone. Answers must be queued before share(), because the question is
 * asked inside it.
 */
#include "foundation/Decimal.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "framework/TotalMeterSharing.h"
#include "framework/dataset/DataSet.h"
#include "support/PeerWait.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace {

const QString kItem = "水费";
const QString kShared = "000201";

// The coefficient is (total - sum) / sum, rounded to four places with halves going away from zero:
// 1000 against 3000 gives -2000 / 3000 = -0.6667, and 1.00005 against 1 gives 0.00005, which
// becomes 0.0001.
TEST(TotalMeterCoefficient, SharesTheDifferenceOverTheRoomSum)
{
    // None: a room sum that is zero at the usage's six places, or a value beyond its 20 digits.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1100", "1000", "0.1"},  {"900", "1000", "-0.1"},       {"1000", "3000", "-0.6667"},
        {"1000", "1000", "0"},    {"2", "3", "-0.3333"},         {"1000.000001", "0.000003", "333333332.6667"},
        {"10.5", "7", "0.5"},     {"1.00005", "1", "0.0001"}, {"0.99995", "1", "-0.0001"},    {"0", "0.000001", "-1"},
        {"99999999999999999999.999999", "0.000001", "99999999999999999999999998"},
        {"5", "0", nullptr},      {"5", "0.0000004", nullptr},   {"100000000000000000000", "1", nullptr},
        {"1", "-100000000000000000000", nullptr},
    };
    for (const auto& [total, sum, expected] : cases) {
        const std::optional<Decimal> k = TotalMeterCoefficient(*Decimal::fromText(total), *Decimal::fromText(sum));
        // A missing coefficient and a null expectation both turn into the word none, so one
        // comparison covers both outcomes and a failure prints readable text.
        EXPECT_EQ(k ? k->toString() : std::string("none"), expected ? expected : "none") << total << " / " << sum;
    }
}

class TotalMeterSharingTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // R1 to R3 belong to project 001 by the prefix of their project numbers and add up to 600
        // + 300 + 100 = 1000. The meter below reads 1100 over the same dates, hence (1100 - 1000)
        // / 1000 = 0.1.
        room("R1", "001001", "600", "2024-05-01", "2024-05-31");
        room("R2", "001002", "300", "2024-05-01", "2024-05-31");
        room("R3", "001001001", "100", "2024-05-01", "2024-05-31");  // a room of a sub-project
        // R9 differs in project and in dates: a run that reached past its own project would either
        // change this 9 or refuse over the dates.
        room("R9", "002001", "50", "2024-04-01", "2024-04-30");  // another project
        exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_START_DATE, "
             "CHARGE_END_DATE, CHARGE_MOVE_DATA, NOTE, CREATE_NAME) VALUES ('001', ?, '01', '2024-05-01', '2024-05-31', "
             "1100, '总表', '张三')",
             {kItem});
    }

    // Stores a room with its one charge item. An empty start or end goes in as NULL, and the
    // coefficient starts at the marker 9.
    void room(const QString& id, const QString& project, const QString& usage, const QString& start, const QString& end)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES (?, ?)", {id, project});
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA, "
             "CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MODULUS) VALUES (?, ?, '01', ?, ?, ?, 9)",
             {id, kItem, usage, start.isEmpty() ? NullVariant() : QVariant(start),
              end.isEmpty() ? NullVariant() : QVariant(end)});
    }

    // True lets the generation of charges go on, also when there is nothing to share; false stands
    // for a refusal, a declined question or a failed write.
    bool share(const QString& exp = kShared)
    {
        return PrepareTotalMeterSharing(monthQuery, "2024年05月", exp, kItem, "001", "阳光花园");
    }

    QStringList coefficients()
    {
        QStringList result;
        auto query = OpenSelectQuery(kMainDatabaseName, "SELECT ROOM_RECORD_ID, CHARGE_MODULUS FROM "
                                                        "KX_ROOM_CHARGE_ITEM_TABLE ORDER BY ROOM_RECORD_ID");
        // The query already stands on its first row when it arrives, so the loop reads before it
        // calls next(); starting with next() would drop R1. Passing the value through Decimal
        // gives the engines' different spellings of a number one text to compare.
        for (bool more = query->isValid(); more; more = query->next())
            result << query->value(0).toString() + "=" +
                          QString::fromStdString(MoneyTextToDecimal(query->value(1).toString()).toString());
        return result;
    }

    // There is no WHERE, so the answer is definite only while the month table holds at most one
    // row, as it does in these tests. An aggregate such as COUNT(*) can be passed as the column.
    QVariant monthValue(const QString& column)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT " + column + " FROM KX_MONTH_TOTAL_METER_TABLE");
    }

    int monthRows() { return monthValue("COUNT(*)").toInt(); }

    // The run opens this dataset on the month's row when it succeeds, so its active state also
    // tells whether anything was shared.
    TDataSet monthQuery{kMainDatabaseName};
    ScopedPresenter boxes;
};

TEST_P(TotalMeterSharingTest, OtherFormulasHaveNothingToShare)
{
    // 201000 holds the same digits as the shared formula in another position, so a plain search
    // for 201 would wrongly take it.
    for (const QString& exp : {QString(), QString("000203"), QString("201000")}) {
        EXPECT_TRUE(share(exp));
        EXPECT_FALSE(monthQuery.isActive());
    }
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(monthRows(), 0);
}

TEST_P(TotalMeterSharingTest, WritesTheCoefficientAndTheMonthRow)
{
    ASSERT_TRUE(share());
    EXPECT_TRUE(boxes->boxes.empty());
    // The sub-project's room R3 gets the coefficient along with the others, and R9 keeps its own.
    EXPECT_EQ(coefficients(), QStringList({"R1=0.1", "R2=0.1", "R3=0.1", "R9=9"}));
    ASSERT_TRUE(monthQuery.isActive());
    EXPECT_EQ(monthQuery.recordCount(), 1);
    EXPECT_EQ(monthQuery.fieldByName("CHARGE_MONTH").value().toString(), "2024年05月");
    // The status is set by the run, while the note, the creator and the usage of 1100 come from
    // the meter's row. The usage stored is the whole reading, not the 100 that is shared out.
    EXPECT_EQ(monthValue("STATUS").toString(), "未审核");
    EXPECT_EQ(monthValue("NOTE").toString(), "总表");
    EXPECT_EQ(monthValue("CREATE_NAME").toString(), "张三");
    EXPECT_EQ(MoneyTextToDecimal(monthValue("CHARGE_MOVE_DATA").toString()).toString(), "1100");
}

TEST_P(TotalMeterSharingTest, AnOpenMonthRowIsOverwrittenAndKeepsItsVerifyStamps)
{
    exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
         "CHARGE_MOVE_DATA, STATUS, VERIFY_NAME) VALUES ('001', '2024年05月', ?, '01', 5, '未审核', '李四')",
         {kItem});
    // 900 is below the rooms' 1000, so this run asks about a coefficient of -0.1; the answer
    // queued next lets it reach the month row.
    exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_MOVE_DATA = 900");
    boxes->answer(true);
    ASSERT_TRUE(share());
    EXPECT_EQ(monthRows(), 1);
    EXPECT_EQ(MoneyTextToDecimal(monthValue("CHARGE_MOVE_DATA").toString()).toString(), "900");
    // The insert above set this name and the meter has no such value to give, so it survives only
    // if the overwrite leaves the verify columns alone.
    EXPECT_EQ(monthValue("VERIFY_NAME").toString(), "李四");
    EXPECT_EQ(coefficients().first(), "R1=-0.1");
}

TEST_P(TotalMeterSharingTest, RefusalsShowTheirMessageAndWriteNothing)
{
    struct Case {
        const char* setup;
        const char* message;
    };
    // The last setup clears the meter's end date, which also differs from the rooms' dates.
    // Expecting the invalid-date message there fixes the order: the meter's own dates are checked
    // before they are compared with the rooms'.
    const Case cases[] = {
        {"INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, STATUS) "
         "VALUES ('001', '2024年05月', '水费', '01', '已审核')",
         "阳光花园 的该收费项目的总表抄表的历史数据中该年月的抄表记录的状态是 已审核，不能生成应收费用"},
        {"DELETE FROM KX_TOTAL_METER_TABLE", "没有 阳光花园 的该收费项目的总表抄表数据，不能生成应收费用"},
        {"UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_END_DATE = '2024-05-30' WHERE ROOM_RECORD_ID = 'R2'",
         "总表的抄表起始日期、终止日期必须与户表的起始日期、终止日期相同，在 阳光花园 下有 1 "
         "个该收费项目的户表抄表起始日期 或 终止日期与总表的不同，不能生成应收费用"},
        {"UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MOVE_DATA = 0",
         "阳光花园 的该收费项目的户表抄表数据合计是零，不能生成应收费用"},
        {"UPDATE KX_TOTAL_METER_TABLE SET CHARGE_END_DATE = NULL",
         "阳光花园 的该收费项目的总表抄表起始日期或终止日期不是有效的日期，不能生成应收费用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        // Each round first undoes what earlier setups did to the month and meter tables. Only
        // audited rows are deleted, so an open month row wrongly written by a refused run would
        // survive to the count after the loop.
        exec("DELETE FROM KX_MONTH_TOTAL_METER_TABLE WHERE STATUS = '已审核'");
        exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_START_DATE, "
             "CHARGE_END_DATE, CHARGE_MOVE_DATA) SELECT '001', '水费', '01', '2024-05-01', '2024-05-31', 1100 WHERE NOT "
             "EXISTS (SELECT 1 FROM KX_TOTAL_METER_TABLE)");
        // The conditional insert above does nothing when the meter still exists, so a changed end
        // date has to be put back separately.
        exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_END_DATE = '2024-05-31'");
        exec(c.setup);
        boxes->boxes.clear();
        EXPECT_FALSE(share());
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text.toStdString(), c.message);
        EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R9=9"}));
        exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_END_DATE = '2024-05-31' WHERE ROOM_RECORD_ID = 'R2'");
        // The zero-sum setup empties all rooms and only R2 gets its usage back. The sum is then
        // 300 instead of 1000, which is enough to keep the next case from stopping at the zero
        // sum.
        exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MOVE_DATA = 300 WHERE ROOM_RECORD_ID = 'R2'");
    }
    EXPECT_EQ(monthRows(), 0);
}

TEST_P(TotalMeterSharingTest, UsagesThatCancelOutAreAZeroSumAndOnesJustOffZeroAreShared)
{
    // Added as binary numbers, 0.3 - 0.1 - 0.2 is not zero.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MOVE_DATA = CASE ROOM_RECORD_ID WHEN 'R1' THEN 0.3 "
         "WHEN 'R2' THEN -0.1 WHEN 'R3' THEN -0.2 ELSE CHARGE_MOVE_DATA END");
    EXPECT_FALSE(share());
    EXPECT_EQ(boxes->texts(), QStringList{"阳光花园 的该收费项目的户表抄表数据合计是零，不能生成应收费用"});
    EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R9=9"}));
    EXPECT_EQ(monthRows(), 0);

    // The sum is now 0.3 - 0.1 - 0.199999 = 0.000001, the smallest step at six places, and must no
    // longer count as zero.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MOVE_DATA = -0.199999 WHERE ROOM_RECORD_ID = 'R3'");
    boxes->boxes.clear();
    EXPECT_TRUE(share());
    EXPECT_TRUE(boxes->boxes.empty());
    // (1100 - 0.000001) / 0.000001
    EXPECT_EQ(coefficients(), QStringList({"R1=1099999999", "R2=1099999999", "R3=1099999999", "R9=9"}));
    EXPECT_EQ(monthRows(), 1);
}

// An item without dates is tolerated only when its usage is zero or null. Any other usage,
// negative ones included, needs both dates, since it would enter the sum without being known to
// cover the meter's period.
TEST_P(TotalMeterSharingTest, ARoomItemWithAUsageButNoReadingDatesIsRefused)
{
    struct Case {
        const char* usage;  // null: no usage recorded
        const char* start;
        const char* end;
        bool refused;
    };
    const Case cases[] = {
        {"0", nullptr, nullptr, false},          {nullptr, nullptr, nullptr, false},
        {"50", nullptr, nullptr, true},          {"50", "2024-05-01", nullptr, true},
        {"-5", nullptr, "2024-05-31", true},     {"50", "2024-05-01", "2024-05-31", false},
    };
    const QString refusal = "总表的抄表起始日期、终止日期必须与户表的起始日期、终止日期相同，在 阳光花园 下有 1 "
                            "个该收费项目的户表抄表起始日期 或 终止日期与总表的不同，不能生成应收费用";
    // R4 is removed and stored anew each round, and the coefficients go back to 9, because an
    // accepted case overwrites them and leaves a month row behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.usage ? c.usage : "null") + " " + (c.start ? c.start : "-") + " " +
                     (c.end ? c.end : "-"));
        exec("DELETE FROM KX_MONTH_TOTAL_METER_TABLE");
        exec("DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R4'");
        exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R4'");
        exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MODULUS = 9");
        const auto text = [](const char* v) { return v ? QVariant(QString(v)) : NullVariant(); };
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES ('R4', '001002')");
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
             "CHARGE_MOVE_DATA, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MODULUS) VALUES ('R4', ?, '01', ?, ?, ?, 9)",
             {kItem, text(c.usage), text(c.start), text(c.end)});
        boxes->boxes.clear();
        // The dated 50 makes the rooms 1050 against the total meter's 1100.
        const QString shared = QString(c.usage) == "50" ? "0.0476" : "0.1";
        if (c.refused) {
            EXPECT_FALSE(share());
            EXPECT_EQ(boxes->texts(), QStringList{refusal});
            EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R4=9", "R9=9"}));
            EXPECT_EQ(monthRows(), 0);
        } else {
            EXPECT_TRUE(share());
            EXPECT_TRUE(boxes->boxes.empty());
            // R4 receives the coefficient even when its own usage is zero or null.
            EXPECT_EQ(coefficients(),
                      QStringList({"R1=" + shared, "R2=" + shared, "R3=" + shared, "R4=" + shared, "R9=9"}));
            EXPECT_EQ(monthRows(), 1);
        }
    }
}

TEST_P(TotalMeterSharingTest, ANegativeCoefficientIsWrittenOnlyWhenConfirmed)
{
    exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_MOVE_DATA = 900");
    const QString question = "阳光花园 的该收费项目的总表用量小于户表用量合计，分摊系数是 -0.1，是否继续生成应收费用";
    boxes->answer(false);
    EXPECT_FALSE(share());
    // The declined question is the only box: no refusal message follows the user's own no.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().kind, BoxKind::Question);
    // Only the start of the text is compared, so whatever follows the question in the box is left
    // open.
    EXPECT_TRUE(boxes->last().text.startsWith(question)) << boxes->last().text.toStdString();
    EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R9=9"}));
    EXPECT_EQ(monthRows(), 0);

    boxes->boxes.clear();
    boxes->answer(true);
    // The same data is run again with the other answer, which shows that declining left nothing
    // behind to block a later run.
    EXPECT_TRUE(share());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith(question));
    EXPECT_EQ(coefficients(), QStringList({"R1=-0.1", "R2=-0.1", "R3=-0.1", "R9=9"}));
    EXPECT_EQ(monthRows(), 1);

    // A coefficient of zero or more asks nothing.
    exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_MOVE_DATA = 1000");
    boxes->boxes.clear();
    EXPECT_TRUE(share());
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(coefficients(), QStringList({"R1=0", "R2=0", "R3=0", "R9=9"}));
    // Confirms that no question came up without a queued answer, which would otherwise pass as a
    // choice of the user.
    EXPECT_EQ(boxes->unansweredQuestions, 0);
}

TEST_P(TotalMeterSharingTest, AFailedMonthRowTakesTheCoefficientsBack)
{
    // The month row's insert is made to fail after setup, so the coefficients can read 9
    // afterwards only if they share the fate of that insert.
    refuseInserts("KX_MONTH_TOTAL_METER_TABLE");
    EXPECT_FALSE(share());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "将总表数据写入的该收费项目的总表数据库时发生错误，不能生成应收费用");
    EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R9=9"}));
    EXPECT_EQ(monthRows(), 0);
}

// The month's row stands under the meter, which the write holds from its read inside the
// transaction: another workstation's delete of the meter waits for it. On SQLite the transaction's
// write lock holds every row anyway, so only PostgreSQL shows the meter's row held.
TEST_P(TotalMeterSharingTest, TheMetersDeleteWaitsForTheMonthWrittenUnderIt)
{
    // This outer transaction is still open when share() returns, so the locks taken during the run
    // last until the peer tries its delete.
    SqlTransaction around(kMainDatabaseName);
    ASSERT_TRUE(share());
    EXPECT_EQ(monthRows(), 1);
    EXPECT_TRUE(PeerIsHeldOff(database(), around,
                              {"DELETE FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '001' AND CHARGE_ITEM_NAME = '水费'"}));
    EXPECT_TRUE(boxes->boxes.empty());
}

// Another workstation audits the month while the run is under way: its audit is committed while
// the run waits for the month's row, and the run, which found the month open before, must not set
// it back to 未审核.
TEST_P(TotalMeterSharingTest, AMonthAuditedDuringTheRunStaysAudited)
{
    exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
         "CHARGE_MOVE_DATA, STATUS) VALUES ('001', '2024年05月', ?, '01', 5, '未审核')",
         {kItem});
    SqlPeer auditor(database(),
                    {"UPDATE KX_MONTH_TOTAL_METER_TABLE SET STATUS = '已审核', VERIFY_NAME = '李四' WHERE "
                     "CHARGE_MONTH = '2024年05月'"},
                    1500);
    // The run may start only once the audit is written and still uncommitted; started earlier, it
    // could finish before the auditor touches the row and the test would prove nothing.
    ASSERT_TRUE(auditor.waitHeld());
    EXPECT_FALSE(share());
    EXPECT_TRUE(auditor.finish());
    EXPECT_EQ(boxes->texts(),
              QStringList{"阳光花园 的该收费项目的总表抄表的历史数据中该年月的抄表记录的状态是 已审核，不能生成应收费用"});
    EXPECT_EQ(monthValue("STATUS").toString(), "已审核");
    // The 5 from the insert shows that the meter's 1100 did not reach the audited row either.
    EXPECT_EQ(MoneyTextToDecimal(monthValue("CHARGE_MOVE_DATA").toString()).toString(), "5");
    EXPECT_EQ(coefficients(), QStringList({"R1=9", "R2=9", "R3=9", "R9=9"}));
}

TENEMO_ON_EVERY_ENGINE(TotalMeterSharingTest);

}  // namespace
