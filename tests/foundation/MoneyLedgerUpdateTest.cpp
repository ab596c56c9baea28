/*
 * Posts audited and withdrawn money records into the monthly ledger and checks the rows
 * afterwards. A posting finds the month its date lies in, opens the row when an audit needs one,
 * changes its in and out sums, and shifts the balances of later months by the net amount. Refusals
 * arrive as ERefused and must leave the table as it was. The fixture turns them into a false
 * result plus a text, and reads rows back either rounded or as stored.
 */
#include "foundation/Decimal.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

// One ledger row as the test compares it: prior, into, out, today.
using Sums = std::array<QString, 4>;

class MoneyLedgerUpdateTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // With closing day 25 a ledger month runs from the 26th to the 25th, so 2024-05-26 to
        // 2024-06-25 is 2024年06月. The dates in the tests rest on this.
        SaveSysOption(SysOption::AccountDay, "25");
    }

    // Inserts the row directly, past the posting code, so a test can set up ranges and statuses of
    // its own choosing. Nothing here checks that prior + into - out equals today; the caller
    // passes amounts that agree.
    void addMonth(const QString& month, const QString& start, const QString& end, const Sums& sums,
                  const QString& status = "未审核")
    {
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_TYPE_ID, MONEY_MONTH, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
             "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('001', ?, ?, ?, ?, ?, ?, ?, ?)",
             {month, status, start, end, sums[0], sums[1], sums[2], sums[3]});
    }

    // The month's four amounts, each as `shown` gives its stored text.
    std::optional<Sums> readSums(const QString& month, const std::function<QString(const QString&)>& shown)
    {
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY FROM KX_MONEY_MONTH_TABLE "
                                     "WHERE MONEY_TYPE_ID = '001' AND MONEY_MONTH = ?",
                                     {month});
        // A missing month gives nullopt, which equals no Sums, so a comparison fails instead of
        // passing on zeros. The values are read without a call to next(), so the query has to come
        // back already standing on its first row.
        if (!query->isValid())
            return std::nullopt;
        Sums result;
        for (int i = 0; i < 4; ++i)
            result[i] = shown(query->value(i).toString());
        return result;
    }

    // Rounding to two places makes 50 and 50.00 compare alike, whichever way an engine writes its
    // numbers. It would also hide stray digits, so exactness is checked with storedSums.
    std::optional<Sums> sums(const QString& month)
    {
        return readSums(month, [](const QString& text) {
            return QString::fromStdString(MoneyTextToDecimal(text).rounded(2).toFixed(2));
        });
    }

    // The values as stored, unrounded: a binary sum shows its stray digits here.
    std::optional<Sums> storedSums(const QString& month)
    {
        return readSums(month, [](const QString& text) {
            const auto value = Decimal::fromText(text.toStdString());
            // Text that is no number is kept in angle brackets, so a failed comparison shows what
            // the column held.
            return value ? QString::fromStdString(value->toString()) : "<" + text + ">";
        });
    }

    // False when refused; the refusal, which the posting never shows itself, goes to `refusal`.
    bool apply(const QString& date, const QString& in, const QString& out, bool auditing)
    {
        // Cleared first, so that a success does not leave the refusal of an earlier call standing.
        refusal.clear();
        try {
            // Only ERefused becomes false. A database error passes through to the test, which the
            // lock timeout check below relies on.
            UpdateMoneyMonthLedger(date, "001", "收入", in, out, auditing);
            return true;
        } catch (const ERefused& e) {
            refusal = e.engineText();
            return false;
        }
    }

    int rowCount()
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE").toInt();
    }

    ScopedPresenter boxes;
    QString refusal;
};

Sums s(const char* prior, const char* into, const char* out, const char* today)
{
    return {prior, into, out, today};
}

TEST_P(MoneyLedgerUpdateTest, FirstAuditOpensTheMonthAtZero)
{
    // The date is one day past the closing day, so the row opened is June's. No earlier month
    // exists, so it opens at 0 and closes at 0 + 100 - 30.5 = 69.5.
    ASSERT_TRUE(apply("2024-05-26", "100", "30.5", true));
    EXPECT_EQ(sums("2024年06月"), s("0.00", "100.00", "30.50", "69.50"));
    auto range = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT STATUS, " + SqlDialect::of(kMainDatabaseName).dateOnly("MONEY_START_DATE") +
                                     " FROM KX_MONEY_MONTH_TABLE");
    EXPECT_EQ(range->value(0).toString(), "未审核");
    EXPECT_EQ(range->value(1).toDate(), QDate(2024, 5, 26));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(MoneyLedgerUpdateTest, AuditShiftsLaterMonthsAndWithdrawalRestoresThem)
{
    // The months go in out of order and July is absent, so the shift can rely neither on insertion
    // order nor on months following each other without a gap.
    addMonth("2024年05月", "2024-04-26", "2024-05-25", s("50", "0", "0", "50"));
    addMonth("2024年06月", "2024-05-26", "2024-06-25", s("50", "10", "0", "60"));
    addMonth("2024年08月", "2024-07-26", "2024-08-25", s("60", "0", "5", "55"));
    addMonth("2024年04月", "2024-03-26", "2024-04-25", s("0", "50", "0", "50"));

    ASSERT_TRUE(apply("2024-05-10", "100", "20", true));
    // The net amount 100 - 20 = 80 raises May's close from 50 to 130, and both the opening and the
    // close of June and August by 80. April lies earlier and stays as it is.
    EXPECT_EQ(sums("2024年05月"), s("50.00", "100.00", "20.00", "130.00"));
    EXPECT_EQ(sums("2024年06月"), s("130.00", "10.00", "0.00", "140.00"));
    EXPECT_EQ(sums("2024年08月"), s("140.00", "0.00", "5.00", "135.00"));
    EXPECT_EQ(sums("2024年04月"), s("0.00", "50.00", "0.00", "50.00"));

    // Passing false takes the same amounts out again, which moves the later months back by 80.
    ASSERT_TRUE(apply("2024-05-10", "100", "20", false));
    EXPECT_EQ(sums("2024年05月"), s("50.00", "0.00", "0.00", "50.00"));
    EXPECT_EQ(sums("2024年06月"), s("50.00", "10.00", "0.00", "60.00"));
    EXPECT_EQ(sums("2024年08月"), s("60.00", "0.00", "5.00", "55.00"));
}

TEST_P(MoneyLedgerUpdateTest, NewMonthAfterAGapOpensAtTheLatestEarlierClose)
{
    addMonth("2023年11月", "2023-10-26", "2023-11-25", s("0", "70", "0", "70"));
    addMonth("2024年02月", "2024-01-26", "2024-02-25", s("70", "0", "12.34", "57.66"));
    // A December date past the closing day belongs to January of the next year.
    ASSERT_TRUE(apply("2024-12-28", "1", "0", true));
    // The opening balance is the close of February 2024, the nearest earlier row, and not
    // November's 70: 57.66 + 1 = 58.66.
    EXPECT_EQ(sums("2025年01月"), s("57.66", "1.00", "0.00", "58.66"));
}

TEST_P(MoneyLedgerUpdateTest, StoredSumsAreExactDecimals)
{
    // Amounts stay texts up to the posting call, so the test itself brings in no binary rounding.
    struct Step {
        const char* in;
        const char* out;
        bool auditing;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Sums month;  // 2024年06月, which the steps' date lies in
        Sums later;  // 2024年08月, opened at 1.1
    };
    // Sums such as 0.10 + 0.20 leave stray digits when added as doubles. In the last case the
    // income is 0.70 + 0.20 = 0.9 and the expense 0.10 + 0.60 = 0.7, so the later month moves from
    // 1.1 to 1.1 + 0.2 = 1.3.
    const Case cases[] = {
        {"new month, then added to", {{"0.10", "0", true}, {"0.20", "0", true}}, s("0", "0.3", "0", "0.3"),
         s("1.4", "0", "0", "1.4")},
        {"expenses", {{"0", "0.10", true}, {"0", "0.10", true}, {"0", "0.10", true}}, s("0", "0", "0.3", "-0.3"),
         s("0.8", "0", "0", "0.8")},
        {"withdrawn again", {{"0.30", "0", true}, {"0.10", "0", false}}, s("0", "0.2", "0", "0.2"),
         s("1.3", "0", "0", "1.3")},
        {"in and out", {{"0.70", "0.10", true}, {"0.20", "0.60", true}}, s("0", "0.9", "0.7", "0.2"),
         s("1.3", "0", "0", "1.3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A June row left by the case before would be added to, so each case starts from an empty
        // table.
        exec("DELETE FROM KX_MONEY_MONTH_TABLE");
        addMonth("2024年08月", "2024-07-26", "2024-08-25", s("1.1", "0", "0", "1.1"));
        for (const Step& step : c.steps)
            ASSERT_TRUE(apply("2024-06-01", step.in, step.out, step.auditing));
        EXPECT_EQ(storedSums("2024年06月"), c.month);
        EXPECT_EQ(storedSums("2024年08月"), c.later);
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

// Eight records of the largest amounts whose sums the columns keep exactly, at each magnitude: the
// month's sums, the balance carried into a later month and the opening balance of a new month
// between them are exact on both engines; a ninth that no engine would keep is refused by name.
TEST_P(MoneyLedgerUpdateTest, SumsOfTheLargestAmountsStayExactAndOneTooManyIsRefusedByName)
{
    // The fields eight and seven hold the amount times 8 and times 7, written as the stored value
    // must read.
    struct Case {
        const char* amount;
        const char* eight;
        const char* seven;
    };
    // Each amount has 15 significant digits and so has its eightfold: 1249999999999.99 x 8 =
    // 9999999999999.92. Nine times that is 11249999999999.91, which needs 16.
    const Case cases[] = {
        {"1249999999999.99", "9999999999999.92", "8749999999999.93"},
        {"12499999999999.9", "99999999999999.2", "87499999999999.3"},
        {"124999999999999", "999999999999992", "874999999999993"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        exec("DELETE FROM KX_MONEY_MONTH_TABLE");
        addMonth("2024年08月", "2024-07-26", "2024-08-25", s("0", "0", "0", "0"));
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(apply("2024-06-01", c.amount, "0", true)) << refusal.toStdString();
        EXPECT_EQ(storedSums("2024年06月"), s("0", c.eight, "0", c.eight));
        EXPECT_EQ(storedSums("2024年08月"), s(c.eight, "0", "0", c.eight));
        // July is opened between two existing months. It takes June's close of eight amounts,
        // spends one, and so lowers August's balance to seven.
        ASSERT_TRUE(apply("2024-07-01", "0", c.amount, true)) << refusal.toStdString();
        EXPECT_EQ(storedSums("2024年07月"), s(c.eight, "0", c.amount, c.seven));
        EXPECT_EQ(storedSums("2024年08月"), s(c.seven, "0", "0", c.seven));

        // The ninth record fails on June's income sum. August must not move either, although the
        // same posting would have shifted it.
        EXPECT_FALSE(apply("2024-06-01", c.amount, "0", true));
        EXPECT_EQ(refusal, "收支类别:收入\r\n台账年月:2024年06月\r\n本月进账的有效数字超过15位,不能准确保存");
        EXPECT_EQ(storedSums("2024年06月"), s("0", c.eight, "0", c.eight));
        EXPECT_EQ(storedSums("2024年08月"), s(c.seven, "0", "0", c.seven));
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(MoneyLedgerUpdateTest, RefusalsChangeNothing)
{
    // May is already audited, and the ranges of September and October overlap, so 2024-08-22 lies
    // in both of them.
    addMonth("2024年05月", "2024-04-26", "2024-05-25", s("0", "1", "0", "1"), "已审核");
    addMonth("2024年07月", "2024-06-20", "2024-07-25", s("1", "0", "0", "1"));  // a range edited by hand
    addMonth("2024年09月", "2024-08-10", "2024-09-25", s("1", "0", "0", "1"));
    addMonth("2024年10月", "2024-08-20", "2024-10-25", s("1", "0", "0", "1"));

    struct Case {
        const char* date;
        bool auditing;
        const char* message;
    };
    // By the closing day 2024-06-22 would be June, which has no row, but July's stored range
    // starts on 2024-06-20 and already holds the date, so no June row may be opened. The November
    // withdrawal has no row to take anything from.
    const Case cases[] = {
        {"2024-05-10", true, "台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录"},
        {"2024-05-10", false, "台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录"},
        {"2024-06-22", true, "该账款日期在台账里记录包含在台账年月 2024年07月 里"},
        {"2024-08-22", true, "该日期包含在 2 个台账记录里"},
        {"2024-11-10", false, "台账数据库中没有该年月该收支类别的台账记录，不能取消审核该项收支记录"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(apply(c.date, "5", "0", c.auditing)) << c.date;
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.message))) << refusal.toStdString();
    }
    // Said by the caller once its transaction and the type's lock are let go, never from inside.
    EXPECT_TRUE(boxes->boxes.empty());
    // Four rows are left, so no refused audit has left a newly opened month behind.
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(sums("2024年07月"), s("1.00", "0.00", "0.00", "1.00"));
    EXPECT_EQ(sums("2024年10月"), s("1.00", "0.00", "0.00", "1.00"));
}

TEST_P(MoneyLedgerUpdateTest, APostingThatTouchesNoMonthRowIsRefusedAndChangesNothing)
{
    addMonth("2024年05月", "2024-04-26", "2024-05-25", s("0", "10", "0", "10"));
    addMonth("2024年06月", "2024-05-26", "2024-06-25", s("10", "0", "0", "10"));
    // The month's own update passes its row over silently, as a row deleted meanwhile would.
    if (engine() == Engine::SQLite) {
        exec("CREATE TRIGGER pass_may BEFORE UPDATE ON KX_MONEY_MONTH_TABLE WHEN OLD.MONEY_MONTH = '2024年05月' "
             "AND NEW.INTO_MONEY <> OLD.INTO_MONEY BEGIN SELECT RAISE(IGNORE); END");
    } else {
        exec("CREATE FUNCTION pass_may() RETURNS trigger AS $$ BEGIN RETURN NULL; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER pass_may BEFORE UPDATE ON KX_MONEY_MONTH_TABLE FOR EACH ROW WHEN "
             "(OLD.MONEY_MONTH = '2024年05月' AND NEW.INTO_MONEY <> OLD.INTO_MONEY) EXECUTE FUNCTION pass_may()");
    }
    // An audit reports the row as deleted by another user, while a withdrawal gives the same
    // message as for a month that never had a row.
    for (const bool auditing : {true, false}) {
        EXPECT_FALSE(apply("2024-05-10", "5", "0", auditing));
        EXPECT_TRUE(refusal.endsWith(auditing ? "台账数据库中该年月该收支类别的台账记录已被其它用户删除，不能审核该项收支记录"
                                              : "台账数据库中没有该年月该收支类别的台账记录，不能取消审核该项收支记录"))
            << refusal.toStdString();
        // The later month keeps its balance: the shift went back with the posting.
        EXPECT_EQ(sums("2024年06月"), s("10.00", "0.00", "0.00", "10.00"));
        EXPECT_EQ(sums("2024年05月"), s("0.00", "10.00", "0.00", "10.00"));
    }
}

TEST_P(MoneyLedgerUpdateTest, SameMonthWithAnotherRangeIsRefusedWithBothRanges)
{
    // The date 2024-05-27 gives the label June, but the stored June row starts only on 2024-06-01
    // and does not hold it. Opening a second June row would give one label two ranges.
    addMonth("2024年06月", "2024-06-01", "2024-06-25", s("0", "0", "0", "0"));
    EXPECT_FALSE(apply("2024-05-27", "5", "0", true));
    // The calculated range comes first, as MM/dd/yyyy, then the stored one, as yyyy-MM-dd.
    EXPECT_EQ(refusal,
              "收支类别:收入\r\n台账年月:2024年06月\r\n日期范围 05/26/2024 <----> 06/25/2024\r\n台账年月:2024年06月\r\n"
              "日期范围 2024-06-01 <----> 2024-06-25\r\n同一台账年月,不同的日期范围,不能审核记录,请修改台账里面的该台账年月的日期范围");
    EXPECT_EQ(rowCount(), 1);
}

TEST_P(MoneyLedgerUpdateTest, RunsInsideTheCallersTransaction)
{
    addMonth("2024年06月", "2024-05-26", "2024-06-25", s("0", "0", "0", "0"));
    {
        // Leaving the block without commit() rolls the transaction back, which plays the part of a
        // caller that fails.
        SqlTransaction audit(kMainDatabaseName);
        exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('现金')");
        // The refusal must leave the outer transaction usable, or the posting on the next line
        // would fail too.
        EXPECT_FALSE(apply("2024-11-10", "5", "0", false));  // refused inside, the caller goes on
        ASSERT_TRUE(apply("2024-06-01", "5", "0", true));
        // the caller's own failure takes the ledger change back with its record
    }
    EXPECT_EQ(sums("2024年06月"), s("0.00", "0.00", "0.00", "0.00"));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MODEL_TABLE").toInt(), 0);
    {
        // The same posting with a commit is kept, which shows that the zeros above came from the
        // rollback.
        SqlTransaction audit(kMainDatabaseName);
        ASSERT_TRUE(apply("2024-06-01", "5", "0", true));
        audit.commit();
    }
    EXPECT_EQ(sums("2024年06月"), s("0.00", "5.00", "0.00", "5.00"));
}

TEST_P(MoneyLedgerUpdateTest, TwoPostingsIntoOneTypesMonthsTakeTurns)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite's write lock already puts one workstation's transaction after the other's";
    addMonth("2024年01月", "2023-12-26", "2024-01-25", s("0", "100", "0", "100"));
    database().openSecondConnection("other");
    {
        // Another workstation posts into January and has not committed yet.
        SqlTransaction held("other");
        // This runs on the second connection inside its open transaction, so January's new close
        // of 150 is not visible to the main connection until held.commit().
        UpdateMoneyMonthLedger("2024-01-10", "001", "收入", "50", "0", true, "other");
        // February's first posting would open at a January close that is about to change: it
        // waits, and here gives up after a moment.
        exec("SET lock_timeout = '300ms'");
        // A posting that did not wait would open February at the old close of 100. The timeout
        // arrives as EDatabaseError, not as a refusal.
        EXPECT_THROW(apply("2024-02-10", "30", "0", true), EDatabaseError);
        // The timeout belongs to the connection's session, so it is lifted again before the
        // statements that follow.
        exec("SET lock_timeout = 0");
        held.commit();
    }
    // The posting is repeated only if February has no row, so a first try that went through is not
    // counted twice. The opening balance then tells whether 150 or the old 100 was used.
    if (!sums("2024年02月")) {
        ASSERT_TRUE(apply("2024-02-10", "30", "0", true));
    }
    EXPECT_EQ(sums("2024年01月"), s("0.00", "150.00", "0.00", "150.00"));
    EXPECT_EQ(sums("2024年02月"), s("150.00", "30.00", "0.00", "180.00"));
}

TENEMO_ON_EVERY_ENGINE(MoneyLedgerUpdateTest);

}  // namespace
