// The income and expense types window as a clerk uses it: only the tool buttons it keeps are
// shown, its keys add, save and cancel a type, and a type of the longest name and a large order
// number is read whole in its boxes.
#include "cashbook/CashBookFixture.h"
#include "cashbook/MoneyIntoOutTypeForm.h"
#include "component/edit/KXDBEdit.h"
#include "framework/KXQuery.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

namespace {

class MoneyTypeFormReviewTest : public CashBookTest {};

TEST_P(MoneyTypeFormReviewTest, TheToolBarKeysAddSaveAndCancelAndLongNamesReadWhole)
{
    insertType("001", "收入");
    exec("UPDATE KX_MONEY_INTO_OUT_TYPE_TABLE SET ORDER_ID = 999999999");
    grant("基本数据录入编辑", "单位收支类别录入编辑", {"ADD_RIGHT", "BROWSE_RIGHT"});
    TMoneyIntoOutTypeForm form;
    form.show();
    QApplication::processEvents();

    QStringList shown;
    for (QToolButton* button : form.ToolBar1->findChildren<QToolButton*>())
        if (button->isVisible())
            shown << button->text();
    EXPECT_EQ(shown, (QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "关闭F12"}));

    select(*form.KXTreeView, "001");
    PressKey(form, Qt::Key_F5);
    ASSERT_TRUE(form.Query->isEditing());
    EXPECT_EQ(form.Query->fieldByName("MONEY_TYPE_ID").asString(), "001001");
    PressKey(form, Qt::Key_F9);
    EXPECT_FALSE(form.Query->isEditing());
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_INTO_OUT_TYPE_TABLE"), "1");

    const QString longest(10, u'费');
    select(*form.KXTreeView, "001");
    PressKey(form, Qt::Key_F5);
    typeOver(form.KXDBEdit1, longest);
    PressKey(form, Qt::Key_F8);
    EXPECT_FALSE(form.Query->isEditing());
    EXPECT_EQ(storedText("SELECT MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '001001'"),
              longest);
    // The saved type's parent is shown again.
    EXPECT_EQ(form.Query->fieldByName("MONEY_TYPE_ID").asString(), "001");
    EXPECT_EQ(form.KXDBEdit3->text(), "999999999");
    EXPECT_EQ(BoxesNotShownWhole(form), QStringList());
    select(*form.KXTreeView, "001001");
    QApplication::processEvents();
    const QFontMetrics metrics(form.KXDBEdit1->font());
    EXPECT_LE(metrics.horizontalAdvance(longest), form.KXDBEdit1->contentsRect().width() - 4);
}

TENEMO_ON_EVERY_ENGINE(MoneyTypeFormReviewTest);

}  // namespace
