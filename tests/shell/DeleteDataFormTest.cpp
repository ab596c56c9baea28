/*
 * Drives the old-data deletion dialog, its year prompt and its money type picker through real
 * clicks and keys, then reads the database back to see which rows are left. Seeding helpers build
 * INSERT statements from the schema catalogue, so a test names only the columns it cares about.
 * Answers to message boxes and handlers for modal prompts are queued first, then run() chooses an
 * option and confirms it. The database tests share one fixture that logs on U1 and owns the form,
 * and the picker tests extend it with three money types. Two tests need no database: one checks
 * the option list itself, the other the year prompt.
 */
#include "component/edit/KXEdit.h"
#include "component/dialog/KXThread.h"
#include "component/tree/KXTreeView.h"
#include "component/pick/SelectMoneyTypeRootForm.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "shell/DeleteDataForm.h"
#include "shell/OldDataDeletion.h"
#include "shell/YearForm.h"
#include "support/DialogScript.h"
#include "support/UserFixture.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kDeleted = "数据成功删除";
const QString kFailed = "数据删除过程发生错误";

// Keeps the order and any repeats of the steps, because the duplicate check below compares the
// length of this list with that of a set.
QStringList stepTables(const OldDataOption& option)
{
    QStringList tables;
    for (const DeleteStep& step : option.steps)
        tables << step.table;
    return tables;
}

TEST(OldDataOptions, NameOnlyCatalogueTablesOfRecordsAndTheLastCoversTheOthers)
{
    const std::vector<OldDataOption> options = OldDataOptions();
    // Stops the test here on a wrong count, since options.back() below needs a non-empty vector
    // and the messages name the last option as 7.
    ASSERT_EQ(options.size(), 8u);
    // The catalogues stay whatever is chosen.
    const QStringList catalogues{"KX_ROOM_TYPE_TABLE", "KX_CHARGE_TYPE_TABLE", "KX_CHARGE_ITEM_TABLE",
                                 "KX_ROOM_STATUS_TABLE", "KX_MONEY_INTO_OUT_TYPE_TABLE", "SYS_COMPANY_TABLE"};
    const QStringList everything = stepTables(options.back());
    for (size_t i = 0; i < options.size(); ++i) {
        const QStringList tables = stepTables(options[i]);
        // A set drops repeats, so a table listed twice in one option makes the set smaller than
        // the list.
        EXPECT_EQ(QSet<QString>(tables.begin(), tables.end()).size(), tables.size()) << "option " << i;
        for (const QString& table : tables) {
            EXPECT_TRUE(IsKnownTable(table)) << table.toStdString();
            EXPECT_FALSE(table.startsWith("SYS_") || catalogues.contains(table)) << table.toStdString();
            EXPECT_TRUE(everything.contains(table)) << "option 7 leaves " << table.toStdString();
        }
    }
}

// One row in a table, every key and required column filled; `given` sets columns of its own.
// A value a unique key of the table looks at differs from row to row.
bool inUniqueKey(const schema::TableDef& table, const QString& column)
{
    // Looks at the unique indexes only, not at primaryKey. The column is searched for inside the
    // joined column names, so a name contained in a longer one also counts; that merely gives the
    // column a serial where "1" would have done.
    for (const schema::IndexDef& index : table.indexes)
        if (index.unique && index.columns.join(' ').contains(column, Qt::CaseInsensitive))
            return true;
    return false;
}

QString nextSerial()
{
    // Static, so the count runs on across tests in the same process: S1, S2, S3 and so on, with no
    // value handed out twice.
    static int serial = 0;
    return QString("S%1").arg(++serial);
}

// Each column takes one of three ways: a value from `given`, a filler if it is required or part of
// the primary key, or omission from the statement. Integer and numeric fillers are always 1 and
// most text fillers "1", so a second row in the same table usually needs its key in `given`. A
// failed ASSERT leaves only this function; the calling test goes on.
void seedRow(const QString& table, const QVariantMap& given = {})
{
    const schema::TableDef* def = schema::FindTable(table);
    ASSERT_NE(def, nullptr) << table.toStdString();
    QStringList columns;
    SqlParams values;
    for (const schema::ColumnDef& column : def->columns) {
        const bool inKey = def->primaryKey.columns.contains(column.name, Qt::CaseInsensitive);
        // The lookup is case-sensitive and driven by the catalogue's columns, so a name in `given`
        // that is spelt differently is ignored without an error.
        if (given.contains(column.name)) {
            values << given.value(column.name);
        } else if (column.notNull || inKey) {
            switch (column.spec.type) {
            case schema::ColumnType::Text: values << (inUniqueKey(*def, column.name) ? nextSerial() : QString("1")); break;
            case schema::ColumnType::Integer:
            case schema::ColumnType::Numeric: values << 1; break;
            case schema::ColumnType::DateTime: values << QString("2020-01-01 00:00:00"); break;
            case schema::ColumnType::Blob: values << QByteArray("x"); break;
            }
        } else {
            continue;
        }
        // Reached only when a value was added above; the `continue` for optional columns keeps
        // names and values in step, as they are bound by position.
        columns << column.name;
    }
    // One placeholder per column: three columns give "?, ?, ?". Only the table and column names
    // are joined into the text; the values are bound.
    const QString sql = "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES ("
                        + QStringList(columns.size(), "?").join(", ") + ")";
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName, sql, values)) << sql.toStdString();
}

int rowCount(const QString& table)
{
    return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM " + table).toInt();
}

QStringList columnValues(const QString& sql)
{
    QStringList values;
    auto query = OpenSelectQuery(kMainDatabaseName, sql);
    // The query already stands on its first row when it is returned, so the loop tests isValid()
    // first; starting with next() would lose that row.
    for (bool row = query->isValid(); row; row = query->next())
        values << query->value(0).toString();
    return values;
}

// Each test starts with U1 logged on and no form. show() builds the form, so rights, titles and
// other globals that it depends on have to be set before that call.
class DeleteDataFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        LogOnAs("U1", "U1", false);
    }

    void TearDown() override
    {
        // The form goes before the base class tears down, so no dialog outlives the set-up it was
        // built on.
        form.reset();
        SchemaDatabaseTest::TearDown();
    }

    void show(const QStringList& rights = {"ADD_RIGHT", "BROWSE_RIGHT"})
    {
        // Rights are granted before the form is constructed. An empty list grants nothing, for a
        // test that has arranged the rights itself; the grant here is for U1 only.
        if (!rights.isEmpty())
            GrantRights("U1", "系统管理", "过时数据删除", rights);
        form = std::make_unique<TDeleteDataForm>();
        form->show();
        QApplication::processEvents();
    }

    QRadioButton* item(int index) const
    {
        // Finds the button by object name, for example RadioGroup1_6 for index 6, and gives null
        // if there is none.
        return form->RadioGroup1->findChild<QRadioButton*>(QString("RadioGroup1_%1").arg(index));
    }

    // Chooses the option and clicks 确定 as the user would.
    void run(int index)
    {
        // Queue box answers and modal handlers before calling this, because the click on the
        // button sets off the questions and prompts. The null check ends only run(), not the test
        // that called it.
        QRadioButton* chosen = item(index);
        ASSERT_NE(chosen, nullptr);
        Click(chosen);
        Click(*form, "Button_ok");
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    std::unique_ptr<TDeleteDataForm> form;
};
TENEMO_ON_EVERY_ENGINE(DeleteDataFormTest);

// A record of each kind in representative tables, and rows in catalogues no option touches.
const QStringList kRecordTables{
    "KX_ROOM_TABLE", "KX_CLIENT_FAMILY_TABLE", "KX_FAMILY_DETAIL_PICTURE_TABLE",
    "KX_ROOM_DETAIL_PICTURE_TABLE", "KX_ROOM_NOTE_TABLE", "KX_ROOM_CHARGE_ITEM_TABLE",
    "KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_PAY_DETAIL_TABLE", "KX_YEAR_CARRY_FORWARD_TABLE",
    "KX_YEAR_ROOM_TYPE_TABLE", "KX_CLIENT_TRUCK_TABLE", "KX_TRUCK_DETAIL_FILE_TABLE",
    "KX_CLIENT_DEMAND_TABLE", "KX_DEMAND_MASTER_PICTURE_TABLE", "KX_EMPLOYEE_TABLE",
    "KX_EMPLOYEE_DETAIL_PICTURE_TABLE", "KX_INTO_OUT_MONEY_TABLE", "KX_MONEY_MONTH_TABLE",
    "KX_SECURITY_DETAIL_FILE_TABLE", "KX_CLIENT_PARKING_SPACE_TABLE", "KX_EDIFICE_DETAIL_PICTURE_TABLE",
    "KX_PROJECT_DETAIL_FILE_TABLE"};
// The SYS_ user, right and program tables are not seeded by the test below, so their row counts
// are compared before and after instead of with a fixed number.
const QStringList kCatalogueTables{"KX_ROOM_TYPE_TABLE", "KX_CHARGE_TYPE_TABLE", "KX_MONEY_INTO_OUT_TYPE_TABLE",
                                   "SYS_COMPANY_TABLE", "SYS_USER_TABLE", "SYS_RIGHT_TABLE", "SYS_PROGRAM_TABLE"};

// Covers the options that ask a yes/no question. Options 2 and 3 open a prompt of their own and
// have separate tests below.
TEST_P(DeleteDataFormTest, EachOptionEmptiesItsTablesAndKeepsTheRest)
{
    struct Case {
        int index;
        const char* question;
        QStringList emptied;
    };
    const Case cases[] = {
        {0,
         "是否删除全部物业和物业收费资料",
         {"KX_ROOM_TABLE", "KX_CLIENT_FAMILY_TABLE", "KX_FAMILY_DETAIL_PICTURE_TABLE", "KX_ROOM_DETAIL_PICTURE_TABLE",
          "KX_ROOM_NOTE_TABLE", "KX_ROOM_CHARGE_ITEM_TABLE", "KX_CLIENT_OUGHT_MONEY_TABLE",
          "KX_CLIENT_PAY_DETAIL_TABLE", "KX_YEAR_CARRY_FORWARD_TABLE", "KX_YEAR_ROOM_TYPE_TABLE"}},
        // Charges only: the rooms, their items and the year-end copy of the projects stay.
        {1,
         "是否删除全部物业收费资料",
         {"KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_PAY_DETAIL_TABLE", "KX_YEAR_CARRY_FORWARD_TABLE"}},
        {4, "删除全部物业投诉", {"KX_CLIENT_TRUCK_TABLE", "KX_TRUCK_DETAIL_FILE_TABLE"}},
        {5, "删除全部物业报修", {"KX_CLIENT_DEMAND_TABLE", "KX_DEMAND_MASTER_PICTURE_TABLE"}},
        {6, "是否删除全部员工资料", {"KX_EMPLOYEE_TABLE", "KX_EMPLOYEE_DETAIL_PICTURE_TABLE"}},
        {7, "是否删除全部数据库资料", kRecordTables},
    };
    // One row in each table, so a count of 0 means emptied and 1 means untouched.
    for (const QString& table : kRecordTables + QStringList{"KX_ROOM_TYPE_TABLE", "KX_CHARGE_TYPE_TABLE",
                                                            "KX_MONEY_INTO_OUT_TYPE_TABLE", "SYS_COMPANY_TABLE"})
        seedRow(table);
    show();
    // Counted after show(), because that call grants rights; an earlier count could differ for
    // reasons other than the deletion.
    std::map<QString, int> catalogueRows;
    for (const QString& table : kCatalogueTables)
        catalogueRows[table] = rowCount(table);

    for (const auto& [index, question, emptied] : cases) {
        // Without this the texts of earlier options would still be in the list compared below.
        boxes->boxes.clear();
        boxes->answer(true);
        run(index);
        // Exactly two boxes in this order: the question with " ?" added, then the success message.
        EXPECT_EQ(boxes->texts(), QStringList({QString::fromUtf8(question) + " ?", kDeleted})) << index;
        for (const QString& table : kRecordTables) {
            // For option 1, three of the 22 record tables must be at 0 and the other 19 still at
            // 1. This holds in every round because the emptied tables are seeded again at the end
            // of each one.
            const int expected = emptied.contains(table) ? 0 : 1;
            EXPECT_EQ(rowCount(table), expected) << "option " << index << " " << table.toStdString();
        }
        for (const QString& table : kCatalogueTables)
            EXPECT_EQ(rowCount(table), catalogueRows[table]) << table.toStdString();
        // The work has to be over by the time the click returns, since the row counts above are
        // read straight after it.
        EXPECT_FALSE(form->KXThread->Active());
        // Fresh records for the next option.
        for (const QString& table : emptied)
            seedRow(table);
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.opened(), 0);
}

TEST_P(DeleteDataFormTest, NoDeletesNothingAndTheDialogStaysForAnotherOption)
{
    for (const QString& table : kRecordTables)
        seedRow(table);
    show();
    boxes->answer(false);
    run(7);
    // Only the question appears: a refusal brings no result message.
    EXPECT_EQ(boxes->texts(), QStringList{"是否删除全部数据库资料 ?"});
    for (const QString& table : kRecordTables)
        EXPECT_EQ(rowCount(table), 1) << table.toStdString();
    EXPECT_TRUE(form->isVisible());

    // The same form is used again without reopening it, so a refusal must not block the next
    // option.
    boxes->answer(true);
    run(6);
    // The list still holds the earlier question, so only the last box is looked at.
    EXPECT_EQ(boxes->texts().last(), kDeleted);
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    EXPECT_EQ(rowCount("KX_EMPLOYEE_TABLE"), 0);
    EXPECT_EQ(rowCount("KX_ROOM_TABLE"), 1);
}

TEST_P(DeleteDataFormTest, EscClosesWithoutDeleting)
{
    seedRow("KX_EMPLOYEE_TABLE");
    show();
    // An option is chosen but not confirmed, which shows that choosing alone neither asks nor
    // deletes.
    Click(item(6));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(rowCount("KX_EMPLOYEE_TABLE"), 1);
}

TEST_P(DeleteDataFormTest, TheOptionTextsFollowTheModuleTitles)
{
    // Set before show(), as the form must pick the titles up for its button texts. The question
    // for option 4 is then the button text plus " ?", as checked at the end.
    GTruckTitle = "业主投诉";
    GDemandTitle = "报修登记";
    seedRow("KX_CLIENT_TRUCK_TABLE");
    show();
    EXPECT_EQ(item(4)->text(), "删除全部业主投诉");
    EXPECT_EQ(item(5)->text(), "删除全部报修登记");
    boxes->answer(false);
    run(4);
    EXPECT_EQ(boxes->texts(), QStringList{"删除全部业主投诉 ?"});
    EXPECT_EQ(rowCount("KX_CLIENT_TRUCK_TABLE"), 1);
}

TEST_P(DeleteDataFormTest, AnOptionMustBeChosenAndWithoutTheAddRightNoneCanBe)
{
    show();
    // -1 means that nothing is chosen; the form opens without a default, so confirming at once is
    // refused.
    EXPECT_EQ(form->ItemIndex(), -1);
    EXPECT_TRUE(form->RadioGroup1->isEnabled());
    Click(*form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个删除选项"});

    // The first form was built under U1's rights, so it is dropped and a new one is built for U2,
    // who gets only BROWSE_RIGHT. show({}) is needed because the default would grant rights to U1.
    form.reset();
    boxes->boxes.clear();
    GCurrentUserId = "U2";
    InsertRightsUser("U2");
    GrantRights("U2", "系统管理", "过时数据删除", {"BROWSE_RIGHT"});
    show({});
    EXPECT_FALSE(form->RadioGroup1->isEnabled());
    // With the group disabled no option can be chosen, so the button ends in the same refusal as
    // before.
    Click(*form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个删除选项"});
}

void seedMoneyRecord(const QString& id, const QString& type, const QString& date)
{
    // The explicit id lets several records stand side by side in the table; the filler would
    // repeat.
    seedRow("KX_INTO_OUT_MONEY_TABLE", {{"MONEY_RECORD_ID", id}, {"MONEY_TYPE_ID", type}, {"MONEY_DATE", date}});
}

void seedLedgerMonth(const QString& type, const QString& month)
{
    seedRow("KX_MONEY_MONTH_TABLE", {{"MONEY_TYPE_ID", type}, {"MONEY_MONTH", month}});
}

// Gives a handler for the next year prompt that checks the text it opens with, types the year and
// confirms. Both strings are captured by value because the handler runs later, when the arguments
// are gone. The default for `shownBefore` expects an empty field.
ModalHandler typingYear(const QString& year, const QString& shownBefore = {})
{
    return Acting<TYearForm>([year, shownBefore](TYearForm& prompt) {
        EXPECT_EQ(prompt.YearEdit->text(), shownBefore);
        // Typed characters would otherwise be added to the year that is already there.
        prompt.YearEdit->clear();
        TypeText(prompt.YearEdit, year);
        Click(prompt, "Button_ok");
    });
}

TEST_P(DeleteDataFormTest, AYearDeletesRecordsByCalendarYearAndLedgerMonthsByPeriodPrefix)
{
    // The dates sit on the edges of 2023: A and B are its first and last second, C is one second
    // before it and D the first second after. A range off by one second at either end changes the
    // result.
    seedMoneyRecord("A", "001", "2023-01-01 00:00:00");
    seedMoneyRecord("B", "001", "2023-12-31 23:59:59");
    seedMoneyRecord("C", "001", "2022-12-31 23:59:59");
    seedMoneyRecord("D", "002", "2024-01-01 00:00:00");
    for (const char* month : {"202301", "202312", "202212", "202401"})
        seedLedgerMonth("001", month);
    show();

    // Closing the prompt gives up the option.
    dialogs.then(Acting<TYearForm>([](TYearForm& prompt) { Click(prompt, "Button_Close"); }));
    run(2);
    // No question and no result: the option ends with the prompt.
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(rowCount("KX_INTO_OUT_MONEY_TABLE"), 4);

    dialogs.then(typingYear("2023"));
    run(2);
    // This option asks no yes/no question, as the prompt takes its place; the result is the only
    // box.
    EXPECT_EQ(boxes->texts(), QStringList{kDeleted});
    EXPECT_EQ(columnValues("SELECT MONEY_RECORD_ID FROM KX_INTO_OUT_MONEY_TABLE ORDER BY MONEY_RECORD_ID"),
              (QStringList{"C", "D"}));
    // Ledger months are text of year and month, so 2023 takes 202301 and 202312 and leaves 202212
    // and 202401.
    EXPECT_EQ(columnValues("SELECT MONEY_MONTH FROM KX_MONEY_MONTH_TABLE ORDER BY MONEY_MONTH"),
              (QStringList{"202212", "202401"}));

    // The prompt keeps its year; a year without records still succeeds.
    boxes->boxes.clear();
    dialogs.then(typingYear("1999", "2023"));
    run(2);
    EXPECT_EQ(boxes->texts(), QStringList{kDeleted});
    EXPECT_EQ(rowCount("KX_INTO_OUT_MONEY_TABLE"), 2);
    EXPECT_EQ(rowCount("KX_MONEY_MONTH_TABLE"), 2);
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// In these tests a first-level type has the prior id "G001", and a sub-type has the id of its
// parent.
void seedMoneyType(const QString& id, const QString& prior, const QString& name, int order)
{
    seedRow("KX_MONEY_INTO_OUT_TYPE_TABLE",
            {{"MONEY_TYPE_ID", id}, {"PRIOR_ID", prior}, {"MONEY_TYPE_NAME", name}, {"ORDER_ID", order}});
}

TEST_P(DeleteDataFormTest, AMoneyTypeDeletesItsSubTypesRecordsButOnlyItsOwnLedgerRows)
{
    seedMoneyType("001", "G001", "收入", 1);
    seedMoneyType("002", "G001", "支出", 2);
    seedMoneyType("001001", "001", "物业费", 1);
    // Choosing 001 must take A, B and C, whose type ids all begin with 001. C's type 001002001 has
    // no row in the type table, so the records have to be matched by the start of the id and not
    // by walking the tree.
    seedMoneyRecord("A", "001", "2023-01-01 00:00:00");
    seedMoneyRecord("B", "001001", "2023-01-01 00:00:00");
    seedMoneyRecord("C", "001002001", "2023-01-01 00:00:00");
    seedMoneyRecord("D", "002", "2023-01-01 00:00:00");
    seedMoneyRecord("E", "002001", "2023-01-01 00:00:00");
    for (const char* type : {"001", "001001", "002"})
        seedLedgerMonth(type, "202301");
    show();

    // The picker shows every first-level type even to a user without project rights.
    dialogs.then(Acting<TSelectMoneyTypeRootForm>([](TSelectMoneyTypeRootForm& picker) {
        EXPECT_EQ(picker.KXTreeView()->topLevelItemCount(), 2);
        Click(picker, "Button_ok");  // the first type is chosen at first
    }));
    run(3);
    EXPECT_EQ(boxes->texts(), QStringList{kDeleted});
    EXPECT_EQ(columnValues("SELECT MONEY_RECORD_ID FROM KX_INTO_OUT_MONEY_TABLE ORDER BY MONEY_RECORD_ID"),
              (QStringList{"D", "E"}));
    // The ledger is matched on the exact type: the row of 001 goes, while that of its sub-type
    // 001001 stays.
    EXPECT_EQ(columnValues("SELECT MONEY_TYPE_ID FROM KX_MONEY_MONTH_TABLE ORDER BY MONEY_TYPE_ID"),
              (QStringList{"001001", "002"}));
    // The type rows themselves stay, the chosen one included.
    EXPECT_EQ(rowCount("KX_MONEY_INTO_OUT_TYPE_TABLE"), 3);
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// A row elsewhere that refers to the last table of the employee option, so that its DELETE fails.
void holdLastEmployeeTable(const TestDatabase& database)
{
    // The held table must already contain a row, since the new row copies its key. Seed first,
    // then call this.
    const char* held = "KX_EMPLOYEE_DETAIL_PICTURE_TABLE";
    const schema::TableDef* def = schema::FindTable(held);
    ASSERT_NE(def, nullptr);
    ASSERT_FALSE(def->primaryKey.columns.isEmpty());
    // The dialect supplies the column types, so the referring columns match the key they point at
    // on each engine.
    const SqlDialect dialect(database.db());
    QStringList columns;
    for (const QString& key : def->primaryKey.columns)
        columns << key + " " + dialect.columnType(def->column(key)->spec);
    const QString keys = def->primaryKey.columns.join(", ");
    // The foreign key names no delete action, so the engine refuses to delete the referenced row
    // while the holding row exists.
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName, "CREATE TABLE HOLDING_TABLE (" + columns.join(", ") + ", FOREIGN KEY ("
                                                   + keys + ") REFERENCES " + held + " (" + keys + "))"));
    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT " + keys + " FROM " + held);
    ASSERT_TRUE(query->isValid());
    // Copies the key values of the first row in the order of the key columns, which is also the
    // order used in the INSERT.
    SqlParams params;
    for (int i = 0; i < def->primaryKey.columns.size(); ++i)
        params << query->value(i);
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName,
                            "INSERT INTO HOLDING_TABLE (" + keys + ") VALUES ("
                                + QStringList(params.size(), "?").join(", ") + ")",
                            params));
}

TEST_P(DeleteDataFormTest, AFailingStatementRollsTheWholeOptionBackAndReportsTheError)
{
    seedRow("KX_EMPLOYEE_TABLE");
    seedRow("KX_EMPLOYEE_MASTER_PICTURE_TABLE");
    seedRow("KX_EMPLOYEE_DETAIL_PICTURE_TABLE");
    holdLastEmployeeTable(database());
    show();
    boxes->answer(true);
    run(6);
    EXPECT_EQ(boxes->texts(), QStringList({"是否删除全部员工资料 ?", kFailed}));
    EXPECT_EQ(boxes->last().kind, BoxKind::Error);
    EXPECT_EQ(boxes->last().title, kErrorTitle);
    EXPECT_FALSE(form->KXThread->Active());
    // All three rows must be back, including those whose DELETE had already succeeded before the
    // last one failed.
    for (const char* table : {"KX_EMPLOYEE_TABLE", "KX_EMPLOYEE_MASTER_PICTURE_TABLE", "KX_EMPLOYEE_DETAIL_PICTURE_TABLE"})
        EXPECT_EQ(rowCount(table), 1) << table;

    // The connection is left clean: once the hold is gone the option runs.
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName, "DELETE FROM HOLDING_TABLE"));
    boxes->boxes.clear();
    boxes->answer(true);
    run(6);
    EXPECT_EQ(boxes->texts().last(), kDeleted);
    EXPECT_EQ(rowCount("KX_EMPLOYEE_TABLE"), 0);
}

TEST(YearForm, RefusesAnEmptyOrShortYearAndGivesAFourDigitOne)
{
    // A single space gets the same text as an empty field, so blanks do not count as input; three
    // digits get the message about the length.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "必须输入删除数据的年份"},
        {" ", "必须输入删除数据的年份"},
        {"202", "错误的年份,年份必须是4位数,正确的年份如2000年是:\"2000\""},
    };
    TYearForm prompt;
    EXPECT_EQ(prompt.windowTitle(), "删除年份输入窗口");
    prompt.show();
    for (const auto& [typed, text] : refusals) {
        // A new presenter for each round, so the list holds only the box of this input.
        ScopedPresenter boxes;
        prompt.YearEdit->setText(QString::fromUtf8(typed));
        Click(prompt, "Button_ok");
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromUtf8(text)}) << typed;
        EXPECT_TRUE(prompt.isVisible());
    }
    prompt.YearEdit->clear();
    TypeText(prompt.YearEdit, "20245");  // four characters at most
    EXPECT_EQ(prompt.YearEdit->text(), "2024");
    Click(prompt, "Button_ok");
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.Year(), "2024");

    // The prompt was accepted just before, so this also checks that a second showing does not keep
    // the old result.
    prompt.show();
    QTest::keyClick(&prompt, Qt::Key_Escape);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
}

// Takes the database, user and message boxes from the dialog's fixture but never calls show(), so
// `form` stays null and each test builds its own picker.
class SelectMoneyTypeRootFormTest : public DeleteDataFormTest {
protected:
    void SetUp() override
    {
        DeleteDataFormTest::SetUp();
        // Seeded in reverse, so a picker that listed rows as they were inserted would show 支出
        // first and fail.
        seedMoneyType("002", "G001", "支出", 2);
        seedMoneyType("001", "G001", "收入", 1);
        seedMoneyType("001001", "001", "物业费", 1);
    }

    // Takes a const reference so that a temporary picker can be passed, as the last test does.
    static QStringList shownTypes(const TSelectMoneyTypeRootForm& picker)
    {
        QStringList names;
        for (int i = 0; i < picker.KXTreeView()->topLevelItemCount(); ++i)
            names << picker.KXTreeView()->topLevelItem(i)->text(0);
        return names;
    }
};
TENEMO_ON_EVERY_ENGINE(SelectMoneyTypeRootFormTest);

TEST_P(SelectMoneyTypeRootFormTest, ListsTheFirstLevelAndGivesTheChosenType)
{
    // No project right is granted here; the flag alone makes the types visible, and it is set
    // before the picker is built.
    GIsSystemUser = true;
    TSelectMoneyTypeRootForm picker;
    EXPECT_EQ(picker.windowTitle(), "单位收支类别选择窗口");
    picker.show();
    EXPECT_EQ(shownTypes(picker), (QStringList{"收入", "支出"}));
    // The first type is current from the start, so the second is chosen explicitly to tell a real
    // choice from the default.
    EXPECT_EQ(picker.KXTreeView()->currentItem(), picker.KXTreeView()->topLevelItem(0));
    picker.KXTreeView()->setCurrentItem(picker.KXTreeView()->topLevelItem(1));
    Click(picker, "Button_ok");
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedLevel, 0);
    EXPECT_EQ(picker.SelectedTypeId, "002");
    EXPECT_EQ(picker.SelectedTypeName, "支出");
}

TEST_P(SelectMoneyTypeRootFormTest, AnOrdinaryUserSeesTheTypesOnlyWithAProjectRight)
{
    {
        TSelectMoneyTypeRootForm picker;
        picker.show();
        // With no types listed nothing can be chosen, so confirming is refused and the picker
        // stays open.
        EXPECT_TRUE(shownTypes(picker).isEmpty());
        Click(picker, "Button_ok");
        EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个档案类别节点"});
        EXPECT_TRUE(picker.isVisible());
        EXPECT_NE(picker.result(), QDialog::Accepted);
    }
    // Another user's right, even with a quote in the id, gives U1 nothing.
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1''', '009')");
    // The doubled quote in the SQL text stores the id U1 followed by one quote. The picker is
    // never shown here, so the list has to be filled on construction.
    EXPECT_TRUE(shownTypes(TSelectMoneyTypeRootForm()).isEmpty());
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '009')");
    // The granted id 009 matches neither money type, yet both appear: having a project right
    // decides, not which one it is.
    EXPECT_EQ(shownTypes(TSelectMoneyTypeRootForm()), (QStringList{"收入", "支出"}));
}

}  // namespace
