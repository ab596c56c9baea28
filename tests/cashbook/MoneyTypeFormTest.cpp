// The income and expense types window and picker, driven as a user would.
#include "cashbook/MoneyIntoOutTypeForm.h"
#include "cashbook/SelectMoneyTypeForm.h"
#include "cashbook/CashBookFixture.h"
#include "component/edit/KXDBEdit.h"
#include "framework/KXQuery.h"

#include <QApplication>
#include <QToolButton>

namespace {

// Each test stores its rows first and then calls open, so the window is held by pointer and built
// late instead of being a plain member.
class MoneyTypeFormTest : public CashBookTest {
protected:
    void open()
    {
        // The rights go in before the window exists, so whatever it reads of them while being
        // built or shown is already stored.
        grant("基本数据录入编辑", "单位收支类别录入编辑", {"ADD_RIGHT", "BROWSE_RIGHT"});
        form = std::make_unique<TMoneyIntoOutTypeForm>();
        form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window is destroyed first, while the database and session set up by the base fixture
        // are still there.
        form.reset();
        CashBookTest::TearDown();
    }

    // Adds a type under the node with the name typed; returns the new id (empty if refused).
    QString add(const QString& parent, const QString& name)
    {
        // The selected node decides where the new type goes, so the parent has to be selected
        // before the add button is clicked.
        select(*form->KXTreeView, parent);
        QTest::mouseClick(form->button_add, Qt::LeftButton);
        // The query's state tells where an add was refused: not editing here means the button
        // itself refused, so there is nothing to type, save or cancel.
        if (!form->Query->isEditing())
            return {};
        typeOver(form->KXDBEdit1, name);
        QTest::mouseClick(form->button_save, Qt::LeftButton);
        // A refused save leaves the query editing. Cancelling puts the window back to browsing, so
        // that the next add in the same test can start.
        if (form->Query->isEditing()) {
            QTest::mouseClick(form->button_cancel, Qt::LeftButton);
            return {};
        }
        // The window shows the parent again; the new type is the parent's child of that name.
        return storedText("SELECT MONEY_TYPE_ID FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE PRIOR_ID = ? AND "
                          "MONEY_TYPE_NAME = ?",
                          {parent, name});
    }

    std::unique_ptr<TMoneyIntoOutTypeForm> form;
};
TENEMO_ON_EVERY_ENGINE(MoneyTypeFormTest);

// A child's id is its parent's id plus three digits: "001" gives "001001", and the fifth level has
// fifteen digits. A sixth level is refused with a message and stores nothing, which leaves six
// rows: two at the root and one on each of the four levels below "001".
TEST_P(MoneyTypeFormTest, IdsGrowByThreeDigitsDownToTheFifthLevel)
{
    open();
    EXPECT_EQ(form->windowTitle(), "单位收支类别资料录入编辑窗口");
    EXPECT_EQ(form->KXTreeView->RootNode()->text(0), "收支类别");
    EXPECT_EQ(add(kTreeRootId, "收入"), "001");
    EXPECT_EQ(add(kTreeRootId, "支出"), "002");
    EXPECT_EQ(storedText("SELECT ORDER_ID FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '002'"), "2");
    EXPECT_EQ(add("001", "物业费"), "001001");
    EXPECT_EQ(add("001001", "三"), "001001001");
    EXPECT_EQ(add("001001001", "四"), "001001001001");
    EXPECT_EQ(add("001001001001", "五"), "001001001001001");
    // Checked before the sixth level is tried, so the single message found afterwards must come
    // from that attempt.
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(add("001001001001001", "六"), "");
    EXPECT_EQ(boxes->texts(), QStringList{"收支类别只能有五级"});
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_INTO_OUT_TYPE_TABLE"), "6");
}

// Numbering goes on from the stored child "001998", so one id, "001999", is left under "001". The
// next add gets no id and is refused, and the two children stay as they were.
TEST_P(MoneyTypeFormTest, AfterNineHundredNinetyNineNoIdIsHandedOut)
{
    insertType("001", "收入");
    insertType("001998", "倒数第二", 1);
    open();
    EXPECT_EQ(add("001", "末号"), "001999");
    EXPECT_EQ(boxes->texts(), QStringList());
    // The counter never wraps round to a code that could meet an older one.
    EXPECT_EQ(add("001", "再一个"), "");
    // value(0) gives an empty text when no box was shown, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(boxes->texts().value(0), "纪录编号字段需插入的值是空的");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE PRIOR_ID = '001'"), "2");
}

// Of the five types, "001" has a child, "002" has a money record, "003" has a month ledger row and
// "004" is free, so each refusal below has one cause.
TEST_P(MoneyTypeFormTest, ANewNameShowsAtOnceAndUsedTypesStay)
{
    insertType("001", "收入", 1);
    insertType("001001", "物业费", 1);
    insertType("002", "支出", 2);
    insertType("003", "其他", 3);
    insertType("004", "空", 4);
    exec("INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, STATUS) "
         "VALUES ('R1', '002', 'A-1', '未审核')");
    exec("INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_MONTH, MONEY_TYPE_ID, STATUS) VALUES ('2008年09月', '003', '未审核')");
    open();
    select(*form->KXTreeView, "001001");
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    typeOver(form->KXDBEdit1, "管理费");
    QTest::mouseClick(form->button_save, Qt::LeftButton);
    // The tree is read without reopening the window, which shows that the save renamed the node
    // itself as well as the stored row.
    EXPECT_EQ(node(*form->KXTreeView, "001001")->text(0), "管理费");
    EXPECT_EQ(storedText("SELECT MONEY_TYPE_NAME FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = '001001'"),
              "管理费");

    const std::pair<QString, QString> refusals[] = {
        {kTreeRootId, "根节点不能删除"},
        {"001", "请先删除该收支类别的下级收支类别"},
        {"002", "有该收支类别的收支记录，该收支类别不能删除"},
        {"003", "有该收支类别的收支台账记录，该收支类别不能删除"},
    };
    for (const auto& [id, message] : refusals) {
        SCOPED_TRACE(id.toStdString());
        select(*form->KXTreeView, id);
        QTest::mouseClick(form->button_delete, Qt::LeftButton);
        // The last box is compared because the boxes of earlier rounds are still in the list.
        EXPECT_EQ(boxes->last().text, message);
    }
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_INTO_OUT_TYPE_TABLE"), "5");
    select(*form->KXTreeView, "004");
    // The yes is given before the click, because the confirmation comes up while the click is
    // still being handled.
    boxes->answer(true);
    QTest::mouseClick(form->button_delete, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_MONEY_INTO_OUT_TYPE_TABLE"), "4");
    EXPECT_EQ(node(*form->KXTreeView, "004"), nullptr);
}

// A record is filed under a type: OK on the root "帐款类别" is refused as OK on no node and the
// picker stays open; a type is taken; Esc cancels.
TEST_P(MoneyTypeFormTest, ThePickerRefusesTheRootTakesATypeAndEscCancels)
{
    insertType("001", "收入");
    TSelectMoneyTypeForm picker;
    EXPECT_EQ(picker.windowTitle(), "单位帐款类别选择窗口");
    // The steps are queued before RunModal, which does not return until the picker has closed.
    dialogs.then(Acting<TSelectMoneyTypeForm>([&](TSelectMoneyTypeForm& p) {
        EXPECT_EQ(p.KXTreeView->RootNode()->text(0), "帐款类别");
        p.KXTreeView->setCurrentItem(p.KXTreeView->RootNode());
        Click(p, "Button_ok");
        EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个帐款类别节点"});
        EXPECT_TRUE(p.isVisible());
        select(*p.KXTreeView, "001");
        Click(p, "Button_ok");
    }));
    ASSERT_EQ(RunModal(picker), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedTypeId, "001");
    EXPECT_EQ(picker.SelectedTypeName, "收入");
    // Cleared so that the "001" of the accepted run cannot be taken for a result of the cancelled
    // one.
    picker.SelectedTypeId.clear();
    dialogs.then(Acting<TSelectMoneyTypeForm>([](TSelectMoneyTypeForm& p) {
        // A type is selected before Esc, so the empty id afterwards shows that selecting alone
        // does not fill the result.
        select(*p.KXTreeView, "001");
        QTest::keyClick(&p, Qt::Key_Escape);
    }));
    EXPECT_EQ(RunModal(picker), QDialog::Rejected);
    EXPECT_TRUE(picker.SelectedTypeId.isEmpty());
}

}  // namespace
