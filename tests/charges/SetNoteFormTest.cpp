/*
 * Drives the settings window through scripted modal runs and checks what a save leaves behind in
 * the SYS_ID_TABLE rows, the session globals and the message boxes. A test first puts rows and
 * globals in place, then calls run(), which opens the form and hands it to the test's act, and
 * last compares what was stored. The rate box opens from the stored text, while the carry boxes
 * open from the globals, so both sources have to be prepared. A refused save must leave rows and
 * globals as they were.
 */
#include "charges/SetNoteForm.h"
#include "charges/ChargeFixture.h"
#include "component/edit/KXEdit.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class SetNoteFormTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        // These globals outlive a single test, so they are put back before the next form reads
        // them.
        GLateFeeRate = 0;
        GAutoLateFee = GCarryJiao = GCarryFen = false;
    }

    static QString option(const char* name) { return ReadSysOption(QString::fromUtf8(name)); }

    // RunModal returns when the window closes, so the act is queued before it and has to end with
    // a click or key that closes the form. The form is built in here, so rows and globals must be
    // set before the call.
    int run(std::function<void(TSetNoteForm&)> act)
    {
        TSetNoteForm form;
        dialogs.then(Acting<TSetNoteForm>(std::move(act)));
        return RunModal(form);
    }
};
TENEMO_ON_EVERY_ENGINE(SetNoteFormTest);

TEST_P(SetNoteFormTest, TheCarryOptionsExcludeEachOtherAndAreStoredWithTheRate)
{
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('滞纳率', '0.003')");
    GLateFeeRate = 0.003;
    GCarryJiao = GCarryFen = true;  // as a store holding "是" for both
    const int result = run([](TSetNoteForm& form) {
        EXPECT_EQ(form.windowTitle(), "设置窗口");
        EXPECT_EQ(form.KXEdit1->text(), "0.003");
        EXPECT_FALSE(form.CheckBox1->isVisible());
        // Both flags are true, yet one box opens checked: the second carry option wins over the
        // first.
        EXPECT_FALSE(form.CheckBox2->isChecked());
        EXPECT_TRUE(form.CheckBox3->isChecked());
        Click(form.CheckBox2);
        EXPECT_FALSE(form.CheckBox3->isChecked());
        Click(form.CheckBox2);  // cleared: the other stays clear
        EXPECT_FALSE(form.CheckBox3->isChecked());
        // From 2 off and 3 on, the clicks give 2 on and 3 off, then both off, then 3 on, which is
        // saved as 否 and 是.
        Click(form.CheckBox3);
        form.KXEdit1->selectAll();
        TypeText(form.KXEdit1, "0.005");
        Click(form, "Button_save");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(option(SysOption::LateFeeRate), "0.005");
    EXPECT_EQ(option(SysOption::AutoLateFee), "否");
    EXPECT_EQ(option(SysOption::CarryJiao), "否");
    EXPECT_EQ(option(SysOption::CarryFen), "是");
    EXPECT_DOUBLE_EQ(GLateFeeRate, 0.005);
    EXPECT_FALSE(GCarryJiao);
    EXPECT_TRUE(GCarryFen);
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(SetNoteFormTest, AnEmptyRateIsRefusedOnlyWhenTheFeeIsComputed)
{
    GAutoLateFee = true;
    EXPECT_EQ(run([](TSetNoteForm& form) {
                  form.KXEdit1->clear();
                  Click(form, "Button_save");
                  EXPECT_TRUE(form.isVisible());
                  Click(form, "Button_close");
              }),
              QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须输入滞纳率"});
    EXPECT_EQ(option(SysOption::LateFeeRate), "");
    // Rows are counted here because reading the option gives an empty text for a missing row as
    // well as for an empty value.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_ID_TABLE WHERE NAME_ID = '自动计算滞纳金'"), "0");

    GAutoLateFee = false;
    GLateFeeRate = 0.1;
    EXPECT_EQ(run([](TSetNoteForm& form) {
                  form.KXEdit1->clear();
                  Click(form, "Button_save");
              }),
              QDialog::Accepted);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM SYS_ID_TABLE WHERE NAME_ID = '滞纳率' AND AUTO_ID = ''"), "1");
    // The empty rate replaces the 0.1 in the session with 0, in step with the empty text stored.
    EXPECT_EQ(GLateFeeRate, 0);
}

TEST_P(SetNoteFormTest, ARateThatIsNoExactNumberIsRefusedByItsCaptionAndNothingIsStored)
{
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('滞纳率', '0.001')");
    GLateFeeRate = 0.001;
    // The long fraction has 16 significant digits, one over the limit. A minus sign counts as
    // negative on either side of ￥, while a ￥ after other characters makes the text no number.
    const struct {
        QString typed;
        QString refusal;
    } cases[] = {
        {"0.00二", "滞纳率是错误的数据"},
        {"abc￥0.005", "滞纳率是错误的数据"},
        {"12￥5", "滞纳率是错误的数据"},
        {"0 005", "滞纳率是错误的数据"},
        {"1.2.3", "滞纳率是错误的数据"},
        {"0.1234567890123456", "滞纳率的有效数字超过15位,不能准确保存"},
        // A negative rate would take money off a bill, as a negative payment would.
        {"-￥0.003", "滞纳率不能是负数"},
        {"￥-0.003", "滞纳率不能是负数"},
        {"-0.001", "滞纳率不能是负数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes->boxes.clear();
        EXPECT_EQ(run([&](TSetNoteForm& form) {
                      form.KXEdit1->selectAll();
                      TypeText(form.KXEdit1, c.typed);
                      // A second change goes along with the bad rate, so the check on CarryJiao
                      // below shows that a refusal stores no part of the save.
                      Click(form.CheckBox2);
                      Click(form, "Button_save");
                      EXPECT_TRUE(form.isVisible());
                      EXPECT_EQ(form.focusWidget(), form.KXEdit1);
                      Click(form, "Button_close");
                  }),
                  QDialog::Rejected);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_EQ(option(SysOption::LateFeeRate), "0.001");
        EXPECT_EQ(option(SysOption::CarryJiao), "");
        EXPECT_DOUBLE_EQ(GLateFeeRate, 0.001);
    }
}

// The rate kept as typed is worked with as the number its box accepted, read whole.
TEST_P(SetNoteFormTest, TheStoredRateIsTheNumberItsBoxAccepted)
{
    // A leading ￥, thousands commas and outer spaces are accepted, a rate above 1 is not refused,
    // and -0 counts as zero, not as negative.
    const struct {
        QString typed;
        double rate;
    } cases[] = {{"￥0.004", 0.004}, {"1,250.00", 1250}, {" 0.002 ", 0.002}, {"-0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Starting from 0.1, which no case expects, shows that the save really sets the global,
        // even for the case that ends at 0.
        GLateFeeRate = 0.1;
        EXPECT_EQ(run([&](TSetNoteForm& form) {
                      form.KXEdit1->selectAll();
                      TypeText(form.KXEdit1, c.typed);
                      Click(form, "Button_save");
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(option(SysOption::LateFeeRate), c.typed);
        EXPECT_DOUBLE_EQ(GLateFeeRate, c.rate);
        // The text is stored as typed, so reading it back must give the same number that the save
        // put into the session.
        EXPECT_DOUBLE_EQ(LateFeeRateOf(option(SysOption::LateFeeRate)), c.rate);
    }
    EXPECT_EQ(boxes->texts(), QStringList());
}

// A stored rate the session does not apply (stored before negative rates were refused, or by
// hand) opens as it is stored, and a save that leaves it so is refused: nothing stored is replaced
// by a rate the window never showed.
TEST_P(SetNoteFormTest, AStoredRateThatIsNotAppliedOpensAsStoredAndIsNotSavedOver)
{
    for (const QString stored : {"-￥0.003", "百分之五"}) {
        SCOPED_TRACE(stored.toStdString());
        // The loop runs twice on one database, so the row of the round before is removed first.
        exec("DELETE FROM SYS_ID_TABLE WHERE NAME_ID IN ('滞纳率', '角零钱自动结转')");
        exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('滞纳率', ?)", {stored});
        GLateFeeRate = LateFeeRateOf(stored);
        EXPECT_DOUBLE_EQ(GLateFeeRate, 0);
        boxes->boxes.clear();
        EXPECT_EQ(run([&](TSetNoteForm& form) {
                      EXPECT_EQ(form.KXEdit1->text(), stored);
                      Click(form.CheckBox2);
                      Click(form, "Button_save");
                      EXPECT_TRUE(form.isVisible());
                      EXPECT_EQ(form.focusWidget(), form.KXEdit1);
                      Click(form, "Button_close");
                  }),
                  QDialog::Rejected);
        EXPECT_EQ(boxes->texts(), QStringList{LateFeeRateRefusal(stored)});
        EXPECT_EQ(option(SysOption::LateFeeRate), stored);
        EXPECT_EQ(option(SysOption::CarryJiao), "");
    }
    // The loop compares the box with this same function, so the actual wording is pinned down
    // here.
    EXPECT_EQ(LateFeeRateRefusal("-￥0.003"), "滞纳率不能是负数");
    EXPECT_EQ(LateFeeRateRefusal("百分之五"), "滞纳率是错误的数据");
}

TEST_P(SetNoteFormTest, AFailedStoreKeepsEverythingAndTheWindowOpen)
{
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('滞纳率', '0.001')");
    GLateFeeRate = 0.001;
    // The failure hits the insert of one option, so the rate and the other carry option show
    // whether the save is undone as a whole.
    refuseInserts("SYS_ID_TABLE", "NEW.NAME_ID = '分零钱自动结转'");
    EXPECT_EQ(run([](TSetNoteForm& form) {
                  form.KXEdit1->selectAll();
                  TypeText(form.KXEdit1, "0.002");
                  Click(form.CheckBox2);
                  Click(form, "Button_save");
                  EXPECT_TRUE(form.isVisible());
                  // Esc cancels and stores nothing.
                  QTest::keyClick(&form, Qt::Key_Escape);
              }),
              QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"参数保存过程发生错误"});
    EXPECT_EQ(option(SysOption::LateFeeRate), "0.001");
    EXPECT_EQ(option(SysOption::CarryJiao), "");
    // The globals must not run ahead of the table: after a failed store they still hold the old
    // values.
    EXPECT_DOUBLE_EQ(GLateFeeRate, 0.001);
    EXPECT_FALSE(GCarryJiao);
}

}  // namespace
