/*
 * Drives the charge-item window and the dialogs it opens: the item editor, the formula and
 * price-band choices, the batch run for rooms, printing and the notes. A test stores rows, opens
 * the window with given rights, queues the steps for each dialog that will appear and then clicks
 * the command that starts them. Queued steps are used up in the order in which the dialogs open,
 * and a step may queue further ones for dialogs that open on top of its own. The outcome is
 * checked three ways: in the list on screen, in the messages shown and in the database.
 */
#include "charges/CatalogueItem.h"
#include "charges/ChargeItemForm.h"
#include "component/find/KXFindForm.h"
#include "charges/ChargeTypeForm.h"
#include "charges/EditChargeItemForm.h"
#include "charges/FormulaChoiceDialog.h"
#include "charges/SelectChargeItemCalculateExpForm.h"
#include "charges/SelectChargeItemPriceEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SetChargeItemNoteForm.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/FormDecimals.h"
#include "framework/KXQuery.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/SqlPeer.h"
#include "support/DialogScript.h"
#include "charges/ChargeFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// One price band as typed text, so that wrong input can be given too. An end of "0" means no upper
// limit.
struct Band {
    QString start;
    QString end;
    QString price;
};

// Adds one band in the band window as a user types it; true when it was saved.
bool addBand(TSelectChargeItemPriceEditForm& window, const Band& band, QString* proposedStart = nullptr)
{
    Click(window, "button_add");
    // The proposal is read before the field is typed over; afterwards it would be gone.
    if (proposedStart)
        *proposedStart = window.KXDBEdit1->text();
    // The field is emptied first, so that the typed text replaces the proposed one instead of
    // joining it.
    auto over = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    };
    over(window.KXDBEdit1, band.start);
    over(window.KXDBEdit2, band.end);
    over(window.KXDBEdit3, band.price);
    Click(window, "button_save");
    // A refused band stays in editing. The caller then has to correct or cancel it before the next
    // band can be added.
    return !window.Query->isEditing();
}

// The number counts from 1 and is part of the radio button's object name. In the item's formula
// choice, 1 opens the formula dialog, 2 deletes the formula and 3 opens the price bands.
ModalHandler ChooseOption(int number)
{
    return Acting<SelectItemBaseForm>([number](SelectItemBaseForm& choice) {
        Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(number)));
        Click(choice, "Button_ok");
    });
}

class ChargeItemFormTest : public ChargeWindowTest {
protected:
    void open(const QStringList& rights = kAllRights)
    {
        // The rights on both programs are written here because the inherited grant clears the
        // user's rights at each call, so that a second call would take away the first.
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", "基本数据录入编辑", GChargeItemProgramName, rights);
        GrantRights("U1", "基本数据录入编辑", GChargeTypeProgramName, rights);
        form = std::make_unique<TChargeItemForm>();
        form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes before the base teardown checks the dialogs and drops the database.
        form.reset();
        ChargeWindowTest::TearDown();
    }

    // The price is 2 for all these items, and the editor name OLD is a mark: a command that stamps
    // the current user would replace it.
    void insertItem(const QString& id, const QString& name, const QString& type, const QString& formula = "1010",
                    int order = 1)
    {
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_PRICE, "
             "CALCULATE_EXP, CHARGE_ITEM_ORDER, EDIT_NAME) VALUES (?, ?, ?, 2, ?, ?, 'OLD')",
             {id, type, name, formula.toInt(), order});
    }

    QStringList listedNames()
    {
        QStringList names;
        const int column = form->Query->fieldIndex("CHARGE_ITEM_NAME");
        for (int row = 0; row < form->Query->recordCount(); ++row)
            names << form->Query->cellValue(row, column).toString();
        return names;
    }

    void goTo(const QString& name)
    {
        // The row is found by its shown name, so it does not depend on the sort order.
        const int row = int(listedNames().indexOf(name));
        // A failed ASSERT ends this helper, not the test that called it; the query then stays on
        // the row it was on.
        ASSERT_GE(row, 0) << name.toStdString();
        form->Query->moveTo(row);
    }

    static QString item(const char* column, const QString& name)
    {
        // The column name becomes part of the SQL text and comes from literals in the tests; the
        // item's name is bound.
        return storedText(QString("SELECT %1 FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?").arg(column), {name});
    }

    std::unique_ptr<TChargeItemForm> form;
};
TENEMO_ON_EVERY_ENGINE(ChargeItemFormTest);

// Follows one item from a new type to a priced usage. Four dialogs open in turn, namely editor,
// formula choice, price bands and loss formula, and their steps are queued in that order before
// the single click that starts it all.
TEST_P(ChargeItemFormTest, ATypeAndAnItemWithThreeBandsPriceAUsage)
{
    open();
    // The type, in the charge-types window.
    {
        TChargeTypeForm types;
        types.show();
        select(*types.KXTreeView, kTreeRootId);
        QTest::mouseClick(types.button_add, Qt::LeftButton);
        typeOver(types.KXDBEdit1, "停车费");
        QTest::mouseClick(types.button_save, Qt::LeftButton);
        ASSERT_FALSE(types.Query->isEditing());
        // The types "001" to "004" are there from the start, so the next id at the root is "005".
        ASSERT_EQ(storedText("SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_NAME = '停车费'"), "005");
    }
    // The window is opened again so that its tree is read with the new type in it. The old one is
    // released first, because open would otherwise build the new window while the old still
    // exists.
    form.reset();
    open();
    ASSERT_NE(select(*form->KXTreeView, "005"), nullptr);
    // Sized in advance, since each band writes its proposed start through a pointer to one
    // element.
    QStringList proposed(3);
    QString formulaShown;
    dialogs.then(Acting<TEditChargeItemForm>([&](TEditChargeItemForm& editor) {
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        EXPECT_EQ(editor.KXComboEdit1->text(), "停车费");
        EXPECT_EQ(editor.PathLabel->text(), "停车费");
        // The formula button stays off until the new item has been saved.
        EXPECT_FALSE(editor.Button_formula->isEnabled());
        typeOver(editor.KXDBEdit1, "车位费");
        typeOver(editor.KXDBEdit2, "1");
        typeOver(editor.KXDBEdit3, "元/小时");
        Click(editor, "button_save");
        ASSERT_FALSE(editor.SourceQuery->isEditing());
        EXPECT_TRUE(editor.Button_formula->isEnabled());
        // The three other dialogs run inside this click, so the label read next already shows the
        // finished formula.
        Click(editor, "Button_formula");
        formulaShown = editor.FormulaLabel->text();
        Click(editor, "button_close");
    }));
    dialogs.then(ChooseOption(3));
    dialogs.then(Acting<TSelectChargeItemPriceEditForm>([&](TSelectChargeItemPriceEditForm& bands) {
        EXPECT_EQ(bands.windowTitle(), "按用量分段定价录入编辑窗口");
        EXPECT_TRUE(bands.HeaderLabel->text().contains("车位费"));
        // The start proposed for a band is the end of the one before: empty for the first, then
        // 10, then 20.
        EXPECT_TRUE(addBand(bands, {"0", "10", "1.5"}, &proposed[0]));
        EXPECT_TRUE(addBand(bands, {"10", "20", "2"}, &proposed[1]));
        // The last band has the end 0 and so takes all usage above 20.
        EXPECT_TRUE(addBand(bands, {"20", "0", "3"}, &proposed[2]));
        // A second band with the same start, and a band ending at its start, are refused.
        EXPECT_FALSE(addBand(bands, {"10", "30", "4"}));
        EXPECT_EQ(boxes->last().text, "数据重复,重新输入\"用量大于\"数据");
        // The refused band is still being edited, so correcting its two limits is enough. Start
        // and end are both 30 now, which is the next refusal.
        bands.KXDBEdit1->selectAll();
        TypeText(bands.KXDBEdit1, "30");
        bands.KXDBEdit2->selectAll();
        TypeText(bands.KXDBEdit2, "30");
        Click(bands, "button_save");
        EXPECT_EQ(boxes->last().text, "\"小于等于\"数据必须大于\"用量大于\"数据,或者为0");
        EXPECT_FALSE(bands.button_close->isEnabled());  // not while a band is being added
        Click(bands, "button_cancel");
        Click(bands, "button_close");
    }));
    dialogs.then(Acting<TDefineSelectWearFieldForm>([](TDefineSelectWearFieldForm& wear) {
        EXPECT_EQ(wear.windowTitle(), "计量仪表耗损计算公式选择窗口");
        // 202 is the loss typed in by hand, as the formula text checked below says.
        Click(wear.CheckBoxOf(202));
        Click(wear, "Button_ok");
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(dialogs.opened(), 4);
    EXPECT_EQ(proposed, (QStringList{"", "10", "20"}));
    EXPECT_EQ(formulaShown, "按用量分段定价\n分摊耗损 = 手工输入");
    EXPECT_EQ(boxes->texts().size(), 2) << boxes->texts().join("|").toStdString();

    EXPECT_EQ(item("CHARGE_TYPE_ID", "车位费"), "005");
    // The code is the charge part 106, pricing by bands, followed by the loss part 202.
    EXPECT_EQ(item("CALCULATE_EXP", "车位费").toInt(), 106202);
    EXPECT_EQ(item("CREATE_NAME", "车位费"), "U1");
    // The record id is the letter E with twelve digits.
    EXPECT_TRUE(QRegularExpression("^E\\d{12}$").match(item("CHARGE_ITEM_RECORD_ID", "车位费")).hasMatch());
    EXPECT_EQ(listedNames(), QStringList{"车位费"});

    const std::optional<CatalogueItem> catalogue = ReadCatalogueItem("车位费");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->bands.size(), 3u);
    // The rounding comes from the stored decimals setting, the one for charges, and not from a
    // constant in the test.
    const MoneyRounding rounding = RoundingOf(GetFormDecimals(kChargeDecimalsName));
    struct Case {
        const char* usage;
        const char* loss;
        const char* count;
        const char* amount;
    };
    // A usage of 25 is split into 10 × 1.5 + 10 × 2 + 5 × 3 = 50, and the loss of 2 is added as an
    // amount, not priced: 52. A usage of 10 stays wholly in the first band, 15 + 2 = 17. In the
    // last case the count applies before the split: 12.5 × 2 = 25 gives 50, and 1 × 2 of loss
    // makes 52. Splitting 12.5 first and doubling the result would give 42.
    const Case cases[] = {{"25", "2", "1", "52"}, {"0", "2", "1", "2"}, {"10", "2", "1", "17"},
                          {"20", "2", "1", "37"}, {"12.5", "1", "2", "52"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        const ChargeFigures figures = PriceCatalogueItem(*catalogue,
                                                         {.usage = Decimal::fromText(c.usage).value(),
                                                          .count = Decimal::fromText(c.count).value(),
                                                          .loss = Decimal::fromText(c.loss).value()},
                                                         rounding);
        EXPECT_EQ(figures.amount.toString(), c.amount);
    }
}

TEST_P(ChargeItemFormTest, ListsTheSubtreeAndRefusesBadItems)
{
    insertType("001001", "住宅", "001", 1);
    // The item is filed one level below "001" and has the later order number, so it can show both
    // that a node lists its subtree and that the list follows the item order.
    insertItem("E1", "物业管理费", "001001", "1010", 2);
    insertItem("E2", "电费", "002", "1010", 1);
    open();
    EXPECT_EQ(form->windowTitle(), "收费项目资料录入编辑窗口");
    EXPECT_EQ(listedNames(), (QStringList{"电费", "物业管理费"}));  // the root lists all, in item order
    select(*form->KXTreeView, "001");
    EXPECT_EQ(listedNames(), QStringList{"物业管理费"});
    ASSERT_EQ(form->AttachmentButtons.size(), 3);
    EXPECT_TRUE(form->AttachmentButtons[0]->isEnabled()) << "pictures";
    EXPECT_TRUE(form->AttachmentButtons[1]->isEnabled()) << "documents";
    EXPECT_TRUE(form->AttachmentButtons[2]->isEnabled()) << "note";

    // At the root the type stays empty and is required; a taken name is refused.
    select(*form->KXTreeView, kTreeRootId);
    dialogs.then(Acting<TEditChargeItemForm>([this](TEditChargeItemForm& editor) {
        EXPECT_EQ(editor.KXComboEdit1->text(), "");
        typeOver(editor.KXDBEdit1, "电费");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->last().text, "收费类别必须有一个值");
        // The type through its picker.
        dialogs.then(Acting<TSelectChargeTypeForm>([](TSelectChargeTypeForm& picker) {
            select(*picker.KXTreeView, "003");
            Click(picker, "Button_ok");
        }));
        editor.KXComboEdit1ButtonClick();
        EXPECT_EQ(editor.KXComboEdit1->text(), "水费");
        Click(editor, "button_save");
        // 电费 exists under the type "002" while this item has "003": names are unique over all
        // types, not within one.
        EXPECT_EQ(boxes->last().text, "收费项目重复,已有该收费项目记录");
        // A refused save keeps the editor in editing, so it is cancelled before it is closed.
        EXPECT_TRUE(editor.SourceQuery->isEditing());
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE"), "2");
    EXPECT_EQ(dialogs.opened(), 2);
}

// E1 is used by a room item, so its rename and its deletion are refused. E2 is used by nothing but
// has a band, a note and a document, which must all go with it.
TEST_P(ChargeItemFormTest, AnItemInUseKeepsItsNameAndStays)
{
    insertItem("E1", "物业管理费", "001");
    insertItem("E2", "电费", "002", "106", 2);
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R1', '物业管理费', '001')");
    exec("INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE) VALUES ('E2', 0, 10, 1)");
    exec("INSERT INTO KX_CHARGE_ITEM_NOTE_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NOTE) VALUES ('E2', ?)", {QByteArray("x")});
    exec("INSERT INTO KX_CHARGE_ITEM_MASTER_FILE_TABLE (FILE_RECORD_ID, CHARGE_ITEM_RECORD_ID, FILE_TITLE_NAME) VALUES ('Y1', 'E2', 'a.doc')");
    exec("INSERT INTO KX_CHARGE_ITEM_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('Y1', ?)", {QByteArray("y")});
    open();

    goTo("物业管理费");
    dialogs.then(Acting<TEditChargeItemForm>([this](TEditChargeItemForm& editor) {
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        EXPECT_FALSE(editor.Button_formula->isEnabled());  // not while editing
        typeOver(editor.KXDBEdit1, "管理费");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->last().text, "有该收费项目的物业固定收费项目，不能修改该收费项目的名称");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    // The row is still found under its old name, so the rename did not reach the database.
    EXPECT_EQ(item("CHARGE_ITEM_RECORD_ID", "物业管理费"), "E1");

    QTest::mouseClick(form->button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "有该收费项目的物业固定收费项目，不能删除该收费项目");
    EXPECT_EQ(item("CHARGE_ITEM_RECORD_ID", "物业管理费"), "E1");

    // An item nobody names goes with its bands, note and documents.
    goTo("电费");
    // The confirmation comes up during the click, so its answer has to be ready before.
    boxes->answer(true);
    QTest::mouseClick(form->button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "请确认是否删除 ?");
    EXPECT_EQ(listedNames(), QStringList{"物业管理费"});
    for (const char* table : {"KX_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_PRICE_TABLE", "KX_CHARGE_ITEM_NOTE_TABLE",
                              "KX_CHARGE_ITEM_MASTER_FILE_TABLE"})
        EXPECT_EQ(storedText(QString("SELECT COUNT(*) FROM %1 WHERE CHARGE_ITEM_RECORD_ID = 'E2'").arg(table)), "0") << table;
    // The detail table has no item id, only the file's record id, so the whole table is counted.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_DETAIL_FILE_TABLE"), "0");
}

// Another workstation is writing a receivable of the item (holding it as every such write does):
// the rename takes the item's row first, so it waits for the write and then finds the receivable.
TEST_P(ChargeItemFormTest, ARenameWaitsForAReceivableBeingWrittenUnderTheOldName)
{
    insertItem("E1", "物业管理费", "001");
    open();
    goTo("物业管理费");
    // On PostgreSQL the writer first takes a share lock on the item's row, which the rename has to
    // wait for. Elsewhere the first statement touches no table, and the insert after it is the
    // writer's only access to data.
    const QString held = engine() == Engine::PostgreSQL
                             ? "SELECT 1 FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = '物业管理费' FOR SHARE"
                             : "SELECT 1";
    dialogs.then(Acting<TEditChargeItemForm>([&](TEditChargeItemForm& editor) {
        typeOver(editor.KXDBEdit1, "管理费");
        SqlPeer writer(database(),
                       {held, "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                              "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, STATUS) VALUES ('O1', 'R1', '2024年05月', '001', "
                              "'物业管理费', '未审核')"},
                       1500);
        // The save must not start before the writer has its statements done and its transaction
        // open; otherwise there would be nothing to wait for.
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        // The save returns after the writer has ended. It then finds the receivable O1 under the
        // old name and refuses the rename.
        Click(editor, "button_save");
        EXPECT_TRUE(boxes->texts().contains("有该收费项目的应收费用记录，不能修改该收费项目的名称"))
            << boxes->texts().join("|").toStdString();
        EXPECT_TRUE(writer.finish()) << writer.output().toStdString();
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
    EXPECT_EQ(item("CHARGE_ITEM_RECORD_ID", "物业管理费"), "E1");
}

TEST_P(ChargeItemFormTest, AMoveChangesOnlyTheType)
{
    insertItem("E1", "物业管理费", "001");
    open();
    dialogs.then(Acting<TSelectChargeTypeForm>([](TSelectChargeTypeForm& picker) {
        select(*picker.KXTreeView, "004");
        Click(picker, "Button_ok");
    }));
    // In this window button_cancel is the command that moves an item to another type, and it opens
    // the type picker.
    QTest::mouseClick(form->button_cancel, Qt::LeftButton);
    EXPECT_EQ(item("CHARGE_TYPE_ID", "物业管理费"), "004");
    // The mark OLD is still there, so a move does not count as an edit of the item.
    EXPECT_EQ(item("EDIT_NAME", "物业管理费"), "OLD");
    // The list shows the new type's name at once, without being opened again.
    EXPECT_EQ(form->Query->fieldByName("CHARGE_TYPE_NAME").asString(), "租金");
}

TEST_P(ChargeItemFormTest, WithoutTheAddRightTheFormulaAndTheCommandsStayOff)
{
    insertItem("E1", "物业管理费", "001");
    open({"BROWSE_RIGHT"});
    for (QToolButton* button : {form->button_add, form->button_edit, form->button_delete})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // The handlers are called directly, past the disabled buttons, and must refuse by themselves.
    EXPECT_ANY_THROW(form->button_addClick());
    EXPECT_ANY_THROW(form->button_cancelClick());
    dialogs.then(Acting<TEditChargeItemForm>([](TEditChargeItemForm& editor) {
        EXPECT_FALSE(editor.Button_formula->isEnabled());
        EXPECT_FALSE(editor.SourceQuery->isEditing());
        Click(editor, "button_close");
    }));
    // A double click still opens the editor without the add right, but for reading: the query is
    // not editing and the formula button is off.
    form->DBGrid1DblClick();
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_EQ(item("CHARGE_TYPE_ID", "物业管理费"), "001");
}

TEST_P(ChargeItemFormTest, TheItemsArePrintedThroughThePrintDialogToPdf)
{
    // The templates are loaded first, since the dialog offers them by title.
    ASSERT_TRUE(LoadDefaultTemplates());
    insertItem("E1", "物业管理费", "001");
    insertItem("E2", "电梯费", "001", "1010", 2);
    // In place before the print command runs, so that the pages can be read back as text.
    ScopedPdfPrinter pdf;
    open({"BROWSE_RIGHT", "PRINT_RIGHT"});
    ASSERT_TRUE(form->button_print->isEnabled());
    QString caption;
    QStringList titles;
    dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
        caption = dialog.windowTitle();
        titles = dialog.TemplateTitles();
        ASSERT_TRUE(dialog.SelectTemplate("物业收费项目报表"));
        Click(dialog, "Button_Print");
    }));
    Click(form->button_print);
    EXPECT_EQ(caption, "设置" + GChargeItemCaption + "资料报表(报表模版)");
    EXPECT_EQ(titles, QStringList{"物业收费项目报表"});
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"物业管理费", "电梯费"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text << "\n" << pages[0].toStdString();

    // Without the print right nothing opens.
    form.reset();
    open({"BROWSE_RIGHT"});
    EXPECT_FALSE(form->button_print->isEnabled());
    // Called past the disabled button, this handler returns quietly instead of throwing. The count
    // of opened dialogs stays at the one from the first part.
    form->button_printClick();
    EXPECT_EQ(dialogs.opened(), 1);
}

// A stored code is a three-digit charge formula followed by the loss formula, or by 0 when there
// is none: 101 alone is 1010, and 102 with 203 is 102203. A deleted formula is stored as 0.
TEST_P(ChargeItemFormTest, TheFormulaChoiceWritesItsCodes)
{
    insertItem("E1", "物业管理费", "001", "1070");
    open();
    QString shown;
    // Opens the editor on the current item, lets the caller queue the dialogs that will follow and
    // then presses the formula button. The queue function is captured by value because the step
    // holding it runs later, when the editor opens.
    auto editorRun = [&](std::function<void()> queue) {
        dialogs.then(Acting<TEditChargeItemForm>([&, queue](TEditChargeItemForm& editor) {
            queue();
            Click(editor, "Button_formula");
            shown = editor.FormulaLabel->text();
            Click(editor, "button_close");
        }));
        form->DBGrid1DblClick();
    };
    // 102 with a cancelled loss formula keeps the charge dialog open; then 101 is taken.
    editorRun([&] {
        dialogs.then(ChooseOption(1));
        dialogs.then(Acting<TDefineSelectFieldForm>([&](TDefineSelectFieldForm& charge) {
            // The stored 1070 is split on opening, so 107 is ticked.
            EXPECT_TRUE(charge.CheckBoxOf(107)->isChecked());
            Click(charge.CheckBoxOf(107));  // cleared: none chosen
            Click(charge, "Button_ok");
            EXPECT_EQ(boxes->last().text, "必须选择一个物业收费计算公式");
            Click(charge.CheckBoxOf(102));
            dialogs.then(Acting<TDefineSelectWearFieldForm>([](TDefineSelectWearFieldForm& wear) {
                // With nothing ticked the chosen code is 0. OK then gives a message and leaves the
                // dialog open, which is why its result is still 0.
                EXPECT_EQ(wear.ChosenCode(), 0);
                Click(wear, "Button_ok");
                EXPECT_EQ(wear.result(), 0);
                Click(wear, "Button_close");
            }));
            Click(charge, "Button_ok");
            // Cancelling the loss formula returns to the charge dialog instead of closing it, so
            // another formula can be picked.
            EXPECT_TRUE(charge.isVisible());
            Click(charge.CheckBoxOf(101));
            // The boxes exclude each other: ticking 101 clears 102, and the panel colours follow.
            EXPECT_FALSE(charge.CheckBoxOf(102)->isChecked());
            EXPECT_EQ(charge.PanelOf(101)->palette().color(QPalette::Window), QColor(211, 252, 231));
            EXPECT_EQ(charge.PanelOf(102)->palette().color(QPalette::Window), QColor(255, 255, 221));
            Click(charge, "Button_ok");
        }));
    });
    // 101 needs no loss formula, so no loss dialog opens and the code ends in 0.
    EXPECT_EQ(item("CALCULATE_EXP", "物业管理费").toInt(), 1010);
    EXPECT_EQ(shown, "用户收费 = 用量 × 单价");
    // Two messages for the whole run: one for the charge dialog and one for the loss dialog, both
    // confirmed with nothing ticked.
    EXPECT_EQ(boxes->texts(), (QStringList{"必须选择一个物业收费计算公式", "必须选择一个物业耗损计算公式"}));

    // 102 with 203.
    editorRun([&] {
        dialogs.then(ChooseOption(1));
        dialogs.then(Acting<TDefineSelectFieldForm>([&](TDefineSelectFieldForm& charge) {
            Click(charge.CheckBoxOf(102));
            dialogs.then(Acting<TDefineSelectWearFieldForm>([](TDefineSelectWearFieldForm& wear) {
                Click(wear.CheckBoxOf(203));
                Click(wear, "Button_ok");
            }));
            Click(charge, "Button_ok");
        }));
    });
    EXPECT_EQ(item("CALCULATE_EXP", "物业管理费").toInt(), 102203);

    // Deleted; and the band window closed without bands leaves the formula as it was.
    editorRun([&] { dialogs.then(ChooseOption(2)); });
    EXPECT_EQ(item("CALCULATE_EXP", "物业管理费").toInt(), 0);
    EXPECT_EQ(shown, "");
    // Choosing the bands does not write a formula by itself: with no band entered the code stays
    // 0.
    editorRun([&] {
        dialogs.then(ChooseOption(3));
        dialogs.then(Acting<TSelectChargeItemPriceEditForm>([](TSelectChargeItemPriceEditForm& bands) {
            Click(bands, "button_close");
        }));
    });
    EXPECT_EQ(item("CALCULATE_EXP", "物业管理费").toInt(), 0);
}

// Both loss formulas multiply the usage by the coefficient; the choice dialog and the formula
// display tell the one shared from the total meter at the batch run from the item's own.
TEST(ChargeLossCaptions, TheSharedAndTheOwnCoefficientReadApartInTheDialogAndTheDisplay)
{
    const QString shared = "分摊耗损 = 用量 × 分摊系数\n"
                           "分摊系数 = (总表用量－户表用量和)× 1/户表用量和\n"
                           "（批量生成物业费用时才按这个公式计算分摊耗损）";
    const QString own = "分摊耗损 = 用量 × 分摊系数";
    TDefineSelectWearFieldForm wear;
    auto caption = [&](int code) {
        // A panel without a label gives an empty text, which fails the comparisons instead of
        // crashing.
        QLabel* text = wear.PanelOf(code)->findChild<QLabel*>();
        return text ? text->text() : QString();
    };
    EXPECT_EQ(caption(201), shared);
    EXPECT_EQ(caption(203), own);
    EXPECT_NE(caption(201), caption(203));
    TSelectChargeItemCalculateExpForm display;
    // "102201" is taken apart into 102 and 201, and each part is shown as a text of its own.
    display.SetCalculateExp("102201");
    EXPECT_EQ(display.ShownTexts(), (QStringList{"用户收费 = (分摊耗损 + 用量)×单价", shared}));
    display.SetCalculateExp("106203");
    EXPECT_EQ(display.ShownTexts(), (QStringList{"按用量分段定价", own}));
}

// The window is used without the item editor, so the test fills in the fields that the editor
// would otherwise give it.
TEST_P(ChargeItemFormTest, BandsStartAtTheMinimumOrAbove)
{
    insertItem("E1", "水费", "003", "106");
    TSelectChargeItemPriceEditForm bands;
    bands.ChargeItemRecordId = "E1";
    bands.ItemName = "水费";
    // Given as stored, with four decimals; the message below shows it as plain 5.
    bands.ItemMinNumber = "5.0000";
    bands.Rights.Add = true;
    dialogs.then(Acting<TSelectChargeItemPriceEditForm>([this](TSelectChargeItemPriceEditForm& window) {
        EXPECT_FALSE(addBand(window, {"3", "10", "1"}));
        EXPECT_EQ(boxes->last().text, "最小用量:5\r\n起始用量:3\r\n最小用量不能大于起始用量");
        // The refused band is still being edited, and addBand begins with the add button, so it is
        // cancelled first.
        Click(window, "button_cancel");
        // A figure that is no number is named as such, never compared by the digits after a "￥".
        const struct {
            Band band;
            QString refusal;
        } refused[] = {
            {{"abc￥6", "10", "1"}, "用量大于是错误的数据"},
            {{"12￥3", "20", "1"}, "用量大于是错误的数据"},
            {{"6", "abc￥3", "1"}, "小于等于是错误的数据"},
            {{"6", "1 0", "1"}, "小于等于是错误的数据"},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE((c.band.start + " / " + c.band.end).toStdString());
            EXPECT_FALSE(addBand(window, c.band));
            EXPECT_EQ(boxes->last().text, c.refusal);
            Click(window, "button_cancel");
        }
        // A start equal to the minimum is accepted; the limit itself belongs to the allowed range.
        EXPECT_TRUE(addBand(window, {"5", "10", "1"}));
        Click(window, "button_close");
    }));
    // Closing asks for the loss formula; cancelling it clears the loss part.
    dialogs.then(Acting<TDefineSelectWearFieldForm>([](TDefineSelectWearFieldForm& wear) { Click(wear, "Button_close"); }));
    // Set beforehand, so that the empty value after the run shows it was cleared and not merely
    // never filled.
    bands.LossPart = "203";
    bands.ShowModal();
    EXPECT_EQ(bands.LossPart, "");
    // Six bands were tried and one was stored.
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_PRICE_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'E1'"), "1");
}

TEST_P(ChargeItemFormTest, TheBatchGivesTheItemToTheFoundRoomsAndTakesItAway)
{
    insertItem("E1", "面积费", "001", "1070", 1);
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_BUILD_AREA) VALUES "
         "('R1', '001001', '101', 88.5), ('R2', '001001', '102', 10)");
    open();
    goTo("面积费");
    // The option counts from 1 here, while selectOption counts from 0. The find dialog that
    // follows chooses the rooms, and its all-data button takes every one of them.
    const auto run = [&](int option) {
        dialogs.then(Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
            choice.selectOption(option - 1);
            Click(choice, "Button_ok");
        }));
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) { Click(find, "AllDataButton"); }));
        // In this window button_save starts the batch run for rooms.
        Click(form->button_save);
    };
    run(1);
    EXPECT_EQ(boxes->texts().last(), GRoomWord + "收费项目添加完成");
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    // 88.5 × 2 = 177, with the price 2 that insertItem gives.
    EXPECT_EQ(storedText("SELECT CHARGE_MONEY FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'").toDouble(), 177);
    run(2);
    EXPECT_EQ(boxes->texts().last(), GRoomWord + "收费项目删除完成");
    EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_ROOM_CHARGE_ITEM_TABLE"), "0");
}

TEST_P(ChargeItemFormTest, TheNoteIsStartedChangedAndDeletedWhileSteppingTheItems)
{
    insertItem("E1", "电费", "002", "1010", 1);
    insertItem("E2", "水费", "003", "1010", 2);
    exec("INSERT INTO KX_CHARGE_ITEM_NOTE_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NOTE) VALUES ('E2', ?)",
         {QString("按月抄表").toUtf8()});
    open();
    goTo("电费");
    // Reads the stored bytes straight from the table as UTF-8, past the window. A missing row and
    // an empty note both read as an empty text, so the tests count rows where the difference
    // matters.
    const auto note = [this](const QString& id) {
        return QString::fromUtf8(SelectFirstValue(kMainDatabaseName,
                                                  "SELECT CHARGE_ITEM_NOTE FROM KX_CHARGE_ITEM_NOTE_TABLE WHERE "
                                                  "CHARGE_ITEM_RECORD_ID = ?", {id}).toByteArray());
    };
    dialogs.then(Acting<TSetChargeItemNoteForm>([&](TSetChargeItemNoteForm& window) {
        EXPECT_EQ(window.windowTitle(), GChargeItemCaption + "说明录入编辑窗口");
        EXPECT_EQ(window.Label24->text(), "收费项目: 电费");
        // An item without a note: editing starts its row.
        Click(window, "button_edit");
        EXPECT_FALSE(window.button1_next->isEnabled()) << "no step while the note is edited";
        window.KXDBMemo1->setFocus();
        TypeText(window.KXDBMemo1, "每月十五日前缴清");
        Click(window, "button_save");
        // The note's row did not exist before, so this save had to create it.
        EXPECT_EQ(note("E1"), "每月十五日前缴清");

        // The next item shows its own note; past the last one the window stays on it.
        Click(window, "button1_next");
        EXPECT_EQ(window.Label24->text(), "收费项目: 水费");
        EXPECT_EQ(window.KXDBMemo1->toPlainText(), "按月抄表");
        // There is no third item: the step gives a message and the window keeps showing the second
        // one.
        Click(window, "button1_next");
        EXPECT_EQ(boxes->last().text, "已到最后一个纪录");
        EXPECT_EQ(window.Label24->text(), "收费项目: 水费");
        // The note window steps through the same query as the list, so the current row moves there
        // too.
        EXPECT_EQ(listedNames().value(form->Query->recNo()), "水费") << "the charge-items window follows";

        // A stored note is changed in place, then deleted.
        Click(window, "button_edit");
        window.KXDBMemo1->setFocus();
        // The cursor is put at the end of the text, so that typing adds to the note instead of
        // going in front of it.
        QTest::keyClick(window.KXDBMemo1, Qt::Key_End, Qt::ControlModifier);
        TypeText(window.KXDBMemo1, "，季度结算");
        Click(window, "button_save");
        EXPECT_EQ(note("E2"), "按月抄表，季度结算");
        boxes->answer(true);
        Click(window, "button_delete");
        // The row itself is gone, not merely emptied.
        EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_NOTE_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'E2'"), "0");

        // Back on the first item, its note is read again as it was saved earlier in the test.
        Click(window, "button1_first");
        EXPECT_EQ(window.KXDBMemo1->toPlainText(), "每月十五日前缴清");
        // An emptied note is kept as an empty text, never refused for its missing value.
        Click(window, "button_edit");
        window.KXDBMemo1->selectAll();
        QTest::keyClick(window.KXDBMemo1, Qt::Key_Delete);
        Click(window, "button_save");
        EXPECT_FALSE(window.Editing());
        // The row count tells a note stored as empty from no note at all, which reading the text
        // alone could not.
        EXPECT_EQ(storedText("SELECT COUNT(*) FROM KX_CHARGE_ITEM_NOTE_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'E1'"), "1");
        EXPECT_EQ(note("E1"), "");
        Click(window, "button_close");
    }));
    Click(form->AttachmentButtons[2]);
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_TRUE(form->AttachmentButtons[2]->isEnabled());
}

// The edit begins when the item has no note, and another workstation stores one before the save.
// The save must then be refused and not replace that row.
TEST_P(ChargeItemFormTest, TheNoteOfAnotherWorkstationIsNotOverwritten)
{
    insertItem("E1", "电费", "002", "1010", 1);
    open();
    dialogs.then(Acting<TSetChargeItemNoteForm>([&](TSetChargeItemNoteForm& window) {
        Click(window, "button_edit");
        TypeText(window.KXDBMemo1, "本机");
        // Meanwhile the other workstation starts the item's note.
        exec("INSERT INTO KX_CHARGE_ITEM_NOTE_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NOTE) VALUES ('E1', ?)",
             {QString("他机").toUtf8()});
        Click(window, "button_save");
        EXPECT_TRUE(window.Editing()) << "the refused note stays on screen";
        // The refused note is still being edited, so it is cancelled before the window is closed.
        Click(window, "button_cancel");
        Click(window, "button_close");
    }));
    Click(form->AttachmentButtons[2]);
    EXPECT_EQ(QString::fromUtf8(SelectFirstValue(kMainDatabaseName, "SELECT CHARGE_ITEM_NOTE FROM KX_CHARGE_ITEM_NOTE_TABLE")
                                    .toByteArray()),
              "他机");
    EXPECT_FALSE(boxes->texts().isEmpty()) << "the refusal is said";
}

TEST_P(ChargeItemFormTest, TheNoteWindowNeedsAnItemAndTheEditRight)
{
    open();
    // With no item in the list the button gives a message and opens no window.
    Click(form->AttachmentButtons[2]);
    EXPECT_EQ(boxes->last().text, "没有" + GChargeItemCaption + "记录,不能有" + GChargeItemCaption + "说明资料");
    EXPECT_EQ(dialogs.opened(), 0);

    // The item is stored after the first window was opened, so the window is opened again to list
    // it, this time without the add right.
    insertItem("E1", "电费", "002", "1010", 1);
    open({"BROWSE_RIGHT"});
    dialogs.then(Acting<TSetChargeItemNoteForm>([&](TSetChargeItemNoteForm& window) {
        EXPECT_FALSE(window.button_edit->isEnabled());
        // Called directly, past the disabled button; the window must stay out of editing all the
        // same.
        window.button_editClick();
        EXPECT_FALSE(window.Editing()) << "the command checks the right itself";
        Click(window, "button_close");
    }));
    Click(form->AttachmentButtons[2]);
    EXPECT_EQ(dialogs.opened(), 1);
}

}  // namespace
