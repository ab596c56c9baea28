// Two workstations at the month ledger: a record audited into a month that the other one closes,
// deletes or posts into at the same time. The other workstation runs the program's own writes on
// a connection of its own thread and holds its transaction open, so the audit really meets it.
#include "cashbook/CashBookFixture.h"
#include "cashbook/MoneyAudit.h"
#include "cashbook/MoneyLedgerRows.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"

#include <QSqlDatabase>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

// The other workstation's ledger action ends with the refusal it met, if any.
void failOnRefusal(const QString& refusal)
{
    if (!refusal.isEmpty())
        throw ERefused(refusal);
}

// Another workstation: runs `work` in one transaction on its own connection and thread, keeps the
// transaction (and its locks) for `holdMs` once the work ran, then commits.
class Workstation {
public:
    using Work = std::function<void(const QString& connection)>;

    Workstation(const TestDatabase& database, Work work, int holdMs)
    {
        m_thread = std::thread([this, location = database.location(), work = std::move(work), holdMs] {
            const QString name = "ledger_other_workstation";
            {
                QSqlDatabase connection = OpenTestConnection(Engine::PostgreSQL, location, name);
                bool held = false;
                try {
                    SqlTransaction transaction(name);
                    work(name);
                    held = true;
                    m_held.set_value();
                    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                    transaction.commit();
                } catch (const EDatabaseError& e) {
                    m_failure = e.engineText();
                } catch (const std::exception& e) {
                    m_failure = e.what();
                }
                if (!held)
                    m_held.set_value();
                connection.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    }
    ~Workstation() { finish(); }

    void waitHeld() { m_held.get_future().wait(); }
    // Joins the thread; what failed there, empty when it committed.
    QString finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_failure;
    }

private:
    std::promise<void> m_held;
    QString m_failure;
    std::thread m_thread;
};

const QString kSeptember = "2008年09月";

class MoneyLedgerRaceTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        if (engine() != Engine::PostgreSQL)
            GTEST_SKIP() << "SQLite's write lock puts a second workstation's whole transaction before or after "
                            "this one's: there is nothing between them to race";
        insertType("001", "物业收入", 1);
        insertType("001001", "物业费", 1);
    }

    void month(const QString& label, const QString& start, const QString& end, const QString& prior,
               const QString& in)
    {
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
             "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES (?, '001', '未审核', ?, ?, ?, ?, 0, ?)",
             {label, start, end, prior, in,
              QString::fromStdString((MoneyTextToDecimal(prior) + MoneyTextToDecimal(in)).toString())});
    }

    void record(const QString& key, const QString& date, const QString& in)
    {
        exec("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, MONEY_DATE, "
             "MONEY_INTO_NUMBER, STATUS) VALUES (?, '001001', ?, ?, ?, '未审核')",
             {key, key, date, in});
    }

    // The audit of record `key` on this workstation, as the records window runs it.
    MoneyAuditResult audit(const QString& key)
    {
        MoneyRecordsQuery listed("SELECT * FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = ?", {key});
        return AuditMoneyRecord(listed.records, "已审核", "错误的收支类别");
    }

    QString amount(const QString& column, const QString& label)
    {
        return QString::fromStdString(
            MoneyTextToDecimal(storedText("SELECT " + column + " FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = '001' "
                                          "AND MONEY_MONTH = ?",
                                          {label}))
                .toFixed(2));
    }

    // The audited records dated in the month's stored range, summed: what the month took in.
    QString auditedInto(const QString& label)
    {
        auto range = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT MONEY_START_DATE, MONEY_END_DATE FROM KX_MONEY_MONTH_TABLE "
                                     "WHERE MONEY_TYPE_ID = '001' AND MONEY_MONTH = ?",
                                     {label});
        if (!range->isValid())
            return "no month";
        auto records = OpenSelectQuery(kMainDatabaseName,
                                       "SELECT MONEY_INTO_NUMBER FROM KX_INTO_OUT_MONEY_TABLE WHERE STATUS = '已审核' "
                                       "AND MONEY_DATE >= ? AND MONEY_DATE <= ?",
                                       {range->value(0), range->value(1)});
        Decimal sum;
        for (bool row = records->isValid(); row; row = records->next())
            sum += MoneyTextToDecimal(records->value(0).toString());
        return QString::fromStdString(sum.toFixed(2));
    }
};
TENEMO_ON_EVERY_ENGINE(MoneyLedgerRaceTest);

TEST_P(MoneyLedgerRaceTest, AMonthClosedWhileARecordOfItIsAuditedRefusesTheAudit)
{
    month(kSeptember, "2008-08-26", "2008-09-25", "0", "100");
    record("R1", "2008-09-10", "7");
    Workstation closing(
        database(),
        [](const QString& connection) {
            failOnRefusal(WriteLedgerRowStatus(connection, {"001", kSeptember}, "未审核", "已审核", "U2", "2008-09-30"));
        },
        1200);
    closing.waitHeld();
    EXPECT_EQ(audit("R1"), MoneyAuditResult::LedgerRefused);
    EXPECT_EQ(closing.finish(), "");

    // The month closed at the 100 its closing user saw, and the record stays out of it.
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_MONEY_MONTH_TABLE"), "已审核");
    EXPECT_EQ(amount("INTO_MONEY", kSeptember), "100.00");
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "未审核");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.endsWith("台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录"))
        << boxes->last().text.toStdString();
    EXPECT_FALSE(boxes->last().inTransaction);
}

TEST_P(MoneyLedgerRaceTest, AMonthDeletedWhileARecordOfItIsAuditedIsOpenedAgainWithTheRecord)
{
    month("2008年08月", "2008-07-26", "2008-08-25", "0", "50");
    month(kSeptember, "2008-08-26", "2008-09-25", "50", "0");
    record("R1", "2008-09-10", "7");
    Workstation deleting(
        database(),
        [](const QString& connection) {
            failOnRefusal(DeleteLedgerRow(connection, {"001", kSeptember}));
        },
        1200);
    deleting.waitHeld();
    EXPECT_EQ(audit("R1"), MoneyAuditResult::Written);
    EXPECT_EQ(deleting.finish(), "");

    // The audit waited for the delete and opened September anew, at August's close.
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "已审核");
    EXPECT_EQ(amount("PRIOR_MONEY", kSeptember), "50.00");
    EXPECT_EQ(amount("INTO_MONEY", kSeptember), "7.00");
    EXPECT_EQ(amount("TODAY_MONEY", kSeptember), "57.00");
    EXPECT_EQ(auditedInto(kSeptember), amount("INTO_MONEY", kSeptember));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(MoneyLedgerRaceTest, TwoAuditsOfOneTypeTakeTurnsSoTheLaterMonthOpensAtTheEarliersNewClose)
{
    month("2008年08月", "2008-07-26", "2008-08-25", "0", "100");
    record("R1", "2008-09-10", "10");
    record("R2", "2008-08-10", "50");
    // The other workstation audits R2 into August; this one audits R1 into September, which has
    // no row yet and opens at August's close.
    Workstation posting(
        database(),
        [](const QString& connection) {
            UpdateMoneyMonthLedger("2008-08-10", "001", "物业收入", "50", "0", true, connection);
            ExecBound(connection, "UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '已审核' WHERE MONEY_RECORD_ID = 'R2'");
        },
        1200);
    posting.waitHeld();
    EXPECT_EQ(audit("R1"), MoneyAuditResult::Written);
    EXPECT_EQ(posting.finish(), "");

    EXPECT_EQ(amount("TODAY_MONEY", "2008年08月"), "150.00");
    EXPECT_EQ(amount("PRIOR_MONEY", kSeptember), "150.00");
    EXPECT_EQ(amount("TODAY_MONEY", kSeptember), "160.00");
    EXPECT_EQ(auditedInto("2008年08月"), "50.00");
    EXPECT_EQ(auditedInto(kSeptember), "10.00");
}

}  // namespace
