/*
 * Drives the charge item picker both as a chooser and as an editor of the item catalogue, against
 * a seeded database. Each test grants rights and builds the window, then shows it modally with a
 * queued handler that acts as the user; what the user took is read afterwards from the picker's
 * query, and what was saved from the tables. Handlers for the dialogs the picker itself raises are
 * queued inside that first handler, right before the click that opens them. Message boxes are
 * recorded by the fixture, so refusals are checked by their text.
 */
#include "charges/ChargeFormulaTexts.h"
#include "charges/FormulaChoiceDialog.h"
#include "charges/SelectChargeItemEditForm.h"
#include "component/grid/GridTableView.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"
#include "charges/ChargeFixture.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Answers the choice that comes up before a formula is changed. In these tests option 1 leads on
// to the formula dialog, and option 2 deletes the formula.
ModalHandler ChooseOption(int number)
{
    return Acting<SelectItemBaseForm>([number](SelectItemBaseForm& choice) {
        Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(number)));
        Click(choice, "Button_ok");
    });
}

// Two items are enough to tell the tree nodes apart: E1 hangs on 001001 below 001, E2 directly on
// 002. E2 has the lower order number, so it lists first although it was inserted second.
class SelectChargeItemEditFormTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        insertType("001001", "住宅", "001", 1);
        insertItem("E1", "物业管理费", "001001", 1010, 2);
        insertItem("E2", "电费", "002", 1070, 1);
    }

    void TearDown() override
    {
        // The picker outlives each showing and is destroyed only here, before the base fixture
        // takes its set-up down.
        picker.reset();
        ChargeWindowTest::TearDown();
    }

    void insertItem(const QString& id, const QString& name, const QString& type, int formula, int order)
    {
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_PRICE, "
             "CALCULATE_EXP, CHARGE_ITEM_ORDER) VALUES (?, ?, ?, 2, ?, ?)",
             {id, type, name, formula, order});
    }

    // The rights are granted before the window is built, so it finds them in place from the start.
    void make(const QStringList& rights = kAllRights)
    {
        grant(GChargeItemProgramName, rights);
        picker = std::make_unique<TSelectChargeItemEditForm>();
    }

    // Shows the picker modally as a caller does, lets the test act in it, and gives the result.
    int show(std::function<void(TSelectChargeItemEditForm&)> act)
    {
        // The handler is queued first because RunModal returns only when the picker has been
        // closed.
        dialogs.then(Acting<TSelectChargeItemEditForm>(std::move(act)));
        return RunModal(*picker);
    }

    QStringList listedNames() const
    {
        QStringList names;
        const int column = picker->Query->fieldIndex("CHARGE_ITEM_NAME");
        for (int row = 0; row < picker->Query->recordCount(); ++row)
            names << picker->Query->cellValue(row, column).toString();
        return names;
    }

    // Looks the item up by name in the stored table, so a change still pending in the window does
    // not show. Column names cannot be bound, so they are put into the text.
    static QString item(const char* column, const QString& name)
    {
        return storedText(QString("SELECT %1 FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?").arg(column), {name});
    }

    // Aims just inside the lower right corner of the viewport, which is empty ground as long as
    // the list has no rows.
    static void doubleClickEmptySpace(TSelectChargeItemEditForm& window)
    {
        QWidget* viewport = window.DBGrid->view()->viewport();
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 2, viewport->height() - 2));
    }

    std::unique_ptr<TSelectChargeItemEditForm> picker;
};
TENEMO_ON_EVERY_ENGINE(SelectChargeItemEditFormTest);

TEST_P(SelectChargeItemEditFormTest, ShownTwiceKeepsTheTreeAndTheChosenRow)
{
    make();
    const int first = show([this](TSelectChargeItemEditForm& window) {
        EXPECT_EQ(window.windowTitle(), "物业收费项目选择窗口");
        EXPECT_EQ(window.size(), QSize(753, 460));
        EXPECT_FALSE(window.button_find->isVisible());
        EXPECT_FALSE(window.Button_Print->isVisible());
        EXPECT_EQ(listedNames(), (QStringList{"电费", "物业管理费"}));  // the root: all, in item order
        // E1 belongs to 001001, so its being listed under 001 shows that a node covers the types
        // below it.
        select(*window.KXTreeView, "001");
        EXPECT_EQ(listedNames(), QStringList{"物业管理费"});  // the subtree
        EXPECT_EQ(window.FormulaLabel->text(), FormulaDisplayLines("1010").join("\n"));
        Click(window, "button_Ok");
    });
    EXPECT_EQ(first, QDialog::Accepted);
    // The picker is closed by now, yet its query still stands on the chosen row; this is how a
    // caller reads the choice.
    EXPECT_EQ(picker->Query->fieldByName("CHARGE_ITEM_NAME").asString(), "物业管理费");
    EXPECT_EQ(picker->Query->fieldByName("CHARGE_TYPE_NAME").asString(), "住宅");

    // The same window object is shown again and must come back with node 001 and its list, not
    // with the root.
    const int second = show([this](TSelectChargeItemEditForm& window) {
        ASSERT_NE(window.KXTreeView->currentItem(), nullptr);
        EXPECT_EQ(window.KXTreeView->GetNodeId(window.KXTreeView->currentItem()), "001");
        EXPECT_EQ(listedNames(), QStringList{"物业管理费"});
        Click(window, "button_close");
    });
    EXPECT_EQ(second, QDialog::Rejected);
    EXPECT_EQ(dialogs.opened(), 2);
}

TEST_P(SelectChargeItemEditFormTest, AnEmptyListGivesNothingToTake)
{
    make();
    const int result = show([this](TSelectChargeItemEditForm& window) {
        // No item has a type under 003, so the list is empty and neither a double click nor OK has
        // a row to give.
        select(*window.KXTreeView, "003");
        ASSERT_TRUE(listedNames().isEmpty());
        doubleClickEmptySpace(window);
        EXPECT_EQ(boxes->last().text, "必须选择一个收费项目");
        EXPECT_TRUE(window.isVisible());
        Click(window, "button_Ok");
        // One box came from the double click and one from OK; after both the window has to stay
        // open.
        EXPECT_EQ(boxes->texts().size(), 2);
        EXPECT_TRUE(window.isVisible());
        // A row is taken by its double click.
        select(*window.KXTreeView, "002");
        const QModelIndex cell = window.DBGrid->view()->model()->index(0, 0);
        // The click goes to the middle of the first cell, so it meets a row, unlike the one on
        // empty ground above. It closes the window as accepted, without OK.
        QTest::mouseDClick(window.DBGrid->view()->viewport(), Qt::LeftButton, {},
                           window.DBGrid->view()->visualRect(cell).center());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(picker->Query->fieldByName("CHARGE_ITEM_NAME").asString(), "电费");
}

TEST_P(SelectChargeItemEditFormTest, AddingNeedsATypeNodeAndTakesItsType)
{
    make();
    show([this](TSelectChargeItemEditForm& window) {
        // The root is no type, so a new item could not take one from it. The refusal comes before
        // a row is begun, and the query stays out of edit state.
        Click(window, "button_add");  // the root is selected
        EXPECT_EQ(boxes->last().text, "必须选择一个收费类别节点");
        EXPECT_FALSE(window.Query->isEditing());

        select(*window.KXTreeView, "001001");
        Click(window, "button_add");
        ASSERT_EQ(window.Query->state(), DataSetState::Insert);
        // While a row is being entered it cannot be taken as the choice, but its formula can be
        // set. After the save it is the other way round.
        EXPECT_FALSE(window.button_Ok->isEnabled());
        EXPECT_TRUE(window.Button_formula->isEnabled());
        // E1 already has this name within type 001001, so the save must be refused and the row
        // kept open for correction.
        typeOver(window.KXDBEdit1, "物业管理费");  // taken
        Click(window, "button_save");
        EXPECT_EQ(boxes->last().text, "收费项目重复,已有该收费项目记录");
        ASSERT_TRUE(window.Query->isEditing());
        EXPECT_FALSE(window.button_close->isEnabled());
        // Closing the window by other means than its button must not drop the open row either.
        window.close();  // refused while adding
        EXPECT_EQ(boxes->last().text, "必须先保存或取消新增的数据或修改后的数据");
        EXPECT_TRUE(window.isVisible());
        typeOver(window.KXDBEdit1, "垃圾清运费");
        typeOver(window.KXDBEdit2, "5");
        Click(window, "button_save");
        EXPECT_FALSE(window.Query->isEditing());
        EXPECT_TRUE(window.button_Ok->isEnabled());
        EXPECT_FALSE(window.Button_formula->isEnabled());
        Click(window, "button_Ok");
    });
    // The type was never typed: it comes from the node selected when the row was begun. The
    // creator and the record id, an E with twelve digits, are filled in as well.
    EXPECT_EQ(item("CHARGE_TYPE_ID", "垃圾清运费"), "001001");
    EXPECT_EQ(item("CREATE_NAME", "垃圾清运费"), "U1");
    EXPECT_TRUE(QRegularExpression("^E\\d{12}$").match(item("CHARGE_ITEM_RECORD_ID", "垃圾清运费")).hasMatch());
    // The name of the type has to be there right after the save, because the caller reads it from
    // this same row.
    EXPECT_EQ(picker->Query->fieldByName("CHARGE_TYPE_NAME").asString(), "住宅");
    EXPECT_EQ(picker->Query->fieldByName("CHARGE_ITEM_NAME").asString(), "垃圾清运费");
}

TEST_P(SelectChargeItemEditFormTest, AddingWithoutAnyTypeIsRefused)
{
    // The items go first and then the types, so no item is left pointing at a removed type. With
    // no type at all the message sends the user to the window where types are entered.
    exec("DELETE FROM KX_CHARGE_ITEM_TABLE");
    exec("DELETE FROM KX_CHARGE_TYPE_TABLE");
    make();
    show([this](TSelectChargeItemEditForm& window) {
        Click(window, "button_add");
        EXPECT_EQ(boxes->last().text, "必须先在“基本数据录入编辑”菜单下打开“收费类别录入编辑”窗口输入收费类别资料");
        EXPECT_FALSE(window.Query->isEditing());
        Click(window, "button_close");
    });
}

TEST_P(SelectChargeItemEditFormTest, TheFormulaGoesWithTheRowsSave)
{
    make();
    show([this](TSelectChargeItemEditForm& window) {
        select(*window.KXTreeView, "002");
        EXPECT_FALSE(window.Button_formula->isEnabled());  // browsing
        EXPECT_EQ(window.FormulaLabel->text(), FormulaDisplayLines("1070").join("\n"));

        // Chosen while editing, then cancelled: the stored formula stays.
        Click(window, "button_edit");
        ASSERT_TRUE(window.Button_formula->isEnabled());
        // Queued in the order they open: the choice first, then the formula dialog it leads to.
        dialogs.then(ChooseOption(1));
        dialogs.then(Acting<TDefineSelectFieldForm>([](TDefineSelectFieldForm& charge) {
            // The stored 1070 shows as a tick at 107. Ticking 101 instead must give 1010, so the
            // new code replaces the old one and is not added to it.
            EXPECT_TRUE(charge.CheckBoxOf(107)->isChecked());  // the current code
            Click(charge.CheckBoxOf(101));
            Click(charge, "Button_ok");
        }));
        Click(window, "Button_formula");
        // The choice changes only the open row and its label. The table keeps 1070 until the row
        // is saved, which is why the cancel below can bring the old formula back.
        EXPECT_EQ(window.Query->fieldByName("CALCULATE_EXP").asString(), "1010");
        EXPECT_EQ(window.FormulaLabel->text(), FormulaDisplayLines("1010").join("\n"));
        EXPECT_EQ(item("CALCULATE_EXP", "电费"), "1070");  // not before the save
        Click(window, "button_cancel");
        EXPECT_EQ(window.Query->fieldByName("CALCULATE_EXP").asString(), "1070");
        EXPECT_EQ(window.FormulaLabel->text(), FormulaDisplayLines("1070").join("\n"));

        // Chosen and saved.
        Click(window, "button_edit");
        // The earlier handlers were used up by the first round, so the same two answers are queued
        // once more.
        dialogs.then(ChooseOption(1));
        dialogs.then(Acting<TDefineSelectFieldForm>([](TDefineSelectFieldForm& charge) {
            Click(charge.CheckBoxOf(101));
            Click(charge, "Button_ok");
        }));
        Click(window, "Button_formula");
        Click(window, "button_save");
        EXPECT_EQ(item("CALCULATE_EXP", "电费"), "1010");

        // Deleted, the preselected choice.
        Click(window, "button_edit");
        dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
            EXPECT_EQ(choice.windowTitle(), "操作选择窗口");
            // Deleting is already ticked when the choice opens, so confirming straight away
            // removes the formula.
            EXPECT_TRUE(choice.findChild<QRadioButton*>("Option2")->isChecked());
            Click(choice, "Button_ok");
        }));
        Click(window, "Button_formula");
        EXPECT_EQ(window.FormulaLabel->text(), "");
        Click(window, "button_save");
        Click(window, "button_close");
    });
    // Read as a number, so an empty value and a stored 0 both count as no formula.
    EXPECT_EQ(item("CALCULATE_EXP", "电费").toInt(), 0);
    // The picker itself, two dialogs for each of the two changes, and one for the deletion: 1 + 2
    // + 2 + 1 = 6.
    EXPECT_EQ(dialogs.opened(), 6);
}

TEST_P(SelectChargeItemEditFormTest, AnItemInUseKeepsItsNameAndStaysAndAFreeOneGoesWithItsBands)
{
    // The room's row carries type 001 while E1 has 001001, and E1 is still expected to count as in
    // use; the name is what the two rows share.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R1', '物业管理费', '001')");
    // A price band and a note hang on E2, so its deletion has dependent rows to take along.
    exec("INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE) VALUES ('E2', 0, 10, 1)");
    exec("INSERT INTO KX_CHARGE_ITEM_NOTE_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NOTE) VALUES ('E2', ?)", {QByteArray("x")});
    make();
    show([this](TSelectChargeItemEditForm& window) {
        select(*window.KXTreeView, "001");
        Click(window, "button_edit");
        typeOver(window.KXDBEdit1, "管理费");
        Click(window, "button_save");
        EXPECT_EQ(boxes->last().text, "有该收费项目的物业固定收费项目，不能修改该收费项目的名称");
        // The refused rename leaves the row in edit state, so it is cancelled before the deletion
        // is tried.
        EXPECT_TRUE(window.Query->isEditing());
        Click(window, "button_cancel");
        Click(window, "button_delete");
        EXPECT_EQ(boxes->last().text, "有该收费项目的物业固定收费项目，不能删除该收费项目");

        select(*window.KXTreeView, "002");
        // The answer to the confirmation is set beforehand, since the box comes up inside the
        // click.
        boxes->answer(true);
        Click(window, "button_delete");
        EXPECT_EQ(boxes->last().text, "请确认是否删除 ?");
        EXPECT_TRUE(listedNames().isEmpty());
        Click(window, "button_close");
    });
    EXPECT_EQ(item("CHARGE_ITEM_RECORD_ID", "物业管理费"), "E1");
    // Rows left in the band or note table would point to an item that is gone, so all three tables
    // must be empty of E2.
    for (const char* table : {"KX_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_PRICE_TABLE", "KX_CHARGE_ITEM_NOTE_TABLE"})
        EXPECT_EQ(storedText(QString("SELECT COUNT(*) FROM %1 WHERE CHARGE_ITEM_RECORD_ID = 'E2'").arg(table)), "0") << table;
}

TEST_P(SelectChargeItemEditFormTest, WithoutTheAddRightItOnlyPicks)
{
    make({"BROWSE_RIGHT"});
    const int result = show([](TSelectChargeItemEditForm& window) {
        for (QPushButton* button : {window.button_add, window.button_edit, window.button_delete})
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        // The disabled buttons stop the user only; calling the handlers directly shows that they
        // check the rights themselves and throw.
        EXPECT_ANY_THROW(window.button_addClick());
        EXPECT_ANY_THROW(window.button_deleteClick());
        EXPECT_FALSE(window.Button_formula->isEnabled());
        Click(window, "button_Ok");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Both seeded items are still there, so neither of the refused calls changed the table.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE"), "2");
}

}  // namespace
