// The meter readings of rooms' fixed charge items, read as a user reads them: the roll into the
// next period, a run of rooms read with Enter, and the stored rows afterwards, down to the shared
// loss of a total meter and each room's price.
#include "charges/ChargeFixture.h"
#include "charges/ChargePricing.h"
#include "charges/EditRoomChargeItemNameForm.h"
#include "charges/RoomChargeItemRecords.h"
#include "component/edit/KXDBComboEdit.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "framework/KXQuery.h"
#include "framework/TotalMeterSharing.h"
#include "framework/dataset/DataSet.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

// The list is opened once in SetUp, before the cases change the tables, so a case either opens it
// again to see its own changes or leaves it stale on purpose to play a second user.
class EditRoomChargeItemNameFormTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        insertType("001001", "水电", "001", 1);
        // Code 101203 charges usage by price, with a loss of usage × coefficient.
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CALCULATE_EXP, "
             "CHARGE_ITEM_ORDER) VALUES ('E1', '001001', '水费', 101203, 1)");
        // The rooms differ in the old end reading, which the next period starts from, and R2 alone
        // has a minimum.
        room("R1", "101", "120", "0");
        room("R2", "102", "200", "50");
        room("R3", "103", "300", "0");
        list = std::make_unique<TKXQuery>(nullptr);
        // The query keeps a pointer to the statements, which are declared before it and so are
        // destroyed after it.
        list->updateObject = &statements;
        SetRoomItemReadingRules(*list);
        OpenRoomItemReadings(*list, {}, {}, "B.ROOM_ORDER, A.CHARGE_ITEM_NAME");
    }

    void TearDown() override
    {
        // The editor works on the list through a plain pointer, so it has to go first.
        editor.reset();
        list.reset();
        ChargeWindowTest::TearDown();
    }

    void room(const QString& id, const QString& number, const QString& endReading, const QString& minimum)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, ROOM_ADD, "
             "CLIENT_NAME) VALUES (?, '001001', ?, ?, '未审核', '一栋', '张三')",
             {id, number, number});
        // Every room begins with a January period that starts at 0, a coefficient of 0.05, a count
        // of 2 and a price of 0.8; the figures expected below build on these.
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
             "CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_MODULUS, "
             "CHARGE_MIN_NUMBER, CHARGE_MONTH_NUMBER, CHARGE_PRICE) VALUES (?, '水费', '001001', '2009-01-01', "
             "'2009-01-31', 0, ?, 0.05, ?, 2, 0.8)",
             {id, endReading, minimum});
    }

    // Runs the steps inside the modal window. RunModal returns once it is closed, so the steps
    // have to end with the close button; in return they may capture locals of the case by
    // reference.
    void show(std::function<void(TEditRoomChargeItemNameForm&)> act)
    {
        editor = std::make_unique<TEditRoomChargeItemNameForm>();
        editor->SourceQuery = list.get();
        editor->Rights.Add = true;
        editor->Rights.Browse = true;
        dialogs.then(Acting<TEditRoomChargeItemNameForm>([act](TEditRoomChargeItemNameForm& w) {
            // The steps check where the focus goes and send keys, so the window is made active
            // first.
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w);
            act(w);
        }));
        RunModal(*editor);
    }

    QLineEdit* edit(const char* field) const
    {
        // The edits are named after the columns they show, so one name serves both the screen and
        // the stored row.
        auto* control = editor->findChild<QLineEdit*>(field);
        EXPECT_NE(control, nullptr) << field;
        return control;
    }
    // Compares as a number, so the way the box formats its decimals does not matter.
    Decimal shown(const char* field) const { return MoneyTextToDecimal(edit(field)->text()); }
    void type(const char* field, const QString& text) { typeOver(edit(field), text); }
    void pressEnter(const char* field)
    {
        edit(field)->setFocus();
        QTest::keyClick(edit(field), Qt::Key_Return);
    }

    static QString stored(const char* column, const QString& room)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the room id is
        // bound.
        return storedText(
            QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ? AND CHARGE_ITEM_NAME = '水费'")
                .arg(column),
            {room});
    }
    static Decimal storedNumber(const char* column, const QString& room) { return MoneyTextToDecimal(stored(column, room)); }

    TUpdateSql statements = RoomItemReadingStatements();
    std::unique_ptr<TKXQuery> list;
    std::unique_ptr<TEditRoomChargeItemNameForm> editor;
};
TENEMO_ON_EVERY_ENGINE(EditRoomChargeItemNameFormTest);

Decimal D(const char* text) { return Decimal::fromText(text).value(); }

TEST_P(EditRoomChargeItemNameFormTest, ARunOfRoomsIsReadWithEnterAndCarriesTheFirstEndDate)
{
    show([this](TEditRoomChargeItemNameForm& w) {
        EXPECT_EQ(w.windowTitle(), "物业固定收费数据抄录修改窗口");
        EXPECT_EQ(w.HeaderLabel->text(), "一栋101 张三");
        EXPECT_TRUE(w.EnterModes->isHidden());
        // Starts the reading by rolling the row: the start becomes the day after the old end, 1
        // February, and the start reading the old end reading, 120.
        Click(w, "button_edit");  // 抄表[F6]
        EXPECT_FALSE(w.EnterModes->isHidden());
        EXPECT_TRUE(w.SaveOnEndReading->isChecked());
        EXPECT_EQ(edit("CHARGE_START_DATE")->text().left(10), "2009-02-01");
        EXPECT_EQ(shown("CHARGE_START_DATA"), Decimal(120));
        EXPECT_EQ(shown("CHARGE_MOVE_DATA"), Decimal(0)) << "no usage until the end reading is typed";
        EXPECT_TRUE(edit("CHARGE_END_DATE")->text().isEmpty()) << "nothing carried yet";
        // With no date carried yet, the reading begins at the end date.
        EXPECT_EQ(w.focusWidget(), edit("CHARGE_END_DATE"));
        type("CHARGE_END_DATE", "2009-02-28");
        type("CHARGE_END_DATA", "150");
        // 150 - 120 = 30 units, loss 30 × 0.05 = 1.5, total (30 + 1.5) × 2 = 63, amount 63 × 0.8 =
        // 50.4. These follow the typing, before the row is saved.
        EXPECT_EQ(shown("CHARGE_MOVE_DATA"), Decimal(30));
        EXPECT_EQ(shown("CHARGE_WEAR"), D("1.5"));
        EXPECT_EQ(shown("CHARGE_SUM_DATA"), Decimal(63));
        EXPECT_EQ(shown("CHARGE_MONEY"), D("50.4"));
        // In this mode Enter on the end reading saves the row, moves to the next room and rolls
        // it.
        pressEnter("CHARGE_END_DATA");

        EXPECT_EQ(w.HeaderLabel->text(), "一栋102 张三");
        EXPECT_TRUE(list->isEditing()) << "the next room's reading starts at once";
        EXPECT_EQ(edit("CHARGE_END_DATE")->text().left(10), "2009-02-28") << "the end date is carried";
        // The carried date spares the user that box, so the focus goes straight to the reading.
        EXPECT_EQ(w.focusWidget(), edit("CHARGE_END_DATA"));
        type("CHARGE_END_DATA", "210");
        pressEnter("CHARGE_END_DATA");
        type("CHARGE_END_DATA", "330");
        // There is no row after R3, so this Enter saves and ends the reading mode; the one message
        // expected below comes from here.
        pressEnter("CHARGE_END_DATA");
        EXPECT_FALSE(list->isEditing());
        EXPECT_TRUE(w.EnterModes->isHidden()) << "the reading stops at the end of the list";
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一条记录"});
    const struct {
        const char* room;
        int start, end, usage;
        // For R2 the loss comes from the 10 units measured, 0.5, while the minimum of 50 is
        // charged: (50 + 0.5) × 2 = 101, and 101 × 0.8 = 80.8.
        const char *loss, *total, *amount;
    } rows[] = {
        {"R1", 120, 150, 30, "1.5", "63", "50.4"},
        {"R2", 200, 210, 10, "0.5", "101", "80.8"},  // the minimum 50 is charged, the usage stays measured
        {"R3", 300, 330, 30, "1.5", "63", "50.4"},
    };
    // Read back from the table, to show that what the screen computed is also what was written for
    // the three rooms.
    for (const auto& r : rows) {
        EXPECT_EQ(stored("CHARGE_START_DATE", r.room).left(10), "2009-02-01") << r.room;
        EXPECT_EQ(stored("CHARGE_END_DATE", r.room).left(10), "2009-02-28") << r.room;
        EXPECT_EQ(storedNumber("CHARGE_START_DATA", r.room), Decimal(r.start)) << r.room;
        EXPECT_EQ(storedNumber("CHARGE_END_DATA", r.room), Decimal(r.end)) << r.room;
        EXPECT_EQ(storedNumber("CHARGE_MOVE_DATA", r.room), Decimal(r.usage)) << r.room;
        EXPECT_EQ(storedNumber("CHARGE_WEAR", r.room), D(r.loss)) << r.room;
        EXPECT_EQ(storedNumber("CHARGE_SUM_DATA", r.room), D(r.total)) << r.room;
        EXPECT_EQ(storedNumber("CHARGE_MONEY", r.room), D(r.amount)) << r.room;
        EXPECT_EQ(stored("EDIT_NAME", r.room), "U1") << r.room;
    }
}

TEST_P(EditRoomChargeItemNameFormTest, ASaveByTheButtonOrEnterWithoutSavingEndsNoRowEarly)
{
    show([this](TEditRoomChargeItemNameForm& w) {
        Click(w, "button_edit");
        // Switches Enter from saving to moving between the boxes.
        Click(w.EnterDoesNotSave);
        type("CHARGE_END_DATA", "150");
        pressEnter("CHARGE_END_DATA");
        EXPECT_TRUE(list->isEditing()) << "Enter only moves on";
        Click(w, "button_save");
        EXPECT_FALSE(list->isEditing());
        EXPECT_TRUE(w.EnterModes->isHidden());
        EXPECT_EQ(w.HeaderLabel->text(), "一栋101 张三") << "a save by the button stays on the row";
        Click(w, "Button_add");  // 编辑[F5]: the row as it is, not rolled
        EXPECT_TRUE(w.EnterModes->isHidden());
        // The start stands at 1 February and 120, as the first reading left it. A second roll
        // would have moved the start reading to 150.
        EXPECT_EQ(edit("CHARGE_START_DATE")->text().left(10), "2009-02-01");
        EXPECT_EQ(shown("CHARGE_START_DATA"), Decimal(120));
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(storedNumber("CHARGE_END_DATA", "R1"), Decimal(150));
    // Saving by the button must not go on to R2, whose period still ends in January.
    EXPECT_EQ(stored("CHARGE_END_DATE", "R2").left(10), "2009-01-31") << "the next room is untouched";
}

TEST_P(EditRoomChargeItemNameFormTest, ARowWithoutAnEndDateRollsToAnEmptyStart)
{
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_END_DATE = NULL WHERE ROOM_RECORD_ID = 'R1'");
    // The list was read in SetUp, before the end date was cleared, so it is opened again to see
    // the change.
    OpenRoomItemReadings(*list, {}, {}, "B.ROOM_ORDER");
    show([this](TEditRoomChargeItemNameForm& w) {
        Click(w, "button_edit");
        // Without an old end date no start can be worked out, so the box stays empty for the user.
        EXPECT_TRUE(edit("CHARGE_START_DATE")->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), edit("CHARGE_END_DATE"));
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
}

TEST_P(EditRoomChargeItemNameFormTest, TheStoredCoefficientCountsAndOneSharedDuringTheEditRefusesTheSave)
{
    const QString changed = "数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据";
    // Another workstation shares a total meter's loss after the list was read.
    QSqlQuery other(database().openSecondConnection("other"));
    ASSERT_TRUE(other.exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MODULUS = 0.2 WHERE ROOM_RECORD_ID = 'R1'"));
    show([&](TEditRoomChargeItemNameForm& w) {
        EXPECT_TRUE(edit("CHARGE_MODULUS")->isReadOnly());
        EXPECT_TRUE(edit("CHARGE_MIN_NUMBER")->isReadOnly());
        Click(w, "button_edit");
        // The list still holds 0.05 from SetUp; the coefficient is fetched again when the reading
        // starts, which is why this first save is accepted.
        EXPECT_EQ(shown("CHARGE_MODULUS"), D("0.2")) << "read when the reading starts";
        type("CHARGE_END_DATA", "150");
        // 30 units × 0.2 = 6.
        EXPECT_EQ(shown("CHARGE_WEAR"), D("6"));
        Click(w, "button_save");
        EXPECT_FALSE(list->isEditing());

        // Shared again while the next reading is typed: its loss came from a coefficient no
        // longer stored.
        Click(w, "button_edit");
        ASSERT_TRUE(other.exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MODULUS = 0.3 WHERE ROOM_RECORD_ID = 'R1'"));
        type("CHARGE_END_DATA", "180");
        Click(w, "button_save");
        EXPECT_TRUE(list->isEditing()) << "the edit stays on screen";
        EXPECT_EQ(shown("CHARGE_END_DATA"), Decimal(180));
        // The refused edit is still open, so it is cancelled before the window is closed.
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{changed});
    // The coefficient is the other user's, and the rest is from the first save: loss 6 and total
    // (30 + 6) × 2 = 72. Nothing of the reading of 180 was written.
    EXPECT_EQ(storedNumber("CHARGE_MODULUS", "R1"), D("0.3"));
    EXPECT_EQ(storedNumber("CHARGE_END_DATA", "R1"), Decimal(150));
    EXPECT_EQ(storedNumber("CHARGE_WEAR", "R1"), D("6"));
    EXPECT_EQ(storedNumber("CHARGE_SUM_DATA", "R1"), Decimal(72));
}

TEST_P(EditRoomChargeItemNameFormTest, APriceChangedByAnotherUserRefusesAReadingPricedAtTheOldOne)
{
    // Read before another workstation corrects the price; only the price is written there.
    QSqlQuery other(database().openSecondConnection("other"));
    // Changed after the list was read, so the list still holds 0.8.
    ASSERT_TRUE(other.exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_PRICE = 1 WHERE ROOM_RECORD_ID = 'R1'"));
    show([this](TEditRoomChargeItemNameForm& w) {
        Click(w, "button_edit");
        type("CHARGE_END_DATA", "150");
        // Unlike the coefficient, the price is not fetched again when the reading starts: the
        // total of 63 is still priced at 0.8, and the change comes to light on saving.
        EXPECT_EQ(shown("CHARGE_MONEY"), D("50.4")) << "priced at the price read, 0.8";
        Click(w, "button_save");
        EXPECT_TRUE(list->isEditing());
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"});
    EXPECT_EQ(storedNumber("CHARGE_PRICE", "R1"), Decimal(1));
    EXPECT_EQ(storedNumber("CHARGE_END_DATA", "R1"), Decimal(120));
    // The stored amount must agree with the stored total and price. The refused reading would have
    // put 50.4 beside a total of 63 and a price of 1, where 63 is due.
    EXPECT_EQ(storedNumber("CHARGE_MONEY", "R1"),
              RoundMoney(storedNumber("CHARGE_SUM_DATA", "R1") * storedNumber("CHARGE_PRICE", "R1"), {}));
}

TEST_P(EditRoomChargeItemNameFormTest, ReadingsOfThreeRoomsShareATotalMetersLossAndPriceEachRoom)
{
    // Code 201 takes each room's loss from a coefficient shared out of the total meter.
    exec("UPDATE KX_CHARGE_ITEM_TABLE SET CALCULATE_EXP = 101201");
    // No minimum and a count of 1, so a room's total is just its usage plus its loss.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MIN_NUMBER = 0, CHARGE_MONTH_NUMBER = 1, CHARGE_PRICE = 2");
    // The total meter measured 1100 for the node 001, which lies above the rooms' own node 001001.
    exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_START_DATE, "
         "CHARGE_END_DATE, CHARGE_MOVE_DATA) VALUES ('001', '水费', '001001', '2009-02-01', '2009-02-28', 1100)");
    OpenRoomItemReadings(*list, {}, {}, "B.ROOM_ORDER");
    show([this](TEditRoomChargeItemNameForm& w) {
        Click(w, "button_edit");
        // The date is typed once; the later rooms get it carried over.
        type("CHARGE_END_DATE", "2009-02-28");
        for (const char* end : {"420", "500", "700"}) {  // usages 300, 300 and 400
            type("CHARGE_END_DATA", end);
            pressEnter("CHARGE_END_DATA");
        }
        Click(w, "button_close");
    });
    TDataSet month(kMainDatabaseName);
    // Runs after the readings are saved, as it shares by the rooms' usages: 1100 - (300 + 300 +
    // 400) = 100 lost, and 100 / 1000 = 0.1 is written to the three rooms as their coefficient.
    ASSERT_TRUE(PrepareTotalMeterSharing(month, "2009年02月", "101201", "水费", "001", "甲苑"));
    const struct {
        const char* room;
        // The losses of 30, 30 and 40 add up to the 100 lost. R1 pays (300 + 30) × 2 = 660 and R3
        // (400 + 40) × 2 = 880.
        const char *loss, *amount;
    } rooms[] = {{"R1", "30", "660"}, {"R2", "30", "660"}, {"R3", "40", "880"}};
    for (const auto& r : rooms) {
        EXPECT_EQ(storedNumber("CHARGE_MODULUS", r.room), D("0.1")) << r.room;
        // Prices the row again from its stored figures, since the sharing changed the coefficient
        // after the readings were saved.
        const ChargeFigures priced = PriceCharge({.formula = "101201",
                                                  .usage = storedNumber("CHARGE_MOVE_DATA", r.room),
                                                  .minimum = storedNumber("CHARGE_MIN_NUMBER", r.room),
                                                  .coefficient = storedNumber("CHARGE_MODULUS", r.room),
                                                  .count = storedNumber("CHARGE_MONTH_NUMBER", r.room),
                                                  .price = storedNumber("CHARGE_PRICE", r.room)},
                                                 {2, "四舍五入"});
        EXPECT_EQ(priced.loss, D(r.loss)) << r.room;
        EXPECT_EQ(priced.amount, D(r.amount)) << r.room;
    }
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一条记录"});
}

}  // namespace
