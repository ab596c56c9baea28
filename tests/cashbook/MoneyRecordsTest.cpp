// The cash-book records window and editor driven as a user would: records added under a type,
// numbered within the numbering scope, audited into the month ledger alone or in a batch, and
// deleted in a batch; a second workstation changing the same records meanwhile.
#include "cashbook/CashBookWindows.h"
#include "cashbook/CashBookFixture.h"
#include "cashbook/EditIntoOutMoneyForm.h"
#include "cashbook/MoneyIntoOutForm.h"
#include "cashbook/MoneyFindPopup.h"
#include "cashbook/MoneyKind.h"
#include "cashbook/SelectMoneyTypeForm.h"
#include "component/dialog/DateForm.h"
#include "component/dialog/ErrorMsgForm.h"
#include "component/dialog/KXThread.h"
#include "component/edit/KX3DLabel.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/pick/StaffPickers.h"
#include "employees/SelectDeptForm.h"
#include "employees/SelectEmployeeForm.h"
#include "component/edit/KXComboBox.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignChange.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SlotDialogModel.h"
#include "component/pick/SelectItemBaseForm.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"
#include "foundation/Money.h"
#include "foundation/SessionOptions.h"
#include "foundation/SetAutoIDForm.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/KXQuery.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// Answers the find dialog by asking for all data. Like the other handlers here it is queued with
// dialogs.then before the step that opens its dialog, since a modal dialog holds up the code that
// opened it until something closes it.
ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
// Picks a status in the audit's status dialog. The text has to match a combo entry exactly:
// findText gives -1 for an unknown one, and setting that index clears the choice.
ModalHandler ChooseStatusOf(const QString& status)
{
    // The status is captured by value because the handler runs after this function has returned.
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}
// The message window's text, read and closed.
ModalHandler ReadFailures(QString* text)
{
    // The text goes out through the pointer when the dialog appears, so the caller's string must
    // live until the click that opens it has returned.
    return Acting<TErrorMsgForm>([text](TErrorMsgForm& form) {
        *text = form.Memo1->toPlainText();
        Click(form.Button_Close);
    });
}
// Picks an entry in the window behind the list's batch button: 1 leads to the batch audit, 2 to
// the batch delete.
ModalHandler ChooseOption(int option)
{
    return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& form) {
        // The radio buttons are found by object name, so option 2 looks for "Option2".
        Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(form, "Button_ok");
    });
}

// What a clerk enters for one new record. The amounts stay text, because they are typed into the
// fields and not written to the database directly.
struct Typed {
    QString number;  // null: leave the number as drawn
    // Typed even when empty, which is how a record without a date reaches the save.
    QString date;
    // An empty income or expense leaves its field untouched, so {} in a test's list means that
    // amount is not entered.
    QString in;
    QString out;
};

// Each test inserts its records and sets its options first and calls open() afterwards. The list
// then holds what was stored at that moment, and a later change by another connection makes it
// stale on purpose.
class MoneyRecordsTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        // Two first-level types, "001" and "002". The ids nest by prefix: "001001" and "001002"
        // are children of "001" and post into its ledger row.
        insertType("001", "收入", 1);
        insertType("001001", "物业费", 1);
        insertType("001002", "租金", 2);
        insertType("002", "支出", 2);
        // Mode "1" makes a number unique among all records. Tests of another mode save the option
        // again and rebuild the key before they open the window.
        SaveSysOption(SysOption::CategoryNumbering, "1");
        // A user with a project right sees every first-level type.
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
    }

    // The record's number and date typed into its editor, as a clerk types them.
    static void typeNumberAndDate(TEditIntoOutMoneyForm& editor, const QString& number)
    {
        // The editor hands out its controls by name, and the cast gives null when the control is
        // not a line edit.
        typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_MONEY_ID")), number);
        typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBComboEdit_MONEY_DATE")), "2008-09-05");
    }
    void TearDown() override
    {
        // The window goes while the base fixture still stands. Left to the member's own
        // destruction, it would outlive the base class's TearDown.
        window.reset();
        CashBookTest::TearDown();
    }

    // Grants the rights, then opens the list with all records found. The default rights allow
    // every action tested here; a test of a missing right passes a shorter list.
    void open(const QStringList& rights = {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"})
    {
        grant("单位收支管理", "单位收支数据录入编辑", rights);
        // The find dialog comes up while the window opens, so its answer is queued before the
        // window is built.
        dialogs.then(FindAll());
        // The new window is built before the assignment destroys an old one, so tests that open
        // more than once reset the pointer first.
        window = std::make_unique<TMoneyIntoOutForm>();
        window->show();
        // Lets the events posted by show() run, so that the window has finished opening before a
        // test clicks in it.
        QApplication::processEvents();
        // Opened in September 2008: numbers are drawn for that month.
        window->Query->YearMonth = "200809";
    }

    // Adds a record through the editor under the type selected in the tree; the editor is closed
    // when the save went through, else left on its refusal and cancelled.
    void add(const QString& type, const Typed& typed)
    {
        // The new record is filed under the type the tree stands on, so the selection comes before
        // the click on the add button.
        select(*window->KXTreeView, type);
        dialogs.then(Acting<TEditIntoOutMoneyForm>([typed](TEditIntoOutMoneyForm& editor) {
            // A failing ASSERT inside a handler leaves the handler and not the test, so the lines
            // after the click still run.
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            // Asks for null and not for empty: QString() keeps the number drawn by the program,
            // while an empty but non-null text would be typed over it.
            if (!typed.number.isNull())
                typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_MONEY_ID")), typed.number);
            typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBComboEdit_MONEY_DATE")), typed.date);
            if (!typed.in.isEmpty())
                typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_MONEY_INTO_NUMBER")), typed.in);
            if (!typed.out.isEmpty())
                typeOver(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_MONEY_OUT_NUMBER")), typed.out);
            Click(editor, "button_save");
            // A successful save takes the query out of its editing state. If it is still editing,
            // the save was refused and the entry has to be cancelled before the editor is closed.
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
    }

    // Stands the list on the record of the number.
    void current(const QString& number)
    {
        // Walks from the first row and returns with the cursor on the match, which is the row that
        // the audit, edit and move buttons then act on.
        TKXQuery& query = *window->Query;
        for (query.first(); !query.eof(); query.next())
            if (query.fieldByName("MONEY_ID").asString() == number)
                return;
        // Ends this helper only: the caller goes on with the cursor past the last row.
        FAIL() << number.toStdString();
    }

    // Sets one record's status through the audit button. The same path withdraws an audit when the
    // status is "未审核".
    void audit(const QString& number, const QString& status)
    {
        current(number);
        dialogs.then(ChooseStatusOf(status));
        QTest::mouseClick(window->button_check, Qt::LeftButton);
    }

    // Reads the status from the database. Tests compare it with the field in window->Query to see
    // that list and table agree.
    QString status(const QString& number)
    {
        return storedText("SELECT STATUS FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = ?", {number});
    }

    // PRIOR, INTO, OUT and TODAY of the month of type "001", at two places.
    QStringList ledger(const QString& month, const QString& type = "001")
    {
        // The row is keyed by first-level type and month text, for example "001" and "2008年10月".
        const QVariantList row = SelectFirstRow(kMainDatabaseName,
                                                "SELECT PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY FROM "
                                                "KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = ? AND MONEY_MONTH = ?",
                                                {type, month})
                                     .toList();
        QStringList texts;
        // Amounts go through a fixed two-place format, so 1000 and 1000.0 both become "1000.00"
        // whichever way the engine returns them.
        for (const QVariant& v : row)
            texts << QString::number(v.toDouble(), 'f', 2);
        return texts;
    }

    // Counts over all types and months, so 0 proves that nothing was posted anywhere, not just in
    // the month expected.
    int ledgerRows() { return storedText("SELECT COUNT(*) FROM KX_MONEY_MONTH_TABLE").toInt(); }

    // Writes the row directly, past the editor and its checks. That allows records the editor
    // would refuse, such as one without a date or under an unknown type; the table's unique key
    // still applies.
    void insertRecord(const QString& key, const QString& type, const QString& number, const QString& date,
                      const QString& in, const QString& status = "未审核")
    {
        exec("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, MONEY_DATE, "
             "MONEY_INTO_NUMBER, STATUS) VALUES (?, ?, ?, ?, ?, ?)",
             {key, type, number, date, in, status});
    }

    // Null until open() is called.
    std::unique_ptr<TMoneyIntoOutForm> window;
};
// Runs each test below once per database engine. GetParam() tells which one, for the few
// statements that differ between them.
TENEMO_ON_EVERY_ENGINE(MoneyRecordsTest);

TEST_P(MoneyRecordsTest, AuditsReachTheLedgerOfTheFirstLevelTypeByTheClosingDay)
{
    open();
    EXPECT_EQ(window->windowTitle(), "单位收支资料管理窗口");
    // One income and one expense on either side of the closing day, the 25th, so that the two
    // audits land in different months.
    add("001001", {"A-1", "2008-09-26", "1000", {}});
    add("001001", {"A-2", "2008-09-25", {}, "300"});
    ASSERT_EQ(status("A-1"), "未审核");
    EXPECT_EQ(storedText("SELECT MONEY_TYPE_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-1'"), "001001");
    EXPECT_EQ(boxes->texts(), QStringList());

    // The 26th is past the closing day: October's row, under the first-level type.
    audit("A-1", "已审核");
    EXPECT_EQ(status("A-1"), "已审核");
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-1'"), "U1");
    // Prior 0 plus income 1000 less expense 0 leaves 1000.
    EXPECT_EQ(ledger("2008年10月"), (QStringList{"0.00", "1000.00", "0.00", "1000.00"}));
    EXPECT_EQ(window->Query->fieldByName("STATUS").asString(), "已审核");

    // The 25th stays in September, and October carries its net.
    audit("A-2", "已审核");
    // Only an expense in this month, so the closing balance goes negative: 0 + 0 - 300 = -300.
    EXPECT_EQ(ledger("2008年09月"), (QStringList{"0.00", "0.00", "300.00", "-300.00"}));
    // October existed before September did, yet its prior balance now follows September's closing
    // one: -300 + 1000 - 0 = 700. A posting into an earlier month has to be carried through the
    // later ones.
    EXPECT_EQ(ledger("2008年10月"), (QStringList{"-300.00", "1000.00", "0.00", "700.00"}));
    EXPECT_EQ(boxes->texts(), QStringList());

    // An audited ledger month refuses the un-audit: status and ledger stay.
    exec("UPDATE KX_MONEY_MONTH_TABLE SET STATUS = '已审核' WHERE MONEY_MONTH = '2008年09月'");
    audit("A-2", "未审核");
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(status("A-2"), "已审核");
    // The list's copy must stay audited as well, or the row would show a status that was not
    // stored.
    EXPECT_EQ(window->Query->fieldByName("STATUS").asString(), "已审核");
    EXPECT_EQ(ledger("2008年09月"), (QStringList{"0.00", "0.00", "300.00", "-300.00"}));
    EXPECT_EQ(ledger("2008年10月"), (QStringList{"-300.00", "1000.00", "0.00", "700.00"}));

    // Un-audited, the amounts leave again; the un-audit is stamped too.
    GCurrentUserName = "U2";
    audit("A-1", "未审核");
    EXPECT_EQ(status("A-1"), "未审核");
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-1'"), "U2");
    // The month's row stays after its last posting is withdrawn, holding just the balance carried
    // in from September.
    EXPECT_EQ(ledger("2008年10月"), (QStringList{"-300.00", "0.00", "0.00", "-300.00"}));
}

// Each record fails a different check, and both have to fail before anything is written to the
// ledger.
TEST_P(MoneyRecordsTest, ARecordWithoutDateOrFirstLevelTypeIsNotAudited)
{
    // The empty date leaves the record without a month to post into.
    insertRecord("R1", "001001", "A-1", {}, "10");
    // "G001" is not among the stored types, so no first-level type can be found for the ledger
    // row.
    insertRecord("R2", "G001", "A-2", "2008-09-01", "10");
    open();
    audit("A-1", "已审核");
    audit("A-2", "已审核");
    EXPECT_EQ(boxes->texts(), (QStringList{"没有: 账款日期不能审核", "错误的收支类别"}));
    EXPECT_EQ(status("A-1"), "未审核");
    EXPECT_EQ(status("A-2"), "未审核");
    EXPECT_EQ(ledgerRows(), 0);
}

// The list still shows "未审核" when the audit starts. Only a comparison with the stored status can
// tell that another user was first; without it the amount could be posted twice.
TEST_P(MoneyRecordsTest, TheSecondOfTwoWorkstationsAuditingOneRecordIsRefused)
{
    insertRecord("R1", "001001", "A-1", "2008-09-10", "50");
    open();
    // The other workstation audits first, through its own connection.
    {
        // Connection and query live in their own block because Qt wants every handle to a
        // connection gone before removeDatabase is called.
        QSqlDatabase other = database().openSecondConnection("other");
        QSqlQuery write(other);
        ASSERT_TRUE(write.exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U9' "
                               "WHERE MONEY_RECORD_ID = 'R1'"));
    }
    QSqlDatabase::removeDatabase("other");
    audit("A-1", "已审核");
    EXPECT_EQ(boxes->texts(),
              QStringList{"该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核"});
    // The other side wrote the status directly and no ledger row, so a row here could only have
    // come from the refused audit.
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "U9");
    // The list shows the record as stored now.
    EXPECT_EQ(window->Query->fieldByName("STATUS").asString(), "已审核");
}

TEST_P(MoneyRecordsTest, AuditsPostTheStoredAmountsAndDatesNotTheListsCopy)
{
    // Both records are read into the list with April dates and the amounts 100 and 30 before they
    // are changed elsewhere.
    insertRecord("R1", "001001", "A-1", "2008-04-10", "100");
    insertRecord("R2", "001001", "A-2", "2008-04-12", "30");
    open();
    // Another workstation corrects the first income and moves the second record to May.
    {
        QSqlQuery write(database().openSecondConnection("other"));
        ASSERT_TRUE(write.exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET MONEY_INTO_NUMBER = 150 WHERE MONEY_RECORD_ID = 'R1'"));
        ASSERT_TRUE(write.exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET MONEY_DATE = '2008-05-10' WHERE MONEY_RECORD_ID = 'R2'"));
    }
    QSqlDatabase::removeDatabase("other");
    audit("A-1", "已审核");
    audit("A-2", "已审核");
    EXPECT_EQ(boxes->texts(), QStringList());
    // The stored 150 is posted, not the 100 the list had read, and A-2 adds nothing to April.
    EXPECT_EQ(ledger("2008年04月"), (QStringList{"0.00", "150.00", "0.00", "150.00"}));
    // A-2 follows its stored date into May, on top of April's closing balance: 150 + 30 = 180.
    EXPECT_EQ(ledger("2008年05月"), (QStringList{"150.00", "30.00", "0.00", "180.00"}));
    // The list shows what was posted, and the withdrawals take exactly that back.
    current("A-1");
    // Compared as decimals, so the way the text writes 150 does not matter.
    EXPECT_EQ(MoneyTextToDecimal(window->Query->fieldByName("MONEY_INTO_NUMBER").asString()), Decimal(150));
    audit("A-1", "未审核");
    audit("A-2", "未审核");
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(status("A-2"), "未审核");
    // Withdrawing 100 instead of the posted 150 would leave 50 here. The rows stay behind with
    // zeros.
    EXPECT_EQ(ledger("2008年04月"), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(ledger("2008年05月"), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
}

// The batch posts record by record: what was done before the stop stays, and the rest is
// untouched.
TEST_P(MoneyRecordsTest, ABatchAuditStopsWhenItsWindowIsClosedOrTheUserStopsIt)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    insertRecord("R2", "001001", "A-2", "2008-09-02", "20");
    insertRecord("R3", "001002", "A-3", "2008-09-03", "30");
    insertRecord("R4", "002", "A-4", "2008-09-04", "40");
    open();
    // Closing the progress window after the second record stops the batch there.
    QObject::connect(window.get(), &TMoneyIntoOutForm::batchRecordDone, window.get(), [this](int done) {
        // The progress window is looked up at the time of the signal and checked for null before
        // it is closed.
        if (done == 2 && window->KXThread->window())
            window->KXThread->window()->close();
    });
    // The answers are queued in the order the batch asks: what to do, then which status. The
    // message box that confirms the count takes its answer from boxes.
    dialogs.then(ChooseOption(1));
    dialogs.then(ChooseStatusOf("已审核"));
    boxes->answer(true);
    QTest::mouseClick(window->button_save, Qt::LeftButton);
    EXPECT_EQ(status("A-1"), "已审核");
    EXPECT_EQ(status("A-2"), "已审核");
    EXPECT_EQ(status("A-3"), "未审核");
    EXPECT_EQ(status("A-4"), "未审核");
    // Only A-1 and A-2 were posted: 10 + 20 = 30.
    EXPECT_EQ(ledger("2008年09月"), (QStringList{"0.00", "30.00", "0.00", "30.00"}));
    // The question counts all listed records, not just those that are handled before the stop.
    EXPECT_EQ(boxes->texts(), QStringList{"将 4 条记录设置为 已审核 ?"});
    // Without this the second run would close its own progress window after two records as well.
    QObject::disconnect(window.get(), &TMoneyIntoOutForm::batchRecordDone, nullptr, nullptr);

    // Again: A-3 audited meanwhile by another user takes this user's stamp, without a posting; the
    // ledger month of "002" is audited, and the user stops the batch there.
    exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U9' WHERE MONEY_RECORD_ID = 'R3'");
    // An audited ledger month for "002", spanning 26 August to 25 September, so the batch is
    // refused when it reaches A-4 of 4 September.
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) VALUES ('2008年09月', '002', '已审核', '2008-08-26', "
         "'2008-09-25', 0, 0, 0, 0)");
    // One yes starts the batch, the other ends it at the question that follows the refusal.
    boxes->answers = {true, true};
    dialogs.then(ChooseOption(1));
    dialogs.then(ChooseStatusOf("已审核"));
    QTest::mouseClick(window->button_save, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R3'"), "U1");
    EXPECT_EQ(status("A-4"), "未审核");
    // The boxes of both runs are counted: the first run's question, then this run's question, the
    // refusal and the offer to stop.
    EXPECT_EQ(boxes->texts().size(), 4);
    EXPECT_EQ(boxes->last().text, "是否终止批审核 ?");
    // A posting of A-3's 30 would have raised the income to 60.
    EXPECT_EQ(ledger("2008年09月"), (QStringList{"0.00", "30.00", "0.00", "30.00"}));
}

TEST_P(MoneyRecordsTest, ABatchAuditNeedsTheVerifyRight)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    // Leaves out VERIFY_RIGHT. The right is checked once the batch audit is chosen, so no answer
    // for the status dialog is queued.
    open({"ADD_RIGHT", "BROWSE_RIGHT"});
    dialogs.then(ChooseOption(1));
    QTest::mouseClick(window->button_save, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"有审核权限才能审核单位收支记录"});
    EXPECT_EQ(status("A-1"), "未审核");
}

// Another workstation audits one listed record and deletes another before the batch: the batch
// audit stamps the audited one without posting it again and names the deleted one once it is done.
TEST_P(MoneyRecordsTest, ABatchAuditStampsWhatAnotherUserAuditedAndSaysWhatItPassedOver)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    insertRecord("R2", "001001", "A-2", "2008-09-02", "20");
    insertRecord("R3", "001001", "A-3", "2008-09-03", "30");
    open();
    // The peer plays the second workstation. It starts after open(), so the list still shows all
    // three records as unaudited.
    SqlPeer other(database(), {"UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U9' "
                               "WHERE MONEY_RECORD_ID = 'R1'",
                               "DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R2'"});
    // Waits for the peer to end, so the batch meets its finished changes and not a half-way state.
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    QString passedOver;
    dialogs.then(ChooseOption(1));
    dialogs.then(ChooseStatusOf("已审核"));
    // Queued last, because the window listing the failures appears after the batch has run
    // through.
    dialogs.then(ReadFailures(&passedOver));
    boxes->answer(true);
    Click(window->button_save);
    EXPECT_EQ(boxes->texts(), QStringList{"将 3 条记录设置为 已审核 ?"});
    // Each record passed over takes three lines: its number, the reason, and a rule of 50 dashes.
    EXPECT_EQ(passedOver, "A-2\n该记录已被其它用户删除或在其它窗口被删除\n" + QString(50, u'-'));
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "U1");
    EXPECT_EQ(status("A-3"), "已审核");
    // Only A-3 was posted here.
    EXPECT_EQ(ledger("2008年09月"), (QStringList{"0.00", "30.00", "0.00", "30.00"}));
}

// A record another workstation audited, or left with no status, after the list was read stays,
// shown as stored, and the batch delete names it once it is done; one deleted there is gone as
// asked.
TEST_P(MoneyRecordsTest, ABatchDeleteTakesOnlyWhatIsStillUnauditedAndSaysWhatItPassedOver)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    // Already audited when the list is read. The batch leaves it alone without naming it, unlike
    // A-3, whose audit the list does not know about.
    insertRecord("R2", "001001", "A-2", "2008-09-02", "20", "已审核");
    insertRecord("R3", "001001", "A-3", "2008-09-03", "30");
    insertRecord("R4", "001001", "A-4", "2008-09-04", "40");
    insertRecord("R5", "001001", "A-5", "2008-09-05", "50");
    open();
    SqlPeer other(database(), {"UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = '已审核' WHERE MONEY_RECORD_ID = 'R3'",
                               "UPDATE KX_INTO_OUT_MONEY_TABLE SET STATUS = NULL WHERE MONEY_RECORD_ID = 'R4'",
                               "DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R5'"});
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    QString passedOver;
    boxes->answer(true);
    dialogs.then(ChooseOption(2));
    dialogs.then(ReadFailures(&passedOver));
    Click(window->button_save);
    EXPECT_EQ(boxes->texts(), QStringList{"只有状态是 未审核 的单位收支记录才可以被删除，是否开始删除 ?"});
    const QString separator(50, u'-');
    // A NULL status prints as empty text, which is why nothing stands between the space and the
    // comma in A-4's reason.
    EXPECT_EQ(passedOver, "A-3\n该记录的状态已经被其他用户修改成 已审核，不能被删除\n" + separator +
                              "\nA-4\n该记录的状态已经被其他用户修改成 ，不能被删除\n" + separator);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "0");
    // R2, R3 and R4 remain. R1 was deleted by the batch and R5 by the other workstation.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "3");
    // The list drops R5 too, so it has the same three rows as the table.
    ASSERT_EQ(window->Query->recordCount(), 3);
    current("A-3");
    EXPECT_EQ(window->Query->fieldByName("STATUS").asString(), "已审核");
    current("A-4");
    EXPECT_TRUE(window->Query->fieldByName("STATUS").isNull());
}

// The list was open before another workstation deleted or stopped its user, or took his right to
// edit: the batch delete deletes nothing, keeps the rows listed and says why.
TEST_P(MoneyRecordsTest, ABatchDeleteOfAUserDeletedStoppedOrWithoutTheRightSinceTheListOpenedDeletesNothing)
{
    const ScopedCheckedUser checked;
    std::vector<UserGoneCase> cases = UserGoneElsewhereCases("U1", "U1");
    // The user still exists in this case but keeps only ADD_RIGHT, so the refusal comes from the
    // rights and not from the account.
    cases.push_back(RightsTakenElsewhere("U1", "U1", {"ADD_RIGHT"}));
    for (const UserGoneCase& gone : cases) {
        SCOPED_TRACE(gone.what);
        // Each round starts from empty tables, because the case before it deleted or stopped the
        // user or took his rights.
        exec("DELETE FROM KX_INTO_OUT_MONEY_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_REGION_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_TABLE");
        InsertRightsUser("U1");
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
        insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
        insertRecord("R2", "001001", "A-2", "2008-09-02", "20");
        // The window opens while user and rights are still in order. The peer changes them
        // afterwards, so the delete has to check them again in the database.
        open();
        ASSERT_EQ(window->Query->recordCount(), 2);
        SqlPeer other(database(), gone.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        // Boxes collect across rounds. Without this the comparison below would also see those of
        // the cases before.
        boxes->boxes.clear();
        boxes->answer(true);
        dialogs.then(ChooseOption(2));
        Click(window->button_save);
        EXPECT_EQ(boxes->texts(),
                  (QStringList{"只有状态是 未审核 的单位收支记录才可以被删除，是否开始删除 ?", gone.refusal}));
        EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "2");
        EXPECT_EQ(window->Query->recordCount(), 2);
        window.reset();
    }
}

TEST_P(MoneyRecordsTest, GeneratedNumbersCountWithinTheMonthAndTheScope)
{
    SaveSysOption(SysOption::MoneyNumbering, "是");
    SaveSysOption(SysOption::CategoryNumbering, "0");
    // The unique key must match the scope of the numbers: a key over all records would refuse the
    // second "200809000001" expected below.
    KeepUniqueKeys(kMainDatabaseName);  // the key follows the numbering, as the option dialog has it
    open();
    // The null number leaves the drawn one in place.
    add("001001", {QString(), "2008-09-05", "1", {}});
    add("001002", {QString(), "2008-09-06", "1", {}});
    add("002", {QString(), "2008-09-07", "1", {}});
    EXPECT_EQ(boxes->texts(), QStringList());
    // The month "200809" followed by a six-digit counter that starts at 1.
    EXPECT_EQ(storedText("SELECT MONEY_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_TYPE_ID = '001001'"), "200809000001");
    // Both types lie under "001" and share its counter, so the second record gets 2.
    EXPECT_EQ(storedText("SELECT MONEY_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_TYPE_ID = '001002'"), "200809000002");
    // Another first-level type counts on its own.
    EXPECT_EQ(storedText("SELECT MONEY_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_TYPE_ID = '002'"), "200809000001");
}

// Saves the number A-1 twice, first under "001001" and then under the case's second type, and
// looks at whether the second save is refused.
TEST_P(MoneyRecordsTest, TypedNumbersAreUniqueWithinTheNumberingScope)
{
    struct Case {
        const char* mode;
        const char* secondType;
        bool refused;
    };
    // The modes decide how far a number must be unique, so the same pair of types can be refused
    // in one mode and accepted in another.
    const Case cases[] = {
        {"0", "001002", true},   // the same first-level type
        {"0", "002", false},     // another first-level type
        {"1", "002", true},      // among all records
        {"2", "001002", false},  // only within the same node
        {"3", "001001", false},  // not checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.secondType);
        // Emptied before the key is rebuilt: the case of mode "0" with "002" leaves two records
        // numbered A-1, which the key of mode "1" could not accept.
        exec("DELETE FROM KX_INTO_OUT_MONEY_TABLE");
        boxes->boxes.clear();
        SaveSysOption(SysOption::CategoryNumbering, c.mode);
        KeepUniqueKeys(kMainDatabaseName);  // the key follows the numbering, as the option dialog has it
        open();
        add("001001", {"A-1", "2008-09-05", "1", {}});
        add(c.secondType, {"A-1", "2008-09-06", "1", {}});
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"纪录编号重复"} : QStringList());
        // A refused save leaves the first record alone in the table, so the count is 1, else 2.
        EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-1'"),
                  c.refused ? "1" : "2");
        window.reset();
    }
}

// The numbering chosen in the options window swaps the database's key at once: under
// "按帐款类别编号" one number stands under two types of one first level; back under
// "按一级帐款类别编号" those two are held back and listed, and no key of another mode is left.
TEST_P(MoneyRecordsTest, TheNumberingChosenInTheOptionsWindowSwapsTheKey)
{
    // Opens a fresh options window for each choice, clicks the radio button with that caption and
    // confirms. A caption that matches none would confirm the window unchanged.
    const auto choose = [](const QString& caption) {
        TSetAutoIDForm options;
        options.show();
        for (QRadioButton* item : options.findChildren<QRadioButton*>())
            if (item->text() == caption)
                Click(item);
        QTest::mouseClick(options.findChild<QPushButton*>("button_ok"), Qt::LeftButton);
    };
    // The key's mode shows in its index name, so a test for the name tells which scope is in
    // force.
    const auto keyed = [](const char* name) { return HasIndex(kMainDatabaseName, QString("KX_INTO_OUT_MONEY_TABLE_") + name); };
    ASSERT_TRUE(keyed("MONEY_ID_KEY"));
    choose("按帐款类别编号");
    EXPECT_TRUE(keyed("TYPE_MONEY_ID_KEY"));
    EXPECT_FALSE(keyed("MONEY_ID_KEY"));
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    insertRecord("R2", "001002", "A-1", "2008-09-02", "20");
    // Repeats both type and number of R2, which the key per type must refuse, though it accepted
    // the same number under "001001" before.
    EXPECT_FALSE(ExecSqlText(kMainDatabaseName,
                             "INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, MONEY_DATE, "
                             "MONEY_INTO_NUMBER, STATUS) VALUES ('R3', '001002', 'A-1', '2008-09-03', 30, '未审核')"));

    choose("按一级帐款类别编号");
    EXPECT_FALSE(keyed("TYPE_MONEY_ID_KEY"));
    // R1 and R2 both lie under "001" with the number A-1, so the first-level key cannot be built
    // over them.
    EXPECT_FALSE(keyed("FIRST_LEVEL_MONEY_ID_KEY"));
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("同一一级帐款类别、同一纪录编号")) << boxes->texts()[0].toStdString();
    // The conflicting records are reported and left in place.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "2");
    // With R2 gone no number occurs twice, so the key over all records can be built.
    exec("DELETE FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R2'");
    choose("统一帐款编号");
    EXPECT_TRUE(keyed("MONEY_ID_KEY"));
    EXPECT_FALSE(keyed("FIRST_LEVEL_MONEY_ID_KEY"));
}

TEST_P(MoneyRecordsTest, TwoWorkstationsTypingOneNumberAmongAllRecordsStoreOne)
{
    open();
    select(*window->KXTreeView, "001001");
    // Declared outside the handler, so that the peer lives on after the editor has closed and its
    // end can be checked below.
    std::unique_ptr<SqlPeer> other;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        typeNumberAndDate(editor, "A-1");
        // The other workstation's record of another type is written, not yet committed.
        other = std::make_unique<SqlPeer>(
            database(),
            QStringList{"INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, STATUS) "
                        "VALUES ('P1', '002', 'A-1', '未审核')"},
            1500);
        // The save may start only once the peer's insert is in place and uncommitted. Earlier,
        // either side could win and the result would depend on timing.
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        // A plain look for the number does not show the peer's uncommitted row. The unique key has
        // to settle it, and the editor must turn that failure into the ordinary duplicate message.
        Click(editor, "button_save");
        EXPECT_TRUE(editor.SourceQuery->isEditing()) << "the refused record stays on screen";
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // Proves that the editor came up and its handler ran. Otherwise the next line would use a null
    // pointer.
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"纪录编号重复"});
    EXPECT_EQ(storedText("SELECT MONEY_RECORD_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-1'"), "P1");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "1");
}

TEST_P(MoneyRecordsTest, ASaveNeedsADateAndAStoredType)
{
    open();
    add("001001", {"A-1", "", "1", {}});
    EXPECT_EQ(boxes->texts(), QStringList{"必须输入账款日期"});
    // The type goes while the record is being added: nothing is written.
    select(*window->KXTreeView, "001002");
    dialogs.then(Acting<TEditIntoOutMoneyForm>([this](TEditIntoOutMoneyForm& editor) {
        typeNumberAndDate(editor, "A-2");
        // Deleted and finished between opening the editor and saving, so the check made before the
        // save already finds the type missing.
        exec("DELETE FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '001002'");
        Click(editor, "button_save");
        EXPECT_TRUE(editor.SourceQuery->isEditing());
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // The last box, since the message about the missing date is still first in the list.
    EXPECT_EQ(boxes->last().text, "错误的帐款类别");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "0");
}

// The editor reads that the type is stored before its save; the save holds the type, so a delete
// another workstation has made and not yet committed is waited for and files nothing.
TEST_P(MoneyRecordsTest, ATypeDeletedWhileTheSaveRunsFilesNothing)
{
    open();
    select(*window->KXTreeView, "001002");
    std::unique_ptr<SqlPeer> other;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        typeNumberAndDate(editor, "A-2");
        // The delete is held open, so the check before the save can still see the type. The
        // refusal has to come from the save itself, with its own message.
        other = std::make_unique<SqlPeer>(
            database(), QStringList{"DELETE FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '001002'"}, 1500);
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        Click(editor, "button_save");
        EXPECT_TRUE(editor.SourceQuery->isEditing()) << "the refused record stays on screen";
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    // value(0) yields an empty text when no box was shown, so the comparison fails cleanly instead
    // of reading past the end.
    EXPECT_EQ(boxes->texts().value(0), "该记录所属的收支类别已被其它用户删除，不能保存");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_INTO_OUT_MONEY_TABLE"), "0");
}

// An edited record keeps its own number: only a number that another record holds is refused.
TEST_P(MoneyRecordsTest, AnEditedRecordSavesUnderItsOwnNumber)
{
    insertRecord("R1", "001001", "A-1", "2008-09-26", "1000");
    insertRecord("R2", "001001", "A-2", "2008-09-27", "250.5");
    open();
    current("A-1");
    QStringList saved;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        auto* number = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_MONEY_ID"));
        // One round of edit, type and save. The outcome is noted before the cancel, because
        // cancelling also ends the editing state it is read from.
        const auto save = [&](const QString& typed) {
            Click(editor, "button_edit");
            typeOver(number, typed);
            Click(editor, "button_save");
            saved << (editor.SourceQuery->isEditing() ? "refused " : "saved ") + typed;
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
        };
        // Unchanged number: a duplicate check that counted the record itself would refuse this.
        save("A-1");
        // Held by R2, so it is refused, and the cancel puts the record back before the next round.
        save("A-2");
        save("A-3");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(saved, (QStringList{"saved A-1", "refused A-2", "saved A-3"}));
    EXPECT_EQ(boxes->texts(), QStringList{"纪录编号重复"});
    EXPECT_EQ(storedText("SELECT MONEY_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "A-3");
}

// The editor's own "审核[F3]", pressed or keyed, posts into the month ledger and takes it out
// again, so the month always holds exactly its audited records.
TEST_P(MoneyRecordsTest, TheEditorsAuditButtonPostsIntoTheLedgerAndItsWithdrawalTakesItOut)
{
    insertRecord("R1", "001001", "A-1", "2008-09-26", "1000");
    insertRecord("R2", "001001", "A-2", "2008-09-27", "250.5");
    open();
    current("A-1");
    QStringList afterEachPress;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&, this](TEditIntoOutMoneyForm& editor) {
        EXPECT_EQ(editor.windowTitle(), "单位收支资料录入编辑窗口");
        EXPECT_EQ(editor.Label24->text(), "收入-物业费");
        EXPECT_EQ(editor.button_Ok->text(), "审核[F3]");
        EXPECT_EQ(editor.Button_Print->text(), "打印[F11]");
        EXPECT_TRUE(editor.Button_Print->isVisible());
        EXPECT_EQ(editor.findChild<QPushButton*>("Button_Check"), nullptr) << "one audit button only";
        EXPECT_EQ(editor.Panel3->text(), "未审核");
        // Presses the audit button or its key, answers the status dialog that opens on top of the
        // editor, and notes the status shown together with the October ledger.
        const auto press = [&](const QString& status, bool byKey) {
            ASSERT_TRUE(editor.button_Ok->isVisible() && editor.button_Ok->isEnabled());
            dialogs.then(ChooseStatusOf(status));
            if (byKey)
                PressKey(editor, Qt::Key_F3);
            else
                Click(editor, "button_Ok");
            afterEachPress << editor.Panel3->text() + " " + ledger("2008年10月").join(" ");
        };
        press("已审核", false);
        // Moves the editor on to A-2, so the next two presses act on another record than the one
        // it was opened with.
        Click(editor, "button1_next");
        press("已审核", true);
        press("未审核", false);
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    // October after each press: 1000, then 1000 + 250.50 = 1250.50, then 1000 again once A-2 is
    // withdrawn.
    EXPECT_EQ(afterEachPress, (QStringList{"已审核 0.00 1000.00 0.00 1000.00", "已审核 0.00 1250.50 0.00 1250.50",
                                           "未审核 0.00 1000.00 0.00 1000.00"}));
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(status("A-1"), "已审核");
    EXPECT_EQ(status("A-2"), "未审核");
    // The withdrawal is stamped with the current user as well.
    EXPECT_EQ(storedText("SELECT VERIFY_NAME FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_ID = 'A-2'"), GCurrentUserName);
}

TEST_P(MoneyRecordsTest, TheEditorsAuditIsRefusedInAClosedMonth)
{
    // The audited October row runs from 26 September to 25 October and therefore covers the record
    // of 1 October.
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS, MONEY_START_DATE, MONEY_END_DATE, "
         "PRIOR_MONEY, INTO_MONEY, OUT_MONEY, TODAY_MONEY) "
         "VALUES ('2008年10月', '001', '已审核', '2008-09-26', '2008-10-25', 0, 5, 0, 5)");
    insertRecord("R1", "001001", "A-1", "2008-10-01", "1000");
    open();
    current("A-1");
    dialogs.then(Acting<TEditIntoOutMoneyForm>([this](TEditIntoOutMoneyForm& editor) {
        ASSERT_TRUE(editor.button_Ok->isVisible() && editor.button_Ok->isEnabled());
        dialogs.then(ChooseStatusOf("已审核"));
        Click(editor, "button_Ok");
        EXPECT_EQ(editor.Panel3->text(), "未审核");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"收支类别:收入\r\n台账年月:2008年10月\r\n"
                                          "台账数据库中该年月该收支类别的台账记录是已审核的，不能审核该项收支记录"});
    EXPECT_EQ(status("A-1"), "未审核");
    // The refused audit leaves the income at 5; a posting would have made it 1005.
    EXPECT_EQ(ledger("2008年10月"), (QStringList{"0.00", "5.00", "0.00", "5.00"}));
}

TEST_P(MoneyRecordsTest, TheListShowsEachRecordsBalanceAndMovesUnauditedRecords)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "100");
    // insertRecord fills the income only, so the expense is added separately.
    exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET MONEY_OUT_NUMBER = 30 WHERE MONEY_RECORD_ID = 'R1'");
    insertRecord("R2", "001001", "A-2", "2008-09-02", "20", "已审核");
    open();
    // Status first, the design's columns in their slots' order with the balance after the
    // expense, then the type and the stamps.
    QStringList shown;
    QHeaderView* header = window->DBGrid1->view()->horizontalHeader();
    // Walks the header in the order shown on screen and maps each position to its model column,
    // skipping hidden ones. Columns may have been moved, so the model's own order would not do.
    for (int v = 0; v < header->count(); ++v)
        if (const int column = header->logicalIndex(v); !header->isSectionHidden(column))
            shown << window->DBGrid1->view()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(shown.mid(0, 10), (QStringList{"状态", "记录编号", "账款日期", "摘要", "资金收入", "资金支出", "资金余额",
                                             "经办人员", "备注", "收支类别"}));
    current("A-1");
    // The balance is income less expense: 100 - 30 = 70.
    EXPECT_DOUBLE_EQ(window->Query->fieldByName("MONEY_SUM_NUMBER").asString().toDouble(), 70.0);
    EXPECT_EQ(window->Query->fieldByName("MONEY_TYPE_NAME").asString(), "物业费");

    dialogs.then(Acting<TSelectMoneyTypeForm>([](TSelectMoneyTypeForm& picker) {
        select(*picker.KXTreeView, "002");
        Click(picker, "Button_ok");
    }));
    QTest::mouseClick(window->Button_Move, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT MONEY_TYPE_ID FROM KX_INTO_OUT_MONEY_TABLE WHERE MONEY_RECORD_ID = 'R1'"), "002");
    current("A-2");
    // No picker answer is queued, since an audited record is refused before the type picker opens.
    QTest::mouseClick(window->Button_Move, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"状态是\"已审核\"的记录不能移动"});
}

TEST_P(MoneyRecordsTest, AmountsFollowTheDisplayOptionAndUnauditedRowsStandOut)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "100", "已审核");
    insertRecord("R2", "001001", "A-2", "2008-09-02", "20");
    for (const bool financial : {false, true}) {
        // Set before the window opens, so that each new list is built under the option being
        // tested.
        GFinancialFormat = financial;
        open();
        // All three amount columns are expected to agree: 11 digit boxes each in the financial
        // format, none without it.
        EXPECT_EQ(digitBoxes(*window->DBGrid1, {"MONEY_INTO_NUMBER", "MONEY_OUT_NUMBER", "MONEY_SUM_NUMBER"}),
                  QList<int>(3, financial ? 11 : 0));
        // Row order follows the records: audited A-1 stays white, unaudited A-2 gets the marking
        // colour.
        EXPECT_EQ(rowColours(*window->DBGrid1, *window->Query), (QList<QColor>{Qt::white, kUncheckedRowColour}));
        window.reset();
    }
}

TEST_P(MoneyRecordsTest, TheDesignSeedsDatesAsDatesAndKeepsItsRequiredColumns)
{
    open();
    EXPECT_EQ(KindSpecProblems(MoneyKind()), QStringList());
    EXPECT_EQ(storedText("SELECT FIELD_TYPE FROM SYS_MONEY_FIELD_TABLE WHERE FIELD_NAME = 'MONEY_DATE'"), "Date");
    // The seven columns of the design. Status, balance and type, which the list shows as well, are
    // not among them.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_MONEY_FIELD_TABLE"), "7");
    // The account date may move but never leave the design.
    SlotDialogModel slot(MoneyKind(), 2, {"MONEY_DATE", "账款日期", "D"});
    SlotDialogState state = slot.show();
    // An empty caption would take the column out of the design, which is refused for the required
    // date.
    state.caption.clear();
    EXPECT_EQ(slot.confirm(state).message, "该字段是关键字段,必须输入字段名称");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_MONEY_FIELD_TABLE WHERE FIELD_NAME = 'MONEY_DATE'"), "1");

    // A design change drops every user's layouts of the grids that follow it.
    const QStringList tables{"SYS_MONEY_INTO_OUT_TABLE", "SYS_MONEY_INTO_OUT_QUERY_TABLE",
                             "SYS_SHOW_INTO_OUT_MONEY_TABLE", "SYS_INTO_OUT_ACCOUNT_TABLE"};
    // One layout row goes into each of the four tables, so a count of 0 afterwards proves that it
    // was deleted.
    for (const QString& table : tables)
        exec("INSERT INTO " + table + " (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U1', 'F', 'G', 'C')");
    ApplyDesignChange(MoneyKind());
    for (const QString& table : tables)
        EXPECT_EQ(storedText("SELECT COUNT(*) FROM " + table), "0") << table.toStdString();
}

TEST_P(MoneyRecordsTest, AFailedStatusWriteTakesTheLedgerBackToo)
{
    insertRecord("R1", "001001", "A-1", "2008-09-10", "50");
    open();
    // The status write fails after the ledger was written.
    if (GetParam() == Engine::SQLite) {
        // Fails any update of the record table, so the audit gets as far as the ledger and then
        // breaks at the status.
        exec("CREATE TRIGGER KX_REFUSE BEFORE UPDATE ON KX_INTO_OUT_MONEY_TABLE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        // PostgreSQL triggers call a function, so the refusal is created first and attached
        // afterwards.
        exec("CREATE FUNCTION kx_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER kx_refuse BEFORE UPDATE ON KX_INTO_OUT_MONEY_TABLE FOR EACH ROW EXECUTE FUNCTION kx_refuse()");
    }
    audit("A-1", "已审核");
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(status("A-1"), "未审核");
    // Ledger and status belong to one transaction: the row written before the failure must be gone
    // too.
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(window->Query->fieldByName("STATUS").asString(), "未审核");
    // The list must not be left in its editing state after the failure, or it would hold a change
    // that was not stored.
    EXPECT_FALSE(window->Query->isEditing());
}

TEST_P(MoneyRecordsTest, TheEmployeePickerNamesADepartmentWithoutEmployees)
{
    // The editor gets its staff pickers from these factories, so they must be set before its
    // button is pressed.
    SetStaffPickerFactories([] { return std::make_unique<TSelectEmployeeForm>(); },
                            [] { return std::make_unique<TSelectDeptForm>(); });
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('G001', 'G002', '阳光物业', 1), "
         "('001', 'G001', '财务部', 1), ('002', 'G001', '工程部', 2)");
    // Only department "002" has an employee; "001" stays empty for the second pick.
    exec("INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
         "VALUES ('002', 'RE1', 'E01', '李四')");
    open();
    select(*window->KXTreeView, "001001");
    const auto pickIn = [](const QString& dept) {
        return Acting<TSelectEmployeeForm>([dept](TSelectEmployeeForm& picker) {
            select(*picker.KXTreeView, dept);
            Click(picker, "Button_OK");
        });
    };
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        auto* employee = qobject_cast<TKXCustomComboEdit*>(editor.FieldControl("KXDBComboEdit_MONEY_EMPLOYEE_NAME"));
        ASSERT_NE(employee, nullptr);
        dialogs.then(pickIn("002"));
        // Emits the control's own signal, as a press on its button does. The picker's answer is
        // already queued at this point.
        emit employee->ButtonClick();
        EXPECT_EQ(editor.SourceQuery->fieldByName("MONEY_EMPLOYEE_NAME").asString(), "李四");
        EXPECT_EQ(editor.SourceQuery->fieldByName("MONEY_DEPT_NAME").asString(), "工程部");
        dialogs.then(pickIn("001"));
        emit employee->ButtonClick();
        // The name from the first pick has to be cleared. Otherwise 李四 would stand beside a
        // department he does not belong to.
        EXPECT_EQ(editor.SourceQuery->fieldByName("MONEY_EMPLOYEE_NAME").asString(), "");
        EXPECT_EQ(editor.SourceQuery->fieldByName("MONEY_DEPT_NAME").asString(), "财务部");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    // The factories are global, so they are emptied again for the tests that follow.
    SetStaffPickerFactories({}, {});
}

TEST_P(MoneyRecordsTest, ATextThatIsNoDateOpensThePickerAtTheWorkingDate)
{
    open();
    select(*window->KXTreeView, "001001");
    QDate shown;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        // The working date, not the workstation's clock.
        GServerDate = "2008-09-20";
        auto* date = qobject_cast<TKXCustomComboEdit*>(editor.FieldControl("KXDBComboEdit_MONEY_DATE"));
        ASSERT_NE(date, nullptr);
        // Month 13 and day 45 exist in no calendar, so the text cannot be turned into a date for
        // the picker to start at.
        typeOver(date, "2008-13-45");
        ASSERT_EQ(date->text(), "2008-13-45");
        dialogs.then(Acting<TDateForm>([&](TDateForm& form) {
            shown = form.date();
            Click(form, "button_ok");
        }));
        emit date->ButtonClick();
        // The first ten characters are the date, also where the stored text carries a time after
        // it.
        EXPECT_EQ(editor.SourceQuery->fieldByName("MONEY_DATE").asString().left(10), "2008-09-20");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(shown, QDate(2008, 9, 20));
}

TEST_P(MoneyRecordsTest, ACancelledFirstFindListsNothingUntilAFindIsMade)
{
    insertRecord("R1", "001001", "A-1", "2008-09-01", "10");
    // Opens the window by hand, because open() would answer the find dialog with all data.
    grant("单位收支管理", "单位收支数据录入编辑", {"ADD_RIGHT", "BROWSE_RIGHT"});
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); }));
    window = std::make_unique<TMoneyIntoOutForm>();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_EQ(window->Query->recordCount(), 0);
    // With nothing listed the edit button answers with a message, so no handler for the editor is
    // queued.
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"没有收支资料"});
    dialogs.then(FindAll());
    QTest::mouseClick(window->button_find, Qt::LeftButton);
    EXPECT_EQ(window->Query->recordCount(), 1);
}

TEST_P(MoneyRecordsTest, TheFindOffersTheStaffPickersForDepartmentAndEmployee)
{
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('G001', 'G002', '阳光物业', 1), "
         "('001', 'G001', '财务部', 1)");
    exec("INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
         "VALUES ('001', 'RE1', 'E01', '李四')");
    // Both pickers live on the stack and the popup gets plain pointers to them, so they are
    // declared before it and outlive every call.
    TSelectEmployeeForm employees;
    TSelectDeptForm departments;
    departments.RootId = kTreeRootId;
    departments.RootName = "阳光物业";
    const TPopupWindowEvent popup =
        MoneyFindPopup({}, [&] { return static_cast<TEmployeePicker*>(&employees); },
                       [&] { return static_cast<TDeptPicker*>(&departments); });
    struct Case {
        QString field;
        ModalHandler answer;
        QString value;
    };
    const Case cases[] = {
        {"MONEY_DEPT_NAME", Acting<TSelectDeptForm>([](TSelectDeptForm& picker) {
             select(*picker.KXTreeView, "001");
             Click(picker, "Button_ok");
         }),
         "财务部"},
        {"MONEY_EMPLOYEE_NAME", Acting<TSelectEmployeeForm>([](TSelectEmployeeForm& picker) {
             select(*picker.KXTreeView, "001");
             Click(picker, "Button_OK");
         }),
         "李四"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // Starts with a text that fits neither answer, so the comparison shows that the popup
        // really replaced it.
        QString value = "x";
        QString id;
        QString field = c.field;
        dialogs.then(c.answer);
        popup(value, id, field);
        EXPECT_EQ(value, c.value);
        EXPECT_FALSE(id.isEmpty());
    }
}

TEST_P(MoneyRecordsTest, TheEditorPrintsTheRecordAsMasterFieldsOnly)
{
    insertRecord("R1", "001001", "A-1", "2008-09-26", "1000");
    open();
    current("A-1");
    // Set inside the dialog's handler. Without the check at the end, a print dialog that did not
    // open would leave its expectations unrun.
    bool offered = false;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&, this](TEditIntoOutMoneyForm& editor) {
        dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& print) {
            offered = true;
            EXPECT_EQ(print.GPRINT_INDEX, "EditIntoOutMoneyForm");
            // Checked first, because the loop below would pass unnoticed over an empty list of
            // fields.
            ASSERT_FALSE(print.GFIELDS_M.empty());
            for (const TPrintFields& field : print.GFIELDS_M)
                EXPECT_FALSE(field.Detail) << field.FieldName.toStdString();
            EXPECT_EQ(print.Store.Table, "SYS_PRINT_MONEY_TABLE");
            // Leaves the dialog without printing; only what it offers matters here.
            print.reject();
        }));
        PressKey(editor, Qt::Key_F11);
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_TRUE(offered);
}

// The list prints its rows, the editor the record shown, each through its default template.
TEST_P(MoneyRecordsTest, TheListAndTheEditorPrintThroughTheirDefaultTemplates)
{
    // The template columns are installed before the default templates are loaded and used.
    InstallCashBookTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    insertRecord("R1", "001001", "A-1", "2008-09-26", "1000");
    insertRecord("R2", "001001", "A-2", "2008-09-27", "250.5");
    exec("UPDATE KX_INTO_OUT_MONEY_TABLE SET MONEY_TEXT_FIELD1 = '九月物业费' WHERE MONEY_ID = 'A-2'");
    open();
    const auto printOn = [](const QString& title) {
        return Acting<TSelectPrintTableForm>([title](TSelectPrintTableForm& dialog) {
            ASSERT_TRUE(dialog.SelectTemplate(title));
            Click(dialog, "Button_Print");
        });
    };
    {
        // Kept in its own block, so that the first printer is gone before the one for the editor
        // is set up.
        ScopedPdfPrinter pdf;
        dialogs.then(printOn("单位收支报表"));
        QTest::mouseClick(window->button_print, Qt::LeftButton);
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(PageHoldsFilled(pages[0], {"单位收支报表", "记录编号", "摘要", "资金收入", "经办人员", "A-1", "A-2",
                                               "九月物业费", "1000", "250.5"}));
    }
    // The editor opens on the list's current record, so the printed one must be A-2.
    current("A-2");
    ScopedPdfPrinter pdf;
    dialogs.then(Acting<TEditIntoOutMoneyForm>([&](TEditIntoOutMoneyForm& editor) {
        dialogs.then(printOn("单位收支单据"));
        Click(editor, "Button_Print");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    // The text field's content shows up here as well as in the list's report, next to the date and
    // the income of the same record.
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"单位收支单据", "记录编号", "A-2", "账款日期", "2008-09-27", "摘要", "九月物业费",
                                           "资金收入", "250.5", "经办人员", "备注"}));
    EXPECT_FALSE(pages[0].contains("A-1")) << "the record shown only";
    EXPECT_FALSE(pages[0].contains("{")) << pages[0].toStdString();
}

TEST_P(MoneyRecordsTest, TheSystemUserOpensTheCashBookFieldDesigner)
{
    open();
    EXPECT_FALSE(window->Button_Other->isVisible());
    // The window is opened again after the flag changes, because the designer button is shown or
    // hidden for the user who opens it.
    window.reset();
    GIsSystemUser = true;
    open();
    ASSERT_TRUE(window->Button_Other->isVisible());
    dialogs.then(Acting<TFieldDesigner>([](TFieldDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), "单位收支字段设置窗口");
        EXPECT_EQ(designer.HintLabel->text(),
                  "备注字段、字符字段6 和字符字段7 可以输入160英文字符,其他字符字段可以输入50个英文字符");
        // Position 2 of the preview is the account date, the same slot that the design's dialog
        // refuses to clear.
        EXPECT_EQ(designer.Preview.caption(2)->property("text").toString(), "账款日期");
        Click(designer, "Button_Close");
    }));
    QTest::mouseClick(window->Button_Other, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
}

}  // namespace
