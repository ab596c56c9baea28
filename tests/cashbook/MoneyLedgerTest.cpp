// The month ledger window and its editor driven as a user would: rows added by hand, audited to
// close their month for the records' audits, deleted, and the audited records behind a row.
#include "cashbook/CashBookFixture.h"
#include "cashbook/CashBookWindows.h"
#include "cashbook/EditIntoOutMoneyAccountForm.h"
#include "cashbook/IntoOutMoneyAccountForm.h"
#include "cashbook/MoneyAudit.h"
#include "cashbook/MoneyKind.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/KindRecordStatements.h"
#include "component/kind/ModuleListWindow.h"
#include "cashbook/SelectMoneyMonthForm.h"
#include "cashbook/SelectShowIntoOutMoneyForm.h"
#include "cashbook/SetAccountDateForm.h"
#include "component/dialog/DateForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/pick/SelectMoneyTypeRootForm.h"
#include "framework/KXQuery.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SessionOptions.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/ListClicks.h"
#include "support/PdfPrinter.h"
#include "support/DialogScript.h"
#include "support/CheckRace.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Builds the handler for the status dialog. The status is captured by value because the handler
// runs only later, when a click opens the dialog and this function has long returned. The choice
// is made by its text, so a status missing from the combo box would leave nothing selected.
ModalHandler ChooseStatusOf(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// Another workstation opening a cash-book window on the new database at the same moment: it writes
// the default design in a transaction it holds a while. On PostgreSQL the program's own seeding on
// a connection of its own thread; on SQLite, which shows a write lock only between processes, the
// same rows from a peer process.
class SeedingElsewhere {
public:
    // Returns only when the other side has written its rows and still holds them uncommitted, so a
    // window made right after this is sure to meet an unfinished write. Both branches wait for
    // that moment: the peer process through waitHeld, the thread through a future.
    SeedingElsewhere(const TestDatabase& database, int holdMs)
    {
        if (database.engine() == Engine::SQLite) {
            QStringList inserts;
            // The rows come from the same default design the program seeds from, so a window that
            // later finds them sees a complete design. The four texts go in through one arg call,
            // so a percent sign in a display name is not taken for a later placeholder; the three
            // numbers then fill %5, %6 and %7 in order.
            for (const UserFieldDefinition& d : MoneyKind().defaultDesign)
                inserts << QString("INSERT INTO SYS_MONEY_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
                                   "FIELD_FIND_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) "
                                   "VALUES ('%1', '%2', '%3', '%4', %5, %6, %7)")
                               .arg(d.fieldName, d.displayName, d.fieldType, d.findType)
                               .arg(d.fieldWidth)
                               .arg(d.displayWidth)
                               .arg(d.order);
            m_peer = std::make_unique<SqlPeer>(database, inserts, holdMs);
            EXPECT_TRUE(m_peer->waitHeld()) << m_peer->output().toStdString();
            return;
        }
        std::promise<void> held;
        // The future has to be taken before the promise is moved into the thread below; afterwards
        // the local promise is empty.
        std::future<void> heldNow = held.get_future();
        // The lambda is mutable because it fulfils the promise it owns. It copies the location and
        // the hold time, so nothing in it refers to the constructor's locals; only m_failure is
        // shared, through this.
        m_thread = std::thread([this, location = database.location(), holdMs, held = std::move(held)]() mutable {
            const QString name = "seeding_other_workstation";
            {
                // Qt lets a connection be used only in the thread that created it, so it is opened
                // here under its own name. The inner block makes the handle go out of scope before
                // removeDatabase, which otherwise finds the connection still in use.
                QSqlDatabase connection = OpenTestConnection(Engine::PostgreSQL, location, name);
                try {
                    SqlTransaction transaction(name);
                    // A false result means a design was already stored. That is noted as a
                    // failure, because the test would then not be running two first openings
                    // against each other.
                    if (!EnsureDefaultDesign(MoneyKind(), name))
                        m_failure = "found a design";
                    // Signalled after the write and before the commit: the constructor returns
                    // while the rows are still uncommitted, and the sleep keeps them so for
                    // holdMs.
                    held.set_value();
                    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                    transaction.commit();
                } catch (const EDatabaseError& e) {
                    m_failure = e.engineText();
                    held.set_value();
                }
                connection.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        // Without this wait the window could seed first, and the two openings would not overlap.
        heldNow.wait();
    }
    // Joins the thread even when a test leaves early; destroying a std::thread that is still
    // joinable ends the whole process.
    ~SeedingElsewhere() { finish(); }

    // What failed there; empty when it wrote the design and committed.
    QString finish()
    {
        // May be called twice, as a test does by asking for the result before the destructor runs.
        // The peer is dropped after its first finish and the thread is no longer joinable after
        // the join, so a second call just returns the same text.
        if (m_peer && !m_peer->finish())
            m_failure = m_peer->output();
        m_peer.reset();
        // The join comes before m_failure is read, which is what makes reading it without a mutex
        // correct.
        if (m_thread.joinable())
            m_thread.join();
        return m_failure;
    }

private:
    // Set on SQLite only; on the other engine m_thread does the work instead.
    std::unique_ptr<SqlPeer> m_peer;
    std::thread m_thread;
    // Written by the thread while it runs, or by finish from the peer's output. Read only after
    // the thread has been joined.
    QString m_failure;
};

// Fixture for the ledger window. A test stores its rows, calls open, and drives the window with
// clicks. Modal dialogs block the click that opens them, so the handler for each one is queued in
// dialogs beforehand, and a dialog opened from inside another has its handler queued inside the
// outer handler.
class MoneyLedgerTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        // 001001 lies under 001 by its key prefix, while 002 stands apart. The tests rely on both:
        // a record of 001001 counts for the ledger row of 001, a record of 002 does not.
        insertType("001", "物业收入", 1);
        insertType("001001", "物业费", 1);
        insertType("002", "支出", 2);
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
    }
    void TearDown() override
    {
        // The window and its queries go first, while what the base fixture set up is still there
        // for them.
        window.reset();
        CashBookTest::TearDown();
    }
    // `beforeWindow` runs once the rights are stored, right before the window is made.
    void open(const QStringList& rights = {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"},
              const std::function<void()>& beforeWindow = {})
    {
        grant("单位收支管理", "单位收支台账录入编辑", rights);
        // Runs this late so that a lock or an uncommitted write it starts cannot get in the way of
        // storing the rights, and is still held when the window opens.
        if (beforeWindow)
            beforeWindow();
        // Opening the window brings up the find form, so its handler has to be queued before the
        // window is made. Choosing all data puts every stored row the user may see in the grid.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        window = std::make_unique<TIntoOutMoneyAccountForm>();
        window->show();
        QApplication::processEvents();
    }
    // Adds a row by hand for 2008年09月 of type 001 with the amounts typed; the closing balance
    // shown before the save goes to `shown`.
    void addRow(const QString& prior, const QString& in, const QString& out, QString* shown = nullptr,
                const std::function<void()>& beforeSave = {})
    {
        // Everything typed happens inside this handler, which runs during the click on button_add
        // at the end. The month and type pickers are queued one at a time, each just before the
        // signal that opens it, so each handler meets the dialog it was written for.
        dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([=, this](TEditIntoOutMoneyAccountForm& editor) {
            // An ASSERT in a handler returns from the handler only; the test itself goes on after
            // the click.
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            dialogs.then(Acting<TSelectMoneyMonthForm>([](TSelectMoneyMonthForm& month) {
                typeOver(month.YearEdit, "2008");
                typeOver(month.MonthEdit, "09");
                // No button is clicked here, so F3 alone has to accept the month and close the
                // picker.
                QTest::keyClick(month.MonthEdit, Qt::Key_F3);
            }));
            // Emitting the signal stands in for pressing the button inside the box. The picker is
            // modal, so the month is filled in by the time the next line runs.
            emit editor.KXDBComboEdit8->ButtonClick();
            dialogs.then(Acting<TSelectMoneyTypeRootForm>([](TSelectMoneyTypeRootForm& types) {
                select(*types.KXTreeView(), "001");
                Click(types, "Button_ok");
            }));
            emit editor.KXDBComboEdit9->ButtonClick();
            // Proposed from the closing day 25.
            EXPECT_EQ(editor.KXDBComboEdit1->text(), "2008-08-26");
            EXPECT_EQ(editor.KXDBComboEdit2->text(), "2008-09-25");
            // The three typed figures are the opening balance, the income and the outgoings;
            // KXDBEdit2 shows the closing balance worked out from them. With 1000, 500 and 200 it
            // shows 1000 + 500 - 200 = 1300.00.
            typeOver(editor.KXDBEdit3, prior);
            typeOver(editor.KXDBEdit10, in);
            typeOver(editor.KXDBEdit1, out);
            if (shown)
                *shown = editor.KXDBEdit2->text();
            // Called with the whole row typed and nothing saved yet. The tests use this gap to let
            // another workstation change the database under an open editor.
            if (beforeSave)
                beforeSave();
            Click(editor, "button_save");
            // A refused save leaves the query in its insert state, so the row is cancelled before
            // the editor is closed. After a successful save this step is skipped, which lets one
            // helper serve both outcomes; the caller tells them apart by the message boxes and the
            // stored rows.
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        // The click comes back only when the editor has closed, so callers can read `shown` and
        // the database straight after addRow.
        QTest::mouseClick(window->button_add, Qt::LeftButton);
    }
    // Stores a cash-book record directly, without its editor. The income is fixed at 10, the
    // amount an audit later posts into the month, and the key serves as both record id and money
    // id.
    void record(const QString& key, const QString& type, const QString& date, const QString& status)
    {
        exec("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, MONEY_DATE, "
             "MONEY_INTO_NUMBER, STATUS) VALUES (?, ?, ?, ?, 10, ?)",
             {key, type, key, date, status});
    }
    // Made by open and reset by tests that open the ledger more than once with other settings or
    // rights.
    std::unique_ptr<TIntoOutMoneyAccountForm> window;
};
TENEMO_ON_EVERY_ENGINE(MoneyLedgerTest);

// The second row has the same month, type and date range as the first, so it overlaps it as well.
// Only the duplicate message is expected, so that check must answer before the overlap check does.
TEST_P(MoneyLedgerTest, AHandRowShowsItsClosingBalanceAndIsOnePerMonthAndType)
{
    open();
    EXPECT_EQ(window->windowTitle(), "单位收支台账录入编辑窗口");
    QString shown;
    addRow("1000", "500", "200", &shown);
    EXPECT_EQ(shown, "1300.00");
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_DOUBLE_EQ(storedText("SELECT TODAY_MONEY FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'").toDouble(),
                     1300.0);
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'"), "未审核");
    addRow("0", "1", "0");
    EXPECT_EQ(boxes->texts(), QStringList{"有该台账年月、收支类别记录,台账记录重复"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "1");
}

TEST_P(MoneyLedgerTest, ARangeOverlappingAnotherMonthOfTheTypeIsRefusedForNewAndEditedRows)
{
    const QString overlap = "该台账的日期范围与该收支类别的其他台账记录的日期范围重叠";
    // 2008年10月 begins inside the range a new 2008年09月 is given (2008-08-26 to 2008-09-25).
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) "
         "VALUES ('2008年10月', '001', '未审核', '2008-09-20', '2008-10-25', 0, 0, 0, 0)");
    open();
    addRow("0", "1", "0");
    // The two ranges share 20 to 25 September, so the new September is refused and October stays
    // the only row.
    EXPECT_EQ(boxes->texts(), QStringList{overlap});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "1");

    // Edits the month's row to the range typed; true when it was saved.
    const auto editRange = [this](const QString& month, const QString& start, const QString& end) {
        TKXQuery& rows = *window->Query;
        // Moves the window's query to the wanted month, as the edit button opens the current row.
        // The loop header has no step because the body advances; a month that is not listed ends
        // at eof and fails the check below.
        for (rows.first(); !rows.eof() && rows.fieldByName("MONEY_MONTH").asString() != month;)
            rows.next();
        EXPECT_FALSE(rows.eof()) << month.toStdString();
        bool saved = false;
        dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([&](TEditIntoOutMoneyAccountForm& editor) {
            Click(editor, "button_edit");
            typeOver(editor.KXDBComboEdit1, start);
            typeOver(editor.KXDBComboEdit2, end);
            Click(editor, "button_save");
            // The query leaving its edit state is the sign of a successful save. It is read before
            // the cancel, which would end the edit state too.
            saved = !editor.SourceQuery->isEditing();
            if (!saved)
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        QTest::mouseClick(window->button_edit, Qt::LeftButton);
        return saved;
    };
    // An edited row is held against the type's other rows, never against itself.
    boxes->boxes.clear();
    // The new range overlaps the row's own stored one, 20 September to 25 October, almost
    // entirely. Comparing the row with itself would refuse this edit.
    EXPECT_TRUE(editRange("2008年10月", "2008-09-21", "2008-10-25"));
    // Moves October's start to the day after September's closing day, which makes room for the
    // September row added next.
    EXPECT_TRUE(editRange("2008年10月", "2008-09-26", "2008-10-25"));
    EXPECT_EQ(boxes->texts(), QStringList());
    addRow("0", "1", "0");
    // This box is a notice and not a refusal: a later month exists and its balances are not
    // carried forward. The row is stored all the same, as the count of 2 shows.
    EXPECT_EQ(boxes->texts(), QStringList{"以后各月的台账记录的前月结转和本月结存不会随之修改，请核对以后各月的台账记录"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "2");
    boxes->boxes.clear();
    // September's new end is October's first day, 26 September. Both ends belong to a range, so
    // one shared day is enough for a refusal.
    EXPECT_FALSE(editRange("2008年09月", "2008-08-26", "2008-09-26"));
    EXPECT_EQ(boxes->texts(), QStringList{overlap});
    // The dialect's dateOnly makes the stored value comparable as a plain date text whichever
    // engine runs the test.
    EXPECT_EQ(storedText("SELECT " + SqlDialect::of(kMainDatabaseName).dateOnly("MONEY_END_DATE") +
                         " FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'"),
              "2008-09-25");
}

// Another workstation stores a month of the type whose range overlaps the one being saved, and
// holds it uncommitted: the range is looked at under the type's ledger lock, so this save waits
// for it, finds it and is refused.
TEST_P(MoneyLedgerTest, TwoWorkstationsStoringOverlappingMonthsOfOneTypeStoreOne)
{
    open();
    // Declared outside the lambda so that the peer outlives the save that has to wait for it.
    std::unique_ptr<SqlPeer> other;
    addRow("0", "1", "0", nullptr, [&] {
        // The peer takes the lock named for type 001, the same name the ledger's save uses. A
        // different name would let the save look at the ranges before the peer's October row is
        // visible.
        other = OtherWorkstationSaves(
            database(), {MoneyLedgerLockName("001")},
            {"INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
             "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) "
             "VALUES ('2008年10月', '001', '未审核', '2008-09-20', '2008-10-25', 0, 0, 0, 0)"});
    });
    // Fails when the editor's handler never reached beforeSave, in which case no race took place
    // and the checks below would mean nothing.
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"该台账的日期范围与该收支类别的其他台账记录的日期范围重叠"});
    // The one row left is the peer's October.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "1");
}

// The opening balance proposed from August's close; an audit elsewhere posts into August before
// the save commits: the proposed figure is refused by name, a figure the clerk typed is kept.
TEST_P(MoneyLedgerTest, AnOpeningBalanceWhoseMonthBeforeClosedAnewMeanwhileIsRefused)
{
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) "
         "VALUES ('2008年08月', '001', '未审核', '2008-07-26', '2008-08-25', 0, 1000, 0, 1000)");
    open();
    std::unique_ptr<SqlPeer> other;
    // The 1000 typed equals August's closing balance, so it counts as the proposed figure. The
    // peer then raises that balance by 80, and the refusal names the new value, 1080.00.
    addRow("1000", "500", "200", nullptr, [&] {
        other = OtherWorkstationSaves(database(), {MoneyLedgerLockName("001")},
                                      {"UPDATE KX_MONEY_MONTH_TABLE SET INTO_MONEY = INTO_MONEY + 80, "
                                       "TODAY_MONEY = TODAY_MONEY + 80 WHERE MONEY_TYPE_ID = '001'"});
    });
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"前月结转已经被其他用户修改成 1080.00，不能保存您修改后的数据"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'"), "0");

    boxes->boxes.clear();
    // 900 differs from August's close of 1080, so it is the clerk's own figure. The posting that
    // moves August on to 1081 before the save therefore raises no message.
    addRow("900", "0", "0", nullptr, [&] {
        SqlPeer posting(database(), {"UPDATE KX_MONEY_MONTH_TABLE SET TODAY_MONEY = TODAY_MONEY + 1 "
                                     "WHERE MONEY_TYPE_ID = '001'"});
        // Waits for the peer to end before the save starts: this part tests a change already
        // committed, not a wait on a lock.
        ASSERT_TRUE(posting.finish()) << posting.output().toStdString();
    });
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_DOUBLE_EQ(
        storedText("SELECT PRIOR_MONEY FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'").toDouble(), 900.0);
}

// The editor open with its type picked, another workstation deletes the type: the row is refused
// and nothing is stored under the type that is gone.
TEST_P(MoneyLedgerTest, ARowUnderATypeDeletedMeanwhileIsRefused)
{
    open();
    addRow("1000", "500", "200", nullptr, [this] {
        // The type is removed after it was picked in the editor, so a check made only at picking
        // time would miss it. The peer has finished before the save button is clicked.
        SqlPeer remover(database(), {"DELETE FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '001'"});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    });
    EXPECT_EQ(boxes->texts(), QStringList{"该台账所属的收支类别已被其它用户删除，不能保存"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "0");
}

TEST_P(MoneyLedgerTest, TypedAmountsAreStoredExactlyOrRefusedByNameAndNothingIsStored)
{
    // One typed income with its outcome. Either stored and closing are both set, or both are null
    // and refusal holds the expected message.
    struct Typed {
        QString in;
        const char* stored;  // 本月收入 stored; null when refused
        const char* closing;
        QString refusal;
    };
    // Each case goes in with an opening balance of 1000 and outgoings of 200, so the closing
    // balance is the stored income plus 800: 999999999.99 gives 1000000799.99. 500.005 is stored
    // as 500.01, and the closing 1300.01 follows from that rounded amount.
    const Typed cases[] = {
        {"500", "500", "1300", {}},
        // Rounded at its column, and the closing balance follows the rounded amount.
        {"500.005", "500.01", "1300.01", {}},
        {"￥1,500", "1500", "2300", {}},
        {"999999999.99", "999999999.99", "1000000799.99", {}},
        {"nan", nullptr, nullptr, "本月进账是错误的数据"},
        {"1.2.3", nullptr, nullptr, "本月进账是错误的数据"},
        // A typed amount is read whole: no exponent, commas only between groups of three.
        {"1e2", nullptr, nullptr, "本月进账是错误的数据"},
        {"1,5,0", nullptr, nullptr, "本月进账是错误的数据"},
        {"12￥5", nullptr, nullptr, "本月进账是错误的数据"},
    };
    open();
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        // Each case enters the same month and type, so the row of the case before has to go or the
        // new one would be refused as a duplicate.
        exec("DELETE FROM KX_MONEY_MONTH_TABLE");
        boxes->boxes.clear();
        addRow("1000", c.in, "200");
        const QString stored = storedText("SELECT INTO_MONEY FROM KX_MONEY_MONTH_TABLE");
        if (!c.stored) {
            // value(0) gives an empty string when no box came up, so a missing refusal fails the
            // comparison instead of reading past the end of the list.
            EXPECT_EQ(boxes->texts().value(0), c.refusal);
            EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "0");
            continue;
        }
        EXPECT_EQ(boxes->texts(), QStringList());
        // Compared as decimal text and not as doubles, so the check is exact to the cent.
        EXPECT_EQ(MoneyTextToDecimal(stored).toString(), c.stored);
        EXPECT_EQ(MoneyTextToDecimal(storedText("SELECT TODAY_MONEY FROM KX_MONEY_MONTH_TABLE")).toString(), c.closing);
    }
}

TEST_P(MoneyLedgerTest, TheAmountBoxesShowStoredFiguresWholeAndTypingStopsAtTheirLimit)
{
    // 13 characters in boxes that take 12 typed ones.
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 1234567890.12, -123456789.01, 0, 1111111101.11)");
    open();
    dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([](TEditIntoOutMoneyAccountForm& editor) {
        // The figures agree with one another: 1234567890.12 - 123456789.01 = 1111111101.11. The
        // stored text is shown whole even though it is a character longer than typing could make
        // it.
        EXPECT_EQ(editor.KXDBEdit3->text(), "1234567890.12");
        EXPECT_EQ(editor.KXDBEdit10->text(), "-123456789.01");
        EXPECT_EQ(editor.KXDBEdit2->text(), "1111111101.11");
        Click(editor, "button_edit");
        TKXDBEdit* income = editor.KXDBEdit10;
        income->setFocus();
        income->end(false);
        TypeText(income, "5");
        EXPECT_EQ(income->text(), "-123456789.01") << "typing stops at the limit";
        // Selects the last digit and types over it. The replacement keeps the length at 13, so it
        // is accepted although the text is past the limit, and the closing balance drops by the
        // same cent to 1111111101.10.
        income->end(false);
        income->cursorBackward(true);
        TypeText(income, "2");
        EXPECT_EQ(income->text(), "-123456789.02") << "the last digit is corrected in place";
        EXPECT_EQ(editor.KXDBEdit2->text(), "1111111101.10");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
}

// The records list behind a row shows the cash book's designed columns, which the ledger writes
// into a new database when it is the first cash-book window opened.
TEST_P(MoneyLedgerTest, OpenedFirstItWritesTheDefaultDesignThatTheRecordsListShows)
{
    ASSERT_EQ(storedText("SELECT COUNT(*) FROM SYS_MONEY_FIELD_TABLE"), "0");
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 0, 10, 0, 10)");
    // An audited record of a sub-type inside the row's dates, so the records list has something to
    // show.
    record("R1", "001001", "2008-09-10", "已审核");
    open();
    // The fixture starts with an empty design table, so these 7 rows can only come from opening
    // the ledger.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_MONEY_FIELD_TABLE"), "7");
    QStringList captions;
    dialogs.then(Acting<TSelectShowIntoOutMoneyForm>([&](TSelectShowIntoOutMoneyForm& records) {
        for (const TGridColumn& column : records.DBGrid->VisibleColumns())
            captions << column.caption;
        Click(records, "button_close");
    }));
    QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
    // Looks for the captions by presence only: further visible columns or another order do not
    // fail the test.
    for (const char* caption : {"记录编号", "账款日期", "资金收入", "资金支出", "资金余额"})
        EXPECT_TRUE(captions.contains(caption)) << caption << " in " << captions.join(',').toStdString();
    EXPECT_EQ(boxes->texts(), QStringList());
}

// Two workstations open their first cash-book window at once: one set of defaults is stored, and
// neither fails.
TEST_P(MoneyLedgerTest, TwoFirstOpeningsStoreTheDefaultDesignOnce)
{
    std::unique_ptr<SeedingElsewhere> other;
    // The other side starts once the rights are stored and holds its rows for 1500 ms, so the
    // window is made while they are uncommitted and has to cope with a design it cannot see yet.
    open({"BROWSE_RIGHT"}, [&] { other = std::make_unique<SeedingElsewhere>(database(), 1500); });
    // An empty text means the other side wrote the design and committed it. The count below would
    // be 14 if the window had stored a second set.
    EXPECT_EQ(other->finish(), "");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_MONEY_FIELD_TABLE"), "7");
    EXPECT_EQ(boxes->texts(), QStringList());
}

// A stored figure longer than the box's 12 typed characters: its last digit is corrected with End,
// Backspace and a digit, no key makes it longer than it was, and the figure typed is what is saved.
TEST_P(MoneyLedgerTest, AStoredFigurePastTheLimitIsCorrectedInPlaceAndSavedWhole)
{
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 999999999999.99, 0, 0, 999999999999.99)");
    open();
    dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([](TEditIntoOutMoneyAccountForm& editor) {
        TKXDBEdit* prior = editor.KXDBEdit3;
        // 15 characters, three past what can be typed into an empty box.
        EXPECT_EQ(prior->text(), "999999999999.99");
        Click(editor, "button_edit");
        ASSERT_TRUE(UserCanReach(prior));
        QTest::mouseClick(prior, Qt::LeftButton);
        PressKey(editor, Qt::Key_End);
        PressKey(editor, Qt::Key_Backspace);
        // Backspace leaves 14 characters, still more than 12, yet the 8 must go in: the limit for
        // this box is the length of the figure it was opened with. The 7 that follows would make
        // 16 and is dropped.
        PressKey(editor, Qt::Key_8);
        EXPECT_EQ(prior->text(), "999999999999.98");
        PressKey(editor, Qt::Key_7);
        EXPECT_EQ(prior->text(), "999999999999.98") << "no longer than it was";
        // Income and outgoings are 0, so the closing balance equals the opening one and must
        // follow the corrected digit.
        EXPECT_EQ(editor.KXDBEdit2->text(), "999999999999.98");
        Click(editor, "button_save");
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    // The engine itself turns the amount into text, so the figure does not pass through a double
    // on its way here. toFixed(2) evens out differences in trailing zeros.
    for (const char* column : {"PRIOR_MONEY", "TODAY_MONEY"})
        EXPECT_EQ(MoneyTextToDecimal(storedText(QString("SELECT CAST(%1 AS TEXT) FROM KX_MONEY_MONTH_TABLE").arg(column)))
                      .toFixed(2),
                  "999999999999.98")
            << column;
}

TEST_P(MoneyLedgerTest, AmountsFollowTheDisplayOptionAndUnauditedRowsStandOut)
{
    for (const char* status : {"已审核", "未审核"})
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE) "
             "VALUES (?, '001', ?, '2008-08-26', '2008-09-25')",
             {QString(status) == "已审核" ? "2008年08月" : "2008年09月", QString(status)});
    const QStringList amounts{"PRIOR_MONEY", "INTO_MONEY", "OUT_MONEY", "TODAY_MONEY"};
    for (const bool financial : {false, true}) {
        // Set before open, so each pass checks a window made under that display option. In digit
        // boxes an amount column has 12 of them, in the plain display none.
        GFinancialFormat = financial;
        open();
        EXPECT_EQ(digitBoxes(*window->DBGrid1, amounts), QList<int>(4, financial ? 12 : 0));
        // August is audited and keeps a white row; September is not and takes the marking colour.
        // The expected list relies on August being listed first.
        EXPECT_EQ(rowColours(*window->DBGrid1, *window->Query), (QList<QColor>{Qt::white, kUncheckedRowColour}));
        window.reset();
    }
}

// A month may hold 13 integer digits: the ledger's amounts and their sums read whole at the
// default widths, in both displays.
TEST_P(MoneyLedgerTest, TheLargestAmountsReadWholeAtTheDefaultWidths)
{
    // The minus sign makes the opening and closing balances the longest texts the columns must
    // hold. The row still adds up: the income and the outgoings cancel out, so it closes where it
    // opened.
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', -1000000123456.77, 1000000123456.77, 1000000123456.77, -1000000123456.77)");
    for (const bool financial : {false, true}) {
        SCOPED_TRACE(financial ? "digit boxes" : "plain");
        GFinancialFormat = financial;
        open();
        EXPECT_EQ(FiguresNotShownWhole(*window->DBGrid1), QStringList());
        window.reset();
    }
}

TEST_P(MoneyLedgerTest, AnAuditedRowClosesItsMonthForTheRecordsAudits)
{
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 0, 0, 0, 0)");
    record("R1", "001001", "2008-09-10", "未审核");
    open();
    ASSERT_EQ(window->Query->recordCount(), 1);
    dialogs.then(ChooseStatusOf("已审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_MONEY_MONTH_TABLE"), "已审核");

    // Reads the records and audits one directly through AuditMoneyRecord, without a records
    // window. `listed` has to outlive the reference taken from it below.
    MoneyRecordsQuery listed("SELECT * FROM KX_INTO_OUT_MONEY_TABLE");
    TKXQuery& records = listed.records;
    // The record is of sub-type 001001 and dated 10 September, so it falls under type 001's
    // September row. That row is audited by now, which is why the posting is refused.
    EXPECT_EQ(AuditMoneyRecord(records, "已审核", "错误的收支类别"), MoneyAuditResult::LedgerRefused);
    EXPECT_TRUE(boxes->last().text.endsWith("台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录"));
    // Said after the rollback: no other audit of the type waits while it stands.
    EXPECT_FALSE(boxes->last().inTransaction);
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE"), "未审核");

    // Set back, the month takes the audit again.
    dialogs.then(ChooseStatusOf("未审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_MONEY_MONTH_TABLE"), "未审核");
    // The same open query is audited again after its refusal, so a refused audit must leave it
    // usable. The month's income goes from 0 to the record's 10.
    EXPECT_EQ(AuditMoneyRecord(records, "已审核", "错误的收支类别"), MoneyAuditResult::Written);
    EXPECT_DOUBLE_EQ(storedText("SELECT INTO_MONEY FROM KX_MONEY_MONTH_TABLE").toDouble(), 10.0);
}

TEST_P(MoneyLedgerTest, TheRecordsBehindARowAreItsAuditedRecordsAndKeepItFromGoing)
{
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 0, 20, 0, 20)");
    // R1 and R2 sit exactly on the first and last day, so both ends of the range must count, and
    // R1 shows that sub-types are included. Each of the other three misses on one point: status,
    // date or type.
    record("R1", "001001", "2008-08-26", "已审核");  // first day, a sub-type
    record("R2", "001", "2008-09-25", "已审核");     // last day
    record("R3", "001", "2008-09-10", "未审核");     // not audited
    record("R4", "001", "2008-09-26", "已审核");     // the next month
    record("R5", "002", "2008-09-10", "已审核");     // another type
    open();
    QStringList listed;
    QString header;
    dialogs.then(Acting<TSelectShowIntoOutMoneyForm>([&](TSelectShowIntoOutMoneyForm& records) {
        header = records.Label24->text();
        for (int row = 0; row < records.Query->recordCount(); ++row)
            listed << records.Query->cellValue(row, records.Query->fieldIndex("MONEY_RECORD_ID")).toString();
        Click(records, "button_close");
    }));
    QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
    // Sorted because the test is about which records are listed, not in what order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"R1", "R2"}));
    EXPECT_EQ(header, "物业收入  2008-08-26<--->2008-09-25");

    // No answer is queued: the refusal has to come at once, without a question whether to delete.
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"该台账范围内有已审核的收支记录，不能删除"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "1");
    // Without audited records in its range it goes.
    exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '未审核' WHERE MONEY_RECORD_ID IN ('R1', 'R2')");
    // Answers the confirmation that now appears. R4 and R5 are still audited but lie outside the
    // row's dates or type, so they do not hold the row back.
    boxes->answer(true);
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "0");
}

// Picks a choice in the batch dialog by the radio button's object name. In the ledger's dialog
// option 1 sets a status for the listed rows and option 2 deletes them.
ModalHandler ChooseOption(int option)
{
    return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& form) {
        Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(form, "Button_ok");
    });
}

TEST_P(MoneyLedgerTest, BatchesAuditTheRowsAndDeleteOnlyFreeUnauditedOnes)
{
    // One row for each outcome of the batches: August is free and unaudited, September will hold
    // an audited record, and October is audited already. U9 is stored as the verifier so that a
    // fresh stamp can be told from the old one.
    for (const auto& [month, start, end, status] :
         {std::tuple{"2008年08月", "2008-07-26", "2008-08-25", "未审核"}, {"2008年09月", "2008-08-26", "2008-09-25", "未审核"},
          {"2008年10月", "2008-09-26", "2008-10-25", "已审核"}})
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
             "VERIFY_NAME) VALUES (?, '001', ?, ?, ?, 'U9')",
             {QString(month), QString(status), QString(start), QString(end)});
    record("R1", "001", "2008-09-10", "已审核");
    open();
    boxes->answer(true);
    dialogs.then(ChooseOption(2));
    QTest::mouseClick(window->button_save, Qt::LeftButton);
    // August goes; September holds an audited record, October is audited.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年08月'"), "0");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "2");
    // The window has to reload after the batch; its query no longer holds the deleted August.
    EXPECT_EQ(window->Query->recordCount(), 2);

    dialogs.then(ChooseOption(1));
    // Queued second because the status dialog follows the choice of option 1. Handlers are used up
    // in the order they were added.
    dialogs.then(ChooseStatusOf("已审核"));
    boxes->answer(true);
    QTest::mouseClick(window->button_save, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'"), "已审核");
    // September carried U9 before, so U1 shows that the batch stamped the user doing the audit.
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年09月'"), "U1");
    // The audited row is passed over, not stamped again.
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_MONEY_MONTH_TABLE WHERE MONEY_MONTH = '2008年10月'"), "U9");
    // The second question speaks of 1 record although two rows are listed, as October already has
    // the status asked for and is left out of the count.
    EXPECT_EQ(boxes->texts(), (QStringList{"只有状态是 未审核 的单位收支台账才可以被删除，是否开始删除 ?",
                                           "将 1 条记录设置为 已审核 ?"}));
}

TEST_P(MoneyLedgerTest, EnterInAnEmptyDateOpensThePickerAndMovesOnOnlyWhenADateIsChosen)
{
    open();
    dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([this](TEditIntoOutMoneyAccountForm& editor) {
        // The focus checks below need an active window, since focusWidget reports the focus of the
        // active window.
        editor.activateWindow();
        (void)QTest::qWaitForWindowActive(&editor);
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        // Set to a fixed day so that the picker's starting date can be checked whatever day the
        // test runs.
        GServerDate = "2008-09-03";
        // A month without a proposal leaves both dates empty.
        typeOver(editor.KXDBComboEdit1, "");
        typeOver(editor.KXDBComboEdit2, "");
        dialogs.then(Acting<TDateForm>([](TDateForm& picker) {
            EXPECT_EQ(picker.date(), QDate(2008, 9, 3)) << "an empty date starts at the working date";
            picker.setDate(QDate(2008, 8, 26));
            Click(picker, "button_ok");
        }));
        editor.KXDBComboEdit1->setFocus();
        QTest::keyClick(editor.KXDBComboEdit1, Qt::Key_Return);
        EXPECT_EQ(editor.KXDBComboEdit1->text(), "2008-08-26");
        EXPECT_EQ(QApplication::focusWidget(), editor.KXDBComboEdit2) << "a chosen date moves on";

        dialogs.then(Acting<TDateForm>([](TDateForm& picker) { Click(picker, "button_close"); }));
        QTest::keyClick(editor.KXDBComboEdit2, Qt::Key_Return);
        EXPECT_TRUE(editor.KXDBComboEdit2->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), editor.KXDBComboEdit2) << "a cancelled picker stays";

        // A date already there: Enter only moves on, no picker opens.
        editor.KXDBComboEdit1->setFocus();
        // No picker handler is queued for this Enter, and the count of opened dialogs at the end
        // confirms that none came up.
        QTest::keyClick(editor.KXDBComboEdit1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), editor.KXDBComboEdit2);
        EXPECT_EQ(editor.KXDBComboEdit1->text(), "2008-08-26");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(dialogs.opened(), 4) << "the find, the editor and two pickers";
}

TEST_P(MoneyLedgerTest, OnlyTheSystemUserSetsTheClosingDayFromTheLedger)
{
    open();
    // The first opening is by an ordinary user, who does not get the button at all.
    EXPECT_FALSE(window->Button_Other->isVisible());
    window.reset();
    GIsSystemUser = true;
    // Clears the closing day held in memory. The 25 shown in the dialog must then come from the
    // stored option.
    GAccountDay = 0;
    open();
    ASSERT_TRUE(window->Button_Other->isVisible());
    EXPECT_EQ(window->Button_Other->text(), "设 置");
    dialogs.then(Acting<TSetAccountDateForm>([](TSetAccountDateForm& form) {
        EXPECT_EQ(form.KXComboBox1->currentText(), "25号") << "the stored day shows";
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText("28号"));
        Click(form, "Button_ok");
    }));
    QTest::mouseClick(window->Button_Other, Qt::LeftButton);
    // The new day has to reach both places: the stored option for later sessions, and the global
    // that the proposal below is worked out from.
    EXPECT_EQ(ReadSysOption(SysOption::AccountDay), "28");
    EXPECT_EQ(GAccountDay, 28);
    // The next hand row takes its range from the new day.
    dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([this](TEditIntoOutMoneyAccountForm& editor) {
        dialogs.then(Acting<TSelectMoneyMonthForm>([](TSelectMoneyMonthForm& month) {
            typeOver(month.YearEdit, "2008");
            typeOver(month.MonthEdit, "10");
            QTest::keyClick(month.MonthEdit, Qt::Key_F3);
        }));
        emit editor.KXDBComboEdit8->ButtonClick();
        // With closing day 28, October 2008 runs from 29 September to 28 October.
        EXPECT_EQ(editor.KXDBComboEdit1->text(), "2008-09-29");
        EXPECT_EQ(editor.KXDBComboEdit2->text(), "2008-10-28");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(MoneyLedgerTest, TheMoveButtonsStepThroughTheRowsAndADoubleClickOpensTheRowClicked)
{
    const struct {
        const char* month;
        const char* start;
        const char* end;
    } months[] = {{"2008年07月", "2008-06-26", "2008-07-25"},
                  {"2008年08月", "2008-07-26", "2008-08-25"},
                  {"2008年09月", "2008-08-26", "2008-09-25"}};
    for (const auto& m : months)
        exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
             "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES (?, '001', '未审核', ?, ?, 0, 0, 0, 0)",
             {QString::fromUtf8(m.month), QString(m.start), QString(m.end)});
    // Both users may browse, so moving and opening work for each; the right to add is what enables
    // the edit button.
    const struct {
        const char* who;
        QStringList rights;
        bool mayEdit;
    } users[] = {{"a clerk", {"ADD_RIGHT", "BROWSE_RIGHT"}, true}, {"a reader", {"BROWSE_RIGHT"}, false}};
    for (const auto& user : users) {
        SCOPED_TRACE(user.who);
        open(user.rights);
        // The stops are the third row, the second, the first and the second again, so the buttons
        // are seen to move both ways and to reach both ends.
        EXPECT_EQ(PressMoveButtons(*window, *window->Query, "MONEY_MONTH"),
                  (QStringList{"2008年09月", "2008年08月", "2008年07月", "2008年08月"}));
        // The editor opens on the row clicked, in browse, with the buttons the rights allow.
        QString opened;
        dialogs.then(Acting<TEditIntoOutMoneyAccountForm>([&](TEditIntoOutMoneyAccountForm& editor) {
            EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
            opened = editor.SourceQuery->fieldByName("MONEY_MONTH").asString();
            EXPECT_EQ(editor.button_edit->isEnabled(), user.mayEdit);
            Click(editor, "button_close");
        }));
        // Row numbers start at 0, so 2 is September. The move buttons left the query on August, so
        // the editor showing September proves that the double click moved to the row clicked.
        DoubleClickRow(*window->DBGrid1, 2);
        EXPECT_EQ(opened, "2008年09月");
        window.reset();
    }
    EXPECT_EQ(boxes->texts(), QStringList());
    // Opening and closing the editor in browse must neither add nor drop a row.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE"), "3");
}

TEST_P(MoneyLedgerTest, TheLedgerPrintsItsColumnsThroughItsDefaultTemplate)
{
    // The columns and the templates are put in place before the window opens, and the print dialog
    // below picks its template from them by name.
    InstallCashBookTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY, NOTE) VALUES ('2008年09月', '001', '未审核', '2008-08-26', "
         "'2008-09-25', 1000, 500, 200, 1300, '九月')");
    // Created ahead of the print click so that the output is captured and its text can be read
    // back page by page.
    ScopedPdfPrinter pdf;
    open();
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        // When the template is not found, the handler returns here without printing, and the page
        // count below fails as well.
        ASSERT_TRUE(dialog.SelectTemplate("单位收支台帐"));
        Click(dialog, "Button_Print");
    }));
    QTest::mouseClick(window->button_print, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    // An ASSERT and not an EXPECT, because the loop below reads pages[0].
    ASSERT_EQ(pages.size(), 1);
    // Narrow columns wrap their heads; these stay whole.
    for (const char* text : {"单位收支台帐", "序号", "结转", "结存", "备注", "1000", "500", "200", "1300", "九月"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text << "\n" << pages[0].toStdString();
}

}  // namespace
