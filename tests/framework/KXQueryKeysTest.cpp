/*
 * Tests how a query fills keys, running numbers, constants, flags and copied values into a new
 * record from a list of insert entries. The helper window shares that list with its query, so a
 * test replaces the entries and adds a record to see the result. Period values and the clock are
 * fixed, which makes the expected numbers exact. Keys already drawn are remembered outside the
 * window, so the set-up has to forget them for each connection. The later tests open a second
 * connection to play another workstation.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionTypes.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Time keys write this moment as yyMMddhhmmss, here 070503102030, after their prefix.
const QDateTime kFrozen(QDate(2007, 5, 3), QTime(10, 20, 30));

// A window with one query over KX_KEY_TABLE that writes every column.
class KeyWindow : public QWidget {
public:
    explicit KeyWindow(const QString& connection)
    {
        query = new TKXQuery(this);
        query->setObjectName("Query");
        query->connectionName = connection;
        query->SqlType = urSql_Server;
        query->SetTableName("KX_KEY_TABLE");
        query->setSql("SELECT * FROM KX_KEY_TABLE ORDER BY KEY_ID");
        statements.insertSql = "INSERT INTO KX_KEY_TABLE (KEY_ID, CODE, NUM, OWNER_ID, FLAG, COPIED) "
                               "VALUES (:KEY_ID, :CODE, :NUM, :OWNER_ID, :FLAG, :COPIED)";
        statements.modifySql = "UPDATE KX_KEY_TABLE SET CODE = :CODE WHERE KEY_ID = :OLD_KEY_ID";
        statements.deleteSql = "DELETE FROM KX_KEY_TABLE WHERE KEY_ID = :OLD_KEY_ID";
        query->updateObject = &statements;
        // The query and the test hold the same vector through a shared pointer. A change made here
        // takes effect at the next added record without calling SetInsertData again.
        inserts = std::make_shared<std::vector<TInsertData>>();
        query->SetInsertData(inserts);
    }
    TKXQuery* query;
    TUpdateSql statements;
    TInsertDataArray inserts;
};

// Builds one insert entry. The caption is the same for each, which is why failure messages in
// these tests begin with "编号".
TInsertData entry(const QString& field, const QString& kind, const QString& prefix = {}, int length = 0,
                  const QString& value = {})
{
    TInsertData e;
    e.FieldName = field;
    e.Caption = "编号";
    e.Kind = kind;
    e.Prefix = prefix;
    e.Length = length;
    e.Value = value;
    return e;
}

class KXQueryKeysTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Remembered draws would make the first number of a test depend on the tests before it.
        // They are kept by connection name, so the second connection is cleared as well.
        ForgetDrawnKeys(kMainDatabaseName);
        ForgetDrawnKeys("Second");
        exec("CREATE TABLE KX_KEY_TABLE (KEY_ID VARCHAR(20) NOT NULL PRIMARY KEY, CODE VARCHAR(20), "
             "NUM NUMERIC(20,2), OWNER_ID VARCHAR(10), FLAG BOOLEAN, COPIED VARCHAR(20))");
        window = std::make_unique<KeyWindow>(kMainDatabaseName);
        q = window->query;
        // Replaces the period values and clock with fixed ones that agree with each other: May
        // 2007, the 3rd, 10:20:30.
        q->YearMonth = "200705";
        q->DayValue = "20070503";
        q->keyClock = [] { return kFrozen; };
    }
    void TearDown() override
    {
        // The window goes first, since its query still uses the connection that the base class
        // takes down.
        window.reset();
        DatabaseTest::TearDown();
    }
    // Writes straight to the table, past the query, so the stored value does not count as one the
    // query has drawn.
    void store(const QString& key, const QString& code, const QString& owner = {})
    {
        exec("INSERT INTO KX_KEY_TABLE (KEY_ID, CODE, OWNER_ID) VALUES (?, ?, ?)", {key, code, owner});
    }
    void use(std::initializer_list<TInsertData> entries) { window->inserts->assign(entries); }
    // Opens the query if needed, adds a record and returns the filled field. When filling fails in
    // a way that cancels the record, it returns "<cancelled>". Otherwise the record is left in
    // insert state, and the caller has to save or cancel it.
    QString added(const QString& field)
    {
        if (!q->GetActive())
            q->OpenData();
        q->AddRecord();
        return q->isEditing() ? q->fieldByName(field).asString() : QString("<cancelled>");
    }

    ScopedPresenter boxes;
    std::unique_ptr<KeyWindow> window;
    TKXQuery* q = nullptr;
};

struct CounterCase {
    const char* name;
    TInsertData entry;
    QStringList storedCodes;  // CODE of stored rows; owners alternate O1, O2
    QString expected;         // empty: no number fits, the record is cancelled
};

TEST_P(KXQueryKeysTest, RunningNumbersContinueFromTheLargestStored)
{
    TInsertData owned = entry("CODE", "C", "F", 4);
    // Limits the count to rows of owner O1. Stored owners alternate, so F0005 is O1's and F0009 is
    // O2's, and the next number is F0006.
    owned.Where = "OWNER_ID = ?";
    owned.WhereValues = {"O1"};
    // Length counts the period and the counter but not the prefix: month with length 10 after "B"
    // is 6 digits of period and 4 of counter, as in B2007050001. Year with length 4 leaves no
    // digit for a counter, and F99 with length 2 has no successor, so both cancel the record. In
    // the plain text case "9" sorts above "10", yet the result must be 11 and not the stored 10.
    const CounterCase cases[] = {
        {"empty table", entry("CODE", "C", "F", 4), {}, "F0001"},
        {"other prefixes ignored", entry("CODE", "C", "F", 4), {"F0012", "G0099"}, "F0013"},
        {"other widths under the prefix ignored", entry("CODE", "C", "F", 4), {"F00123", "F0007", "F12", "F9"}, "F0008"},
        {"period's neighbours ignored", entry("CODE", "M", "B", 10), {"B2007040099", "B2007060001", "B2007050003"},
         "B2007050004"},
        {"plain number", entry("NUM", "C"), {}, "1"},
        {"year without prefix", entry("CODE", "y", "", 10), {"2006000005"}, "2007000001"},
        {"month", entry("CODE", "M", "B", 10), {"B2007040009"}, "B2007050001"},
        {"month continues", entry("CODE", "M", "B", 10), {"B2007050001"}, "B2007050002"},
        {"day", entry("CODE", "D", "X", 12), {"X200705030007", "X200705020099"}, "X200705030008"},
        {"condition", owned, {"F0005", "F0009"}, "F0006"},
        {"wide counter keeps its width", entry("CODE", "C", "", 12), {"000000000041"}, "000000000042"},
        {"text counter skips a stored value", entry("CODE", "C"), {"9", "10"}, "11"},
        {"counter full", entry("CODE", "C", "F", 2), {"F99"}, ""},
        {"no room for a counter", entry("CODE", "Y", "", 4), {}, ""},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Table, remembered draws and messages are all reset, so that no case sees the numbers of
        // the one before.
        exec("DELETE FROM KX_KEY_TABLE");
        ForgetDrawnKeys(kMainDatabaseName);
        boxes->boxes.clear();
        for (int i = 0; i < c.storedCodes.size(); ++i)
            store(QString("S%1").arg(i), c.storedCodes[i], i % 2 ? "O2" : "O1");
        use({c.entry});
        // Closed so that added() reopens it and reads the rows just stored.
        q->CloseData();
        EXPECT_EQ(added(c.entry.FieldName), c.expected.isEmpty() ? "<cancelled>" : c.expected);
        if (c.expected.isEmpty())
            EXPECT_EQ(boxes->texts(), (QStringList{"编号字段需插入的值是空的", "数据插入错误"}));
        else
            EXPECT_TRUE(boxes->boxes.empty());
        q->CancelRecord();
    }
}

TEST_P(KXQueryKeysTest, PeriodsComeFromTheWorkingDateAndTheClock)
{
    // The working date is global, so it is put back as soon as the periods have been filled.
    const QString saved = GServerDate;
    GServerDate = "2007-05-03";
    q->FillWorkingPeriods();
    GServerDate = saved;
    EXPECT_EQ(q->YearMonth, "200705");
    // The month follows the working date while the day follows the machine's clock, so the two can
    // lie in different years. The year in T2007000001 therefore cannot come from the day value.
    EXPECT_EQ(q->DayValue, QDate::currentDate().toString("yyyyMMdd"));
    use({entry("CODE", "Y", "T", 10)});
    EXPECT_EQ(added("CODE"), "T2007000001");
}

TEST_P(KXQueryKeysTest, PlainNumberOnANumericColumn)
{
    exec("INSERT INTO KX_KEY_TABLE (KEY_ID, NUM) VALUES ('S1', 9), ('S2', 3)");
    // On a numeric column 9 is the largest stored value, above 3, so the next number is 10.
    use({entry("NUM", "C")});
    EXPECT_EQ(added("NUM"), "10");
}

TEST_P(KXQueryKeysTest, NumbersDrawnBeforeAnySaveDifferAndACancelledOneIsReused)
{
    use({entry("KEY_ID", "T", "K01"), entry("CODE", "M", "B", 10)});
    q->PostOnly = true;
    EXPECT_EQ(added("CODE"), "B2007050001");
    EXPECT_EQ(q->fieldByName("KEY_ID").asString(), "K01070503102030");
    q->SaveRecord();
    q->PostOnly = true;
    EXPECT_EQ(added("CODE"), "B2007050002");
    // The clock is frozen, so a second key in the same second has to move on: the seconds go from
    // 30 to 31.
    EXPECT_EQ(q->fieldByName("KEY_ID").asString(), "K01070503102031");  // same second, next key
    q->CancelRecord();
    // The cancelled record gives its number back, and 0002 is drawn again instead of 0003.
    EXPECT_EQ(added("CODE"), "B2007050002");
    q->SaveRecord();  // applies the batch too
    // The codes have equal width, so the largest text is also the largest number.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT MAX(CODE) FROM KX_KEY_TABLE").toString(), "B2007050002");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryKeysTest, ConstantsFlagsAndCopies)
{
    exec("CREATE TABLE KX_MASTER (NAME VARCHAR(20))");
    exec("INSERT INTO KX_MASTER VALUES ('主档')");
    TDataSet master;
    master.setSql("SELECT NAME FROM KX_MASTER");
    master.open();
    // The entry takes the value of the field NAME from the current row of the source. It holds a
    // plain pointer, so master must stay alive while records are added.
    TInsertData copy = entry("COPIED", "B", {}, 0, "NAME");
    copy.Source = &master;
    use({entry("CODE", "a", {}, 0, "张三"), entry("FLAG", "L", {}, 0, "否"), copy});
    EXPECT_EQ(added("CODE"), "张三");
    EXPECT_FALSE(q->fieldByName("FLAG").asBoolean());
    // Tells a stored false from a field that was left empty, which the check above alone may not
    // show.
    EXPECT_FALSE(q->fieldByName("FLAG").isNull());
    EXPECT_EQ(q->fieldByName("COPIED").asString(), "主档");
    q->CancelRecord();

    // Changes the flag entry in the shared list, at index 1, between two records.
    window->inserts->at(1).Value = "是";
    added("CODE");
    EXPECT_TRUE(q->fieldByName("FLAG").asBoolean());
    q->CancelRecord();
    EXPECT_TRUE(boxes->boxes.empty());

    // Key kinds alone are regenerated.
    EXPECT_FALSE(q->RegenerateInsertValue("CODE"));
    EXPECT_FALSE(q->RegenerateInsertValue("NO_SUCH_FIELD"));
}

TEST_P(KXQueryKeysTest, FailuresAndTheirMessages)
{
    // A flag entry without a value counts as empty: two messages appear and the record is
    // cancelled.
    use({entry("FLAG", "L")});
    EXPECT_EQ(added("FLAG"), "<cancelled>");
    EXPECT_EQ(boxes->texts(), (QStringList{"编号字段需插入的值是空的", "数据插入错误"}));
    EXPECT_EQ(q->state(), DataSetState::Browse);

    boxes->boxes.clear();
    // A blank day value also fails, but the record stays in insert state, so the test has to
    // cancel it itself.
    q->DayValue = " ";
    use({entry("CODE", "D", "X", 12)});
    q->AddRecord();
    EXPECT_EQ(boxes->texts(), (QStringList{"没有Day值", "数据插入错误"}));
    EXPECT_EQ(q->state(), DataSetState::Insert);  // not cancelled
    q->CancelRecord();

    boxes->boxes.clear();
    // A kind the query does not know brings just the general message, without one about the field.
    use({entry("CODE", "Z")});
    q->AddRecord();
    EXPECT_EQ(boxes->texts(), QStringList{"数据插入错误"});
    q->CancelRecord();

    // A running number for a field the query lacks is no failure; one without a table is.
    boxes->boxes.clear();
    use({entry("NOT_THERE", "C", "F", 4)});
    q->AddRecord();
    EXPECT_TRUE(boxes->boxes.empty());
    q->CancelRecord();
    q->SetTableName("");
    use({entry("CODE", "C", "F", 4)});
    q->AddRecord();
    EXPECT_EQ(boxes->texts(), (QStringList{"Query必须有一个表名", "数据插入错误"}));
}

TEST_P(KXQueryKeysTest, TimeKeysSkipStoredSecondsAndARegeneratedKeyIsNew)
{
    store("K01070503102030", "");
    store("K01070503102032", "");
    use({entry("KEY_ID", "T", "K01", 12)});
    // Seconds 30 and 32 are stored, so the first free key ends in 31.
    EXPECT_EQ(added("KEY_ID"), "K01070503102031");
    TCheckData rule;
    rule.Fields[0] = {"KEY_ID", "KEY_ID", {}, {}, "C"};
    rule.KeyField = "KEY_ID";
    // The statement stops after WHERE; the condition is supplied when the check runs.
    rule.SqlHead = "SELECT KEY_ID FROM KX_KEY_TABLE WHERE ";
    rule.MustNotExist = true;
    rule.Message = "主键重复";
    q->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{rule}));
    q->fieldByName("KEY_ID").setAsString("K01070503102030");  // a clash
    q->SaveRecord();
    // The clash is settled by a new key: 30 and 32 are stored and 31 was already drawn for this
    // record, so 33 is next. The rule's message is not shown, because the save goes on with the
    // new key.
    EXPECT_EQ(q->fieldByName("KEY_ID").asString(), "K01070503102033");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryKeysTest, ServerClockGivesTheStampUnderTheServerDialect)
{
    // With no clock function set, the stamp has to come from somewhere other than the frozen time.
    q->keyClock = nullptr;
    q->SqlType = urSql_Server;
    use({entry("KEY_ID", "T", "K")});
    const QString key = added("KEY_ID");
    ASSERT_EQ(key.size(), 13);
    // The key is one letter and twelve digits with a two-digit year, so "20" is put in front to
    // parse it. The limit of two days either way leaves room for the server's clock and time zone
    // to differ from the test machine's.
    const QDateTime stamp = QDateTime::fromString("20" + key.mid(1), "yyyyMMddhhmmss");
    EXPECT_TRUE(stamp.isValid()) << key.toStdString();
    EXPECT_LT(std::abs(stamp.secsTo(QDateTime::currentDateTime())), 2 * 24 * 3600);
}

TEST_P(KXQueryKeysTest, TwoThousandTimeKeysInOneSecondFromTwoWorkstations)
{
    database().openSecondConnection("Second");
    KeyWindow other("Second");
    other.query->keyClock = [] { return kFrozen; };
    for (KeyWindow* w : {window.get(), &other}) {
        w->inserts->push_back(entry("KEY_ID", "T", "K01", 12));
        w->query->OpenData();
    }
    // Each workstation adds a batch of twenty and stores it in one transaction, in turns.
    QSet<QString> keys;
    // 50 rounds of 2 workstations with 20 records each make 2000 keys. The clock stands still for
    // both, so a key drawn twice would leave the set smaller than that.
    for (int round = 0; round < 50; ++round) {
        for (TKXQuery* query : {q, other.query}) {
            // Each batch is committed before the other workstation draws, so its keys are visible
            // there as stored ones.
            SqlTransaction batch(query->connectionName);
            for (int i = 0; i < 20; ++i) {
                query->AddRecord();
                keys.insert(query->fieldByName("KEY_ID").asString());
                // Set again for each record, so that saving keeps the row in the batch;
                // applyUpdates then writes the twenty rows inside the transaction.
                query->PostOnly = true;
                query->SaveRecord();
            }
            query->applyUpdates();
            batch.commit();
        }
    }
    EXPECT_EQ(keys.size(), 2000);
    EXPECT_TRUE(keys.contains("K01070503102030"));
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_KEY_TABLE").toInt(), 2000);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryKeysTest, TwoWorkstationsDrawingAtOnceSaveDistinctValues)
{
    database().openSecondConnection("Second");
    KeyWindow other("Second");
    other.query->keyClock = [] { return kFrozen; };
    for (KeyWindow* w : {window.get(), &other}) {
        w->inserts->assign({entry("KEY_ID", "T", "K01", 12), entry("CODE", "M", "B", 10)});
        // The second window is not prepared by the set-up and needs the period given here.
        w->query->YearMonth = "200705";
        w->query->OpenData();
    }
    q->AddRecord();
    other.query->AddRecord();
    // Neither record is stored yet, so both workstations arrive at the same key and the same code.
    // The clash shows up at the second save.
    EXPECT_EQ(other.query->fieldByName("KEY_ID").asString(), q->fieldByName("KEY_ID").asString());
    EXPECT_EQ(other.query->fieldByName("CODE").asString(), "B2007050001");
    q->SaveRecord();
    other.query->SaveRecord();  // both values were taken meanwhile and are drawn anew
    // Each value moves on by one step: the key from second 30 to 31, the code from 0001 to 0002.
    EXPECT_EQ(other.query->fieldByName("KEY_ID").asString(), "K01070503102031");
    EXPECT_EQ(other.query->fieldByName("CODE").asString(), "B2007050002");
    EXPECT_TRUE(boxes->boxes.empty());

    // A key the user typed is the user's: a clash is refused, not renumbered.
    q->AddRecord();
    other.query->AddRecord();
    // Overwrites the drawn key with one that is already stored. No check rule is set in this test,
    // so the save ends in a database error and the typed value stays in the field.
    other.query->fieldByName("KEY_ID").setAsString("K01070503102030");
    EXPECT_THROW(other.query->SaveRecord(), EDatabaseError);
    EXPECT_EQ(other.query->fieldByName("KEY_ID").asString(), "K01070503102030");
}

TENEMO_ON_EVERY_ENGINE(KXQueryKeysTest);

}  // namespace
