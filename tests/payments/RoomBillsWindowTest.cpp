// The bills of one room as the rooms window's button opens them: the rights of the bill program,
// the rooms stepped through, a bill added in the editor with the room fixed, settled at the cash
// desk (its print through the report folder's templates) and withdrawn, the room list showing the
// room's balance after each.
#include "BillFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "charges/SelectOughtChargeItemForm.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillSettlementHooks.h"
#include "payments/ClientPayMoneyForm.h"
#include "payments/POSPayForm.h"
#include "payments/PaymentWindows.h"
#include "payments/SelectClientPayMoneyBillForm.h"
#include "payments/SelectClientPayMoneyDetailForm.h"
#include "report/DefaultTemplates.h"
#include "report/ReportCatalogue.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The handler runs only once the dialog is up, after this function has returned, so the status is
// captured by value. A status the combo box does not offer gives index -1 from findText, which
// clears the choice instead of picking another one.
ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// Gathers one field over all rows in query order, so a single comparison checks the row count, the
// order and the values. A query without rows gives an empty list.
QStringList column(const TKXQuery& query, const char* field)
{
    QStringList values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.cellValue(row, query.fieldIndex(field)).toString();
    return values;
}

// Serves both as the program the rights are granted for and as the text expected on the rooms
// window's button.
constexpr const char* kProgram = "物业收费单据录入编辑";

}  // namespace

// Opens the rooms window on a database holding R1 and R2 and scripts the modal dialogs its bills
// button leads to. A handler must be queued before the click that opens its dialog, and nested
// dialogs are queued from inside the handler of the one below them.
class RoomBillsWindowTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        InsertRightsUser("U1");
        // The flag does not stand in for the program's own right: the first test is still refused
        // with it set.
        GIsSystemUser = true;
        // Only the rooms program is granted here. Each test grants the bill program itself, so
        // that the first one can begin without it.
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
        // A second room without bills, which gives the stepping a last room and an empty list to
        // show.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES ('R2', '001', '102', '李四', '2', '幸福路')");
        InstallPaymentWindows();
    }
    void TearDown() override
    {
        // The window goes first, while the dialog script and the fixture's database are still
        // there.
        rooms.reset();
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The registrations and globals below outlive the fixture object, so whatever a test left
        // in them would reach the next test in the same process.
        UnregisterRoomSubWindow(kRoomBillsButton);
        UnregisterModuleWindow(kClientPayMoneyFormKey);
        BillSettlement() = {};
        LastCollectorName().clear();
        GCarryJiao = false;
        GIsSystemUser = false;
        GReportFileFolder.clear();
        BillTest::TearDown();
    }
    TRoomForm& openRooms()
    {
        // Queued before the window is made, since the find dialog comes up while the window is
        // being opened. Taking all data puts both rooms in the list.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        rooms = std::make_unique<TRoomForm>();
        rooms->show();
        QApplication::processEvents();
        return *rooms;
    }
    // The button constant counts from 1 and the array from 0. Needs openRooms() first, as rooms is
    // null until then.
    QToolButton* billsButton() { return rooms->SpeedButtons[kRoomBillsButton - 1]; }
    // Reads the row the rooms window already holds, not the table, so it can differ from the
    // stored balance. Going through Decimal drops trailing zeros, so 0.60 compares as 0.6.
    QString shownBalance() const
    {
        return QString::fromStdString(MoneyTextToDecimal(rooms->Query->fieldByName("CLIENT_PAY_SURPLUS").asString()).toString());
    }

    // Members are destroyed in reverse order, so without the reset in TearDown the script would be
    // gone before the window.
    std::unique_ptr<TRoomForm> rooms;
    ScopedModalScript dialogs;
};

TEST_P(RoomBillsWindowTest, TheButtonNeedsTheBillProgramAndItsWindowStepsTheRooms)
{
    bill("B1", "202403000001", "未审核", {"10"}, "10");
    openRooms();
    ASSERT_EQ(rooms->Query->fieldByName("ROOM_RECORD_ID").asString(), "R1");
    QToolButton* button = billsButton();
    EXPECT_EQ(button->text(), kProgram);
    EXPECT_EQ(button->toolTip(), "用于物业收费的收费单据");
    // No dialog is queued for this click, so a bills window opening despite the missing right
    // would show up in TearDown's count.
    Click(button);
    EXPECT_EQ(boxes->texts(), QStringList{"您没有在程序\"物业收费单据录入编辑\"中的权限"});

    // Granted while the rooms window is already open: the same button works at the next click, so
    // the right is looked up then.
    GrantRights("U1", "物业收费管理", kProgram, {"BROWSE_RIGHT"});
    // Runs inside the button's click below, which returns after the list is closed; the locals
    // captured by reference are therefore still alive.
    dialogs.then(Acting<TSelectClientPayMoneyBillForm>([&](TSelectClientPayMoneyBillForm& list) {
        EXPECT_FALSE(button->isEnabled()) << "not while its window is shown";
        EXPECT_EQ(list.windowTitle(), "物业收费单据录入编辑窗口");
        EXPECT_EQ(list.KX3DLabel1->Caption(), "幸福路101");
        EXPECT_EQ(column(*list.Query, "CLIENT_PAY_ID"), QStringList{"202403000001"});
        EXPECT_EQ(column(*list.Query, "CLIENT_ROOM_ADD"), QStringList{"幸福路101 张三"});
        EXPECT_FALSE(list.button_Ok->isEnabled()) << "neither the verify nor the collection right";
        EXPECT_FALSE(list.button_add->isEnabled());
        Click(list, "button1_next");
        EXPECT_EQ(list.KX3DLabel1->Caption(), "幸福路102");
        EXPECT_EQ(list.Query->recordCount(), 0);
        // Stepping past the last room only brings the message; the room shown stays as it was.
        Click(list, "button1_next");
        EXPECT_EQ(boxes->texts().last(), "已到最后一个纪录");
        EXPECT_EQ(list.KX3DLabel1->Caption(), "幸福路102");
        Click(list, "button1_first");
        Click(list, "button1_prior");
        EXPECT_EQ(boxes->texts().last(), "已到第一个纪录");
        EXPECT_EQ(list.KX3DLabel1->Caption(), "幸福路101");
        EXPECT_EQ(list.Query->recordCount(), 1);
        // Leaves the list on R2, which the check after the click relies on.
        Click(list, "button1_last");
        Click(list, "button_close");
    }));
    Click(button);
    EXPECT_TRUE(button->isEnabled());
    // The rooms window stays on the room the list stepped to.
    EXPECT_EQ(rooms->Query->fieldByName("ROOM_RECORD_ID").asString(), "R2");
}

// A bill of the shown room from the editor with the room fixed: its receivables taken, settled at
// the cash desk after printing it there, and the settlement withdrawn; the rooms list shows the
// balance each time without being read again.
TEST_P(RoomBillsWindowTest, ABillAddedForTheShownRoomIsSettledAndWithdrawnWithTheRoomsBalance)
{
    option(SysOption::BillNumbering, true);
    // The credit is taken off the bill: 380.00 - 0.60 = 379.40 is due. With jiao carried, 379.00
    // is paid and 379.00 - 379.40 = -0.40 becomes the new balance.
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 0.60 WHERE ROOM_RECORD_ID = 'R1'");
    GCarryJiao = true;
    QTemporaryDir folder;
    GReportFileFolder = folder.path();
    // The cash desk's print dialog finds this template by its name, and its two columns are the
    // headings looked for on the printed page.
    const TDefaultTemplate slip{{}, "BX0001", kPOSPayPrintIndex, "收款单", "MD", {"收费项目", "本次交费"}};
    ASSERT_TRUE(AddPrintTemplate({{}, folder.path()}, {slip.Index, slip.Name, slip.Type, slip.Id}, DefaultTemplateBody(slip)));
    GrantRights("U1", "物业收费管理", kProgram,
                {"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"});
    openRooms();
    ScopedPdfPrinter pdf;
    // Filled by the editor's handler and read by the cash desk's, which is written first but runs
    // later; hence the capture by reference.
    QString payRecordId;
    const ModalHandler desk = Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
        EXPECT_EQ(desk.Panel3->text(), "幸福路101 张三");
        EXPECT_EQ(desk.KXEdit26->text(), "380.00");
        EXPECT_EQ(desk.KXEdit14->text(), "0.60");
        EXPECT_EQ(desk.KXEdit1->text(), "379.40");
        EXPECT_EQ(desk.KXEdit5->text(), "379.00");
        EXPECT_EQ(desk.KXEdit6->text(), "-0.40");
        dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& print) {
            EXPECT_EQ(print.windowTitle(), "设置销售单报表(主从表报表模版)");
            EXPECT_EQ(print.GPRINT_KIND, 2);
            EXPECT_EQ(print.Store.Folder, folder.path());
            // The assertion leaves the handler at once on another size, so the indexed reads below
            // stay within range.
            ASSERT_EQ(print.DataSets.size(), 2);
            EXPECT_EQ(print.DataSets[0].first, "M");
            EXPECT_EQ(print.DataSets[1].first, "D");
            ASSERT_TRUE(print.SelectTemplate("收款单"));
            Click(print, "Button_Print");
        }));
        QTest::keyClick(&desk, Qt::Key_F6);
        // The paid status was already chosen before the desk opened, yet it is not stored until F2
        // settles the bill.
        EXPECT_EQ(head(payRecordId, "STATUS"), "未审核") << "printing settles nothing";
        desk.KXComboEdit1->setText("现金");
        QTest::keyClick(&desk, Qt::Key_F2);
    });
    dialogs.then(Acting<TSelectClientPayMoneyBillForm>([&](TSelectClientPayMoneyBillForm& list) {
        EXPECT_EQ(list.Query->recordCount(), 0);
        dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
            EXPECT_FALSE(editor.Button_Room->isVisible()) << "the room is the list's";
            EXPECT_EQ(editor.Label_Title->Caption(), "幸福路101");
            payRecordId = editor.MasterQuery->fieldByName("PAY_RECORD_ID").asString();
            EXPECT_EQ(head(payRecordId, "ROOM_RECORD_ID"), "R1") << "stored with its room at once";
            EXPECT_EQ(editor.KXDBEdit79->text(), "张三");
            // One click on the combo button opens two dialogs in turn, this choice and then the
            // receivables, so both are queued beforehand in that order.
            dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
                Click(choice.findChild<QRadioButton*>("Option1"));
                Click(choice, "Button_ok");
            }));
            dialogs.then(Acting<TSelectOughtChargeItemForm>([](TSelectOughtChargeItemForm& picker) {
                EXPECT_EQ(picker.Query->recordCount(), 2);
                Click(picker, "BitBtn1");
            }));
            QTest::mouseClick(editor.KXDBComboEdit1->Button(), Qt::LeftButton);
            // The two receivables taken are 300 and 80.
            EXPECT_EQ(money(payRecordId, "CLIENT_PAY_MONEY"), "380");
            Click(editor, "button_save");
            EXPECT_FALSE(editor.Button_Room->isVisible());

            // Choosing the paid status leads on to the cash desk, so the two handlers are queued
            // in this order.
            dialogs.then(Choose("已付款"));
            dialogs.then(desk);
            Click(editor, "button_Ok");
            EXPECT_EQ(head(payRecordId, "STATUS"), "已付款");
            EXPECT_EQ(roomBalance(), "-0.4");
            EXPECT_EQ(shownBalance(), "-0.4");

            // Going back from paid asks for the status only, without a cash desk. The bill had
            // moved the balance from 0.60 to -0.40, and giving that move back makes -0.40 + 1.00 =
            // 0.60.
            dialogs.then(Choose("待收款"));
            Click(editor, "button_Ok");
            EXPECT_EQ(head(payRecordId, "STATUS"), "待收款");
            EXPECT_EQ(roomBalance(), "0.6");
            EXPECT_EQ(shownBalance(), "0.6");
            Click(editor, "button_close");
        }));
        Click(list, "button_add");
        // The list shows the final status once the editor is closed, without being opened again.
        EXPECT_EQ(column(*list.Query, "STATUS"), QStringList{"待收款"});
        Click(list, "button_close");
    }));
    Click(billsButton());
    // The cash desk says that the payment is stored.
    EXPECT_EQ(boxes->texts(), QStringList{"收款已保存：实交金额 379.00 元，单据状态是 已付款"});
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"收款单", "收费项目", "本次交费", "物业费", "水费", "300", "80"}));
}

// Settled from the list itself, the cash desk gets no room data set: the room's balance is stored,
// and the rooms list shows it once read again.
// The first run's template of a room's bills reads like the bill's receipt: the room and its
// occupant above the bills, each with its number, date and amounts at two places, and their totals.
TEST_P(RoomBillsWindowTest, TheDefaultTemplatePrintsTheRoomsBillsWithTheirAmounts)
{
    ASSERT_TRUE(LoadDefaultTemplates());
    // The amounts are stored as 10 and 20.5 but expected in print as 10.00 and 20.50, with 30.50
    // as their total.
    bill("B1", "202403000001", "未审核", {"10"}, "10");
    bill("B2", "202403000002", "未审核", {"20.5"}, "20.5");
    GrantRights("U1", "物业收费管理", kProgram, {"BROWSE_RIGHT", "PRINT_RIGHT"});
    openRooms();
    ScopedNoPrinter noPrinter;
    dialogs.then(Acting<TSelectClientPayMoneyBillForm>([&](TSelectClientPayMoneyBillForm& list) {
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& print) {
            ASSERT_TRUE(print.SelectTemplate("物业收费单据资料"));
            Click(print, "Button_Print");
            Click(print, "Button_Close");
        }));
        Click(list, "Button_Print");
        Click(list, "button_close");
    }));
    Click(billsButton());
    const QStringList pages = noPrinter.pages();
    // Guards pages[0] below; on failure the message boxes shown so far are printed, as they may
    // tell why nothing came out.
    ASSERT_EQ(pages.size(), 1) << boxes->texts().join('|').toStdString();
    for (const char* text : {"物业收费单据资料", "幸福路", "101", "张三", "202403000001", "202403000002", "10.00",
                             "20.50", "30.50", "未审核"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text << "\n" << pages[0].toStdString();
}

TEST_P(RoomBillsWindowTest, ABillSettledFromTheListStoresTheBalanceOnly)
{
    bill("B1", "202403000001", "待收款", {"125.60"}, "125.60");
    // 125.60 - 0.30 = 125.30 is due, 125.00 is paid with jiao carried, and 125.00 - 125.30 = -0.30
    // is stored as the balance.
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 0.30 WHERE ROOM_RECORD_ID = 'R1'");
    GCarryJiao = true;
    // The edit right is enough to enable settling from the list; the print right is left out on
    // purpose for the key press at the desk.
    GrantRights("U1", "物业收费管理", kProgram, {"BROWSE_RIGHT", "EDIT_RIGHT"});
    openRooms();
    dialogs.then(Acting<TSelectClientPayMoneyBillForm>([&](TSelectClientPayMoneyBillForm& list) {
        EXPECT_TRUE(list.button_Ok->isEnabled());
        dialogs.then(Choose("已付款"));
        dialogs.then(Acting<TPOSPayForm>([](TPOSPayForm& desk) {
            EXPECT_EQ(desk.Panel3->text(), "幸福路101 张三");
            EXPECT_EQ(desk.KXEdit5->text(), "125.00");
            // Without the print right the print keys do nothing.
            QTest::keyClick(&desk, Qt::Key_F5);
            desk.KXComboEdit1->setText("现金");
            QTest::keyClick(&desk, Qt::Key_F2);
        }));
        Click(list, "button_Ok");
        EXPECT_EQ(column(*list.Query, "STATUS"), QStringList{"已付款"});
        Click(list, "button_close");
    }));
    Click(billsButton());
    EXPECT_EQ(roomBalance(), "-0.3");
    // Still the figure loaded before the settlement, while the stored row already holds -0.3.
    EXPECT_EQ(shownBalance(), "0.3");
}

// The editor with a room fixed refuses a new bill for a room row without a key and stores nothing.
TEST_P(RoomBillsWindowTest, ANewBillNeedsTheFixedRoomsKey)
{
    TKXQuery room(nullptr);
    // Address, room number and occupant are R1's own; only the key is replaced, so the refusal
    // turns on the key.
    room.setSql("SELECT '' AS ROOM_RECORD_ID, ROOM_ADD, ROOM_ID, CLIENT_NAME FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'");
    room.OpenData();
    // Built without the rooms window, so the room query and the add right are set by hand. The
    // query is declared first and so outlives the form that points to it.
    TSelectClientPayMoneyBillForm list;
    list.RoomListQuery = &room;
    list.Rights.Add = true;
    // The editor opens in spite of the refusal and has to be closed for the click to return.
    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([](TSelectClientPayMoneyDetailForm& editor) {
        Click(editor, "button_close");
    }));
    list.show();
    QApplication::processEvents();
    Click(list, "button_add");
    EXPECT_EQ(boxes->texts().last(), "没有物业资料,不能录入收费单据");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), 0);
}

// Instantiates the parameterised suite; the TEST_P bodies above do not run without it.
TENEMO_ON_EVERY_ENGINE(RoomBillsWindowTest);
