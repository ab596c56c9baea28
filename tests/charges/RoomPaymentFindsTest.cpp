// The rooms window's finds of rooms with paid and unpaid charges, driven as a user would: the find
// field, its day-and-item dialog, the item picker, and the rooms listed after bills are paid.
#include "charges/ChargeFixture.h"
#include "charges/RoomChargeWindows.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectClientOweMoneyForm.h"
#include "component/edit/KXComboEdit.h"
#include "component/find/KXFindForm.h"
#include "framework/KXQuery.h"
#include "rooms/RoomChargeFinds.h"
#include "rooms/RoomForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Stops before selecting when the text is not in the box, since index -1 would clear the choice.
// The assertion leaves only this helper; the caller goes on.
void Choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

// Three rooms of one project each carry the item 水费, and only R1 has a bill, for March. The tests
// change that bill's status and look at which side of the paid and unpaid finds R1 falls.
class RoomPaymentFindsTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        // No region row is inserted for U1 here, so the tests run as a system user to see all
        // three rooms.
        GIsSystemUser = true;
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
        // Installed before a rooms window is opened, so the payment fields are there to choose in
        // its find.
        InstallRoomPaymentFinds();
        insertType("001001", "水电", "001", 1);
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
             "CHARGE_ITEM_ORDER) VALUES ('E1', '001001', '水费', 1)");
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('001', '甲苑', 'G001', 1)");
        // The same text serves as key, number and order, so the rooms list as R1, R2, R3.
        for (const char* room : {"R1", "R2", "R3"}) {
            exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS) "
                 "VALUES (?, '001', ?, ?, '未审核')",
                 {QString(room), QString(room), QString(room)});
            exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
                 "VALUES (?, '水费', '001001')",
                 {QString(room)});
        }
        // R1's March is on a bill waiting for payment; R2 has no bill.
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, STATUS) VALUES ('B1', 'R1', '待收款')");
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
             "CHARGE_START_DATE, CHARGE_END_DATE) VALUES ('B1', 1, '001001', '水费', '2024-03-01', '2024-03-31')");
    }

    void TearDown() override
    {
        rooms.reset();
        // The picker is set outside the window and would outlive this test, so it is emptied here.
        SetRoomChargeFindPicker({});
        GIsSystemUser = false;
        ChargeWindowTest::TearDown();
    }

    void open()
    {
        // The rooms window raises a find on opening as well; its answer is queued before the
        // window is built.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        rooms = std::make_unique<TRoomForm>();
        rooms->show();
        QApplication::processEvents();
    }

    // Finds by the field, answering its dialog with the day and the item picked.
    void find(const QString& field, const QString& day)
    {
        dialogs.then(Acting<TKXFindForm>([=, this](TKXFindForm& form) {
            // The conditions of the last find are listed still: a new find takes them off first.
            while (form.ListBox1->count() > 0) {
                // Row 0 is taken off each time, as the remaining conditions move up. Left in
                // place, an earlier condition would be combined with the new one and narrow the
                // result.
                form.ListBox1->setCurrentRow(0);
                QTest::mouseClick(form.ClearButton, Qt::LeftButton);
            }
            Choose(form.ComboBox1, field);
            // Three dialogs nest here: the find, the day and item dialog, and the item picker.
            // Each answer is queued just before the action that opens its dialog.
            dialogs.then(Acting<TSelectClientOweMoneyForm>([=, this](TSelectClientOweMoneyForm& asked) {
                dialogs.then(Acting<TSelectChargeItemEditForm>([](TSelectChargeItemEditForm& picker) {
                    picker.Query->first();
                    Click(picker, "button_Ok");
                }));
                QTest::mouseClick(asked.KXComboEdit2->Button(), Qt::LeftButton);
                typeOver(asked.KXComboEdit1, day);
                Click(asked, "Button_ok");
            }));
            form.DateEditButton->trigger();
            // The find field shows what the dialog handed back: the name of the picked item
            // followed by the day as typed.
            EXPECT_EQ(form.DateEdit->text(), "水费 费用日期: " + day);
            QTest::mouseClick(form.DownButton, Qt::LeftButton);
            QTest::mouseClick(form.SureButton, Qt::LeftButton);
        }));
        QTest::mouseClick(rooms->button_find, Qt::LeftButton);
    }

    QStringList listed() const
    {
        QStringList keys;
        const int column = rooms->Query->fieldIndex("ROOM_RECORD_ID");
        for (int row = 0; row < rooms->Query->recordCount(); ++row)
            keys << rooms->Query->cellValue(row, column).toString();
        return keys;
    }

    std::unique_ptr<TRoomForm> rooms;
};
TENEMO_ON_EVERY_ENGINE(RoomPaymentFindsTest);

TEST_P(RoomPaymentFindsTest, PaidAndUnpaidRoomsFollowTheBillsStatus)
{
    open();
    ASSERT_EQ(listed(), (QStringList{"R1", "R2", "R3"}));
    // A bill still waiting for payment leaves R1 among the unpaid, the same as having no bill.
    // Paid and reconciled bills both count as paid. In each step the two lists together make up
    // all three rooms, with none in both.
    const struct {
        const char* status;
        QStringList paid;
        QStringList unpaid;
    } steps[] = {
        {"待收款", {}, {"R1", "R2", "R3"}},
        {"已付款", {"R1"}, {"R2", "R3"}},
        {"已对账", {"R1"}, {"R2", "R3"}},
    };
    for (const auto& step : steps) {
        // Changed in the database while the window stays open, so each find has to read the status
        // afresh.
        exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ? WHERE PAY_RECORD_ID = 'B1'", {QString(step.status)});
        find("已收费住户", "2024/03/15");
        EXPECT_EQ(listed(), step.paid) << step.status;
        find("未收费住户", "2024/03/15");
        EXPECT_EQ(listed(), step.unpaid) << step.status;
    }
    // One day past the bill's end of 2024-03-31: R1 no longer counts as paid although its bill is
    // reconciled.
    find("已收费住户", "2024/04/01");
    EXPECT_EQ(listed(), QStringList()) << "the bill's period ends in March";
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(RoomPaymentFindsTest, TheDialogNeedsAnItemAndAReadableDay)
{
    TSelectClientOweMoneyForm dialog;
    // One showing goes through every refusal in turn: no item, then an item without a day, then 30
    // February, which no year has. The last try is a leap day written with dashes, which is
    // accepted.
    dialogs.then(Acting<TSelectClientOweMoneyForm>([this](TSelectClientOweMoneyForm& asked) {
        Click(asked, "Button_ok");
        asked.KXComboEdit2->setText("水费");
        QTest::keyClick(&asked, Qt::Key_Escape);  // Esc confirms, as OK does
        typeOver(asked.KXComboEdit1, "2024/02/30");
        Click(asked, "Button_ok");
        typeOver(asked.KXComboEdit1, "2024-02-29");
        QTest::keyClick(&asked, Qt::Key_Escape);
    }));
    // Qt's own dialogs reject on Esc. Accepted here shows that this one confirms instead, after
    // the same checks as its OK button.
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(boxes->texts(), (QStringList{"必须输入要查找的收费项目", "必须输入要查找的费用日期",
                                           "费用日期不是正确的日期，正确的日期格式是如：2024/03/15"}));
    EXPECT_EQ(dialog.Day(), QDate(2024, 2, 29));
    EXPECT_EQ(dialog.ItemName(), "水费");
}

}  // namespace
