/*
 * Drives the charge type window and its picker with real clicks and typing, then compares the tree
 * on screen, the message boxes and the stored rows. Rows that the tree must show go in before the
 * window opens. From there control runs through the select, click and type helpers into the form's
 * query, whose edit mode tells whether a command was taken or refused. The ids carry the tree: a
 * child's id is its parent's id plus three digits, so 005001 lies under 005, while types directly
 * under the root have three digits alone.
 */
#include "charges/ChargeTypeForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/edit/KXDBEdit.h"
#include "framework/KXQuery.h"
#include "charges/ChargeFixture.h"

#include <QApplication>
#include <QToolButton>

namespace {

class ChargeTypeFormTest : public ChargeWindowTest {
protected:
    void open(const QStringList& rights = kAllRights)
    {
        // The rights are in place before the window is built, so its buttons come up enabled or
        // disabled as the case wants.
        grant(GChargeTypeProgramName, rights);
        form = std::make_unique<TChargeTypeForm>();
        form->show();
        // Lets events queued by show() run, so the case starts on a window that has settled.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes before the base class tears down what it works on; left to the
        // destructor it would outlive that step. Where a case has not opened the form, reset()
        // does nothing.
        form.reset();
        ChargeWindowTest::TearDown();
    }

    // Passes through the widget's event handling, so a disabled button ignores it, unlike a direct
    // call of the command.
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Adds a type under the node with the name typed; returns the new type's id (empty if refused).
    QString add(const QString& parent, const QString& name)
    {
        // Success is read from the query's edit mode: Add must enter it and Save must leave it. A
        // refusal by Add returns before a name is typed; a refusal by Save returns with the edit
        // still open.
        select(*form->KXTreeView, parent);
        click(form->button_add);
        if (!form->Query->isEditing())
            return {};
        typeOver(form->KXDBEdit1, name);
        click(form->button_save);
        if (form->Query->isEditing())
            return {};
        // The window shows the parent again; the new type is the parent's child of that name.
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE PRIOR_ID = ? AND CHARGE_TYPE_NAME = ?",
                                {parent, name})
            .toString();
    }

    // Gives name, parent, order and creator, or an empty list when the id is not stored, so a size
    // of 4 means that the row exists.
    QVariantList stored(const QString& id)
    {
        QVariantList row = SelectFirstRow(kMainDatabaseName,
                                          "SELECT CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID, CREATE_NAME FROM KX_CHARGE_TYPE_TABLE "
                                          "WHERE CHARGE_TYPE_ID = ?",
                                          {id})
                               .toList();
        // Database drivers differ in the type they return for a number; as an int the order
        // compares equal to literals such as 5. An empty row has no third element to convert.
        if (!row.isEmpty())
            row[2] = row[2].toInt();
        return row;
    }

    std::unique_ptr<TChargeTypeForm> form;
};
TENEMO_ON_EVERY_ENGINE(ChargeTypeFormTest);

TEST_P(ChargeTypeFormTest, OpensOnTheRootWithTheSeededTypes)
{
    open();
    EXPECT_EQ(form->windowTitle(), "收费类别资料录入编辑窗口");
    EXPECT_EQ(form->KXTreeView->currentItem(), form->KXTreeView->RootNode());
    EXPECT_EQ(form->KXTreeView->RootNode()->text(0), "收费类别");
    // The root stands for no stored row, so the query stays empty until a type is selected.
    EXPECT_TRUE(form->Query->isEmpty());
    EXPECT_EQ(childNames(*form->KXTreeView, kTreeRootId), (QStringList{"物业费", "电费", "水费", "租金"}));
    select(*form->KXTreeView, "003");
    EXPECT_EQ(form->KXDBEdit1->text(), "水费");
    EXPECT_EQ(form->KXDBEdit3->text(), "3");
    EXPECT_FALSE(form->button_find->isVisible());
    EXPECT_FALSE(form->button_print->isVisible());
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(ChargeTypeFormTest, AddDrawsTheNextIdAndOrderUnderTheSelectedNode)
{
    open();
    const QString first = add(kTreeRootId, "停车费");
    // The seeded types end at 004 with order 4, so the next one under the root gets 005 and order
    // 5.
    EXPECT_EQ(first, "005");
    EXPECT_EQ(stored("005"), (QVariantList{"停车费", "G001", 5, "U1"}));
    // Stamped with the working date, refreshed before the add.
    EXPECT_TRUE(storedText("SELECT CREATE_DATE FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = '005'").startsWith(GServerDate));
    // Numbering starts again under a new parent: 005 has no children yet, so its first is 005001
    // with order 1 and its second 005002 with order 2.
    EXPECT_EQ(add("005", "月卡"), "005001");
    EXPECT_EQ(add("005", "临时"), "005002");
    EXPECT_EQ(stored("005002"), (QVariantList{"临时", "005", 2, "U1"}));
    EXPECT_EQ(childNames(*form->KXTreeView, "005"), (QStringList{"月卡", "临时"}));
    EXPECT_EQ(add("005001", "三级"), "005001001");
    EXPECT_EQ(add("005001001", "四级"), "005001001001");
    EXPECT_EQ(boxes->texts(), QStringList());

    // The fourth level is the last, and it shows no expand mark.
    EXPECT_EQ(add("005001001001", "五级"), "");
    EXPECT_EQ(boxes->texts(), QStringList{"收费类别只能有四级"});
    QTreeWidgetItem* fourth = node(*form->KXTreeView, "005001001001");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->childCount(), 0);
}

TEST_P(ChargeTypeFormTest, NameAndOrderAreCheckedAndTheTreeFollowsARename)
{
    insertType("001001", "住宅", "001", 1);
    open();
    select(*form->KXTreeView, "001");
    click(form->button_add);
    // Saved with the name still empty. The drawn order raises no complaint of its own, so one
    // message is expected.
    click(form->button_save);
    EXPECT_EQ(boxes->texts(), QStringList{"收费类别必须有一个值"});
    typeOver(form->KXDBEdit1, "商铺");
    typeOver(form->KXDBEdit3, "1");  // the order of its sibling
    click(form->button_save);
    // Orders must differ among siblings: 1 is taken by 001001 under the same parent. The refusal
    // keeps the edit open, and the tree stays disabled so that the selection cannot leave the
    // unsaved record.
    EXPECT_EQ(boxes->last().text, "序号重复");
    EXPECT_TRUE(form->Query->isEditing());
    EXPECT_FALSE(form->KXTreeView->isEnabled());
    typeOver(form->KXDBEdit3, "3");  // the same order as a type under another parent
    click(form->button_save);
    ASSERT_FALSE(form->Query->isEditing());
    EXPECT_TRUE(form->KXTreeView->isEnabled());
    // The id and the order are drawn apart: the id is the next free one, 001002, although the
    // order was typed as 3.
    EXPECT_EQ(stored("001002"), (QVariantList{"商铺", "001", 3, "U1"}));

    select(*form->KXTreeView, "001001");
    click(form->button_edit);
    typeOver(form->KXDBEdit1, "住宅楼");
    click(form->button_save);
    EXPECT_EQ(stored("001001").value(0), "住宅楼");
    EXPECT_EQ(node(*form->KXTreeView, "001001")->text(0), "住宅楼");
    EXPECT_EQ(storedText("SELECT EDIT_NAME FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = '001001'"), "U1");

    // The root is no record: editing it does nothing.
    select(*form->KXTreeView, kTreeRootId);
    click(form->button_edit);
    EXPECT_FALSE(form->Query->isEditing());
}

TEST_P(ChargeTypeFormTest, DeleteRefusesTheRootParentsAndTypesInUse)
{
    insertType("001001", "住宅", "001", 1);
    // These two rows put types 003 and 002 in use, by a room's fixed item and by a catalogue item,
    // so that two different checks refuse them.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R1', '水费', '003')");
    exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_ITEM_ORDER) "
         "VALUES ('E1', '002', '电费', 1)");
    open();
    struct Case {
        QString id;
        QString message;
    };
    const Case cases[] = {
        {kTreeRootId, "根节点不能删除"},
        {"001", "请先删除该收费类别的下级收费类别"},
        {"002", "有该收费类别的收费项目，该收费类别不能删除"},
        {"003", "有该收费类别的物业固定收费项目，该收费类别不能删除"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        select(*form->KXTreeView, c.id);
        click(form->button_delete);
        EXPECT_EQ(boxes->last().text, c.message);
    }
    // One box for each refusal, and the count below stays at the four seeded types plus 001001.
    EXPECT_EQ(boxes->texts().size(), 4);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_TYPE_TABLE"), "5");

    // Answered No, then Yes.
    select(*form->KXTreeView, "004");
    // The answer is set before the click because the question is asked and answered while the
    // click is being handled.
    boxes->answer(false);
    click(form->button_delete);
    EXPECT_EQ(boxes->last().text, "请确认是否删除 ?");
    EXPECT_EQ(stored("004").size(), 4);
    boxes->answer(true);
    click(form->button_delete);
    EXPECT_TRUE(stored("004").isEmpty());
    EXPECT_EQ(node(*form->KXTreeView, "004"), nullptr);

    // Used by another workstation between the check and the delete: refused inside the delete.
    select(*form->KXTreeView, "001001");
    boxes->answer(true);
    const auto check = [this] {
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, "
             "CHARGE_TYPE_ID) VALUES ('O1', 'R1', '2026-03', '住宅费', '001001')");
    };
    check();
    click(form->button_delete);
    EXPECT_EQ(boxes->last().text, "有该收费类别的应收费用记录，该收费类别不能删除");
    EXPECT_EQ(stored("001001").size(), 4);
}

TEST_P(ChargeTypeFormTest, WithoutTheAddRightNothingIsWritten)
{
    open({"BROWSE_RIGHT"});
    for (QToolButton* button : {form->button_add, form->button_edit, form->button_delete})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    select(*form->KXTreeView, "001");
    // Called past the disabled buttons, the commands stop silently.
    for (auto command : {&TChargeTypeForm::button_addClick, &TChargeTypeForm::button_editClick,
                         &TChargeTypeForm::button_deleteClick}) {
        // A command without its right stops by throwing. Called directly, the exception reaches
        // the test, which then checks that no edit was begun.
        EXPECT_ANY_THROW((form.get()->*command)());
        EXPECT_FALSE(form->Query->isEditing());
    }
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_TYPE_TABLE"), "4");
}

TEST_P(ChargeTypeFormTest, ThePickerHandsBackTheSelectedNode)
{
    insertType("001001", "住宅", "001", 1);
    TSelectChargeTypeForm picker;
    EXPECT_EQ(picker.windowTitle(), "收费类别选择窗口");
    // The handler is queued before RunModal, which does not return until the dialog is closed.
    dialogs.then(Acting<TSelectChargeTypeForm>([](TSelectChargeTypeForm& p) {
        select(*p.KXTreeView, "001001");
        Click(p, "Button_ok");
    }));
    ASSERT_EQ(RunModal(picker), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedTypeId, "001001");
    EXPECT_EQ(picker.SelectedTypeName, "住宅");
    // Shown again, it stands where it was left; the root hands back the caption.
    dialogs.then(Acting<TSelectChargeTypeForm>([](TSelectChargeTypeForm& p) {
        EXPECT_EQ(p.KXTreeView->GetNodeId(p.KXTreeView->currentItem()), "001001");
        p.KXTreeView->setCurrentItem(p.KXTreeView->RootNode());
        Click(p, "Button_ok");
    }));
    ASSERT_EQ(RunModal(picker), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedTypeId, kTreeRootId);
    EXPECT_EQ(picker.SelectedTypeName, "收费类别");
    dialogs.then(Acting<TSelectChargeTypeForm>([](TSelectChargeTypeForm& p) {
        // With no current node, OK warns and leaves the dialog open with its result at 0, so the
        // close button has to end it.
        p.KXTreeView->setCurrentItem(nullptr);
        Click(p, "Button_ok");
        EXPECT_EQ(p.result(), 0);
        Click(p, "Button_close");
    }));
    EXPECT_EQ(RunModal(picker), QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个收费类别节点"});
}

}  // namespace
