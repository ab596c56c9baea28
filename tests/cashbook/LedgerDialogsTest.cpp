// The ledger's closing-day and month dialogs, driven as a user would.
#include "cashbook/CashBookFixture.h"
#include "cashbook/SelectMoneyMonthForm.h"
#include "cashbook/SetAccountDateForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"
#include "support/TypeText.h"

#include <QLineEdit>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LedgerDialogsTest : public CashBookTest {};
TENEMO_ON_EVERY_ENGINE(LedgerDialogsTest);

// Each round stores a choice that the next round must find shown, so `before` carries the day
// along: 25 from SetUp, then 28, 0 and 31.
TEST_P(LedgerDialogsTest, TheClosingDayIsShownAsStoredAndStoredOnlyByOk)
{
    GIsSystemUser = true;
    // Differs from the stored 25, so the first round can tell a dialog that shows the stored
    // option from one that shows this global.
    GAccountDay = 0;
    struct Case {
        QString choice;  // the item chosen; empty: one of the empty items
        QString stored;
    };
    const Case cases[] = {{"28号", "28"}, {QString(), "0"}, {"31号", "31"}};
    QString before = "25";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QString shown;
        // Queued before the dialog is run, because RunSetAccountDate does not return until the
        // dialog is closed. `shown` is filled by then.
        dialogs.then(Acting<TSetAccountDateForm>([&](TSetAccountDateForm& form) {
            EXPECT_EQ(form.windowTitle(), "台帐年月日期设置窗口");
            shown = form.KXComboBox1->currentText();
            // Several items are empty, so one of them is picked by its index, 31, rather than by
            // its text.
            form.KXComboBox1->setCurrentIndex(c.choice.isEmpty() ? 31 : form.KXComboBox1->findText(c.choice));
            Click(form, "Button_ok");
        }));
        EXPECT_TRUE(RunSetAccountDate());
        // The stored day shows, whatever this workstation worked out.
        EXPECT_EQ(shown, before == "0" ? QString() : before + "号");
        EXPECT_EQ(ReadSysOption(SysOption::AccountDay), c.stored);
        // The running session must take over the new day together with the stored option.
        EXPECT_EQ(GAccountDay, c.stored.toInt());
        before = c.stored;
    }
    // Esc and "关闭" store nothing.
    dialogs.then(Acting<TSetAccountDateForm>([](TSetAccountDateForm& form) {
        // Another item is chosen first so that there is a change to lose; the 31 read back below
        // comes from the last round above.
        form.KXComboBox1->setCurrentIndex(2);
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_FALSE(RunSetAccountDate());
    dialogs.then(Acting<TSetAccountDateForm>([](TSetAccountDateForm& form) {
        form.KXComboBox1->setCurrentIndex(2);
        Click(form, "Button_Close");
    }));
    EXPECT_FALSE(RunSetAccountDate());
    EXPECT_EQ(ReadSysOption(SysOption::AccountDay), "31");
    // No message so far, which lets the check at the end expect exactly the one refusal.
    EXPECT_EQ(boxes->texts(), QStringList());

    GIsSystemUser = false;
    // No dialog step is queued, since an ordinary user is to be refused by a message instead of
    // getting the dialog.
    EXPECT_FALSE(RunSetAccountDate());
    EXPECT_EQ(boxes->texts(), QStringList{"只有系统管理员才能设置"});
}

// The day's box takes typing too: what is typed is read whole, as a day of the list, or refused by
// the box's caption with nothing stored.
TEST_P(LedgerDialogsTest, ATypedClosingDayIsReadWholeOrRefusedByName)
{
    GIsSystemUser = true;
    // Blanks around the day are dropped but not those inside it: " 15 " stores 15, while "1 5号" is
    // refused. The 号 may be left out, and an empty box stores 0.
    const struct {
        QString typed;
        const char* stored;  // null: refused
    } cases[] = {
        {"abc￥15号", nullptr}, {"1 5号", nullptr}, {"32号", nullptr}, {"15.5号", nullptr},
        {"-3号", nullptr},      {"12号", "12"},     {" 15 ", "15"},    {"", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Reset each round to a value that no accepted case stores, so a 25 read back afterwards
        // proves that nothing was written.
        ASSERT_TRUE(SaveSysOption(SysOption::AccountDay, "25"));
        boxes->boxes.clear();
        dialogs.then(Acting<TSetAccountDateForm>([&](TSetAccountDateForm& form) {
            // The box opens with the stored day in it, which has to be deleted before typing.
            QLineEdit* box = form.KXComboBox1->lineEdit();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            TypeText(box, c.typed);
            Click(form, "Button_ok");
            if (!c.stored) {
                // A refusal leaves the dialog open, so the script has to close it or
                // RunSetAccountDate would not return.
                EXPECT_TRUE(form.isVisible());
                Click(form, "Button_Close");
            }
        }));
        EXPECT_EQ(RunSetAccountDate(), c.stored != nullptr);
        EXPECT_EQ(ReadSysOption(SysOption::AccountDay), c.stored ? c.stored : "25");
        EXPECT_EQ(boxes->texts(), c.stored ? QStringList() : QStringList{"日期选择是错误的数据"});
    }
}

TEST_P(LedgerDialogsTest, TheMonthDialogChecksYearAndMonth)
{
    struct Case {
        QString year;
        QString month;
        QString message;  // empty: accepted
    };
    // Each refused row has one bad part, so the message shows which check caught it. "-208" is
    // four characters long and must still be refused as a year. The accepted row stands last
    // because ChosenMonth() is read after the loop.
    const Case cases[] = {
        {"", "09", "必须有一个年份"},
        {"208", "09", "错误的年份,年份必须是4位数,正确的年份如2000年是:\"2000\""},
        {"-208", "09", "错误的年份,年份必须是4位数,正确的年份如2000年是:\"2000\""},
        {"2008", "", "必须输入月份"},
        {"2008", "9", "月份必须是2位数，如2月应为：02 "},
        {"2008", "13", "月份不能大于12"},
        {"2008", "00", "月份不能小于1"},
        {"2008", "09", ""},
    };
    TSelectMoneyMonthForm form;
    EXPECT_EQ(form.windowTitle(), "收支年月输入窗口");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.year + "/" + c.month).toStdString());
        boxes->boxes.clear();
        // Neither Accepted nor Rejected has this value, so the accepted case fails if the script
        // never ran.
        int result = -1;
        dialogs.then(Acting<TSelectMoneyMonthForm>([&](TSelectMoneyMonthForm& f) {
            typeOver(f.YearEdit, c.year);
            typeOver(f.MonthEdit, c.month);
            QTest::keyClick(f.MonthEdit, Qt::Key_F3);
            // Read before the close button is clicked, since that click rejects the dialog.
            result = f.result();
            if (result != QDialog::Accepted)
                Click(f, "Button_Close");
        }));
        RunModal(form);
        EXPECT_EQ(boxes->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(result == QDialog::Accepted, c.message.isEmpty());
    }
    EXPECT_EQ(form.ChosenMonth(), "2008年09月");
}

// Covers what the dialog makes of MonthText on opening: "2008年09月" is split into 2008 and 09, and
// a text without that form leaves both boxes empty.
TEST_P(LedgerDialogsTest, TheMonthDialogOpensOnTheRowsMonthAndEscCancels)
{
    TSelectMoneyMonthForm form;
    form.MonthText = "2008年09月";
    dialogs.then(Acting<TSelectMoneyMonthForm>([](TSelectMoneyMonthForm& f) {
        EXPECT_EQ(f.YearEdit->text(), "2008");
        EXPECT_EQ(f.MonthEdit->text(), "09");
        QTest::keyClick(f.YearEdit, Qt::Key_Escape);
    }));
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    // The same form is run a second time, so the empty boxes also show that 2008 and 09 do not
    // linger from the first run.
    form.MonthText = "九月";
    dialogs.then(Acting<TSelectMoneyMonthForm>([](TSelectMoneyMonthForm& f) {
        EXPECT_EQ(f.YearEdit->text(), "");
        EXPECT_EQ(f.MonthEdit->text(), "");
        // F12 must cancel just as Esc does.
        QTest::keyClick(f.YearEdit, Qt::Key_F12);
    }));
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    // Cancelling skips the checks, so even the empty boxes bring up no message.
    EXPECT_EQ(boxes->texts(), QStringList());
}

}  // namespace
