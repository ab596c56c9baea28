/*
 * Drives the late fee dialog the way a user does and checks the days, the fee and the messages it
 * shows. The fixture fills one form with a known charge and shows it, and the first test edits
 * that form directly. The other two run it modally: each queues a lambda on the dialog script,
 * then RunModal opens the form and the lambda types, presses OK and closes it if it was refused.
 * Message texts are read back from the scripted presenter, so a refusal is checked by its wording
 * as well as its result.
 */
#include "charges/SetAmercefForm.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "support/DialogScript.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct LateFeeDialog : ::testing::Test {
    void SetUp() override
    {
        // These inputs give the starting figures: 1 to 31 March is 30 days, and 100 × 0.003 × 30 =
        // 9.00.
        form.SetAbandon = "四舍五入";
        form.SetStartDate("2005-03-01");
        form.SetEndDate("2005-03-31");
        form.SetPayment("100");
        form.SetRate("0.003");
        ShowToUser(form);
    }
    void TearDown() override { EXPECT_EQ(dialogs.unexpected(), 0); }

    // Replaces the text by key presses, so the form reacts to each key as it would to a user.
    // Empty text leaves the box blank after the Delete, which is how the tests clear a field.
    static void typeOver(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }

    // Members are destroyed in reverse order, so the form goes first while the presenter and the
    // dialog script still exist.
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TSetAmercefForm form;
};

TEST_F(LateFeeDialog, DaysAndFeeFollowEveryInput)
{
    EXPECT_EQ(form.windowTitle(), "物业收费滞纳金计算修改窗口");
    EXPECT_EQ(form.KXEdit1->text(), "30.00");
    EXPECT_EQ(form.LateFeeText(), "9.00");
    typeOver(form.KXComboEdit2, "2005-03-01");
    EXPECT_EQ(form.KXEdit1->text(), "0.00");
    EXPECT_EQ(form.LateFeeText(), "0.00");
    // An end before the start, or a date being typed, keeps the days.
    form.SetEndDate("2005-03-18");
    EXPECT_EQ(form.KXEdit1->text(), "17.00");
    form.SetStartDate("2005-03-20");
    EXPECT_EQ(form.KXEdit1->text(), "17.00");
    form.SetStartDate("2005-03-0");
    EXPECT_EQ(form.KXEdit1->text(), "17.00");
    form.SetStartDate("2005-03-01");
    form.SetAbandon = "五舍六入";
    form.SetPayment("125.30");
    form.SetRate("0.0005");
    // 125.30 × 0.0005 × 17 = 1.06505. The third decimal is a 5, which this mode drops, giving
    // 1.06.
    EXPECT_EQ(form.LateFeeText(), "1.06");
    form.SetAbandon = "四舍五入";
    // The rate is the same number spelled differently, so the rounding mode alone accounts for the
    // move from 1.06 to 1.07.
    form.SetRate("0.00050");
    EXPECT_EQ(form.LateFeeText(), "1.07");
    // A typed rate is read whole: one that is no number, at any key, keeps the fee it showed.
    form.KXEdit3->setFocus();
    // The old rate is selected but not deleted, unlike in typeOver: a moment with an empty rate
    // would turn the fee to 0.00 and lose the 1.07 expected below.
    form.KXEdit3->selectAll();
    TypeText(form.KXEdit3, "abc￥0.5");
    EXPECT_EQ(form.KXEdit3->text(), "abc￥0.5");
    EXPECT_EQ(form.LateFeeText(), "1.07");
    // An empty rate gives no fee; clearing a date clears the days.
    typeOver(form.KXEdit3, "");
    EXPECT_EQ(form.LateFeeText(), "0.00");
    // A valid rate goes back first, so the 0.00 that follows comes from the missing date.
    typeOver(form.KXEdit3, "0.001");
    typeOver(form.KXComboEdit2, "");
    EXPECT_EQ(form.KXEdit1->text(), "");
    EXPECT_EQ(form.LateFeeText(), "0.00");
}

TEST_F(LateFeeDialog, OkChecksTheDatesAndReturnsTheFeeAsTyped)
{
    struct Case {
        QString start;
        QString end;
        QString fee;
        QString message;
        QString rate = "0.003";
    };
    const QString badDate = "错误的日期格式，正确的日期格式是如：2000-12-28，它表示2000年12月28日";
    // Each row has a single fault, so its message can have one cause only. 30 February and month
    // 13 are well formed but not on the calendar, and a lone space counts as no date.
    const Case cases[] = {
        {"", "2005-03-31", "1", "必须输入起始日期"},
        {"2005-02-30", "2005-03-31", "1", badDate},
        {"2005-03-01", " ", "1", "必须输入终止日期"},
        {"2005-03-01", "2005-13-01", "1", badDate},
        {"2005-03-31", "2005-03-01", "1", "终止日期必须大于或等于起始日期"},
        {"2005-03-01", "2005-03-31", "", "必须输入滞纳金额"},
        // A fee the bill line cannot keep, or a rate that is no number.
        {"2005-03-01", "2005-03-31", "nan", "滞纳金额是错误的数据"},
        {"2005-03-01", "2005-03-31", "1e25", "滞纳金额是错误的数据"},
        {"2005-03-01", "2005-03-31", "12￥5", "滞纳金额是错误的数据"},
        {"2005-03-01", "2005-03-31", "1", "滞纳率是错误的数据", "0.0.3"},
        {"2005-03-01", "2005-03-31", "1", "滞纳率是错误的数据", "abc￥0.003"},
        // A negative rate, as the settings window refuses it.
        {"2005-03-01", "2005-03-31", "1", "滞纳率不能是负数", "-0.003"},
        {"2005-03-01", "2005-03-31", "1", "滞纳率不能是负数", "-￥0.003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        dialogs.then(Acting<TSetAmercefForm>([&](TSetAmercefForm& dialog) {
            dialog.SetStartDate(c.start);
            dialog.SetEndDate(c.end);
            dialog.SetRate(c.rate);
            // The fee is typed last because changing a date or the rate recalculates it.
            typeOver(dialog.KXEdit4, c.fee);
            Click(dialog, "Button_ok");
            // A refused OK leaves the dialog open, so Close is what ends the modal run with
            // Rejected.
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, "Button_close");
        }));
        EXPECT_EQ(RunModal(form), QDialog::Rejected);
        EXPECT_EQ(boxes->last().text, c.message);
    }
    dialogs.then(Acting<TSetAmercefForm>([&](TSetAmercefForm& dialog) {
        dialog.SetStartDate("2005-03-01");
        dialog.SetEndDate("2005-03-01");
        dialog.SetRate("0.003");
        typeOver(dialog.KXEdit4, "5");
        Click(dialog, "Button_ok");
    }));
    EXPECT_EQ(RunModal(form), QDialog::Accepted);
    // Zero days would calculate to 0.00, so getting 5 back shows that the typed fee wins.
    EXPECT_EQ(form.LateFeeText(), "5");
    // One message for each of the 13 refused rows, and none from the accepted run.
    EXPECT_EQ(boxes->texts().size(), 13);
}

// The dates are typed boxes and read in the forms every typed date is read in.
TEST_F(LateFeeDialog, TypedDatesReadInTheOneSetOfForms)
{
    const QString badDate = "错误的日期格式，正确的日期格式是如：2000-12-28，它表示2000年12月28日";
    struct Case {
        QString start;
        QString end;
        const char* days;  // null: refused as a bad date
    };
    const Case cases[] = {
        {"2005/3/1", "2005.3.31", "30.00"},
        {"2005-3-1", "2005/03/31", "30.00"},
        {"2005-3/1", "2005-03-31", nullptr},
        {"2005-03-01", "2005 3 31", nullptr},
        {"2005/2/30", "2005-03-31", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + " " + c.end).toStdString());
        boxes->boxes.clear();
        QString days;
        dialogs.then(Acting<TSetAmercefForm>([&](TSetAmercefForm& dialog) {
            // The form is reused between rows and a bad date keeps the old days, so both dates are
            // reset to give 0.00 before typing.
            dialog.SetEndDate("2005-03-01");
            dialog.SetStartDate("2005-03-01");
            typeOver(dialog.KXComboEdit1, c.start);
            typeOver(dialog.KXComboEdit2, c.end);
            days = dialog.KXEdit1->text();
            Click(dialog, "Button_ok");
            if (dialog.isVisible())
                Click(dialog, "Button_close");
        }));
        const int result = RunModal(form);
        if (c.days) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(days, c.days);
            EXPECT_EQ(boxes->texts(), QStringList());
        } else {
            EXPECT_EQ(result, QDialog::Rejected);
            EXPECT_EQ(boxes->texts(), QStringList{badDate});
        }
    }
}

}  // namespace
