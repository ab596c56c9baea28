/*
 * Drives a bill window, one head table over one line table, through its function keys and compares
 * what the window holds with what the database stores. TestBillForm ties its two queries together
 * with callbacks: moving among the heads rereads the lines, and posting a line stamps it with the
 * current head's id. The fixture stores bill B001 with two lines and shows the window before each
 * test body. Answers for message boxes and modal dialogs are queued before the key press that
 * raises them.
 */
#include "component/window/KXAppPopBillForm.h"
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"
#include "support/DialogScript.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A bill window over a head table and a line table; lines take their head's id when saved.
class TestBillForm : public TKXAppPopBillForm {
public:
    TestBillForm()
    {
        BillName = "收费单据";
        LineName = "收费项目";
        heads = new TKXQuery(this);
        heads->setSql("SELECT * FROM KX_TEST_BILL ORDER BY BILL_ID");
        // The OLD_ parameter finds the row by its former key, so an update still hits its row when
        // BILL_ID itself is changed.
        headWrites = {"INSERT INTO KX_TEST_BILL (BILL_ID, NOTE) VALUES (:BILL_ID, :NOTE)",
                      "UPDATE KX_TEST_BILL SET BILL_ID = :BILL_ID, NOTE = :NOTE WHERE BILL_ID = :OLD_BILL_ID",
                      "DELETE FROM KX_TEST_BILL WHERE BILL_ID = :OLD_BILL_ID"};
        heads->updateObject = &headWrites;
        lines = new TKXQuery(this);
        lineWrites = {"INSERT INTO KX_TEST_BILL_LINE (LINE_ID, BILL_ID, ITEM) VALUES (:LINE_ID, :BILL_ID, :ITEM)",
                      "UPDATE KX_TEST_BILL_LINE SET LINE_ID = :LINE_ID, BILL_ID = :BILL_ID, ITEM = :ITEM "
                      "WHERE LINE_ID = :OLD_LINE_ID",
                      "DELETE FROM KX_TEST_BILL_LINE WHERE LINE_ID = :OLD_LINE_ID"};
        lines->updateObject = &lineWrites;
        // The single placeholder is filled by readLines before each opening; the lines are not
        // opened here because no head is known yet.
        lines->setSql("SELECT * FROM KX_TEST_BILL_LINE WHERE BILL_ID = ? ORDER BY LINE_ID");
        heads->afterScroll = [this](TDataSet&) { readLines(); };
        // The id is copied when the line is posted, not when it is appended. Button_NewClick
        // numbers the head only after the base class has run, so a line begun before that still
        // ends up with B101.
        lines->beforePost = [this](TDataSet&) {
            lines->fieldByName("BILL_ID").setAsString(heads->fieldByName("BILL_ID").asString());
        };
        MasterQuery = heads;
        DetailQuery = lines;
        Rights.Add = true;
        Rights.Edit = true;
        Rights.Delete = true;
    }
    void FormShow() override
    {
        // The base class runs first, then the heads are opened. Their scroll callback is what
        // reads the lines, as nothing else in this class opens them.
        TKXAppPopBillForm::FormShow();
        heads->OpenData();
    }
    void Button_NewClick() override
    {
        // The base call has to come first, since it puts in place the new head that receives the
        // id. The counter starts at 100 and is raised before use, so the first new bill is B101,
        // which sorts after the stored B001.
        TKXAppPopBillForm::Button_NewClick();
        heads->fieldByName("BILL_ID").setAsString(QString("B%1").arg(++numbered, 3, 10, QChar('0')));
    }
    void readLines()
    {
        // A head can scroll while a line is still being typed. Closing the line query then would
        // lose that line, so the reread is skipped.
        if (lines->isEditing())
            return;
        lines->CloseData();
        // With no head a null string is bound, which matches none of the stored bill ids, so the
        // line list comes up empty.
        lines->setPositionalParams({heads->isEmpty() ? QString() : heads->fieldByName("BILL_ID").asString()});
        lines->OpenData();
    }
    void typeLine(const QString& id, const QString& item)
    {
        lines->fieldByName("LINE_ID").setAsString(id);
        lines->fieldByName("ITEM").setAsString(item);
    }
    QString head() { return heads->isEmpty() ? QString() : heads->fieldByName("BILL_ID").asString(); }

    TKXQuery* heads;
    TKXQuery* lines;
    TUpdateSql headWrites, lineWrites;
    int numbered = 100;
};

class KXAppPopBillFormTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Set after the base setup and to the same value whichever engine the suite runs on.
        GSqlType = urSql_Server;
        exec("CREATE TABLE KX_TEST_BILL (BILL_ID VARCHAR(16) NOT NULL PRIMARY KEY, NOTE VARCHAR(40))");
        // CREATE_NAME and CREATE_DATE do not appear in the window's write statements, so lines
        // saved by these tests leave them NULL.
        exec("CREATE TABLE KX_TEST_BILL_LINE (LINE_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_ID VARCHAR(16), "
             "ITEM VARCHAR(20), CREATE_NAME VARCHAR(20), CREATE_DATE VARCHAR(20))");
        exec("INSERT INTO KX_TEST_BILL VALUES ('B001', 'first')");
        exec("INSERT INTO KX_TEST_BILL_LINE (LINE_ID, BILL_ID, ITEM) VALUES ('L1', 'B001', 'water')");
        exec("INSERT INTO KX_TEST_BILL_LINE (LINE_ID, BILL_ID, ITEM) VALUES ('L2', 'B001', 'power')");
        // The window comes last because showing it opens the queries, which need the tables and
        // their rows.
        bill = std::make_unique<TestBillForm>();
        bill->show();
    }
    void TearDown() override
    {
        // The window goes before the database does, as its queries still work on it.
        bill.reset();
        DatabaseTest::TearDown();
    }
    // Asks the database directly, past the window's queries, so a record that is only pending in
    // the window is not counted.
    int count(const QString& table)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table).toInt();
    }
    void press(int key) { QTest::keyClick(bill.get(), static_cast<Qt::Key>(key)); }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    std::unique_ptr<TestBillForm> bill;
};

TEST_P(KXAppPopBillFormTest, NewBillWithALineIsSavedTogether)
{
    // Follows B101 from F3 to F8. The stored heads go from 1 to 2 with the first saved line and
    // must stay at 2 after F8, which has to update the stored head and not insert it again.
    ASSERT_EQ(bill->head(), "B001");
    press(Qt::Key_F3);
    EXPECT_TRUE(bill->NewBillPending);
    EXPECT_EQ(bill->head(), "B101");
    EXPECT_EQ(bill->lines->state(), DataSetState::Insert);
    EXPECT_EQ(count("KX_TEST_BILL"), 1);  // the head waits for the bill's save

    // F5 on the empty first line appends nothing; with an item typed it saves the line.
    press(Qt::Key_F5);
    // The line being inserted is not counted until it is posted, hence 0 here and 1 after L3 is
    // saved, although the state is Insert both times.
    EXPECT_EQ(bill->lines->recordCount(), 0);
    bill->typeLine("L3", "gas");
    press(Qt::Key_F5);
    EXPECT_EQ(bill->lines->state(), DataSetState::Insert);
    EXPECT_EQ(bill->lines->recordCount(), 1);
    EXPECT_EQ(count("KX_TEST_BILL"), 2);  // the head is stored before its first line
    // Storing the head early does not end the bill: the head returns to Edit and stays open until
    // F8.
    EXPECT_EQ(bill->heads->state(), DataSetState::Edit);
    bill->typeLine("L4", "heat");
    press(Qt::Key_F8);
    EXPECT_FALSE(bill->NewBillPending);
    EXPECT_EQ(count("KX_TEST_BILL"), 2);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_TEST_BILL_LINE WHERE BILL_ID = 'B101'").toInt(),
              2);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXAppPopBillFormTest, CancelOfANewBillWithoutLinesGoesBackToTheBillBefore)
{
    press(Qt::Key_F3);
    ASSERT_EQ(bill->head(), "B101");
    press(Qt::Key_F9);
    EXPECT_FALSE(bill->NewBillPending);
    // No line was saved, so the head was never stored, and F9 only has to drop it from the window.
    EXPECT_EQ(bill->heads->recordCount(), 1);
    EXPECT_EQ(bill->head(), "B001");
    EXPECT_EQ(bill->heads->state(), DataSetState::Browse);
    EXPECT_EQ(count("KX_TEST_BILL"), 1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(KXAppPopBillFormTest, CancelAfterALineWasStoredLeavesNoLineWithoutItsHead)
{
    press(Qt::Key_F3);
    bill->typeLine("L3", "gas");
    press(Qt::Key_F5);
    press(Qt::Key_F9);
    // Counts lines whose head does not exist. F5 stored B101 along with L3, so the cancel keeps
    // that head: two bills remain, with no change left pending.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_TEST_BILL_LINE WHERE BILL_ID NOT IN "
                                                  "(SELECT BILL_ID FROM KX_TEST_BILL)")
                  .toInt(),
              0);
    EXPECT_EQ(bill->heads->recordCount(), 2);
    EXPECT_EQ(bill->heads->state(), DataSetState::Browse);
    EXPECT_FALSE(bill->heads->updatesPending());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(KXAppPopBillFormTest, ANewHeadIsNotCheckedAgainstAStoredStatus)
{
    exec("ALTER TABLE KX_TEST_BILL ADD STATUS VARCHAR(10)");
    exec("UPDATE KX_TEST_BILL SET STATUS = '未审核'");
    // SetUp opened the heads before STATUS existed, so they are closed and opened again to take
    // the column in. B101 has no stored row whose status could be read, and neither F3 nor F8 may
    // complain about that.
    bill->heads->CloseData();
    bill->heads->SetTableName("KX_TEST_BILL");
    bill->heads->setSql("SELECT * FROM KX_TEST_BILL ORDER BY BILL_ID");
    bill->heads->ActiveStatus = true;
    bill->heads->OpenData();

    press(Qt::Key_F3);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(bill->NewBillPending);
    EXPECT_EQ(bill->lines->state(), DataSetState::Insert);
    bill->typeLine("L3", "gas");
    press(Qt::Key_F8);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_TEST_BILL_LINE WHERE BILL_ID = 'B101'").toInt(),
              1);
}

TEST_P(KXAppPopBillFormTest, DeleteOffersTheLineOrTheWholeBill)
{
    // Builds the answer for one opening of the dialog: 0 rejects it, 1 chooses the single line, 2
    // the whole bill. Radio buttons count from 0, hence option - 1. Their captions contain the
    // LineName and BillName set in the form's constructor.
    auto choose = [](int option) {
        return [option](QDialog& d) {
            if (option == 0)
                return int(QDialog::Rejected);
            EXPECT_EQ(d.windowTitle(), "删除选择窗口");
            ShowToUser(d);
            auto options = d.findChildren<QRadioButton*>();
            EXPECT_EQ(options.at(0)->text(), "删除单个收费项目");
            EXPECT_EQ(options.at(1)->text(), "删除该收费单据");
            options.at(option - 1)->setChecked(true);
            Click(static_cast<TSelectItemQueryForm&>(d).Button_ok);
            return d.result();
        };
    };
    dialogs.then(choose(0));
    press(Qt::Key_F7);
    EXPECT_EQ(count("KX_TEST_BILL_LINE"), 2);
    dialogs.then(choose(1));
    press(Qt::Key_F7);
    EXPECT_EQ(count("KX_TEST_BILL_LINE"), 1);
    EXPECT_FALSE(bill->BillDeleted);
    dialogs.then(choose(2));
    press(Qt::Key_F7);
    EXPECT_TRUE(bill->BillDeleted);
    EXPECT_EQ(count("KX_TEST_BILL"), 0);

    // Without a head, adding a line asks for a new bill first.
    press(Qt::Key_F5);
    EXPECT_EQ(boxes->texts(), QStringList{"请按[新单F3]按钮增加一个新收费单据"});
}

TEST_P(KXAppPopBillFormTest, BillWithoutLinesIsDeletedAfterTheQuestion)
{
    // The lines are deleted behind the window's back, so they must be reread before the window can
    // know that the bill is empty.
    exec("DELETE FROM KX_TEST_BILL_LINE");
    bill->readLines();
    boxes->answer(false);
    press(Qt::Key_F7);
    EXPECT_EQ(count("KX_TEST_BILL"), 1);
    boxes->answer(true);
    press(Qt::Key_F7);
    EXPECT_EQ(count("KX_TEST_BILL"), 0);
    EXPECT_EQ(boxes->texts(), (QStringList{"是否删除该收费单据 ?", "是否删除该收费单据 ?"}));
    // With no line to choose, a yes or no question takes the place of the choice dialog.
    EXPECT_EQ(dialogs.opened(), 0);
}

TENEMO_ON_EVERY_ENGINE(KXAppPopBillFormTest);

}  // namespace
