/*
 * Checks that system options are kept as one row per name in SYS_ID_TABLE, and that the numbering
 * window and the global settings agree with those rows. The fixture creates the table empty, so
 * every test starts with its options missing. The tests save and read through the option
 * functions, while stored() and rows() look at the table directly. The window test takes the data
 * full circle: defaults, OK, rows and globals, then a new window that must show what was stored.
 */
#include "foundation/SessionOptions.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SetAutoIDForm.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SysOptionsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE SYS_ID_TABLE (NAME_ID VARCHAR(40) NOT NULL PRIMARY KEY, AUTO_ID VARCHAR(40))");
    }
    QString stored(const QString& name)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {name})
            .toString();
    }
    int rows() { return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ID_TABLE").toInt(); }
};

TEST_P(SysOptionsTest, OnlyExactYesIsOn)
{
    EXPECT_FALSE(IsSysOptionOn("x"));
    EXPECT_EQ(ReadSysOption("x"), "");
    // Near misses count as off: the third value is the right character with a trailing space, so
    // neither trimming nor a translated yes is accepted.
    for (const char* value : {"否", "", "是 ", "yes"}) {
        ASSERT_TRUE(SaveSysOption("x", value));
        EXPECT_FALSE(IsSysOptionOn("x")) << value;
    }
    ASSERT_TRUE(SaveSysOption("x", "是"));
    EXPECT_TRUE(IsSysOptionOn("x"));
    EXPECT_EQ(rows(), 1);  // saved five times, one row
    EXPECT_EQ(ReadSysOption2("x"), "是");
}

TEST_P(SysOptionsTest, OverlongValueIsRefusedWithTheBox)
{
    ScopedPresenter boxes;
    EXPECT_FALSE(SaveSysOption("x", QString(21, QChar(0x4E2D))));  // 42 GBK bytes
    EXPECT_EQ(boxes->texts(), QStringList{"参数保存过程发生错误"});
    EXPECT_EQ(rows(), 0);
    // Twenty of these characters take 40 GBK bytes, exactly the width of AUTO_ID, so the limit
    // itself is still allowed.
    EXPECT_TRUE(SaveSysOption("x", QString(20, QChar(0x4E2D))));
}

TEST_P(SysOptionsTest, CategoryNumberingDefaultsToOne)
{
    // Starting from 0 shows that the 1 comes from the load and not from an earlier value.
    GMoneyNumberingMode = 0;
    LoadCategoryNumbering();
    EXPECT_EQ(GMoneyNumberingMode, 1);
    SaveSysOption(SysOption::CategoryNumbering, "3");
    LoadCategoryNumbering();
    EXPECT_EQ(GMoneyNumberingMode, 3);
    // A stored empty text falls back to 1 just as a missing row does, and replaces the 3 loaded
    // before.
    SaveSysOption(SysOption::CategoryNumbering, "");
    LoadCategoryNumbering();
    EXPECT_EQ(GMoneyNumberingMode, 1);
}

TEST_P(SysOptionsTest, NumberingWindowWritesEveryOptionAndShowsThemAgain)
{
    // Set before the window is built, because the text of box 9 is expected to contain this title.
    GSecurityTitle = "小区保安事件";
    {
        TSetAutoIDForm form;
        form.show();
        EXPECT_TRUE(form.checkBox(4)->isChecked());  // financial format: missing "非财务格式" shows checked
        EXPECT_EQ(form.numberingGroup()->checkedId(), 1);
        EXPECT_EQ(form.checkBox(2)->text(), "系统自动填写物业报修编号");
        EXPECT_EQ(form.checkBox(9)->text(), "系统自动填写小区保安事件编号");
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(rows(), 11);
    EXPECT_EQ(stored(SysOption::SecurityNumbering), "否");
    // Box 4 is the reverse of its option: checked stores 否 under NotFinancialFormat and leaves
    // GFinancialFormat true, and unchecked stores 是 and makes it false.
    EXPECT_EQ(stored(SysOption::NotFinancialFormat), "否");
    EXPECT_EQ(stored(SysOption::BillNumbering), "否");
    EXPECT_EQ(stored(SysOption::CategoryNumbering), "1");
    EXPECT_TRUE(GFinancialFormat);

    {
        TSetAutoIDForm form;
        form.show();
        form.checkBox(0)->setChecked(true);
        form.checkBox(4)->setChecked(false);
        form.checkBox(9)->setChecked(true);
        form.numberingGroup()->button(3)->setChecked(true);
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
    }
    EXPECT_EQ(stored(SysOption::BillNumbering), "是");
    EXPECT_EQ(stored(SysOption::SecurityNumbering), "是");
    EXPECT_EQ(stored(SysOption::NotFinancialFormat), "是");
    EXPECT_FALSE(GFinancialFormat);
    EXPECT_EQ(GMoneyNumberingMode, 3);

    // A third window has only the stored rows to go by, so its boxes prove the reading side as
    // well.
    TSetAutoIDForm again;
    again.show();
    EXPECT_TRUE(again.checkBox(0)->isChecked());
    EXPECT_FALSE(again.checkBox(4)->isChecked());
    EXPECT_TRUE(again.checkBox(9)->isChecked());
    EXPECT_EQ(again.numberingGroup()->checkedId(), 3);

    // Esc closes without storing anything.
    again.checkBox(0)->setChecked(false);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(stored(SysOption::BillNumbering), "是");
}

TENEMO_ON_EVERY_ENGINE(SysOptionsTest);

}  // namespace
