/*
 * Checks the period dialog in two ways: the suggestions worked out from a date text alone, and the
 * dialog driven through its text box, OK and Esc. The dialog cases catch the message boxes and set
 * the global working date before they build the dialog.
 */
#include "charges/SelectMonthForm.h"
#include "component/edit/KXComboBox.h"
#include "foundation/SessionUser.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SelectMonthForm, SuggestsTheMonthQuarterAndYearOfTheWorkingDate)
{
    const struct {
        const char* date;
        QStringList expected;
    } cases[] = {{"2024-03-31", {"2024年03月", "2024一季度", "2024年度"}},
                 {"2024-04-01", {"2024年04月", "2024二季度", "2024年度"}},
                 {"2024-10-17", {"2024年10月", "2024四季度", "2024年度"}}};
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedPeriods(c.date), c.expected) << c.date;
}

TEST(SelectMonthForm, BlanksAreRefusedAndEscConfirmsTheTrimmedText)
{
    ScopedPresenter boxes;
    GServerDate = "2024-05-17";
    TSelectMonthForm dialog;
    dialog.show();
    dialog.SetText("   ");
    Click(dialog.Button_ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes->texts(), QStringList{"必须输入费用年月"});
    EXPECT_EQ(dialog.KXComboBox1->count(), 3);
    dialog.SetText(" 2024年度 ");
    // Esc does what OK does here, where a plain QDialog would reject.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result, "2024年度");
}

TEST(SelectMonthForm, APeriodKeepsToTheBytesOfTheColumnsItGoesInto)
{
    ScopedPresenter boxes;
    GServerDate = "2024-05-17";
    TSelectMonthForm dialog;
    dialog.show();
    QLineEdit* typed = dialog.KXComboBox1->lineEdit();
    typed->clear();
    typed->setFocus();
    // Counted at two bytes a Chinese character, 2024年上半年 is 4 + 4 * 2 = 12 bytes, so the last
    // character no longer fits.
    TypeText(typed, "2024年上半年度");
    EXPECT_EQ(typed->text(), "2024年上半年");
    // Put there whole, past the 12 bytes: refused by its caption, nothing taken.
    dialog.SetText("2024年第一季度");
    Click(dialog.Button_ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes->texts(), QStringList{"费用年月太长,最多12个字节"});
    EXPECT_TRUE(dialog.Result.isEmpty());
}

}  // namespace
