// The road of a payment through the bills window and the bill editor up to "待收款": a new bill
// for a room, lines from its two receivables and a fixed item, the total kept from the stored
// lines, the status change; and the editor's refusals once another workstation moved the bill on.
#include "BillFixture.h"
#include "component/dialog/ErrorMsgForm.h"

#include "component/dialog/DateForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "charges/SelectOughtChargeItemForm.h"
#include "charges/SelectRoomChargeItemForm.h"
#include "component/export/KXExcel.h"
#include "foundation/ConnectionState.h"
#include "foundation/ProgramTermination.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "payments/ShowClientOughtChargeItemForm.h"
#include "payments/ShowRoomPayChargeItemForm.h"
#include "payments/ClientPayMoneyForm.h"
#include "payments/SelectClientPayMoneyDetailForm.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "report/DefaultTemplates.h"
#include "foundation/SessionWorkstation.h"
#include "support/DialogScript.h"
#include "foundation/ValueCheck.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/SaveDialogs.h"
#include "support/StoppableServer.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "payments/BillRecords.h"
#include "foundation/OwnerHold.h"
#include "support/TypeText.h"
#include "support/WindowGeometry.h"
#include "support/XlsxReader.h"
#include "support/UserGoneElsewhere.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
ModalHandler NoSort()
{
    return Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {});
}
ModalHandler Option(const char* radio)
{
    return Acting<SelectItemBaseForm>([radio](SelectItemBaseForm& choice) {
        Click(choice.findChild<QRadioButton*>(radio));
        Click(choice, "Button_ok");
    });
}
ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}
ModalHandler PickRoom()
{
    return Acting<TSelectRegionRoomForm>([](TSelectRegionRoomForm& picker) {
        picker.ResultRoomRecordId = "R1";
        picker.ResultRoomAdd = "幸福路";
        picker.ResultRoomId = "101";
        picker.ResultClientName = "张三";
        picker.accept();
    });
}
// Empties the editor's box and types the keys into it, as a user would; what the box then shows.
QString Retype(TSelectClientPayMoneyDetailForm& editor, const char* box, const QString& keys)
{
    auto* edit = editor.findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, keys);
    return edit->text();
}
void ClickItemButton(TSelectClientPayMoneyDetailForm& editor)
{
    QTest::mouseClick(editor.KXDBComboEdit1->Button(), Qt::LeftButton);
}

}  // namespace

class BillWindowsTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        InsertRightsUser("U1");
        GIsSystemUser = true;
        option(SysOption::BillNumbering, true);
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        BillTest::TearDown();
    }
    std::unique_ptr<TClientPayMoneyForm> open(const QStringList& rights)
    {
        GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", rights);
        return openList();
    }
    std::unique_ptr<TClientPayMoneyForm> openList()
    {
        dialogs.then(FindAll());
        dialogs.then(NoSort());
        auto form = std::make_unique<TClientPayMoneyForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }
    QString line(int number, const QString& column)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE DETAIL_RECORD_ID = ?", {number})
            .toString();
    }
    QString lineMoney(int number, const QString& column)
    {
        return QString::fromStdString(MoneyTextToDecimal(line(number, column)).toString());
    }

    ScopedModalScript dialogs;
};

TEST_P(BillWindowsTest, ABillForTwoReceivablesAndAFixedItemAwaitsCollection)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT", "VERIFY_RIGHT"});
    QString payRecordId;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        // The new head is stored at once with its number, before any line.
        payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        EXPECT_EQ(head(payRecordId, "CLIENT_PAY_ID"), GServerDate.left(4) + GServerDate.mid(5, 2) + "000001");
        EXPECT_EQ(head(payRecordId, "STATUS"), "未审核");
        EXPECT_EQ(editor.KXDBEdit79->text(), "张三");
        EXPECT_EQ(editor.Label_Title->Caption(), "幸福路101");

        // Every open receivable of the room and occupant, one stored line each.
        dialogs.then(Option("Option1"));
        dialogs.then(Acting<TSelectOughtChargeItemForm>([](TSelectOughtChargeItemForm& picker) {
            EXPECT_EQ(picker.Query->recordCount(), 2);
            Click(picker, "BitBtn1");
        }));
        ClickItemButton(editor);
        EXPECT_EQ(lineCount(payRecordId), 2);
        EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "380");
        EXPECT_EQ(head(payRecordId, "ROOM_RECORD_ID"), "R1");

        // The fixed item on a new line, stored with 保存.
        Click(editor, "button_add");
        dialogs.then(Option("Option2"));
        dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& picker) {
            Click(picker, "button_Ok");
        }));
        ClickItemButton(editor);
        EXPECT_EQ(editor.Lines->fieldByName("CURRENTLY_PAY_MONEY").asString(), "15");
        EXPECT_EQ(editor.Lines->fieldByName("CHARGE_REAL_MONEY").asString(), "15");
        Click(editor, "button_save");
        EXPECT_EQ(lineCount(payRecordId), 3);
        EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "395");
        EXPECT_EQ(editor.KXDBEdit82->text().remove(','), "395.00");

        dialogs.then(Choose("待收款"));
        Click(editor, "button_Ok");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    ASSERT_FALSE(payRecordId.isEmpty());
    EXPECT_EQ(head(payRecordId, "STATUS"), "待收款");
    EXPECT_EQ(head(payRecordId, "VERIFY_NAME"), "U1");
    EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "395");
    EXPECT_EQ(money(payRecordId, "CLIENT_REAL_PAY_MONEY"), "395");
    const struct {
        int number;
        const char* item;
        const char* ought;
        const char* paid;
    } lines[] = {{1, "水费", "O2", "80"}, {2, "物业费", "O1", "300"}, {3, "卫生费", "", "15"}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.item);
        EXPECT_EQ(line(l.number, "CHARGE_ITEM_NAME"), l.item);
        EXPECT_EQ(line(l.number, "CHARGE_OUGHT_ID"), l.ought);
        EXPECT_EQ(lineMoney(l.number, "CURRENTLY_PAY_MONEY"), l.paid);
        EXPECT_EQ(lineMoney(l.number, "CHARGE_SUM_MONEY"), l.paid);
        EXPECT_EQ(lineMoney(l.number, "CHARGE_REAL_MONEY"), l.paid);
        EXPECT_EQ(lineMoney(l.number, "CHARGE_MONTH_NUMBER"), "1");
    }
    EXPECT_EQ(line(3, "CHARGE_START_DATE").left(10), "2024-03-01");
    // The list shows the bill as stored.
    ASSERT_EQ(form->Query->recordCount(), 1);
    EXPECT_EQ(form->Query->fieldByName("STATUS").asString(), "待收款");
    EXPECT_EQ(form->Query->fieldByName("CLIENT_PAY_MONEY").asString(), "395");
}

// The editor's lines taken from the room's receivables hold each receivable until their
// transaction commits: the receivable's delete and the withdrawal of its audit, which lock it
// first, wait for the lines and then find them.
TEST_P(BillWindowsTest, LinesTakenFromReceivablesHoldThemUntilTheyCommit)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    QString payRecordId;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        SqlTransaction transaction(kMainDatabaseName);
        dialogs.then(Option("Option1"));
        dialogs.then(Acting<TSelectOughtChargeItemForm>([](TSelectOughtChargeItemForm& picker) { Click(picker, "BitBtn1"); }));
        ClickItemButton(editor);
        ASSERT_EQ(lineCount(payRecordId), 2);
        // The receivable's delete and the withdrawal of its audit begin so.
        const QString lock = engine() == Engine::PostgreSQL
                                 ? "SELECT 1 FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O1' FOR UPDATE"
                                 : "UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET NOTE = NOTE WHERE CHARGE_OUGHT_ID = 'O1'";
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {lock}));
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    EXPECT_EQ(lineCount(payRecordId), 2);
}

TEST_P(BillWindowsTest, CancellingANewBillWithoutLinesDropsItsHead)
{
    bill("B1", "202001000001", "未审核", {"10"}, "10");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), 2);
        EXPECT_EQ(editor.MasterQuery->fieldByName("CLIENT_PAY_ID").asString(),
                  GServerDate.left(4) + GServerDate.mid(5, 2) + "000001");
        Click(editor, "button_cancel");
        EXPECT_EQ(editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString(), "B1");
        EXPECT_EQ(editor.Lines->recordCount(), 1);
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), 1);
    EXPECT_EQ(form->Query->recordCount(), 1);
}

TEST_P(BillWindowsTest, ATypedBillNumberIsStoredWithoutBlanksAndMeetsTheSameNumberTyped)
{
    option(SysOption::BillNumbering, false);
    bill("B1", "0001", "未审核", {"10"}, "10");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QString added;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        added = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        EXPECT_EQ(editor.KXDBEdit4->text(), "") << "a new head starts without a number, blanks or not";
        editor.KXDBEdit4->setFocus();
        TypeText(editor.KXDBEdit4, "0001");
        Click(editor, "button_save");
        ASSERT_FALSE(boxes->texts().isEmpty());
        EXPECT_EQ(boxes->texts().last(), "单据编号重复");
        editor.KXDBEdit4->clear();
        TypeText(editor.KXDBEdit4, " 0002 ");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(head(added, "CLIENT_PAY_ID"), "0002");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE WHERE TRIM(CLIENT_PAY_ID) = '0001'")
                  .toInt(),
              1);
}

TEST_P(BillWindowsTest, AnUntouchedLineIsNeverStoredAndALineNeedsItsChargeItem)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    QString payRecordId;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        // 增行 on the new bill's untouched line keeps that line, says nothing and stores nothing.
        Click(editor, "button_add");
        EXPECT_EQ(boxes->texts(), QStringList());
        EXPECT_TRUE(editor.Lines->isEditing());
        EXPECT_EQ(lineCount(payRecordId), 0);
        // 保存 drops the untouched line and stores the head alone.
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList());
        EXPECT_FALSE(editor.Lines->isEditing());
        EXPECT_EQ(lineCount(payRecordId), 0);
        EXPECT_EQ(head(payRecordId, "ROOM_RECORD_ID"), "R1");
        // A line with an amount but no charge item is refused by name, by 增行 and by 保存.
        Click(editor, "button_add");
        ASSERT_TRUE(editor.Lines->isEditing());
        auto* amount = editor.findChild<TKXDBEdit*>("KXDBEdit1");
        // The amount keeps its point while the line's other figures follow it.
        TypeText(amount, "5.");
        EXPECT_EQ(amount->text(), "5.");
        TypeText(amount, "25");
        EXPECT_EQ(amount->text(), "5.25");
        EXPECT_EQ(editor.Lines->fieldByName(amount->DataField()).asDecimal(), Decimal::fromParts(525, -2));
        Click(editor, "button_add");
        EXPECT_EQ(boxes->texts(), QStringList{"收费项目必须有一个值"});
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), (QStringList{"收费项目必须有一个值", "收费项目必须有一个值"}));
        EXPECT_TRUE(editor.Lines->isEditing());
        EXPECT_EQ(lineCount(payRecordId), 0);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    ASSERT_FALSE(payRecordId.isEmpty());
    EXPECT_EQ(lineCount(payRecordId), 0);
}

// A line typed for the room's fixed item with blanks around its name is that item's line: its
// dates are asked for, and it is stored under the bare name. A negative late fee is refused by
// name on any line.
TEST_P(BillWindowsTest, ATypedFixedItemNeedsItsDatesAndALateFeeIsNeverNegative)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    QString payRecordId;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        ASSERT_TRUE(editor.Lines->isEditing());
        const auto type = [&](const char* box, const QString& text) { Retype(editor, box, text); };
        const auto save = [&] {
            boxes->boxes.clear();
            Click(editor, "button_save");
            return boxes->texts();
        };
        // The room's fixed item, its dates then cleared and its name typed again with blanks.
        dialogs.then(Option("Option2"));
        dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& picker) {
            Click(picker, "button_Ok");
        }));
        ClickItemButton(editor);
        ASSERT_EQ(editor.Lines->fieldByName("CHARGE_ITEM_NAME").asString(), "卫生费");
        type("KXDBComboEdit1", " 卫生费 ");
        type("KXDBComboEdit6", "");
        type("KXDBComboEdit3", "");
        EXPECT_EQ(save(), QStringList{"该收费项目是该物业的固定收费项目,必须输入收费起始日期"});
        type("KXDBComboEdit6", "2024-03-01");
        EXPECT_EQ(save(), QStringList{"该收费项目是该物业的固定收费项目,必须输入收费终止日期"});
        type("KXDBComboEdit3", "2024-03-31");
        type("KXDBComboEdit5", "-5");
        EXPECT_EQ(save(), QStringList{"滞纳金额不能是负数"});
        EXPECT_EQ(QApplication::focusWidget(), editor.KXDBComboEdit5);
        EXPECT_TRUE(editor.Lines->isEditing());
        EXPECT_EQ(lineCount(payRecordId), 0);
        type("KXDBComboEdit5", "5");
        EXPECT_EQ(save(), QStringList{});
        EXPECT_FALSE(editor.Lines->isEditing());
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    ASSERT_EQ(lineCount(payRecordId), 1);
    EXPECT_EQ(line(1, "CHARGE_ITEM_NAME"), "卫生费");
    EXPECT_EQ(lineMoney(1, "CHARGE_AMERCEF_MONEY"), "5");
    EXPECT_EQ(lineMoney(1, "CHARGE_REAL_MONEY"), "20");
    EXPECT_EQ(line(1, "CHARGE_START_DATE").left(10), "2024-03-01");
}

// The late fee is a figure of at most ten characters typed by the number keys, and the line's sums
// follow it as it is typed; while a typed figure does not read as a number yet, what follows from
// it stands blank, never another number.
TEST_P(BillWindowsTest, TheLateFeeIsTypedAsAFigureAndTheLineFollowsOnlyWhatReads)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        ASSERT_TRUE(editor.Lines->isEditing());
        const auto type = [&](const char* box, const QString& keys) { return Retype(editor, box, keys); };
        const auto shown = [&](const char* box) { return editor.findChild<QLineEdit*>(box)->text(); };
        dialogs.then(Option("Option2"));
        dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& picker) {
            Click(picker, "button_Ok");
        }));
        ClickItemButton(editor);
        ASSERT_EQ(MoneyTextToDecimal(shown("KXDBEdit1")), Decimal(15));
        // 本次交费 15: 合计应交 and 实际应交 take the fee as it is typed.
        EXPECT_EQ(type("KXDBComboEdit5", "12￥5"), "125");
        EXPECT_EQ(MoneyTextToDecimal(shown("KXDBEdit12")), Decimal(140));
        EXPECT_EQ(MoneyTextToDecimal(shown("KXDBEdit15")), Decimal(140));
        EXPECT_EQ(type("KXDBComboEdit5", "12345678901"), "1234567890");
        EXPECT_EQ(type("KXDBComboEdit5", "a 1,5"), "1.5");
        EXPECT_EQ(MoneyTextToDecimal(shown("KXDBEdit12")), Decimal::fromParts(165, -1));
        // A sign alone is no figure yet.
        EXPECT_EQ(type("KXDBComboEdit5", "-"), "-");
        EXPECT_EQ(shown("KXDBEdit12"), "");
        EXPECT_EQ(shown("KXDBEdit15"), "");
        EXPECT_EQ(type("KXDBComboEdit5", "2"), "2");
        EXPECT_EQ(MoneyTextToDecimal(shown("KXDBEdit12")), Decimal(17));
        // Nor is a price of a sign alone: the amount and all that follows from it stand blank, a
        // late fee typed meanwhile too, until the price reads.
        EXPECT_EQ(type("KXDBEdit83", "-"), "-");
        for (const char* box : {"KXDBEdit99", "KXDBEdit11", "KXDBEdit1", "KXDBEdit12", "KXDBEdit15"})
            EXPECT_EQ(shown(box), "") << box;
        type("KXDBComboEdit5", "3");
        EXPECT_EQ(shown("KXDBEdit12"), "");
        type("KXDBEdit83", "3");
        EXPECT_FALSE(shown("KXDBEdit99").isEmpty());
        EXPECT_EQ(MoneyTextToDecimal(shown("KXDBEdit12")),
                  MoneyTextToDecimal(shown("KXDBEdit1")) + Decimal(3));
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
}

TEST_P(BillWindowsTest, TheBillsWindowsFitTheirCaptionsOnEveryScreen)
{
    GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT", "VERIFY_RIGHT"});
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        const ScopedClientArea area(screen.width(), screen.height());
        dialogs.then(FindAll());
        dialogs.then(NoSort());
        auto form = std::make_unique<TClientPayMoneyForm>();
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(WindowGeometryFaults(*form, screen), QStringList());
        dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
            QApplication::processEvents();
            EXPECT_EQ(WindowGeometryFaults(editor, screen), QStringList());
            Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        dialogs.then(PickRoom());
        Click(form->button_add);
    }
}

TEST_P(BillWindowsTest, ABatchStatusChangeAsksOnceWithTheCountAndTheStatus)
{
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    bill("B2", "202403000002", "待收款", {"20"}, "20");
    bill("B3", "202403000003", "未审核", {"30"}, "30");
    // A paid bill is not set back by a batch, so it is not counted either.
    bill("B4", "202403000004", "已付款", {"40"}, "40");
    auto form = open({"BROWSE_RIGHT", "EDIT_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 4);
    const auto batch = [&](bool confirmed) {
        boxes->answers = {true, confirmed};
        dialogs.then(Option("Option1"));
        dialogs.then(Choose("未审核"));
        Click(form->button_batch);
        EXPECT_EQ(boxes->texts().last(), "将 2 条记录设置为 未审核 ?");
    };
    batch(false);
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(head("B2", "STATUS"), "待收款");
    batch(true);
    EXPECT_EQ(head("B1", "STATUS"), "未审核");
    EXPECT_EQ(head("B2", "STATUS"), "未审核");
    EXPECT_EQ(head("B3", "STATUS"), "未审核");
    EXPECT_EQ(head("B4", "STATUS"), "已付款");
}

// The list was open before another workstation deleted or stopped its user: the batch status
// change and the batch delete leave every bill as it was and say why, once.
TEST_P(BillWindowsTest, BatchesOfAUserDeletedOrStoppedSinceTheListOpenedLeaveTheBills)
{
    const ScopedCheckedUser checked;
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    bill("B2", "202403000002", "待收款", {"20"}, "20");
    const struct {
        const char* what;
        QString listed;  // the bills' status when the list opens
        std::function<void()> script;
    } batches[] = {
        {"status change", "待收款",
         [&] {
             boxes->answers = {true, true};
             dialogs.then(Option("Option1"));
             dialogs.then(Choose("未审核"));
         }},
        {"delete", "未审核",
         [&] {
             boxes->answers = {true};
             dialogs.then(Option("Option2"));
         }},
    };
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        for (const auto& batch : batches) {
            SCOPED_TRACE(std::string(gone.what) + " " + batch.what);
            exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ?", {batch.listed});
            exec("DELETE FROM SYS_RIGHT_TABLE");
            exec("DELETE FROM SYS_USER_TABLE");
            InsertRightsUser("U1");
            auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
            ASSERT_EQ(form->Query->recordCount(), 2);
            SqlPeer other(database(), gone.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            boxes->boxes.clear();
            batch.script();
            Click(form->button_batch);
            const QStringList said = boxes->texts();
            EXPECT_EQ(said.value(said.size() - 1), gone.refusal);
            EXPECT_EQ(said.count(gone.refusal), 1) << said.join('|').toStdString();
            EXPECT_EQ(head("B1", "STATUS"), batch.listed);
            EXPECT_EQ(head("B2", "STATUS"), batch.listed);
        }
    }
}

// A status change whose list was opened with `rights`, `taken` away meanwhile by another
// workstation: the bill listed as `listed` is moved to `chosen`.
struct RightTakenCase {
    const char* what;
    QStringList rights;
    QStringList taken;
    QString listed, chosen;
};

// The list was open before another workstation took the right a move needs: the collection right
// alone moves unsettled bills only, so a settled move needs the verify or management right still.
TEST_P(BillWindowsTest, ABatchStatusChangeNeedsItsRightStillWhenItWrites)
{
    const ScopedCheckedUser checked;
    const RightTakenCase cases[] = {
        {"unsettled", {"BROWSE_RIGHT", "EDIT_RIGHT"}, {"EDIT_RIGHT"}, "待收款", "未审核"},
        {"settled", {"BROWSE_RIGHT", "VERIFY_RIGHT", "EDIT_RIGHT"}, {"VERIFY_RIGHT"}, "已付款", "已对账"},
    };
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    bill("B2", "202403000002", "待收款", {"20"}, "20");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ?", {c.listed});
        exec("DELETE FROM SYS_RIGHT_TABLE");
        auto form = open(c.rights);
        ASSERT_EQ(form->Query->recordCount(), 2);
        const UserGoneCase taken = RightsTakenElsewhere("U1", "U1", c.taken);
        SqlPeer other(database(), taken.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        boxes->boxes.clear();
        boxes->answers = {true, true};
        dialogs.then(Option("Option1"));
        dialogs.then(Choose(c.chosen));
        Click(form->button_batch);
        EXPECT_EQ(boxes->texts().value(boxes->texts().size() - 1), taken.refusal);
        EXPECT_EQ(head("B1", "STATUS"), c.listed);
        EXPECT_EQ(head("B2", "STATUS"), c.listed);
    }
}

// Another workstation settles one listed bill before the batch audit: it keeps what was stored and
// the batch names it once it is done.
TEST_P(BillWindowsTest, ABatchStatusChangeSaysWhatItPassedOver)
{
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    bill("B2", "202403000002", "待收款", {"20"}, "20");
    auto form = open({"BROWSE_RIGHT", "EDIT_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 2);
    SqlPeer other(database(), {"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '已付款' WHERE PAY_RECORD_ID = 'B2'"});
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    QString passedOver;
    boxes->answers = {true, true};
    dialogs.then(Option("Option1"));
    dialogs.then(Choose("未审核"));
    dialogs.then(Acting<TErrorMsgForm>([&](TErrorMsgForm& window) {
        passedOver = window.Memo1->toPlainText();
        Click(window.Button_Close);
    }));
    Click(form->button_batch);
    EXPECT_EQ(passedOver, "202403000002\n该单据的状态已经被其他用户审核成 已付款，请重新打开窗口刷新数据后再审核\n" +
                              QString(50, u'-'));
    EXPECT_EQ(head("B1", "STATUS"), "未审核");
    EXPECT_EQ(head("B2", "STATUS"), "已付款");
}

// The list was open before another workstation took the right the chosen move needs: "审核收款"
// checks it again inside its write, so the bill keeps its status.
TEST_P(BillWindowsTest, AStatusChangeNeedsItsRightStillWhenItWrites)
{
    const ScopedCheckedUser checked;
    const RightTakenCase cases[] = {
        {"unsettled", {"BROWSE_RIGHT", "EDIT_RIGHT"}, {"EDIT_RIGHT"}, "待收款", "未审核"},
        {"settled", {"BROWSE_RIGHT", "VERIFY_RIGHT"}, {"VERIFY_RIGHT"}, "已付款", "已对账"},
        // Refused before the cash desk opens.
        {"to paid", {"BROWSE_RIGHT", "EDIT_RIGHT"}, {"EDIT_RIGHT"}, "待收款", "已付款"},
    };
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ?", {c.listed});
        exec("DELETE FROM SYS_RIGHT_TABLE");
        auto form = open(c.rights);
        ASSERT_EQ(form->Query->recordCount(), 1);
        const UserGoneCase taken = RightsTakenElsewhere("U1", "U1", c.taken);
        boxes->boxes.clear();
        dialogs.then(Acting<TSetStatusForm>([&](TSetStatusForm& chooser) {
            SqlPeer other(database(), taken.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            chooser.KXComboBox1->setCurrentIndex(chooser.KXComboBox1->findText(c.chosen));
            Click(chooser, "Button_ok");
        }));
        Click(form->button_check);
        EXPECT_EQ(boxes->texts(), QStringList{taken.refusal});
        EXPECT_EQ(boxes->textsInTransaction(), QStringList());
        EXPECT_EQ(head("B1", "STATUS"), c.listed);
    }
}

// Another workstation moved one listed bill on and deleted another before the batch delete: the
// rest go, and the two are named together once the batch is done.
TEST_P(BillWindowsTest, ABatchDeleteNamesWhatItCouldNotDeleteOnceAtItsEnd)
{
    bill("B1", "202403000001", "未审核", {"10"}, "10");
    bill("B2", "202403000002", "未审核", {"20"}, "20");
    bill("B3", "202403000003", "未审核", {"30"}, "30");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 3);
    SqlPeer other(database(), {"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '待收款' WHERE PAY_RECORD_ID = 'B2'",
                               "DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'B3'",
                               "DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B3'"});
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    boxes->boxes.clear();
    QString named;
    boxes->answers = {true};
    dialogs.then(Option("Option2"));
    dialogs.then(Acting<TErrorMsgForm>([&](TErrorMsgForm& window) {
        named = window.Memo1->toPlainText();
        Click(window.Button_Close);
    }));
    Click(form->button_batch);
    EXPECT_EQ(boxes->texts(), QStringList{"只有状态是 未审核 的收款记录才可以被删除，是否开始删除 ?"});
    const QString line(50, u'-');
    const QStringList lines{"202403000002", "该单据的状态已经被其他用户修改成 待收款，不能删除该单据", line,
                            "202403000003", "该单据已被其它用户删除", line};
    EXPECT_EQ(named, lines.join('\n'));
    EXPECT_EQ(head("B1", "STATUS"), "");
    EXPECT_EQ(head("B2", "STATUS"), "待收款");
    EXPECT_EQ(lineCount("B2"), 1);
    EXPECT_EQ(form->Query->recordCount(), 1);
}

// The bills list steps through its bills with the four record-move buttons, saying where it ends.
TEST_P(BillWindowsTest, TheRecordMoveButtonsStepThroughTheListedBills)
{
    bill("B1", "202403000001", "未审核", {"10"}, "10");
    bill("B2", "202403000002", "未审核", {"20"}, "20");
    bill("B3", "202403000003", "未审核", {"30"}, "30");
    auto form = open({"BROWSE_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 3);
    const auto shown = [&] { return form->Query->fieldByName("PAY_RECORD_ID").asString(); };
    const auto press = [&](QToolButton* button) {
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        return shown();
    };
    const QString first = form->Query->cellValue(0, form->Query->fieldIndex("PAY_RECORD_ID")).toString();
    const QString second = form->Query->cellValue(1, form->Query->fieldIndex("PAY_RECORD_ID")).toString();
    const QString last = form->Query->cellValue(2, form->Query->fieldIndex("PAY_RECORD_ID")).toString();
    EXPECT_EQ(press(form->button_Last), last);
    EXPECT_EQ(press(form->button_next), last);
    EXPECT_EQ(boxes->texts().last(), "已到最后一个纪录");
    EXPECT_EQ(press(form->button_Prior), second);
    EXPECT_EQ(press(form->button_First), first);
    EXPECT_EQ(press(form->button_Prior), first);
    EXPECT_EQ(boxes->texts().last(), "已到第一个纪录");
    EXPECT_EQ(press(form->button_next), second);
    const std::pair<QToolButton*, const char*> captions[] = {{form->button_First, "头一条"}, {form->button_Prior, "前一条"},
                                                             {form->button_next, "下一条"}, {form->button_Last, "末一条"}};
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(button->text().trimmed(), QString::fromUtf8(caption));
}

TEST_P(BillWindowsTest, ALineOfABillAnotherWorkstationSettledIsNeitherSavedNorDeleted)
{
    bill("B1", "202403000001", "未审核", {"10", "20"}, "30");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        ASSERT_TRUE(editor.Lines->isEditing());
        {
            QSqlQuery other(database().openSecondConnection("other"));
            ASSERT_TRUE(other.exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '已付款' WHERE PAY_RECORD_ID = 'B1'"));
        }
        editor.findChild<TKXDBEdit*>("KXDBEdit1")->setText("5");
        Click(editor, "button_add");
        EXPECT_EQ(boxes->texts().last(), "该单据的状态已经被其他用户修改成 已付款，不能保存您修改后的数据");
        Click(editor, "button_cancel");
        dialogs.then(Option("Option1"));
        Click(editor, "button_delete");
        EXPECT_EQ(boxes->texts().last(), "该单据的状态已经被其他用户修改成 已付款，不能删除单据明细记录");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    EXPECT_EQ(lineCount("B1"), 2);
    EXPECT_EQ(money("B1", "CLIENT_PAY_MONEY"), "30");
    EXPECT_EQ(lineMoney(1, "CURRENTLY_PAY_MONEY"), "0");
    EXPECT_TRUE(line(1, "EDIT_NAME").isEmpty());
}

// Another workstation stores a line of the same charge item into the bill, under the bill's lock,
// as this clerk presses 保存 on hers: the save waits for it, then finds the item in the bill and
// is refused once the transaction has rolled back (on SQLite the question before the save waits
// and asks), so the bill does not get the item twice.
TEST_P(BillWindowsTest, ALineOfAnItemAnotherWorkstationIsAddingToTheBillIsRefusedAfterItWaits)
{
    bill("B1", "202403000001", "未审核", {"10"}, "10");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    std::unique_ptr<SqlPeer> other;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        Click(editor, "button_add");
        dialogs.then(Option("Option2"));
        dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& picker) {
            Click(picker, "button_Ok");
        }));
        ClickItemButton(editor);
        ASSERT_EQ(editor.Lines->fieldByName("CHARGE_ITEM_NAME").asString(), "卫生费");
        QStringList statements;
        if (engine() == Engine::PostgreSQL)
            statements << QString("SELECT pg_advisory_xact_lock(%1)").arg(NamedLockKey(BillLockName({"B1", "R1"})));
        statements << "INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
                      "CHARGE_ITEM_NAME, CHARGE_REAL_MONEY) VALUES ('B1', 9, '01', '卫生费', 15)";
        other = std::make_unique<SqlPeer>(database(), statements, 1500);
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        boxes->boxes.clear();
        // SQLite: the read before the question already waits for the other's write, and asks.
        const bool sqlite = engine() != Engine::PostgreSQL;
        if (sqlite)
            boxes->answer(false);
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{sqlite ? "收费项目重复,是否保存 ?" : "收费项目重复,是否保存"});
        EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
        EXPECT_TRUE(editor.Lines->isEditing());
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    ASSERT_TRUE(other && other->finish()) << (other ? other->output().toStdString() : "no other line");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = "
                                                  "'B1' AND CHARGE_ITEM_NAME = '卫生费'")
                  .toInt(),
              1);
}

// Another workstation moves or deletes the bill while the list's "请确认是否删除" is on screen: the
// delete reads it again under the bill's lock and says what happened.
TEST_P(BillWindowsTest, TheListsDeleteNamesWhatHappenedToTheBillWhileItAsked)
{
    const struct {
        QStringList elsewhere;
        QString refusal;
        int linesLeft;
    } cases[] = {
        {{"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '待收款' WHERE PAY_RECORD_ID = 'B1'"},
         "该单据的状态已经被其他用户修改成 待收款，不能删除该单据", 2},
        {{"DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'B1'",
          "DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B1'"},
         "该单据已被其它用户删除", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        bill("B1", "202403000001", "未审核", {"10", "20"}, "30");
        boxes->boxes.clear();
        auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
        boxes->onQuestion = PeerCommitsWhileAsked(database(), c.elsewhere);
        boxes->answer(true);
        Click(form->button_delete);
        boxes->onQuestion = {};
        EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", c.refusal}));
        EXPECT_EQ(boxes->textsInTransaction(), QStringList());
        EXPECT_EQ(lineCount("B1"), c.linesLeft);
    }
}

// Another workstation moved on or deleted the listed bill before "编辑F6": the list says what
// happened and shows the bill as stored, and the editor opens only on a bill still unaudited.
TEST_P(BillWindowsTest, TheListsEditOfABillChangedElsewhereSaysWhatHappened)
{
    const struct {
        const char* what;
        QString listed;
        QStringList elsewhere;
        QString said;  // empty: the editor opens on the bill
        int listedAfter;
    } cases[] = {
        {"moved on", "未审核", {"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '待收款' WHERE PAY_RECORD_ID = 'B1'"},
         "该单据的状态已经被其他用户修改成 待收款，不能编辑该单据", 1},
        {"deleted", "未审核",
         {"DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'B1'",
          "DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B1'"},
         "该单据已被其它用户删除", 0},
        {"moved back", "待收款", {"UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '未审核' WHERE PAY_RECORD_ID = 'B1'"},
         {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        bill("B1", "202403000001", c.listed, {"10", "20"}, "30");
        auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
        ASSERT_EQ(form->Query->recordCount(), 1);
        SqlPeer other(database(), c.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        boxes->boxes.clear();
        bool edited = false;
        if (c.said.isEmpty())
            dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
                edited = editor.MasterQuery->isEditing();
                Click(editor, "button_cancel");
                Click(editor, "button_close");
            }));
        Click(form->button_edit);
        EXPECT_EQ(boxes->texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(edited, c.said.isEmpty());
        EXPECT_EQ(dialogs.unexpected(), 0) << "the editor opened";
        EXPECT_EQ(form->Query->recordCount(), c.listedAfter);
        if (c.listedAfter == 1) {
            EXPECT_EQ(form->Query->fieldByName("STATUS").asString(), head("B1", "STATUS"));
        }
    }
}

// The bill is deleted elsewhere while its editor is open: adding a line, or the next edit of the
// bill, says it is gone, not that its status changed.
TEST_P(BillWindowsTest, TheEditorOfABillDeletedElsewhereSaysItIsGone)
{
    bill("B1", "202403000001", "未审核", {"10", "20"}, "30");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        ASSERT_TRUE(editor.Lines->isEditing());
        {
            QSqlQuery other(database().openSecondConnection("other"));
            ASSERT_TRUE(other.exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'B1'"));
            ASSERT_TRUE(other.exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B1'"));
        }
        editor.findChild<TKXDBEdit*>("KXDBEdit1")->setText("5");
        Click(editor, "button_add");
        EXPECT_EQ(boxes->texts().last(), "该单据已被其它用户删除");
        Click(editor, "button_cancel");
        Click(editor, "button_add");
        EXPECT_EQ(boxes->texts().last(), "该单据已被其它用户删除");
        Click(editor, "button_cancel");
        Click(editor, "button_edit");
        EXPECT_EQ(boxes->texts().last(), "该记录已被其它用户删除或在其它窗口被删除");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    EXPECT_EQ(lineCount("B1"), 0);
    EXPECT_EQ(boxes->textsInTransaction(), QStringList());
}

TEST_P(BillWindowsTest, TheLineButtonsTellTheLinesSourceOrShowWhatItPays)
{
    bill("B1", "202403000001", "未审核", {"300", "15"}, "315");
    exec("UPDATE KX_CLIENT_PAY_DETAIL_TABLE SET CHARGE_OUGHT_ID = 'O1', CHARGE_ITEM_NAME = '物业费' "
         "WHERE DETAIL_RECORD_ID = 1");
    exec("UPDATE KX_CLIENT_PAY_DETAIL_TABLE SET CHARGE_ITEM_NAME = '卫生费' WHERE DETAIL_RECORD_ID = 2");
    QStringList shown;
    // What each viewer shows, and that the button that opened it waits for it.
    const auto viewed = [&](TShowChargeRecordForm& viewer, QPushButton* opener, const char* field) {
        EXPECT_FALSE(opener->isEnabled());
        shown << viewer.TitleLabel->Caption() + ":" + viewer.Query->fieldByName(field).asString();
    };
    const struct {
        int line;
        const char* button;
        const char* viewed;   // the room and the record the viewer showed, or
        const char* message;  // the message instead
    } cases[] = {
        {1, "button_Ought", "幸福路101:O1", nullptr},
        {1, "button_Charge", nullptr, "收费项目: 物业费\n\r该收费是依据物业应收费用收取的"},
        {2, "button_Ought", nullptr, "收费项目: 卫生费\n\r该收费不是依据物业应收费用收取的"},
        {2, "button_Charge", "幸福路101:按月", nullptr},
    };
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        EXPECT_FALSE(editor.button_Ought->isEnabled()) << "not while the bill is edited";
        Click(editor, "button_cancel");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " on line " + std::to_string(c.line));
            shown.clear();
            const qsizetype before = boxes->texts().size();
            editor.Lines->moveTo(c.line - 1);
            if (c.viewed) {
                if (std::string(c.button) == "button_Ought")
                    dialogs.then(Acting<TShowClientOughtChargeItemForm>([&](TShowClientOughtChargeItemForm& viewer) {
                        viewed(viewer, editor.button_Ought, "CHARGE_OUGHT_ID");
                    }));
                else
                    dialogs.then(Acting<TShowRoomPayChargeItemForm>([&](TShowRoomPayChargeItemForm& viewer) {
                        viewed(viewer, editor.button_Charge, "CHARGE_EXPLAIN");
                    }));
            }
            Click(editor, c.button);
            if (c.viewed) {
                EXPECT_EQ(shown, QStringList{c.viewed});
                EXPECT_EQ(boxes->texts().size(), before);
                EXPECT_TRUE(editor.findChild<QPushButton*>(c.button)->isEnabled());
            } else {
                EXPECT_TRUE(shown.isEmpty());
                ASSERT_GT(boxes->texts().size(), before);
                EXPECT_TRUE(boxes->texts().contains(c.message)) << boxes->texts().join("|").toStdString();
            }
        }
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
}

TEST_P(BillWindowsTest, DatesAndThePayModeArePickedByEnterOrTheirButton)
{
    bill("B1", "202403000001", "未审核", {"15"}, "15");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        ASSERT_TRUE(editor.Lines->isEditing());
        auto* start = editor.findChild<TKXDBComboEdit*>("KXDBComboEdit6");
        auto* limit = editor.findChild<TKXDBComboEdit*>("KXDBComboEdit4");
        dialogs.then(Acting<TDateForm>([](TDateForm& picker) {
            EXPECT_EQ(picker.date(), QDate::fromString(GServerDate.left(10), "yyyy-MM-dd"))
                << "an empty field starts at the working date";
            picker.setDate(QDate(2024, 3, 1));
            Click(picker, "button_ok");
        }));
        QTest::mouseClick(start->Button(), Qt::LeftButton);
        EXPECT_EQ(editor.Lines->fieldByName("CHARGE_START_DATE").asString().left(10), "2024-03-01");
        EXPECT_EQ(editor.focusWidget(), editor.findChild<QWidget*>("KXDBEdit2")) << "on to the start reading";

        const auto enter = [&editor](QWidget* box) {
            editor.activateWindow();
            (void)QTest::qWaitForWindowActive(&editor);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        };
        // Enter in an empty date picks; cancelled, the focus stays.
        dialogs.then(Acting<TDateForm>([](TDateForm& picker) { Click(picker, "button_close"); }));
        enter(limit);
        EXPECT_EQ(editor.focusWidget(), limit);
        dialogs.then(Acting<TDateForm>([](TDateForm& picker) {
            picker.setDate(QDate(2024, 3, 31));
            Click(picker, "button_ok");
        }));
        enter(limit);
        EXPECT_EQ(editor.Lines->fieldByName("CHARGE_LIMIT_DATE").asString().left(10), "2024-03-31");
        EXPECT_NE(editor.focusWidget(), limit);
        // With a date in it, Enter only moves on.
        enter(limit);
        EXPECT_NE(editor.focusWidget(), limit);
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    // The find, the sort choice, the editor and its three date pickers: none for Enter on a date.
    EXPECT_EQ(dialogs.opened(), 6);
    EXPECT_EQ(line(1, "CHARGE_LIMIT_DATE").left(10), "2024-03-31");
}

TEST_P(BillWindowsTest, TheEditorPrintsTheBillWithItsLines)
{
    bill("B1", "202403000001", "未审核", {"10", "20.5"}, "30.5");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
    QStringList opened;
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened << file;
        return true;
    });
    QTemporaryDir out;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        EXPECT_FALSE(editor.findChild<QPushButton*>("Button_Print")->isEnabled()) << "not while the bill is edited";
        Click(editor, "button_cancel");
        dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
            EXPECT_EQ(dialog.GPRINT_INDEX, "SelectClientPayMoneyDetail");
            EXPECT_EQ(dialog.GPRINT_KIND, 2);
            EXPECT_EQ(dialog.Store.Table, "SYS_PRINT_MONEY_TABLE");
            ASSERT_EQ(dialog.DataSets.size(), 2);
            EXPECT_EQ(dialog.DataSets[0], (std::pair<QString, TDataSet*>{"M", editor.MasterQuery}));
            EXPECT_EQ(dialog.DataSets[1], (std::pair<QString, TDataSet*>{"D", editor.Lines}));
            QStringList lineFields, headFields;
            for (const TPrintFields& f : dialog.GFIELDS_MD)
                (f.DataSet == "D" ? lineFields : headFields) << f.FieldName;
            EXPECT_EQ(lineFields.size(), 23) << lineFields.join(',').toStdString();
            EXPECT_TRUE(lineFields.contains("CHARGE_MONTH"));
            EXPECT_EQ(lineFields.first(), "CHARGE_ITEM_NAME");
            EXPECT_EQ(lineFields.last(), "NOTE");
            EXPECT_EQ(headFields.size(), 21) << headFields.join(',').toStdString();
            EXPECT_TRUE(headFields.contains("CLIENT_ROOM_ADD"));
            ScopedSaveDialogs saves(out.path());
            Click(dialog.Button_Excel);
            Click(dialog, "Button_Close");
        }));
        Click(editor, "Button_Print");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    SetOpenWorkbookHook(previous);
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join('|').toStdString();
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    ASSERT_TRUE(sheet.valid);
    QStringList texts;
    for (const XlsxCell& cell : sheet.cells)
        texts << cell.text;
    for (const char* expected : {"幸福路101 张三", "项目1", "项目2", "30.5"})
        EXPECT_TRUE(texts.contains(expected)) << expected << ": " << texts.join('|').toStdString();
}

// A new bill's head is stored with the room picked for it, or not at all: a program ended before
// the first line leaves no head that no room owns.
TEST_P(BillWindowsTest, ANewBillsHeadIsStoredWithItsRoomOrNotAtAll)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    const auto roomless = [] {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE WHERE ROOM_RECORD_ID IS NULL "
                                "OR ROOM_RECORD_ID = ''")
            .toInt();
    };
    const auto heads = [] {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt();
    };
    // The room picker cancelled: nothing is stored.
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        EXPECT_EQ(heads(), 0);
        Click(editor, "button_close");
    }));
    dialogs.then(Acting<TSelectRegionRoomForm>([](TSelectRegionRoomForm& picker) { picker.reject(); }));
    Click(form->button_add);
    EXPECT_EQ(heads(), 0);

    // Picked: the head holds its room from the first write, before any line.
    int storedHeads = 0;
    int storedRoomless = -1;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        storedHeads = heads();
        storedRoomless = roomless();
        EXPECT_EQ(lineCount(editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString()), 0);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    EXPECT_EQ(storedHeads, 1);
    EXPECT_EQ(storedRoomless, 0);
    EXPECT_EQ(heads(), 0) << "a head without lines goes again with 取消";
}

// The server goes while a clerk has a new bill line open: one message that the program ends, then
// every window lets itself be closed, with no refusal for the edits that cannot be saved.
TEST_P(BillWindowsTest, ALostServerUnderANewBillEndsTheProgramWithOneMessage)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    ScopedPresenter boxes;
    int ended = 0;
    bool editorClosed = false;
    bool listClosed = false;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        Click(editor, "button_add");
        ASSERT_TRUE(editor.Lines->isEditing());
        const TerminationHook previous = SetTerminationHook([&] {
            ++ended;
            // As the windows are taken down when the program ends.
            editorClosed = editor.close();
            listClosed = form->close();
        });
        if (engine() == Engine::PostgreSQL) {
            const QString backend = SelectFirstValue(kMainDatabaseName, "SELECT pg_backend_pid()").toString();
            QSqlDatabase other = database().openSecondConnection("lost_server");
            ASSERT_TRUE(QSqlQuery(other).exec("SELECT pg_terminate_backend(" + backend + ", 5000)"));
        } else {
            db().close();
        }
        try {
            editor.button_saveClick();
        } catch (...) {
            ReportException(&editor, std::current_exception());
        }
        // Whatever the clerk still tries asks nothing.
        editor.button_cancelClick();
        SetTerminationHook(previous);
    }));
    dialogs.then(PickRoom());
    try {
        Click(form->button_add);
    } catch (...) {
        ReportException(form.get(), std::current_exception());
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(editorClosed);
    EXPECT_TRUE(listClosed);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, DatabaseErrorText(DatabaseErrorKind::LostConnection));
}

// The server stops, fast or immediately, under what a clerk presses next: the first box after the
// failed statement says the server is gone, whatever the statement's caller would have said, and
// the program ends on it.
TEST_P(BillWindowsTest, AStoppedServerIsToldFirstAndEndsTheProgramOnEveryPath)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "a database server that stops";
    bill("B1", "202403000001", "待收款", {"10"}, "10");
    const auto reported = [](QObject* sender, const std::function<void()>& press) {
        try {
            press();
        } catch (...) {
            ReportException(sender, std::current_exception());
        }
    };
    // Each path stops the server (`stop`) at its point and presses on.
    using Path = std::function<void(TClientPayMoneyForm&, const std::function<void()>& stop)>;
    const auto inEditor = [&](const std::function<void(TSelectClientPayMoneyDetailForm&, const std::function<void()>&)>&
                                  steps) -> Path {
        return [&, steps](TClientPayMoneyForm& form, const std::function<void()>& stop) {
            dialogs.then(Acting<TSelectClientPayMoneyDetailForm>(
                [&, steps](TSelectClientPayMoneyDetailForm& editor) { steps(editor, stop); }));
            dialogs.then(PickRoom());
            reported(&form, [&] { Click(form.button_add); });
        };
    };
    const std::vector<std::pair<const char*, Path>> paths = {
        {"save", inEditor([&](TSelectClientPayMoneyDetailForm& editor, const std::function<void()>& stop) {
             Click(editor, "button_add");
             stop();
             reported(&editor, [&] { Click(editor, "button_save"); });
         })},
        {"cancel", inEditor([&](TSelectClientPayMoneyDetailForm& editor, const std::function<void()>& stop) {
             Click(editor, "button_add");
             stop();
             reported(&editor, [&] { Click(editor, "button_cancel"); });
         })},
        {"add line", inEditor([&](TSelectClientPayMoneyDetailForm& editor, const std::function<void()>& stop) {
             // A line with the room's fixed item, which 增行 stores before the next.
             Click(editor, "button_add");
             dialogs.then(Option("Option2"));
             dialogs.then(Acting<TSelectRoomChargeItemForm>(
                 [](TSelectRoomChargeItemForm& picker) { Click(picker, "button_Ok"); }));
             ClickItemButton(editor);
             ASSERT_EQ(editor.Lines->fieldByName("CHARGE_REAL_MONEY").asString(), "15");
             stop();
             reported(&editor, [&] { Click(editor, "button_add"); });
         })},
        {"list reload",
         [&](TClientPayMoneyForm& form, const std::function<void()>& stop) {
             stop();
             dialogs.then(FindAll());
             dialogs.then(NoSort());
             reported(&form, [&] { Click(form.button_find); });
         }},
        {"batch audit",
         [&](TClientPayMoneyForm& form, const std::function<void()>& stop) {
             ASSERT_GT(form.Query->recordCount(), 0);
             stop();
             boxes->answers = {true, true};
             dialogs.then(Option("Option1"));
             dialogs.then(Choose("未审核"));
             reported(&form, [&] { Click(form.button_batch); });
         }},
    };
    GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT", "VERIFY_RIGHT"});
    for (const auto& [name, path] : paths) {
        for (const ServerStop how : {ServerStop::Fast, ServerStop::Immediate}) {
            SCOPED_TRACE(std::string(name) + (how == ServerStop::Fast ? " after a fast stop" : " after an immediate stop"));
            StoppableServer server;
            server.takeOverMainConnection();
            auto form = openList();
            boxes->boxes.clear();
            int ended = 0;
            const TerminationHook previous = SetTerminationHook([&] {
                ++ended;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->isVisible())
                        window->close();  // as the windows are taken down when the program ends
            });
            path(*form, [&] { server.stop(how); });
            SetTerminationHook(previous);
            ClearTerminationRequest();
            EXPECT_EQ(ended, 1);
            // Only the questions asked before the first statement may come before it; nothing after.
            ASSERT_FALSE(boxes->boxes.empty());
            EXPECT_EQ(boxes->last().text, kConnectionLostText) << boxes->texts().join(" | ").toStdString();
            for (size_t i = 0; i + 1 < boxes->boxes.size(); ++i)
                EXPECT_EQ(boxes->boxes[i].kind, BoxKind::Question) << boxes->boxes[i].text.toStdString();
        }
    }
}

// The first run's bill template is a receipt: printed from the editor on a desk without a printer,
// the PDF names the room, the payer, the bill's number, date, pay mode and collector, every amount
// at two places, and each line with its month and period, so that two months of one item read
// apart.
TEST_P(BillWindowsTest, TheDefaultBillTemplatePrintsAReceiptWithoutAPrinter)
{
    ASSERT_TRUE(LoadDefaultTemplates());
    const QString company = GCompanyName;
    GCompanyName = "阳光物业公司";
    receivable("O3", "物业费", "2023四季度", "900", "已审核");
    exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, CLIENT_PAY_DATE, "
         "CLIENT_NAME, CLIENT_PAY_MODEL, CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, CLIENT_SUM_PAY_MONEY, "
         "CLIENT_REAL_PAY_MONEY, CLIENT_CURRENTLY_SURPLUS, EMPLOYEE_NAME_PAY, STATUS) "
         "VALUES ('B1', 'R1', '202403000001', '2024-03-15', '张三', '现金', 1200.5, -0.3, 1200.8, 1201, 0.2, '李四', "
         "'未审核')");
    const auto line = [this](int number, const char* ought, const char* start, const char* end, const char* money,
                             const char* late, const char* real) {
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_OUGHT_ID, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_SUM_DATA, CHARGE_MONEY, "
             "CHARGE_AMERCEF_MONEY, CHARGE_REDUCTION_MONEY, CHARGE_REAL_MONEY) "
             "VALUES ('B1', ?, '01', '物业费', ?, ?, ?, 1, ?, ?, 0, ?)",
             {number, QString(ought), QString(start), QString(end), QString(money), QString(late), QString(real)});
    };
    line(1, "O1", "2024-02-01", "2024-02-29", "300", "0", "300");
    line(2, "O3", "2023-10-01", "2023-12-31", "900", "0.5", "900.5");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
    ScopedNoPrinter noPrinter;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        Click(editor, "button_cancel");
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
            ASSERT_TRUE(dialog.SelectTemplate("物业收费单据"));
            Click(dialog, "Button_Print");
            Click(dialog, "Button_Close");
        }));
        Click(editor, "Button_Print");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);
    GCompanyName = company;
    const QStringList pages = noPrinter.pages();
    ASSERT_EQ(pages.size(), 1) << boxes->texts().join('|').toStdString();
    const QString& page = pages[0];
    for (const char* text : {"阳光物业公司", "物业收费单据", "幸福路", "101", "张三", "202403000001", "2024-03-15", "现金",
                             "李四", "1200.50", "-0.30", "1200.80", "1201.00", "0.20", "壹仟贰佰零壹元整"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    // Each line on a text line of its own, with its month, its period and its amounts.
    const QStringList rows = page.split('\n');
    const auto rowWith = [&rows](const QString& text) {
        for (const QString& row : rows)
            if (row.contains(text))
                return row;
        return QString();
    };
    for (const QStringList& expected : {QStringList{"2024年02月", "2024-02-01", "2024-02-29", "300.00", "0.00"},
                                        QStringList{"2023四季度", "2023-10-01", "2023-12-31", "900.00", "0.50", "900.50"}}) {
        const QString row = rowWith(expected[0]);
        for (const QString& text : expected)
            EXPECT_TRUE(row.contains(text)) << text.toStdString() << " in " << row.toStdString();
    }
    // The lines' totals, and no amount short of its two places.
    const QString total = rowWith("合计");
    for (const char* sum : {"1200.00", "0.50", "0.00", "1200.50"})
        EXPECT_TRUE(total.contains(sum)) << sum << " in " << total.toStdString();
    EXPECT_FALSE(page.contains(QRegularExpression("(?<![\\d.])\\d+\\.\\d(?!\\d)"))) << page.toStdString();
}

// The room picker open, the other workstation deletes the room: the new head is refused naming
// the room, and nothing of the bill is stored.
TEST_P(BillWindowsTest, ANewBillForARoomDeletedMeanwhileIsRefusedNamingTheRoom)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    int heads = -1;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        heads = SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt();
        EXPECT_FALSE(editor.MasterQuery->isEditing());
        Click(editor, "button_close");
    }));
    dialogs.then(Acting<TSelectRegionRoomForm>([&](TSelectRegionRoomForm& picker) {
        SqlPeer remover(database(), {"DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'"});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        picker.ResultRoomRecordId = "R1";
        picker.ResultRoomAdd = "幸福路";
        picker.ResultRoomId = "101";
        picker.ResultClientName = "张三";
        picker.accept();
    }));
    Click(form->button_add);
    EXPECT_EQ(heads, 0);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), 0);
    EXPECT_TRUE(boxes->texts().contains("物业 幸福路101 已被其它用户删除，不能保存收费单据")) << boxes->texts().join("|").toStdString();
}

// The receivable picker open, the other workstation withdraws a receivable's audit, or withdraws
// and deletes it: "全部选择" stores no line for it and says which it is.
TEST_P(BillWindowsTest, ALineForAReceivableWithdrawnOrDeletedMeanwhileIsRefused)
{
    const struct {
        const char* what;
        QStringList elsewhere;
        const char* message;
    } cases[] = {
        {"withdrawn",
         {"UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '未审核' WHERE CHARGE_OUGHT_ID = 'O2'"},
         "应收费用 水费 2024年02月 的状态已经被其他用户修改成 未审核，不能收取"},
        {"deleted",
         {"UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '未审核' WHERE CHARGE_OUGHT_ID = 'O2'",
          "DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O2'"},
         "应收费用 水费 2024年02月 已被其它用户删除，不能收取"},
    };
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = 'O2'");
        receivable("O2", "水费", "2024年02月", "80", "已审核");
        QString payRecordId;
        dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
            payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
            dialogs.then(Option("Option1"));
            dialogs.then(Acting<TSelectOughtChargeItemForm>([&](TSelectOughtChargeItemForm& picker) {
                EXPECT_EQ(picker.Query->recordCount(), 2);
                SqlPeer other(database(), c.elsewhere);
                ASSERT_TRUE(other.finish()) << other.output().toStdString();
                Click(picker, "BitBtn1");
            }));
            ClickItemButton(editor);
            EXPECT_EQ(lineCount(payRecordId), 0);
            EXPECT_TRUE(boxes->texts().contains(c.message)) << boxes->texts().join("|").toStdString();
            Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        dialogs.then(PickRoom());
        Click(form->button_add);
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_DETAIL_TABLE").toInt(), 0);
    }
}

// Two receivables of 9,999,999,999,999.99 taken into one bill would make a total of sixteen
// digits, past what the head keeps exactly on every engine: the second line is refused naming
// 交费金额 before it is written, and the bill keeps the first line's total.
TEST_P(BillWindowsTest, ALineThatTakesTheTotalPastTheDigitsKeptIsRefusedByName)
{
    for (const char* id : {"O1", "O2"})
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_MONEY = ?, CHARGE_OWE_MONEY = ?, CHARGE_PRICE = ? "
             "WHERE CHARGE_OUGHT_ID = ?",
             {QString("9999999999999.99"), QString("9999999999999.99"), QString("9999999999999.99"), QString(id)});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    QString payRecordId;
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
        dialogs.then(Option("Option1"));
        dialogs.then(Acting<TSelectOughtChargeItemForm>([](TSelectOughtChargeItemForm& picker) {
            ASSERT_EQ(picker.Query->recordCount(), 2);
            Click(picker, "BitBtn1");
        }));
        ClickItemButton(editor);
        EXPECT_EQ(boxes->texts(), QStringList{ValueFaultText(ValueFault::TooManyDigits, "交费金额")});
        EXPECT_EQ(lineCount(payRecordId), 1);
        EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "9999999999999.99");
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    dialogs.then(PickRoom());
    Click(form->button_add);
    ASSERT_FALSE(payRecordId.isEmpty());
    EXPECT_EQ(lineCount(payRecordId), 1);
    EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "9999999999999.99");
}

TENEMO_ON_EVERY_ENGINE(BillWindowsTest);
