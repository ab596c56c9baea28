/*
 * Takes TKXQuery through opening, adding, editing, saving and cancelling on a small table and
 * checks its field checks, rules, flags, focus and both ways of saving. TestWindow binds three
 * edits and a query to KX_TEST_TABLE; the fixture seeds R1 and R2 and holds the window, its query
 * and the scripted presenter. Typically a test sets up stamps, field descriptions or rules, opens
 * the query, changes fields between AddRecord or EditRecord and SaveRecord, then compares the
 * query's state with what stored() reads from the table. A second window on a second connection
 * plays the other user.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/ValueCheck.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A small window: three named edits bound to fields, and a query over KX_TEST_TABLE.
class TestWindow : public QWidget {
public:
    explicit TestWindow(const QString& connection = kMainDatabaseName)
    {
        setObjectName("TestForm");
        auto* column = new QVBoxLayout(this);
        // The object names are what edit() searches by, so the properties below can be set only
        // after this loop.
        for (const char* name : {"EditCode", "EditName", "EditDate"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            column->addWidget(edit);
        }
        // This property ties an edit to its field. A refused check uses the tie to put the focus
        // on the right edit.
        edit("EditCode")->setProperty("dataField", "CODE");
        edit("EditName")->setProperty("dataField", "NAME");
        edit("EditDate")->setProperty("dataField", "MADE_DATE");
        query = new TKXQuery(this);
        query->setObjectName("Query");
        query->connectionName = connection;
        // The global is read once, here. A test that wants another type must set it before it
        // builds the window, or set SqlType on the query itself.
        query->SqlType = GSqlType;
        query->SetTableName("KX_TEST_TABLE");
        statements.insertSql = "INSERT INTO KX_TEST_TABLE (TEST_RECORD_ID, CODE, NAME, AMOUNT, MADE_DATE, EDIT_NAME) "
                               "VALUES (:TEST_RECORD_ID, :CODE, :NAME, :AMOUNT, :MADE_DATE, :EDIT_NAME)";
        // Names all six columns, whichever of them were changed. The tests with two workstations
        // rely on a save still not writing back stale values.
        statements.modifySql = "UPDATE KX_TEST_TABLE SET TEST_RECORD_ID = :TEST_RECORD_ID, CODE = :CODE, NAME = :NAME, "
                               "AMOUNT = :AMOUNT, MADE_DATE = :MADE_DATE, EDIT_NAME = :EDIT_NAME\n"
                               "WHERE TEST_RECORD_ID = :OLD_TEST_RECORD_ID";
        statements.deleteSql = "DELETE FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = :OLD_TEST_RECORD_ID";
        query->updateObject = &statements;
        // The window and the query share this array, so descriptions a test adds later through
        // `fields` reach the query without another call.
        fields = std::make_shared<std::vector<TFieldsData>>();
        query->SetFieldsData(fields);
        query->afterScroll = [this](TDataSet&) { ++scrolls; };
    }
    // Null for a name that no edit has.
    QLineEdit* edit(const QString& name) { return findChild<QLineEdit*>(name); }
    // What a bound edit does as the user types.
    void type(const QString& editName, const QString& fieldName, const QString& text)
    {
        // A plain line edit does not pass its text on to the field, so both are set here.
        edit(editName)->setText(text);
        query->fieldByName(fieldName).setAsString(text);
    }

    TKXQuery* query;
    TUpdateSql statements;
    TFieldsDataArray fields;
    int scrolls = 0;
};

// The type letter decides the check, not the column: the tests describe the text column CODE as
// "N", and "12x" is then refused as a number.
TFieldsData described(const QString& field, const QString& caption, const QString& type, bool required = false)
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.Required = required;
    return d;
}

class KXQueryTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Some tests change this global, so it is put back before the window below reads it.
        GSqlType = urSql_Server;
        exec("CREATE TABLE KX_TEST_TABLE (TEST_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, CODE VARCHAR(10), "
             "NAME VARCHAR(20), AMOUNT NUMERIC(20,2), MADE_DATE VARCHAR(10), EDIT_NAME VARCHAR(20))");
        // MADE_DATE and EDIT_NAME stay NULL, so a date or a stamp found there later was written by
        // the test's own steps.
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R1', 'C1', 'first', 1.5, NULL, NULL)");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R2', 'C2', 'second', 2, NULL, NULL)");
        exec("CREATE TABLE KX_LOOKUP (CODE VARCHAR(10), LABEL VARCHAR(20))");
        exec("INSERT INTO KX_LOOKUP VALUES ('L1', 'looked up')");
        window = std::make_unique<TestWindow>();
        q = window->query;
        // Replaces the select that SetTableName made. The order puts R1 first, and the tests count
        // on standing there after an open.
        q->setSql("SELECT * FROM KX_TEST_TABLE ORDER BY TEST_RECORD_ID");
    }
    void TearDown() override
    {
        // The window and its query go before the base class takes the database down.
        window.reset();
        DatabaseTest::TearDown();
    }
    // `column` is put into the text as it stands, so an expression works too: "COUNT(*)" gives "0"
    // for a key that is not there. A NULL comes back as an empty string.
    QString stored(const QString& column, const QString& key)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = ?", {key})
            .toString();
    }
    // Needs an open query and leaves it in insert state with the key filled in.
    void addNew(const QString& key)
    {
        q->AddRecord();
        q->fieldByName("TEST_RECORD_ID").setAsString(key);
    }
    TCheckData duplicateCodeRule()
    {
        TCheckData rule;
        // The first name is the field of the query, the second the column searched for its value.
        // Here both are CODE; the look-up rule further down pairs NAME with CODE of another table.
        rule.Fields[0] = {"CODE", "CODE", {}, {}, "C"};
        rule.KeyField = "CODE";
        // Ends in WHERE because the condition on the key field is added behind it.
        rule.SqlHead = "SELECT TEST_RECORD_ID FROM KX_TEST_TABLE WHERE ";
        // Finding a row is the refusal here. A rule without this flag refuses when no row is
        // found.
        rule.MustNotExist = true;
        rule.Message = "编号重复";
        return rule;
    }
    void setRules(std::initializer_list<TCheckData> rules)
    {
        // Copies the rules into a new shared array; a test that wants to change one afterwards
        // goes through CheckData().
        q->SetCheckData(std::make_shared<std::vector<TCheckData>>(rules));
    }

    ScopedPresenter boxes;
    std::unique_ptr<TestWindow> window;
    TKXQuery* q = nullptr;
};

TEST_P(KXQueryTest, OpenBrowseAddAndSaveThroughCachedUpdates)
{
    q->OpenData();
    EXPECT_TRUE(q->GetActive());
    EXPECT_EQ(window->scrolls, 1);  // exactly one after-scroll for the open
    EXPECT_EQ(q->recordCount(), 2);
    q->next();
    EXPECT_EQ(window->scrolls, 2);
    // Opening an open query reads nothing again, but the form still sees its after-scroll.
    exec("INSERT INTO KX_TEST_TABLE (TEST_RECORD_ID) VALUES ('R3')");
    q->OpenData();
    // R3 is in the table by now but not in the query, which still holds the two rows it read.
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_EQ(window->scrolls, 3);

    addNew("R4");
    window->type("EditName", "NAME", "fourth");
    q->fieldByName("AMOUNT").setAsString("3.456");
    q->SaveRecord();
    EXPECT_TRUE(q->Posted);
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(stored("NAME", "R4"), "fourth");
    // The column keeps two decimals, so 3.456 is stored as 3.46.
    EXPECT_DOUBLE_EQ(stored("AMOUNT", "R4").toDouble(), 3.46);

    q->CloseData();
    q->OpenData();
    // R1 and R2, R3 inserted behind the query's back, and R4 saved through it.
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_EQ(window->scrolls, 5);  // the append scrolled once, the new open once
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryTest, EditWritesStampsUnlessNotEditAndCancelRestores)
{
    auto stamps = std::make_shared<std::vector<TEditData>>();
    // The stamp goes into EDIT_NAME when an edit begins, before anything is typed.
    stamps->push_back({"EDIT_NAME", {}, "张三"});
    q->SetEditData(stamps);
    q->OpenData();
    q->EditRecord();
    EXPECT_EQ(q->fieldByName("EDIT_NAME").asString(), "张三");
    // Index 2 is NAME, counted from 0 in column order after TEST_RECORD_ID and CODE.
    EXPECT_EQ(q->OldValues.value(2), "first");
    window->type("EditName", "NAME", "changed");
    // Set here only to show that a cancel clears it.
    q->NotCheck = true;
    q->CancelRecord();
    EXPECT_FALSE(q->NotCheck);
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->fieldByName("NAME").asString(), "first");
    // The stamp belongs to the edit and is undone with it.
    EXPECT_TRUE(q->fieldByName("EDIT_NAME").isNull());

    q->NotEdit = true;
    q->EditRecord();
    EXPECT_TRUE(q->fieldByName("EDIT_NAME").isNull());
    EXPECT_FALSE(q->NotEdit);  // one-shot
    q->CancelRecord();
    q->EditRecord();
    // The edit after the one-shot flag is stamped again.
    EXPECT_EQ(q->fieldByName("EDIT_NAME").asString(), "张三");
}

TEST_P(KXQueryTest, CancelDropsANewRecord)
{
    q->OpenData();
    // Moves to R2 first, so the check below can tell a return to the earlier record from a jump to
    // the first one.
    q->next();
    addNew("R9");
    q->QuietEdit = true;
    q->PostOnly = true;
    q->CancelRecord();
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_EQ(q->fieldByName("TEST_RECORD_ID").asString(), "R2");
    // A cancel drops these flags as well, so they cannot leak into the next operation.
    EXPECT_FALSE(q->QuietEdit || q->PostOnly);
    EXPECT_EQ(stored("COUNT(*)", "R9"), "0");
}

TEST_P(KXQueryTest, FieldChecksRefuseSilentlyAndKeepTheRecord)
{
    window->fields->push_back(described("NAME", "名称", "C", true));
    window->fields->push_back(described("CODE", "数量", "N"));
    window->fields->push_back(described("MADE_DATE", "日期", "D"));
    q->OpenData();
    window->show();

    addNew("R5");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    // CODE and MADE_DATE are empty too but not required, so the name is the one thing reported.
    EXPECT_EQ(boxes->texts(), QStringList{"名称必须有一个值"});
    EXPECT_EQ(q->state(), DataSetState::Insert);
    EXPECT_EQ(window->focusWidget(), window->edit("EditName"));

    // A bound control that shows text satisfies the required field.
    window->fields->at(0).Control = window->edit("EditName");
    // The field NAME itself is still empty; the text shown in its control is what satisfies the
    // check, and the next refusal is about the number.
    window->edit("EditName")->setText("shown");
    q->fieldByName("CODE").setAsString("12x");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->last().text, "数量是错误的数据");
    EXPECT_EQ(window->focusWidget(), window->edit("EditCode"));

    // Blanks around a number are accepted.
    q->fieldByName("CODE").setAsString(" 12.5 ");
    // Right in form, but no month has a day 32.
    q->fieldByName("MADE_DATE").setAsString("2007-5-32");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->last().text, "日期是错误的数据");

    q->fieldByName("MADE_DATE").setAsString("2007-5-3");
    q->SaveRecord();
    // The save writes the date with two-digit month and day: 2007-5-3 becomes 2007-05-03.
    EXPECT_EQ(stored("MADE_DATE", "R5"), "2007-05-03");
    EXPECT_EQ(boxes->boxes.size(), 3u);
}

// Under a caller's transaction no check shows its box: the refusal is thrown with the focus on its
// field, the caller rolls back, and the box said then leaves the focus there.
TEST_P(KXQueryTest, AChecksRefusalUnderATransactionIsSaidAfterItsRollbackWithTheFieldFocused)
{
    window->fields->push_back(described("NAME", "名称", "C", true));
    setRules({duplicateCodeRule()});
    q->OpenData();
    window->show();
    window->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // test waits before it relies on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        const char* name;
        const char* code;
        QString refusal;
        const char* focused;
    } cases[] = {{"", "C9", "名称必须有一个值", "EditName"}, {"新", "C1", "编号重复", "EditCode"}};
    // The first case fails the required name with a free code; the second has a name but takes C1,
    // the code of R1. So each one is stopped by a different check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        addNew("R5");
        q->fieldByName("NAME").setAsString(c.name);
        q->fieldByName("CODE").setAsString(c.code);
        // Neither case expects the focus on EditDate, so finding it elsewhere means the refusal
        // moved it.
        window->edit("EditDate")->setFocus();
        std::exception_ptr refused;
        {
            SqlTransaction caller(kMainDatabaseName);
            try {
                q->SaveRecord();
                ADD_FAILURE() << "saved";
            } catch (const ERefused& e) {
                EXPECT_EQ(e.engineText(), c.refusal);
                // Keeps the exception alive beyond the handler, so that it can be reported after
                // the transaction has ended.
                refused = std::current_exception();
            }
            EXPECT_TRUE(boxes->boxes.empty());
        }
        // Stands for the caller, which reports the refusal only once its transaction is gone.
        ReportException(window.get(), refused);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_FALSE(boxes->last().inTransaction);
        EXPECT_EQ(QApplication::focusWidget(), window->edit(c.focused));
        // The caller's rollback does not end the insert; the user could correct the field and save
        // again.
        EXPECT_EQ(q->state(), DataSetState::Insert);
        EXPECT_EQ(stored("COUNT(*)", "R5"), "0");
        q->CancelRecord();
        boxes->boxes.clear();
    }
}

TEST_P(KXQueryTest, NotFieldCheckAndQuietEditNarrowTheChecks)
{
    window->fields->push_back(described("NAME", "名称", "C", true));
    TCheckData always = duplicateCodeRule();
    always.AlwaysCheck = true;
    // Both rules look for the same duplicate, so the text is what tells which of them refused.
    always.Message = "总是检查";
    setRules({duplicateCodeRule(), always});
    q->OpenData();

    addNew("R6");
    q->fieldByName("CODE").setAsString("C1");
    q->NotFieldCheck = true;
    q->SaveRecord();  // neither the required name nor the duplicate code is looked at
    EXPECT_FALSE(q->NotFieldCheck);
    EXPECT_EQ(stored("CODE", "R6"), "C1");

    addNew("R7");
    q->fieldByName("CODE").setAsString("C2");
    // Now the required name and the ordinary rule are passed over, and the rule marked AlwaysCheck
    // still runs. C2 belongs to R2, so it refuses.
    q->QuietEdit = true;
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"总是检查"});
    EXPECT_TRUE(q->QuietEdit);  // a refused save keeps it for the retry
    q->fieldByName("CODE").setAsString("C3");
    // C3 is free. The name is still empty, and the quiet edit lets that pass.
    q->SaveRecord();
    EXPECT_FALSE(q->QuietEdit);
}

TEST_P(KXQueryTest, DuplicateTestRunsForNewRecordsAndChangedKeysOnly)
{
    setRules({duplicateCodeRule()});
    q->OpenData();
    addNew("R8");
    q->fieldByName("CODE").setAsString("C2");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"编号重复"});
    // Back to browsing on R1, the record that the edits below change.
    q->CancelRecord();

    // An edit that keeps its code does not meet itself as a duplicate.
    q->EditRecord();
    // The code stays C1, which a search of the table would find in R1 itself. Because the key
    // field did not change, the rule does not run.
    q->fieldByName("NAME").setAsString("renamed");
    q->SaveRecord();
    EXPECT_EQ(stored("NAME", "R1"), "renamed");

    q->EditRecord();
    // Now the code does change, to the one R2 holds, and the rule applies to the edit as well.
    q->fieldByName("CODE").setAsString("C2");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

TEST_P(KXQueryTest, DuplicateKeyIsRegeneratedWhenItCanBe)
{
    auto inserts = std::make_shared<std::vector<TInsertData>>();
    TInsertData entry;
    entry.FieldName = "TEST_RECORD_ID";
    entry.Caption = "编号";
    // The length does not count the prefix: K and 12 more characters make the 13 checked below.
    entry.Length = 12;
    entry.Kind = "t";  // kind letters are read in either case
    entry.Prefix = "K";
    inserts->push_back(entry);
    q->SetInsertData(inserts);
    // This rule guards the very field that the entry above can generate, and that combination lets
    // a save replace a taken key by a new one.
    TCheckData rule;
    rule.Fields[0] = {"TEST_RECORD_ID", "TEST_RECORD_ID", {}, {}, "C"};
    rule.KeyField = "TEST_RECORD_ID";
    rule.SqlHead = "SELECT TEST_RECORD_ID FROM KX_TEST_TABLE WHERE ";
    rule.MustNotExist = true;
    rule.Message = "主键重复";
    setRules({rule});
    q->OpenData();

    q->AddRecord();
    EXPECT_TRUE(q->fieldByName("TEST_RECORD_ID").asString().startsWith("K"));
    q->fieldByName("TEST_RECORD_ID").setAsString("R1");  // taken
    // R1 is taken, yet the save neither asks nor refuses: it makes a new key and goes on.
    q->SaveRecord();
    const QString key = q->fieldByName("TEST_RECORD_ID").asString();
    EXPECT_TRUE(key.startsWith("K") && key.size() == 13) << key.toStdString();
    EXPECT_TRUE(boxes->boxes.empty());

    // Changes the rule in the array the query already uses. The same duplicate is now refused with
    // the rule's message.
    q->CheckData()->at(0).NoRegenerate = true;
    q->AddRecord();
    q->fieldByName("TEST_RECORD_ID").setAsString("R1");
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"主键重复"});
}

TEST_P(KXQueryTest, SkipWhenEmptyCollectAndLookUpFill)
{
    TCheckData skip = duplicateCodeRule();
    skip.SkipWhenEmpty = true;
    // MustNotExist stays off, so this rule wants a row: the value of NAME is searched in CODE of
    // KX_LOOKUP, and the LABEL found goes into EDIT_NAME. For L1 that is "looked up".
    TCheckData lookUp;
    lookUp.Fields[0] = {"NAME", "CODE", {}, {}, "C"};
    lookUp.KeyField = "NAME";
    lookUp.SqlHead = "SELECT LABEL FROM KX_LOOKUP WHERE ";
    lookUp.FillFields = "EDIT_NAME";
    lookUp.Message = "找不到";
    setRules({skip, lookUp});
    q->OpenData();

    addNew("R10");
    q->fieldByName("NAME").setAsString("L1");  // CODE is empty: the duplicate test is dropped
    q->SaveRecord();
    EXPECT_EQ(stored("EDIT_NAME", "R10"), "looked up");

    // From here on a refusal adds its text to CheckMessages instead of showing a box; the save
    // still aborts.
    q->CollectMessages = true;
    // The same failure twice, to show below that a text already collected is not added a second
    // time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        addNew("R11");
        q->fieldByName("NAME").setAsString("nowhere");
        EXPECT_THROW(q->SaveRecord(), EAbort);
        q->CancelRecord();
    }
    EXPECT_EQ(q->CheckMessages, "找不到");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXQueryTest, WarningRulesAskOncePerSave)
{
    TCheckData warn = duplicateCodeRule();
    // Turns the refusal into a question: the message is shown with " ?" behind it, and the answer
    // decides.
    warn.WarnOnly = true;
    warn.Message = "编号已存在，继续";
    setRules({warn, warn});
    q->OpenData();

    addNew("R12");
    q->fieldByName("CODE").setAsString("C1");
    boxes->answer(false);
    // A No stops the save but leaves the new record in place, so it can be saved again below
    // without another add.
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"编号已存在，继续 ?"});
    // Whatever was noted for not asking twice is dropped when the save ends, so the next save asks
    // afresh.
    EXPECT_TRUE(q->LastCheckSql.isEmpty());

    boxes->answer(true);
    q->SaveRecord();  // the second rule asks the same question and is not asked again
    // One question from the refused save and one from this save, although two rules match each
    // time.
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(stored("CODE", "R12"), "C1");
    EXPECT_TRUE(q->LastCheckSql.isEmpty());
}

TEST_P(KXQueryTest, SecondWorkstationSaveIsRefusedAndKeepsItsEdit)
{
    for (TSqlType type : {urSql_Server, urStandard}) {
        SCOPED_TRACE(type == urStandard ? "re-read path" : "cached updates");
        // Has to come before the other window is built, since its constructor reads the global.
        GSqlType = type;
        // Each pass opens a connection of its own, so the names must differ.
        const QString connection = type == urStandard ? "Second2" : "Second1";
        database().openSecondConnection(connection);
        TestWindow other(connection);
        other.query->setSql("SELECT * FROM KX_TEST_TABLE ORDER BY TEST_RECORD_ID");
        auto stamps = std::make_shared<std::vector<TEditData>>();
        stamps->push_back({"EDIT_NAME", {}, "stamp"});
        other.query->SetEditData(stamps);
        // This query was built in SetUp with the other type, so the global does not reach it any
        // more.
        q->SqlType = type;
        q->CloseData();
        q->OpenData();
        // Both windows have now read the name "first", before either of them writes.
        other.query->OpenData();

        q->EditRecord();
        q->fieldByName("NAME").setAsString("mine");
        other.query->EditRecord();
        other.query->fieldByName("NAME").setAsString("theirs");
        // Overwrites the stamp made when the edit began; a save that stamped again would put
        // "stamp" back.
        other.query->fieldByName("EDIT_NAME").setAsString("typed");
        q->SaveRecord();

        try {
            other.query->SaveRecord();
            ADD_FAILURE() << "the second save overwrote the first";
        } catch (const EDatabaseError& e) {
            // The second save finds the name changed since it was read, and this code tells that
            // case from other database errors.
            EXPECT_EQ(e.nativeCode(), kRowChangedCode);
        }
        EXPECT_EQ(stored("NAME", "R1"), "mine");
        EXPECT_EQ(other.query->state(), DataSetState::Edit);
        EXPECT_EQ(other.query->fieldByName("NAME").asString(), "theirs");
        EXPECT_EQ(other.query->fieldByName("EDIT_NAME").asString(), "typed");  // no new stamp
        // Puts the row back for the second pass, which expects to read "first" again.
        exec("UPDATE KX_TEST_TABLE SET NAME = 'first' WHERE TEST_RECORD_ID = 'R1'");
    }
}

TEST_P(KXQueryTest, TwoWorkstationsChangingDifferentColumnsKeepBothChanges)
{
    for (TSqlType type : {urSql_Server, urStandard}) {
        SCOPED_TRACE(type == urStandard ? "re-read path" : "cached updates");
        GSqlType = type;
        const QString connection = type == urStandard ? "Other2" : "Other1";
        database().openSecondConnection(connection);
        TestWindow other(connection);
        other.query->setSql("SELECT * FROM KX_TEST_TABLE ORDER BY TEST_RECORD_ID");
        q->SqlType = type;
        q->CloseData();
        q->OpenData();
        other.query->OpenData();

        q->EditRecord();
        q->fieldByName("NAME").setAsString("renamed");
        other.query->EditRecord();
        // The two edits share no column, so neither save has a reason to refuse the other.
        other.query->fieldByName("CODE").setAsString("K9");
        other.query->fieldByName("AMOUNT").setAsString("7.25");
        q->SaveRecord();
        other.query->SaveRecord();

        EXPECT_TRUE(other.query->Posted);
        // The second window still holds "first" as its name, so its save must not write that old
        // value over the new one.
        EXPECT_EQ(stored("NAME", "R1"), "renamed");
        EXPECT_EQ(stored("CODE", "R1"), "K9");
        EXPECT_EQ(stored("AMOUNT", "R1").toDouble(), 7.25);
        // The next pass starts from the seeded values again.
        exec("UPDATE KX_TEST_TABLE SET NAME = 'first', CODE = 'C1', AMOUNT = 1.5 WHERE TEST_RECORD_ID = 'R1'");
    }
}

TEST_P(KXQueryTest, RereadPathRefusesToOverwriteAStoredKey)
{
    q->SqlType = urStandard;
    q->OpenData();
    // R1 is already stored, so this insert must not turn into an update of that row.
    addNew("R1");
    q->fieldByName("NAME").setAsString("impostor");
    EXPECT_THROW(q->SaveRecord(), EDatabaseError);
    EXPECT_EQ(stored("NAME", "R1"), "first");
    EXPECT_EQ(q->state(), DataSetState::Insert);

    // The refused record is still being inserted; giving it a free key is enough to save it.
    q->fieldByName("TEST_RECORD_ID").setAsString("R13");
    q->SaveRecord();
    EXPECT_TRUE(q->Posted);
    EXPECT_EQ(stored("NAME", "R13"), "impostor");
    EXPECT_FALSE(q->updatesPending());
}

TEST_P(KXQueryTest, RereadPathReportsAStoredRowThatIsGone)
{
    q->SqlType = urStandard;
    q->OpenData();
    q->EditRecord();
    q->fieldByName("NAME").setAsString("late");
    exec("DELETE FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'");
    // Returns normally instead of throwing. After a save in this mode Posted has to be looked at,
    // since the box is the only other sign of the failure.
    q->SaveRecord();
    EXPECT_FALSE(q->Posted);
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(boxes->texts(), QStringList{"该记录已被其它用户删除或在其它窗口被删除"});

    // Allows the kept edit to be written as a new row in place of the deleted one. It holds for
    // one save.
    q->ReInsert = true;
    q->SaveRecord();
    EXPECT_TRUE(q->Posted);
    EXPECT_FALSE(q->ReInsert);
    EXPECT_EQ(stored("NAME", "R1"), "late");

    // Under a caller's transaction the refusal is thrown for the caller to say after its rollback.
    boxes->boxes.clear();
    q->EditRecord();
    q->fieldByName("NAME").setAsString("later");
    exec("DELETE FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'");
    {
        SqlTransaction caller(kMainDatabaseName);
        try {
            q->SaveRecord();
            ADD_FAILURE() << "taken as saved";
        } catch (const ERefused& e) {
            EXPECT_EQ(e.engineText(), "该记录已被其它用户删除或在其它窗口被删除");
        }
    }
    EXPECT_TRUE(boxes->boxes.empty());
    // The earlier save had set Posted, so the refused one must have taken it back.
    EXPECT_FALSE(q->Posted);
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(stored("COUNT(*)", "R1"), "0");
}

TEST_P(KXQueryTest, OverlongTextIsRefusedAndTheEditStays)
{
    q->OpenData();
    q->EditRecord();
    q->fieldByName("NAME").setAsString(QString(11, QChar(0x4E2D)));  // 22 GBK bytes in a width of 20
    // Eleven characters would fit a width of 20 if characters were counted; the limit is in bytes.
    try {
        q->SaveRecord();
        ADD_FAILURE() << "the text was written";
    } catch (const EValueRefused& e) {
        EXPECT_EQ(e.engineText(), "NAME太长,最多20个字节");  // the field has no label here
    }
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(stored("NAME", "R1"), "first");
}

TEST_P(KXQueryTest, SaveModesAndTheirFlags)
{
    q->OpenData();
    EXPECT_THROW(q->SaveRecord(), EAbort);  // nothing being edited

    // With this flag a save only puts the change into the cache; the table keeps "first" until
    // applyUpdates.
    q->PostOnly = true;
    q->EditRecord();
    q->fieldByName("NAME").setAsString("batched");
    q->SaveRecord();
    EXPECT_TRUE(q->Posted);
    EXPECT_FALSE(q->PostOnly);
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(stored("NAME", "R1"), "first");
    q->applyUpdates();
    EXPECT_EQ(stored("NAME", "R1"), "batched");

    // This way of saving needs a table name or an LSQLEND, and the next line takes the name away,
    // so the save has nothing to write to.
    q->SaveBySelect = true;
    q->SetTableName("");
    q->setSql("SELECT * FROM KX_TEST_TABLE");
    q->EditRecord();
    EXPECT_THROW(q->SaveRecord(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"没有TableName或LSQLEND"});
}

TEST_P(KXQueryTest, OpenFailureIsReportedAndLeavesTheQueryClosed)
{
    q->setSql("SELECT * FROM KX_NO_SUCH_TABLE");
    EXPECT_THROW(q->OpenData(), EAbort);
    EXPECT_EQ(boxes->texts(), QStringList{"数据库操作过程发生错误"});
    EXPECT_FALSE(q->GetActive());
    // A failed open must not tell the form that there is a record to show.
    EXPECT_EQ(window->scrolls, 0);
}

TEST_P(KXQueryTest, ActiveControlWithTagFiveIsColouredButNotFocused)
{
    q->ActiveControl = "EditName";
    // The lowest byte is red: 0x00FFEEDD means red DD, green EE and blue FF, as the check below
    // spells out.
    q->ColorOnFocus = 0x00FFEEDD;
    window->edit("EditName")->setProperty("tag", 5);
    window->show();
    q->OpenData();
    q->EditRecord();
    EXPECT_NE(window->focusWidget(), window->edit("EditName"));
    EXPECT_EQ(window->edit("EditName")->palette().color(QPalette::Base), QColor(0xDD, 0xEE, 0xFF));
    q->CancelRecord();

    // Any focus seen now comes from the changed tag; the control and the colour are the same as
    // before.
    window->edit("EditName")->setProperty("tag", 0);
    q->EditRecord();
    EXPECT_EQ(window->focusWidget(), window->edit("EditName"));
}

TEST_P(KXQueryTest, TableNameReplacesTheTextOutsideLoading)
{
    TKXQuery query(window.get());
    // While this is set, a table name is stored without touching the text, so a query loaded with
    // its own select keeps it.
    query.ComponentLoading = true;
    query.setSql("SELECT CODE FROM KX_TEST_TABLE");
    query.SetTableName("KX_TEST_TABLE");
    EXPECT_EQ(query.sql(), "SELECT CODE FROM KX_TEST_TABLE");
    query.ComponentLoading = false;
    query.SetTableName("KX_TEST_TABLE");
    EXPECT_EQ(query.sql(), "SELECT CODE FROM KX_TEST_TABLE");  // the same name changes nothing
    // Differs from the current name only in case, and that already counts as a new name: the text
    // is rebuilt from it.
    query.SetTableName("kx_test_table");
    EXPECT_EQ(query.sql(), "SELECT  *  FROM  kx_test_table");
}

TEST_P(KXQueryTest, RowCountIsReportedOverTheLimit)
{
    exec("CREATE TABLE KX_MANY (ID INTEGER, GRP INTEGER)");
    // The recursion adds rows while X is below 261632, so the IDs run from 1 to exactly the limit.
    exec("INSERT INTO KX_MANY WITH RECURSIVE N(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM N WHERE X < 261632) "
         "SELECT X, X % 2 FROM N");
    q->SetTableName("KX_MANY");
    q->KEY_FIELD_NAME = "ID";
    // A parameter and a GROUP BY in the text, so the count in the report has to come out right for
    // more than a plain select.
    q->setSql("SELECT ID FROM KX_MANY WHERE ID > :LOW GROUP BY ID ORDER BY ID");
    q->setParamValue("LOW", 0);
    q->OpenData();
    EXPECT_EQ(q->recordCount(), 261632);
    // Exactly at the limit nothing is reported; one row more is needed.
    EXPECT_TRUE(boxes->boxes.empty());

    exec("INSERT INTO KX_MANY VALUES (261633, 1)");
    q->CloseData();
    q->OpenData();
    EXPECT_EQ(q->recordCount(), 261633);  // no row is cut
    EXPECT_EQ(boxes->texts(), QStringList{"软件最多显示261632条记录，实际有261633条记录"});

    // Without a key field the report falls back to a text that names the limit but not the actual
    // count.
    q->KEY_FIELD_NAME.clear();
    q->OpenData();  // already open: only the report repeats
    EXPECT_EQ(boxes->last().text, "软件最多显示261632条记录,多出的记录不显示");
}

// The tests above take the engine as their parameter and run only through this line.
TENEMO_ON_EVERY_ENGINE(KXQueryTest);

}  // namespace
