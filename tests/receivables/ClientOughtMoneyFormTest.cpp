/*
 * Drives the receivables list window, its editor and its batch menu against a real database,
 * checking both the messages shown and the rows stored. Handlers for the coming modal dialogs are
 * queued first, then the list is opened or a button clicked, and the handlers run inside that
 * call. SQL run by the test itself, or by a peer acting as another workstation, changes rows after
 * the window has read them, so the window works on stale data. The common starting rows are O1, an
 * unaudited April receivable of room R2, and a fixed charge item of room R1.
 */
#include "ReceivableFixture.h"
#include "component/dialog/SetStatusForm.h"
#include "component/kind/RoomOwnerHold.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/tree/KXTreeView.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "receivables/ClientOughtMoneyForm.h"
#include "receivables/EditChargeBatchForm.h"
#include "receivables/EditClientOughtMoneyForm.h"
#include "receivables/ReceivablePayLinesHook.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserGoneElsewhere.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace {

// Answers the find dialog by asking for all data, so the list that follows is limited by nothing
// the test typed.
ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}
// The sort dialog follows the find dialog when a list is read. The empty body leaves its choices
// untouched; the handler is still needed, because a dialog nobody queued for counts as unexpected
// and fails TearDown.
ModalHandler NoSort()
{
    return Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {});
}
// The status is captured by value because the handler runs later, when the dialog opens, and by
// then the caller's argument may be gone.
ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        // The status is picked by its visible text. A text the combo box does not offer gives
        // index -1, which selects nothing, so callers pass the exact caption.
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// Fixture for the list and its editor. It adds the starting rows, a script of dialog handlers and
// helpers for opening the list and picking a tree node.
class ClientOughtMoneyFormTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        twoRoomsAndTheFee();
        // Only R1 is given the fixed item here. R2 stays without one, so tests can tell a room
        // whose item demands dates from one whose item does not; a test that needs it on R2 adds
        // it itself.
        fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
        insertApril();
    }
    // Kept apart from SetUp because the tests that loop over several cases empty the table and put
    // O1 back before each pass. The amounts agree with each other: 50 charged, 0 paid, 50 owed.
    void insertApril()
    {
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, "
             "STATUS) VALUES ('O1', 'R2', '2024年04月', '01', '物业费', '2024-04-01', '2024-04-30', 50, 0, 50, '未审核')");
    }
    void TearDown() override
    {
        // A dialog that appeared without a matching handler fails the test here, even if the
        // test's own expectations held.
        EXPECT_EQ(dialogs.unexpected(), 0);
        // This flag is global and would otherwise carry over into the next test of the same
        // process.
        GIsSystemUser = false;
        ReceivableTest::TearDown();
    }

    // Opens the list with the given rights of user U1. The find handler answers the first search,
    // which the window starts by itself. Further dialogs must be queued by the caller, after this
    // returns and before the click that raises them.
    std::unique_ptr<TClientOughtMoneyForm> open(ModalHandler find, const QStringList& rights)
    {
        // Rights are stored before the window is built, so that it opens with them. A test that
        // opens the list repeatedly first empties SYS_RIGHT_TABLE, since each call grants again.
        GrantRights("U1", "物业应收费用管理", "物业应收费用录入编辑", rights);
        dialogs.then(std::move(find));
        dialogs.then(NoSort());
        auto form = std::make_unique<TClientOughtMoneyForm>();
        form->show();
        // Runs the work that showing the window has queued, so the caller gets a list whose first
        // find is already answered.
        QApplication::processEvents();
        return form;
    }

    // The room's fixed item 物业费, typed into the editor's new record.
    static void enterFixedItem(TKXQuery& q, const QString& room)
    {
        q.fieldByName("ROOM_RECORD_ID").setAsString(room);
        q.fieldByName("CHARGE_ITEM_NAME").setAsString("物业费");
        q.fieldByName("CHARGE_TYPE_ID").setAsString("01");
        q.fieldByName("CHARGE_TYPE_NAME").setAsString("水电");
    }

    // Makes the tree node with the given id current, as a click on it would. When no node matches,
    // FAIL records the failure but returns only from this helper, so the calling test goes on.
    static void select(TClientOughtMoneyForm& form, const QString& id)
    {
        TKXTreeView& tree = *form.KXTreeView;
        // The root is expanded before the search because nodes may still be placeholders for
        // children not loaded yet. Placeholders are skipped below, as they carry no id worth
        // comparing.
        tree.expandItem(tree.RootNode());
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
                return tree.setCurrentItem(*it);
        FAIL() << id.toStdString();
    }

    // Handlers are taken in the order they were queued, so the order of the then calls in a test
    // has to follow the order in which the windows appear.
    ScopedModalScript dialogs;
};

// Covers the two answers to the find dialog: cancelling leaves an open but empty list with a
// caption saying so, and a later find from the button fills it with O1.
TEST_P(ClientOughtMoneyFormTest, ACancelledFirstFindListsNothingAndAFindListsTheProjects)
{
    auto form = open(CancelFind(), {"BROWSE_RIGHT"});
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(form->Query->isEmpty());
    dialogs.then(FindAll());
    dialogs.then(NoSort());
    Click(form->button_find);
    ASSERT_EQ(form->Query->recordCount(), 1);
    // The trailing blank belongs to the expected text; the comparison is exact.
    EXPECT_EQ(form->Query->fieldByName("CLIENT_ROOM_ADD").asString(), "幸福路R2室 ");
    EXPECT_EQ(form->Query->fieldByName("CHARGE_TYPE_NAME").asString(), "水电");
}

// Replaces the window that shows payment lines with a recorder, so the test sees which room and
// receivable would be passed to it. On an empty list the button must not call the opener at all;
// with O1 listed it passes R2 and O1.
TEST_P(ClientOughtMoneyFormTest, ThePaymentLinesOpenOnTheCurrentReceivableOfANonEmptyList)
{
    QStringList opened;
    SetReceivablePayLinesOpener([&](QWidget*, TDataSet* room, TDataSet* ought, const TRightsRecord&) {
        opened << room->fieldByName("ROOM_RECORD_ID").asString() + "/" + ought->fieldByName("CHARGE_OUGHT_ID").asString();
    });
    auto form = open(CancelFind(), {"BROWSE_RIGHT"});
    Click(form->Button_Pay);
    EXPECT_TRUE(opened.isEmpty());
    dialogs.then(FindAll());
    dialogs.then(NoSort());
    Click(form->button_find);
    Click(form->Button_Pay);
    // The opener is global and its lambda refers to the local list, so it is removed before that
    // list goes out of scope. Left in place, a later call would write to a destroyed object.
    SetReceivablePayLinesOpener({});
    EXPECT_EQ(opened, QStringList{"R2/O1"});
    EXPECT_TRUE(form->Button_Pay->isEnabled());
}

// Follows one month from generation to audit. R1 has the fixed item and R2 has none, so the run
// makes a single receivable. The list then narrows to the generated month and item, which hides
// April's O1.
TEST_P(ClientOughtMoneyFormTest, TheBatchMenuGeneratesTheProjectsMonthAndListsIt)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    // Generation works on the project chosen in the tree, so a node is made current before the
    // menu opens.
    select(*form, "001");
    // Three dialogs follow one click: the menu, where the first option is generation, the batch
    // form, and the sort question of the list that is read again afterwards.
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
        Click(choice.findChild<QRadioButton*>("Option1"));
        Click(choice, "Button_ok");
    }));
    dialogs.then(Acting<TEditChargeBatchForm>([](TEditChargeBatchForm& batch) {
        batch.KXDBComboEdit3->setText("2024年05月");
        batch.KXDBComboEdit13->setText("物业费");
        batch.KXDBComboEdit6->setText("2024-05-01");
        batch.KXDBComboEdit14->setText("2024-05-31");
        Click(batch.button_Check);
    }));
    dialogs.then(NoSort());
    Click(form->button_batch);
    EXPECT_EQ(boxes->texts(), QStringList{"应收费用批量生成完成，共生成 1 条应收费用"});
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：费用年月  等于 2024年05月 并且 收费项目 等于 物业费");
    ASSERT_EQ(form->Query->recordCount(), 1);
    EXPECT_EQ(form->Query->fieldByName("ROOM_RECORD_ID").asString(), "R1");
    // The fixed item's figures 10, 0, 0, 1 and 2 from SetUp come out as an amount of 20.
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "20");

    // Auditing posts the end of the receivable's period to the room's charge item, so
    // PRIOR_END_DATE becomes 2024-05-31, the last day charged. The generated row is the only one
    // listed and therefore the current one.
    dialogs.then(Choose("已审核"));
    Click(form->button_check);
    EXPECT_EQ(ought("R1", "STATUS"), "已审核");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRIOR_END_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE")
                  .toString()
                  .left(10),
              "2024-05-31");
}

// The base list hides its own 保存, which holds F8 too: the key opens the batch menu its button shows.
TEST_P(ClientOughtMoneyFormTest, F8OpensTheBatchMenuAsItsButtonDoes)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    // Checked first so that a pass means the key and a reachable button agree, not that the key
    // works while the button is out of reach.
    ASSERT_TRUE(UserCanReach(form->button_batch));
    bool asked = false;
    dialogs.then(Acting<SelectItemBaseForm>([&](SelectItemBaseForm&) { asked = true; }));
    PressKey(*form, Qt::Key_F8);
    EXPECT_TRUE(asked);
}

// The audit button on a receivable another workstation changed since the list was read names
// what happened to it: audited meanwhile, or deleted.
TEST_P(ClientOughtMoneyFormTest, TheAuditOfAReceivableChangedElsewhereSaysWhatHappened)
{
    const struct {
        const char* what;
        QString elsewhere;
        QString said;
    } cases[] = {
        {"audited", "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核' WHERE CHARGE_OUGHT_ID = 'O1'",
         "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核"},
        {"deleted", "DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O1'",
         "该记录已被其它用户删除或在其它窗口被删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows and rights are reset on each pass, because the previous case changed or deleted O1
        // and open grants the rights anew.
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        insertApril();
        auto form = open(FindAll(), {"BROWSE_RIGHT", "VERIFY_RIGHT"});
        ASSERT_EQ(form->Query->recordCount(), 1);
        // Runs after the list has been read and before the button is clicked, so the window still
        // shows O1 as unaudited while the table says otherwise.
        exec(c.elsewhere);
        boxes->boxes.clear();
        dialogs.then(Choose("已审核"));
        Click(form->button_check);
        EXPECT_EQ(boxes->texts(), QStringList{c.said});
        // The refused audit leaves the list's own copy as it was read, and no row gets U1 as its
        // auditor. The new state shows only after the list is read again.
        EXPECT_EQ(form->Query->fieldByName("STATUS").asString(), "未审核");
        EXPECT_EQ(count("VERIFY_NAME = 'U1'"), 0);
    }
}

// Checks the two recalculations one after the other, first the quantity from usage, minimum, loss
// and count, then the money from quantity and price, and finally what a save stores.
TEST_P(ClientOughtMoneyFormTest, TheEditorComputesQuantityAmountAndOwedAsFiguresChange)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    // The handler runs while the edit click further down is still waiting for the modal editor. An
    // ASSERT in it leaves only the handler, so the checks after the click run even then.
    dialogs.then(Acting<TEditClientOughtMoneyForm>([this](TEditClientOughtMoneyForm& editor) {
        Click(editor, "button_edit");
        ASSERT_TRUE(editor.SourceQuery->isEditing());
        TKXQuery& q = *editor.SourceQuery;
        const auto set = [&](const char* field, const char* value) { q.fieldByName(field).setAsString(value); };
        // Compares the quantity as a decimal value rather than as the raw field text, so the way
        // the field writes its number does not decide the result.
        const auto total = [&] { return QString::fromStdString(MoneyTextToDecimal(q.fieldByName("CHARGE_SUM_DATA").asString()).toString()); };
        // The quantity is the larger of usage and minimum, plus loss, times count. Usage 8 under a
        // minimum of 10 gives (10 + 1) * 3 = 33; usage 12 gives (12 + 1) * 3 = 39. A count of 0
        // multiplies by 1, giving 13 and not 0.
        const struct {
            const char *usage, *minimum, *loss, *count, *expected;
        } rows[] = {{"8", "10", "1", "3", "33"}, {"12", "10", "1", "3", "39"}, {"12", "10", "1", "0", "13"},
                    {"10", "10", "0", "1", "10"}};
        for (const auto& r : rows) {
            set("CHARGE_MOVE_DATA", r.usage);
            set("CHARGE_MIN_NUMBER", r.minimum);
            set("CHARGE_WEAR", r.loss);
            set("CHARGE_MONTH_NUMBER", r.count);
            editor.Recalculate(TEditClientOughtMoneyForm::Changed::Quantity);
            EXPECT_EQ(total(), r.expected) << r.usage << " " << r.count;
        }
        set("CHARGE_SUM_DATA", "10.333");
        set("CHARGE_PRICE", "1.5");
        set("CHARGE_PAY_MONEY", "5");
        // 10.333 * 1.5 = 15.4995, which is rounded to 15.5; less the 5 already paid, 10.5 is owed.
        // The quantity is set by hand here, so only the money step is asked for and the typed
        // figure stays.
        editor.Recalculate(TEditClientOughtMoneyForm::Changed::Money);
        EXPECT_EQ(q.fieldByName("CHARGE_MONEY").asString(), "15.5");
        EXPECT_EQ(q.fieldByName("CHARGE_OWE_MONEY").asString(), "10.5");
        Click(editor, "button_save");
        EXPECT_FALSE(q.isEditing()) << boxes->texts().join("|").toStdString();
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    // The month is passed explicitly because these checks concern O1 of April, not a May row as
    // elsewhere.
    const auto april = [this](const char* column) {
        return QString::fromStdString(MoneyTextToDecimal(ought("R2", column, "2024年04月")).toString());
    };
    EXPECT_EQ(april("CHARGE_MONEY"), "15.5");
    EXPECT_EQ(april("CHARGE_OWE_MONEY"), "10.5");
    EXPECT_EQ(april("CHARGE_MONTH_NUMBER"), "1") << "a count of 0 is stored as 1";
    EXPECT_EQ(ought("R2", "EDIT_NAME", "2024年04月"), "U1");
}

// The receivable the editor shows is audited, or deleted, by another workstation while it is
// edited: the save says which, and writes nothing.
TEST_P(ClientOughtMoneyFormTest, TheEditorsSaveNamesWhatHappenedToTheReceivableElsewhere)
{
    const struct {
        const char* elsewhere;
        QString refusal;
    } cases[] = {
        {"UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核' WHERE CHARGE_OUGHT_ID = 'O1'",
         "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据"},
        {"DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O1'", "该记录已被其它用户删除或在其它窗口被删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        insertApril();
        boxes->boxes.clear();
        auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
        dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
            Click(editor, "button_edit");
            TKXQuery& q = *editor.SourceQuery;
            ASSERT_TRUE(q.isEditing());
            q.fieldByName("NOTE").setAsString("改");
            // The peer must have finished before the save is clicked; otherwise the save could
            // still find O1 unchanged and succeed. The note set just before marks the edit, so the
            // count at the end can show that none of it was written.
            SqlPeer other(database(), {c.elsewhere});
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            Click(editor, "button_save");
            // A refused save leaves the record in edit mode with the typed values. It has to be
            // cancelled before the editor is closed.
            EXPECT_TRUE(q.isEditing());
            Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        Click(form->button_edit);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE NOTE = '改'").toInt(), 0);
    }
}

// Another workstation audits, pays or deletes the receivable while "请确认是否删除" is on screen: the
// delete finds it as stored and says what happened.
TEST_P(ClientOughtMoneyFormTest, TheDeleteNamesWhatHappenedToTheReceivableWhileItAsked)
{
    const struct {
        QStringList elsewhere;
        QString refusal;
    } cases[] = {
        {{"UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核' WHERE CHARGE_OUGHT_ID = 'O1'"},
         "该记录的状态已经被其他用户修改成 已审核，该应收费用不能删除"},
        {{"INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_OUGHT_ID) "
          "VALUES ('B1', 1, '01', 'O1')"},
         "有该应收费用的收费记录，该应收费用不能删除"},
        {{"DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O1'"}, "该记录已被其它用户删除或在其它窗口被删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // The payment line of the second case would also block the delete in the third and hide
        // the message under test, so payment lines are cleared along with the receivables.
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        insertApril();
        boxes->boxes.clear();
        auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
        // The peer's statements run while the question is on screen, after any check made before
        // asking. Only a check made after the answer can notice the change, and that is what each
        // expected refusal proves.
        boxes->onQuestion = PeerCommitsWhileAsked(database(), c.elsewhere);
        boxes->answer(true);
        Click(form->button_delete);
        // The hook is removed so that no later question repeats this case's statements.
        boxes->onQuestion = {};
        EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", c.refusal}));
        // A refused delete does not take the row out of the list, even where the other workstation
        // has already removed it from the table.
        EXPECT_EQ(form->Query->isEmpty(), false);
    }
    // Holds because the last case is the one in which the other workstation deletes O1. Reordering
    // the cases would change this count.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_OUGHT_MONEY_TABLE").toInt(), 0);
}

// A stored amount may be longer than the typing limit. The box must neither cut it on display or
// focus nor let it grow, yet still allow a digit to be replaced.
TEST_P(ClientOughtMoneyFormTest, TheAmountBoxesShowAStoredFigureWholeAndTypingStopsAtTheirLimit)
{
    // 16 characters in boxes that take 15 typed ones.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_MONEY = 1234567890123.45, CHARGE_OWE_MONEY = 1234567890123.45");
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    dialogs.then(Acting<TEditClientOughtMoneyForm>([](TEditClientOughtMoneyForm& editor) {
        EXPECT_EQ(editor.KXDBEdit99->text(), "1234567890123.45");
        EXPECT_EQ(editor.KXDBEdit3->text(), "1234567890123.45");
        Click(editor, "button_edit");
        TKXDBEdit* amount = editor.KXDBEdit99;
        amount->setFocus();
        EXPECT_EQ(amount->text(), "1234567890123.45") << "entering the box keeps it whole";
        amount->end(false);
        TypeText(amount, "7");
        EXPECT_EQ(amount->text(), "1234567890123.45") << "typing stops at the limit";
        amount->end(false);
        // Moves back one character while selecting it, so the next key replaces the final 5. The
        // text stays at 16 characters, and a replacement that adds no length is accepted even
        // above the limit.
        amount->cursorBackward(true);
        TypeText(amount, "6");
        EXPECT_EQ(amount->text(), "1234567890123.46") << "the last digit is corrected in place";
        // Cancelled, so the stored amount remains as it was.
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
}

// One editor session runs into two refusals. R1 has the fixed item, so a save without dates is
// refused. With dates given and the room changed to R2, the record collides with O1 on room,
// period and item.
TEST_P(ClientOughtMoneyFormTest, TheEditorRefusesAFixedItemWithoutDatesAndADuplicate)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    // The list's 增加 opens the editor on a new receivable.
    dialogs.then(Acting<TEditClientOughtMoneyForm>([this](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        ASSERT_EQ(q.state(), DataSetState::Insert);
        EXPECT_EQ(q.fieldByName("ROOM_RECORD_ID").asString(), "R2") << "the room and period of the record shown";
        EXPECT_EQ(q.fieldByName("CHARGE_MONTH").asString(), "2024年04月");
        enterFixedItem(q, "R1");
        Click(editor, "button_save");
        EXPECT_TRUE(q.isEditing());
        q.fieldByName("CHARGE_START_DATE").setAsString("2024-04-01");
        q.fieldByName("CHARGE_END_DATE").setAsString("2024-04-30");
        q.fieldByName("ROOM_RECORD_ID").setAsString("R2");
        Click(editor, "button_save");
        EXPECT_TRUE(q.isEditing()) << "one receivable of the room, period and item";
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    Click(form->button_add);
    // Guards the two index reads that follow; a shorter list would be read out of bounds.
    ASSERT_GE(boxes->texts().size(), 2);
    EXPECT_EQ(boxes->texts()[0], "该收费项目是该物业的固定收费项目,必须输入收费起始日期");
    EXPECT_TRUE(boxes->texts()[1].contains("重复,该费用年月该物业已有该")) << boxes->texts()[1].toStdString();
    EXPECT_EQ(count(), 1);
}

// A period typed with blanks around it is the stored period: beside the room's 2024年04月 it is a
// duplicate, audited or not, and a new period typed so is stored bare.
TEST_P(ClientOughtMoneyFormTest, APeriodTypedWithBlanksMeetsTheStoredPeriod)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    const QString duplicate = GChargeItemCaption + "重复,该费用年月该物业已有该" + GChargeItemCaption + "记录";
    dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        ASSERT_EQ(q.state(), DataSetState::Insert);
        enterFixedItem(q, "R2");
        // Types the period through the keyboard, so it takes the path of a user's input, and
        // saves. The old text is selected and deleted first. Messages are cleared beforehand, so
        // the returned list belongs to this one save.
        const auto saveWithPeriod = [&](const QString& period) {
            boxes->boxes.clear();
            editor.KXDBComboEdit3->setFocus();
            editor.KXDBComboEdit3->selectAll();
            QTest::keyClick(editor.KXDBComboEdit3, Qt::Key_Delete);
            TypeText(editor.KXDBComboEdit3, period);
            Click(editor, "button_save");
            return boxes->texts();
        };
        EXPECT_EQ(saveWithPeriod(" 2024年04月 "), QStringList{duplicate});
        // O1 becomes audited while the editor stays open. The same period must still be refused,
        // which shows that the duplicate check does not look at unaudited rows alone.
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核' WHERE CHARGE_OUGHT_ID = 'O1'");
        EXPECT_EQ(saveWithPeriod("2024年04月  "), QStringList{duplicate}) << "audited, under another spelling";
        EXPECT_EQ(saveWithPeriod("2024年04月"), QStringList{duplicate});
        EXPECT_TRUE(q.isEditing());
        EXPECT_EQ(saveWithPeriod("  2024年05月"), QStringList{});
        EXPECT_FALSE(q.isEditing());
        Click(editor, "button_close");
    }));
    Click(form->button_add);
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R2'"), 2);
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R2' AND CHARGE_MONTH = '2024年05月'"), 1) << "stored without the blanks";
}

// The fixed item typed with blanks around its name is still the room's fixed item: its dates are
// required, and the receivable is stored under the bare name.
TEST_P(ClientOughtMoneyFormTest, AFixedItemTypedWithBlanksNeedsItsDates)
{
    // A new record starts on R2, the room of the listed receivable, so giving R2 the fixed item
    // lets the test leave the room field alone.
    fixedItem("R2", "物业费", {"10", "0", "0", "1", "2"});
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        ASSERT_EQ(q.fieldByName("ROOM_RECORD_ID").asString(), "R2");
        const auto retype = [](QLineEdit* box, const QString& text) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            TypeText(box, text);
        };
        // May is typed because April would collide with O1, and the duplicate message could then
        // stand in for the one about dates.
        retype(editor.KXDBComboEdit3, "2024年05月");
        retype(editor.KXDBComboEdit13, " 物业费 ");
        q.fieldByName("CHARGE_TYPE_ID").setAsString("01");
        q.fieldByName("CHARGE_TYPE_NAME").setAsString("水电");
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{"该收费项目是该物业的固定收费项目,必须输入收费起始日期"});
        retype(editor.KXDBComboEdit6, "2024-05-01");
        Click(editor, "button_save");
        // Messages are not cleared between the saves, so the second refusal is at index 1. Reading
        // it with value gives an empty string instead of a crash when it is missing.
        EXPECT_EQ(boxes->texts().value(1), "该收费项目是该物业的固定收费项目,必须输入收费终止日期");
        EXPECT_TRUE(q.isEditing());
        EXPECT_EQ(count("ROOM_RECORD_ID = 'R2'"), 1) << "nothing stored without the dates";
        retype(editor.KXDBComboEdit14, "2024-05-31");
        Click(editor, "button_save");
        EXPECT_FALSE(q.isEditing()) << boxes->texts().join("|").toStdString();
        Click(editor, "button_close");
    }));
    Click(form->button_add);
    EXPECT_EQ(ought("R2", "CHARGE_START_DATE").left(10), "2024-05-01") << "stored under the bare name";
}

// Covers the gap between the editor's duplicate check and its write. The check passes, the write
// meets the other row, and the user must still get the ordinary duplicate message and not a
// database error.
TEST_P(ClientOughtMoneyFormTest, ASaveThatMeetsAnotherWorkstationsReceivableGetsTheDuplicateMessage)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    // Declared outside the handler because the peer has to outlive it: its result is collected
    // only after the editor has closed.
    std::unique_ptr<SqlPeer> other;
    dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        enterFixedItem(q, "R1");
        q.fieldByName("CHARGE_START_DATE").setAsString("2024-04-01");
        q.fieldByName("CHARGE_END_DATE").setAsString("2024-04-30");
        // Another workstation (a batch run, say) holds the room's receivable of the period and
        // item, not yet committed, so the editor's check before the write cannot see it.
        other = std::make_unique<SqlPeer>(
            database(),
            QStringList{"INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                        "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_MONEY, STATUS) "
                        "VALUES ('P1', 'R1', '2024年04月', '01', '物业费', 99, '未审核')"},
            1500);
        // Waits until the peer really holds its uncommitted row. Clicking earlier could let the
        // editor's insert come first and succeed.
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        Click(editor, "button_save");
        EXPECT_TRUE(q.isEditing()) << "the refused receivable stays on screen";
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    Click(form->button_add);
    // Stays null if the handler never ran, so this stops the test before the pointer is used.
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(boxes->texts().last(), GChargeItemCaption + "重复,该费用年月该物业已有该" + GChargeItemCaption + "记录");
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R1' AND CHARGE_MONTH = '2024年04月'"), 1);
    // The surviving row is the peer's P1, so the editor's save neither replaced it nor added a
    // second one.
    EXPECT_EQ(ought("R1", "CHARGE_OUGHT_ID", "2024年04月"), "P1");
}

// Another workstation deletes the room while its receivable is typed: the save is refused with
// the room's message and stores nothing; with the room back the save holds it against its delete.
TEST_P(ClientOughtMoneyFormTest, AReceivableOfARoomDeletedMeanwhileIsRefusedAndTheSaveHoldsTheRoom)
{
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT"});
    const QString deleteRoom = "DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'";
    dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
        TKXQuery& q = *editor.SourceQuery;
        q.fieldByName("ROOM_RECORD_ID").setAsString("R1");
        q.fieldByName("CHARGE_ITEM_NAME").setAsString("物业费");
        q.fieldByName("CHARGE_TYPE_ID").setAsString("01");
        q.fieldByName("CHARGE_TYPE_NAME").setAsString("水电");
        q.fieldByName("CHARGE_START_DATE").setAsString("2024-04-01");
        q.fieldByName("CHARGE_END_DATE").setAsString("2024-04-30");
        // The room goes after its id was entered in the record, so the editor holds a reference
        // that was valid when typed and is not any more at the save.
        SqlPeer remover(database(), {deleteRoom});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        Click(editor, "button_save");
        EXPECT_TRUE(q.isEditing());
        EXPECT_EQ(count("ROOM_RECORD_ID = 'R1'"), 0);

        room("R1", "001001", "张三", "1");
        // Opened around the save so that a lock the save takes on the room lasts beyond the save
        // itself. The peer's delete must then wait for this transaction, which shows that the room
        // cannot vanish between the check and the stored receivable.
        SqlTransaction transaction(kMainDatabaseName);
        Click(editor, "button_save");
        EXPECT_FALSE(q.isEditing()) << boxes->texts().join("|").toStdString();
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteRoom}));
        Click(editor, "button_close");
    }));
    Click(form->button_add);
    // One message in all: the first save was refused for the missing room and the second went
    // through silently.
    EXPECT_EQ(boxes->texts(), QStringList{kRoomGoneMessage});
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R1'"), 1);
}

// Parameterised tests run only once they are instantiated. This runs the suite on each database
// engine the harness supports.
TENEMO_ON_EVERY_ENGINE(ClientOughtMoneyFormTest);

}  // namespace

namespace {

// A suite of its own for the batch menu, sharing the fixture's setup and helpers. Tests defined on
// the parent are not run again under this name.
class ReceivableBatchMenuTest : public ClientOughtMoneyFormTest {};

// Audits and then deletes in batch over rows in mixed states. A row that may not be changed is
// passed over, and the rest of the batch still goes through.
TEST_P(ReceivableBatchMenuTest, BatchAuditPassesOverChangedRowsAndBatchDeleteKeepsAuditedAndPaid)
{
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, CHARGE_END_DATE, STATUS) VALUES ('O2', 'R1', '2024年04月', '01', '物业费', '2024-04-30', "
         "'未审核'), ('O3', 'R1', '2024年03月', '01', '物业费', '2024-03-31', '未审核')");
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 3);
    // Another workstation audits O3 after the list was read.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核', VERIFY_NAME = 'other' WHERE CHARGE_OUGHT_ID = 'O3'");
    // Queues the menu's answer: option 2 audits and option 3 deletes. The number is captured by
    // value because the handler runs after this helper has returned.
    const auto batch = [&](int option) {
        dialogs.then(Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
            Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(option)));
            Click(choice, "Button_ok");
        }));
    };
    batch(2);
    dialogs.then(Choose("已审核"));
    boxes->answer(true);
    Click(form->button_batch);
    // Asked once, counting the listed rows the choice would change (O3 still shows as unaudited).
    EXPECT_EQ(boxes->texts().value(0), "将 3 条记录设置为 已审核 ?");
    EXPECT_EQ(ought("R1", "STATUS", "2024年04月"), "已审核");
    EXPECT_EQ(ought("R2", "STATUS", "2024年04月"), "已审核");
    EXPECT_EQ(ought("R1", "VERIFY_NAME", "2024年03月"), "other") << "passed over, not stamped again";
    // The date comes from O2, R1's April receivable audited by this batch. O3 ends on 2024-03-31
    // and was passed over, so its period is not posted.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRIOR_END_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE")
                  .toString()
                  .left(10),
              "2024-04-30");

    // Sets up one row for each outcome of the delete: O1 is unaudited and unpaid and may go, O2
    // stays audited, and O3 is unaudited but named by a payment line.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '未审核' WHERE CHARGE_OUGHT_ID IN ('O1', 'O3')");
    exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, STATUS) VALUES ('B1', 'R1', '未审核')");
    exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_OUGHT_ID) "
         "VALUES ('B1', 1, '01', 'O3')");
    // The list must be read again, since it still shows the states from before the direct updates
    // and the batch works from the listed rows.
    form->RefreshList(true);
    boxes->answers = {true};
    batch(3);
    Click(form->button_batch);
    EXPECT_EQ(count(), 2) << "the audited one and the one a bill line names stay";
    EXPECT_EQ(count("CHARGE_OUGHT_ID = 'O1'"), 0);
}

// Checks the dates a batch audit posts to the charge item. They must come from the row as stored
// at the time, and only from rows whose status was really changed.
TEST_P(ReceivableBatchMenuTest, BatchAuditPostsTheStoredPeriodAndOnlyWithAStatusItWrote)
{
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, CHARGE_END_DATE, STATUS) VALUES ('O2', 'R1', '2024年04月', '01', '物业费', '2024-04-30', "
         "'未审核'), ('O3', 'R1', '2024年06月', '01', '物业费', '2024-06-30', '未审核')");
    auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    // After the list was read another user shortens O2's period, and O3's status write finds no
    // row, as when another user's change of it comes first.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_END_DATE = '2024-04-20' WHERE CHARGE_OUGHT_ID = 'O2'");
    // Both triggers drop the update of O3 without raising an error, so the statement succeeds but
    // affects no row. SQLite does it with RAISE(IGNORE), PostgreSQL with a row trigger that
    // returns NULL.
    if (engine() == Engine::SQLite) {
        exec("CREATE TRIGGER skip_o3 BEFORE UPDATE ON KX_CLIENT_OUGHT_MONEY_TABLE WHEN OLD.CHARGE_OUGHT_ID = 'O3' "
             "BEGIN SELECT RAISE(IGNORE); END");
    } else {
        exec("CREATE FUNCTION skip_o3() RETURNS trigger AS $$ BEGIN RETURN NULL; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER skip_o3 BEFORE UPDATE ON KX_CLIENT_OUGHT_MONEY_TABLE FOR EACH ROW "
             "WHEN (OLD.CHARGE_OUGHT_ID = 'O3') EXECUTE FUNCTION skip_o3()");
    }
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
        Click(choice.findChild<QRadioButton*>("Option2"));
        Click(choice, "Button_ok");
    }));
    dialogs.then(Choose("已审核"));
    boxes->answer(true);  // the batch's one question
    Click(form->button_batch);
    EXPECT_EQ(ought("R1", "STATUS", "2024年04月"), "已审核");
    EXPECT_EQ(ought("R1", "STATUS", "2024年06月"), "未审核");
    const auto item = [](const char* column) {
        return SelectFirstValue(kMainDatabaseName, QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE").arg(column))
            .toString()
            .left(10);
    };
    // The list still holds 2024-04-30 for O2, so that date here would mean the stale copy was
    // posted; 2024-06-30 would mean O3 was posted without its status. The awake date is the day
    // after the posted end, 2024-04-21.
    EXPECT_EQ(item("PRIOR_END_DATE"), "2024-04-20") << "O2 as stored; O3 was not audited";
    EXPECT_EQ(item("CHARGE_AWAKE_DATE"), "2024-04-21");
}

// The clerk's list was open before another workstation deleted or stopped him, or took the rights
// the batches need: each batch of the menu is refused whole, writes nothing, and says why.
TEST_P(ReceivableBatchMenuTest, ABatchOfAUserDeletedStoppedOrWithoutTheRightSinceTheListOpenedWritesNothing)
{
    const ScopedCheckedUser checked;
    // Takes a snapshot of the receivables as lines of text, ordered by id so that two snapshots
    // can be compared directly. The query starts on its first row, hence the isValid test before
    // any next; an empty table gives an empty list.
    const auto stored = [] {
        QStringList rows;
        auto q = OpenSelectQuery(kMainDatabaseName, "SELECT CHARGE_OUGHT_ID, CHARGE_MONTH, STATUS, VERIFY_NAME FROM "
                                                    "KX_CLIENT_OUGHT_MONEY_TABLE ORDER BY CHARGE_OUGHT_ID");
        for (bool row = q->isValid(); row; row = q->next())
            rows << QStringList{q->value(0).toString(), q->value(1).toString(), q->value(2).toString(),
                                q->value(3).toString()}
                        .join('|');
        return rows;
    };
    const auto chooseBatch = [this](int option) {
        dialogs.then(Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
            Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(option)));
            Click(choice, "Button_ok");
        }));
    };
    // Each script queues only the dialogs and answers of its batch. It is run after the list is
    // open, because open queues handlers of its own that must come first.
    const struct {
        const char* what;
        std::function<void()> script;
    } batches[] = {
        {"generate",
         [&] {
             chooseBatch(1);
             dialogs.then(Acting<TEditChargeBatchForm>([](TEditChargeBatchForm& batch) {
                 batch.KXDBComboEdit3->setText("2024年05月");
                 batch.KXDBComboEdit13->setText("物业费");
                 batch.KXDBComboEdit6->setText("2024-05-01");
                 batch.KXDBComboEdit14->setText("2024-05-31");
                 Click(batch, "button_Check");
                 // The handler closes the form itself, since a refused generation has not
                 // completed.
                 Click(batch, "button_close");
             }));
         }},
        {"audit",
         [&] {
             chooseBatch(2);
             dialogs.then(Choose("已审核"));
             boxes->answer(true);
         }},
        {"delete",
         [&] {
             chooseBatch(3);
             boxes->answer(true);
         }},
    };
    std::vector<UserGoneCase> cases = UserGoneElsewhereCases("U1", "U1");
    // Here the user still exists but has lost both rights the batches depend on; the other cases
    // concern the user's own record.
    cases.push_back(RightsTakenElsewhere("U1", "U1", {"ADD_RIGHT", "VERIFY_RIGHT"}));
    for (const UserGoneCase& gone : cases) {
        for (const auto& batch : batches) {
            SCOPED_TRACE(std::string(gone.what) + " " + batch.what);
            // Every combination starts from the same state: O1 alone, then the user, then his
            // rights through open. The earlier pass may have removed the user or his rights, and
            // without them the list could not open as needed.
            exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
            insertApril();
            exec("DELETE FROM SYS_RIGHT_TABLE");
            exec("DELETE FROM SYS_USER_TABLE");
            InsertRightsUser("U1");
            auto form = open(FindAll(), {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
            select(*form, "001");
            // Taken before the peer acts and before the batch runs, so any row that is added,
            // audited or deleted makes the later comparison fail.
            const QStringList before = stored();
            SqlPeer other(database(), gone.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            boxes->boxes.clear();
            batch.script();
            Click(form->button_batch);
            EXPECT_EQ(stored(), before);
            const QStringList said = boxes->texts();
            // The refusal must appear once, not once per row, and be the last message. Other
            // texts, such as the batch's own question, may come before it. On an empty list value
            // gives an empty string, so the check fails without crashing.
            EXPECT_EQ(said.count(gone.refusal), 1) << said.join('|').toStdString();
            EXPECT_EQ(said.value(said.size() - 1), gone.refusal);
        }
    }
}

// The derived suite needs its own instantiation; the one for the parent does not cover it.
TENEMO_ON_EVERY_ENGINE(ReceivableBatchMenuTest);

}  // namespace
