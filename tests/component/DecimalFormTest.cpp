/*
 * Works the decimals form by keyboard against a database: F6 starts editing, F8 saves, and the
 * outcome is read from the message boxes, the query's state and the stored setting. The fixture
 * logs on a user with add and edit rights before a test opens the form. A saved setting is then
 * fed to a grid whose footer sums one row, which shows the rounding at work.
 */
#include "GridTestWindow.h"
#include "component/dialog/DecimalForm.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/FormDecimals.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "support/RightsFixture.h"
#include "support/UserFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class DecimalFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
        LogOnAs("U1", "U1");
        InsertRightsUser("U1");
        GrantRights("U1", "基本数据录入编辑", "金额小数位数修改编辑", {"ADD_RIGHT", "EDIT_RIGHT"});
    }
    void TearDown() override
    {
        // Goes before the base TearDown so that the form's query is gone before the fixture ends
        // its database work. Deleting is harmless when a test made no form, because the pointer is
        // then null.
        delete form;
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
    void typeDecimals(const QString& text)
    {
        form->KXDBEdit2->setFocus();
        form->KXDBEdit2->selectAll();
        // Empties the box first, so the typed text replaces the stored value instead of joining
        // it.
        QTest::keyClick(form->KXDBEdit2, Qt::Key_Delete);
        TypeText(form->KXDBEdit2, text);
    }
    QString footerOf(const FormDecimals& decimals, const QString& amount)
    {
        // One row is left in the table, so the sum in the footer is that row's amount after
        // rounding. GRID_TEST must exist before this is called.
        exec("DELETE FROM GRID_TEST");
        exec("INSERT INTO GRID_TEST (ID, AMOUNT) VALUES ('1', ?)", {amount});
        GridTestWindow list("U1");
        list.grid->FormName.clear();
        list.field("AMOUNT").Footer = "@Sum";
        list.field("AMOUNT").Decimals = QString::number(decimals.decimals);
        list.field("AMOUNT").RoundMode = decimals.roundMode;
        list.open();
        return list.grid->FooterText(list.column("AMOUNT"));
    }

    ScopedPresenter boxes;
    // Turns null by itself if the form is destroyed elsewhere, so TearDown cannot delete it twice.
    QPointer<TDecimalForm> form;
};
TENEMO_ON_EVERY_ENGINE(DecimalFormTest);

TEST_P(DecimalFormTest, RefusesThreeStoresNoDecimalsAndTheFooterRoundsByThem)
{
    form = new TDecimalForm;
    form->show();
    ASSERT_TRUE(form->Query->GetActive());
    EXPECT_EQ(form->size(), QSize(670, 420));
    for (QToolButton* hidden : {form->button_add, form->button_delete, form->button_find, form->button_print})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(form->Query->recordCount(), 1);

    QTest::keyClick(form, Qt::Key_F6);
    ASSERT_EQ(form->Query->state(), DataSetState::Edit);
    EXPECT_TRUE(form->KXDBEdit1->ReadOnly());
    typeDecimals("3");
    QTest::keyClick(form->KXDBEdit2, Qt::Key_F8);
    EXPECT_EQ(boxes->texts(), QStringList{"金额小数位数不能大于二"});
    // A refused save leaves the query in Edit, so the user can correct the value, and the stored 2
    // is untouched.
    EXPECT_EQ(form->Query->state(), DataSetState::Edit);
    EXPECT_EQ(GetFormDecimals(kChargeDecimalsName).decimals, 2);

    typeDecimals("0");
    form->KXDBComboBox1->setFocus();
    QTest::keyClick(form->KXDBComboBox1, Qt::Key_Down);  // from the stored "四舍五入" to the next mode
    EXPECT_EQ(form->KXDBComboBox1->currentText(), "五舍六入");
    QTest::keyClick(form->KXDBEdit2, Qt::Key_F8);
    // The texts pile up over the test: still one means the second save raised no message.
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(form->Query->state(), DataSetState::Browse);
    const FormDecimals stored = GetFormDecimals(kChargeDecimalsName);
    EXPECT_EQ(stored.decimals, 0);
    EXPECT_EQ(stored.roundMode, "五舍六入");

    exec(GridTestTableSql(engine()));
    // With no decimals, "五舍六入" drops a five and raises a six, so 2.5 gives 2 and 2.6 gives 3. The
    // "四舍五入" mode would turn 2.5 into 3.
    EXPECT_EQ(footerOf(stored, "2.5"), "2");
    EXPECT_EQ(footerOf(stored, "2.6"), "3");
}

// The box takes one digit or a sign: a sign alone is no number, refused naming the field before
// the range is checked, and nothing is stored.
TEST_P(DecimalFormTest, ASignAloneIsRefusedByItsCaption)
{
    form = new TDecimalForm;
    form->show();
    ASSERT_TRUE(form->Query->GetActive());
    QTest::keyClick(form, Qt::Key_F6);
    ASSERT_EQ(form->Query->state(), DataSetState::Edit);
    typeDecimals("-");
    // Makes sure the box took the sign; otherwise the refusal below could come from an empty box.
    ASSERT_EQ(form->KXDBEdit2->text(), "-");
    QTest::keyClick(form->KXDBEdit2, Qt::Key_F8);
    EXPECT_EQ(boxes->texts(), QStringList{"金额小数位数是错误的数据"});
    EXPECT_EQ(form->Query->state(), DataSetState::Edit);
    EXPECT_EQ(form->focusWidget(), form->KXDBEdit2);
    EXPECT_EQ(GetFormDecimals(kChargeDecimalsName).decimals, 2);
}

}  // namespace
