// The pickers a bill line or receivable takes its values from, used as a bill editor uses them:
// listed for a room, answered with keys, clicks and Ctrl selections, and read afterwards.
#include "charges/ChargeFixture.h"
#include "charges/SelectOughtChargeItemForm.h"
#include "charges/SelectRoomChargeItemForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "framework/KXQuery.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <utility>

namespace {

// Stores a set of receivables in which the wanted rows differ from the unwanted ones by one
// condition apiece, so a condition dropped from the picker's query shows up as one extra id.
class BillLinePickersTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        insertType("001001", "水电", "001", 1);
        // O1 to O3 are what the picker should list for room R1, 张三 and bill B1. O2 is listed too,
        // although it is unaudited: the status matters when a row is taken, not when it is listed.
        receivable("O1", "R1", "张三", "202401", "已审核", "30");
        receivable("O2", "R1", "张三", "202402", "未审核", "40");
        receivable("O3", "R1", "张三", "202403", "已审核", "50");
        receivable("O4", "R1", "张三", "202404", "已审核", "0");     // paid up
        receivable("O5", "R1", "李四", "202405", "已审核", "10");    // another occupant's
        receivable("O6", "R1", "张三", "202406", "已审核", "20");    // on the bill already
        receivable("O7", "R2", "张三", "202401", "已审核", "20");    // another room
        // This detail line puts O6 on bill B1, which is what keeps it out of the list for that
        // bill.
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_OUGHT_ID) "
             "VALUES ('B1', 1, '001001', 'O6')");
        // The items are inserted against their order numbers, 电费 with 2 before 水费 with 1, so a
        // list in item order cannot come from insertion order by chance.
        for (const auto& [name, order] : {std::pair{"电费", 2}, {"水费", 1}})
            exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                 "CHARGE_ITEM_ORDER, CHARGE_MODULUS, CHARGE_MIN_NUMBER) VALUES ('R1', ?, '001001', ?, 0.05, 5)",
                 {QString::fromUtf8(name), order});
    }

    // Charge type and item name are the same for all receivables, so the tests tell the rows apart
    // by id.
    void receivable(const QString& id, const QString& room, const QString& client, const QString& month,
                    const QString& status, const QString& owed)
    {
        // The bound values follow the column list, where the amount owed comes before the status;
        // the parameters have them the other way round.
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CLIENT_NAME, "
             "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_OWE_MONEY, STATUS) VALUES (?, ?, ?, ?, '001001', '水费', ?, ?)",
             {id, room, month, client, owed, status});
    }

    // Reads one column as texts, in the query's row order whatever the order of the row numbers
    // given. An empty row list means all rows, so an empty choice reads like a full one: for the
    // three listed receivables it would give O1, O2 and O3, which none of the cases below expects.
    static QStringList column(TKXQuery& query, const char* name, const QList<int>& rows = {})
    {
        QStringList values;
        const int at = query.fieldIndex(name);
        for (int row = 0; row < query.recordCount(); ++row)
            if (rows.isEmpty() || rows.contains(row))
                values << query.cellValue(row, at).toString();
        return values;
    }

    // Clicks the first row, then each further one with Ctrl held, as a user picks several.
    static void clickRows(TSelectOughtChargeItemForm& picker, const QList<int>& rows)
    {
        // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the
        // view around it.
        QAbstractItemView* view = picker.DBGrid->view();
        for (int i = 0; i < rows.size(); ++i) {
            const QRect cell = view->visualRect(view->model()->index(rows[i], 0));
            // A plain click starts a new selection and drops the one left by an earlier run; Ctrl
            // then adds to it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
        }
    }
};
TENEMO_ON_EVERY_ENGINE(BillLinePickersTest);

// One picker instance goes through all the cases, as a bill editor may open it again and again, so
// nothing of one run may leak into the next.
TEST_P(BillLinePickersTest, TheReceivablesPickerTakesOnlyAuditedRows)
{
    TSelectOughtChargeItemForm picker;
    // ListRoom returns true when it found rows; the empty case is covered by the next test.
    ASSERT_TRUE(picker.ListRoom("R1", "张三", "B1"));
    EXPECT_EQ(column(*picker.Query, "CHARGE_OUGHT_ID"), (QStringList{"O1", "O2", "O3"}))
        << "owed, of this occupant, not yet on the bill, by period";
    // One way of answering the picker with its expected outcome. The last two fields are compared
    // for accepted runs only.
    struct Case {
        const char* name;
        std::function<void(TSelectOughtChargeItemForm&)> act;
        int result;
        int selectAll;
        QStringList chosen;
    };
    const Case cases[] = {
        {"the current row alone", [](TSelectOughtChargeItemForm& p) {
             // Rows count from zero, so row 2 is O3.
             p.Query->moveTo(2);
             Click(p, "button_Ok");
         }, QDialog::Accepted, 0, {"O3"}},
        {"an unaudited current row is refused", [](TSelectOughtChargeItemForm& p) {
             // Row 1 is the unaudited O2. The button and F3 are both refused with a message and
             // leave the picker open, so the close button is needed to end the run.
             p.Query->moveTo(1);
             Click(p, "button_Ok");
             PressKey(p, Qt::Key_F3);
             Click(p, "button_close");
         }, QDialog::Rejected, 0, {}},
        {"all rows, the unaudited passed over", [](TSelectOughtChargeItemForm& p) {
             // The current row is the unaudited O2 on purpose: taking all rows skips it without
             // the refusal that taking it alone would bring.
             p.Query->moveTo(1);
             Click(p, "BitBtn1");
         }, QDialog::Accepted, 1, {"O1", "O3"}},
        {"rows chosen with Ctrl, the unaudited passed over", [](TSelectOughtChargeItemForm& p) {
             // All three rows are selected and the current one is O3. O2 is left out of the chosen
             // rows without a message.
             clickRows(p, {0, 1, 2});
             EXPECT_EQ(p.Query->recNo(), 2) << "the last row clicked is the current one";
             PressKey(p, Qt::Key_F3);
         }, QDialog::Accepted, 0, {"O1", "O3"}},
    };
    for (const Case& c : cases) {
        // The "all rows" case leaves 1 here, and the case after it expects 0, so the value is
        // reset before each run.
        picker.SelectAll = 0;
        dialogs.then(Acting<TSelectOughtChargeItemForm>(c.act));
        EXPECT_EQ(RunModal(picker), c.result) << c.name;
        // After a rejected run there is no choice to read.
        if (c.result != QDialog::Accepted)
            continue;
        EXPECT_EQ(picker.SelectAll, c.selectAll) << c.name;
        EXPECT_EQ(column(*picker.Query, "CHARGE_OUGHT_ID", picker.ChosenRows()), c.chosen) << c.name;
    }
    // Exactly two messages, both from the refused case: one for the button and one for F3.
    EXPECT_EQ(boxes->texts(), (QStringList(2, "状态是未审核的物业应收费用不可以进行收款操作")));
}

// A room without rows makes ListRoom say so and return false. A picker opened all the same refuses
// both take buttons. The four messages at the end are in the order of the calls: the two lists
// first, then the two buttons.
TEST_P(BillLinePickersTest, EmptyListsAreSaidAndNotShown)
{
    TSelectOughtChargeItemForm receivables;
    EXPECT_FALSE(receivables.ListRoom("R9", "张三", "B1"));
    TSelectRoomChargeItemForm items;
    EXPECT_FALSE(items.ListRoom("R9"));
    dialogs.then(Acting<TSelectOughtChargeItemForm>([](TSelectOughtChargeItemForm& p) {
        Click(p, "button_Ok");
        Click(p, "BitBtn1");
        Click(p, "button_close");
    }));
    EXPECT_EQ(RunModal(receivables), QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), (QStringList{"该物业没有应收费用", "该物业没有固定的收费项目", "没有物业应收费用",
                                           "没有物业应收费用"}));
}

// The picker has no result field in use here: the caller reads the query's current row after the
// dialog has closed, so the row must stay where the user left it.
TEST_P(BillLinePickersTest, TheFixedItemPickerHandsTheCurrentItemOn)
{
    TSelectRoomChargeItemForm picker;
    ASSERT_TRUE(picker.ListRoom("R1"));
    EXPECT_EQ(column(*picker.Query, "CHARGE_ITEM_NAME"), (QStringList{"水费", "电费"})) << "in item order";
    EXPECT_EQ(picker.windowTitle(), "数据选择窗口");
    dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& p) {
        p.Query->moveTo(1);
        PressKey(p, Qt::Key_F3);
    }));
    EXPECT_EQ(RunModal(picker), QDialog::Accepted);
    EXPECT_EQ(picker.Query->fieldByName("CHARGE_ITEM_NAME").asString(), "电费");
    // Compared as numbers, so trailing zeros in the column's text do not matter.
    EXPECT_EQ(MoneyTextToDecimal(picker.Query->fieldByName("CHARGE_MIN_NUMBER").asString()), Decimal(5))
        << "carried for the caller to copy";
    dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& p) { PressKey(p, Qt::Key_Escape); }));
    EXPECT_EQ(RunModal(picker), QDialog::Rejected);
    dialogs.then(Acting<TSelectRoomChargeItemForm>([](TSelectRoomChargeItemForm& p) {
        // Moved back to the first row, so that 水费 read below can only come from this run and not
        // from the earlier choice of 电费.
        p.Query->moveTo(0);
        PressKey(p, Qt::Key_Return);
    }));
    EXPECT_EQ(RunModal(picker), QDialog::Accepted) << "Enter confirms";
    EXPECT_EQ(picker.Query->fieldByName("CHARGE_ITEM_NAME").asString(), "水费");
}

}  // namespace

// Checks the colour handlers of both grids against a fixed work date of 2026-12-27. The two grids
// treat a selected cell differently: one paints white on navy, the other leaves the background and
// colours the text.
TEST_P(BillLinePickersTest, RowsDueOrUnauditedStandOut)
{
    // The work date is a global shared with other tests, so the old value is kept here and put
    // back at the end.
    const QString workDate = std::exchange(GServerDate, QStringLiteral("2026-12-27"));
    // O1 and O2 have the same deadline, so O2 qualifies for both colours and shows which of them
    // wins. O3 is due nine days after the work date.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_LIMIT_DATE = '2026-12-27' WHERE CHARGE_OUGHT_ID IN ('O1', 'O2')");
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_LIMIT_DATE = '2027-01-05' WHERE CHARGE_OUGHT_ID = 'O3'");
    // 水费 has a reminder date a week before the work date; 电费 is left without one.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_AWAKE_DATE = '2026-12-20' WHERE CHARGE_ITEM_NAME = '水费'");
    // Magenta is the starting value of both canvas colours, so finding it afterwards proves that
    // the handler left that colour alone.
    const QColor plain(Qt::magenta), due(254, 211, 203), unaudited(255, 210, 255);
    // Calls the grid's handler directly with a fresh canvas and returns background and text
    // colour, in that order. Nothing is drawn, so the result does not depend on fonts or on the
    // screen.
    const auto paint = [&](TKXNDBGrid& grid, TKXQuery& query, int row, QStyle::State state) {
        TCellCanvas canvas{QFont(), plain, plain};
        grid.OnApplyCellAttr(&grid, {&query, row, 0, "CHARGE_ITEM_NAME", {}}, canvas, state);
        return std::pair{canvas.brushColor, canvas.fontColor};
    };

    TSelectOughtChargeItemForm receivables;
    ASSERT_TRUE(receivables.ListRoom("R1", "张三", "B1"));
    TKXQuery& owed = *receivables.Query;
    // A deadline equal to the work date already counts as due.
    EXPECT_EQ(paint(*receivables.DBGrid, owed, 0, QStyle::State_None), std::pair(due, plain)) << "deadline today";
    EXPECT_EQ(paint(*receivables.DBGrid, owed, 1, QStyle::State_None), std::pair(unaudited, plain))
        << "unaudited comes first";
    EXPECT_EQ(paint(*receivables.DBGrid, owed, 2, QStyle::State_None), std::pair(plain, plain)) << "deadline later";
    EXPECT_EQ(paint(*receivables.DBGrid, owed, 1, QStyle::State_Selected), std::pair(QColor(0, 0, 128), QColor(Qt::white)))
        << "a selected cell is white on navy whatever its status";

    TSelectRoomChargeItemForm items;
    ASSERT_TRUE(items.ListRoom("R1"));
    EXPECT_EQ(paint(*items.DBGrid, *items.Query, 0, QStyle::State_None), std::pair(due, plain)) << "水费, past due";
    EXPECT_EQ(paint(*items.DBGrid, *items.Query, 1, QStyle::State_None), std::pair(plain, plain)) << "电费, no reminder";
    // The same row as in the first check of this grid: when selected, the due colour moves from
    // the background to the text.
    EXPECT_EQ(paint(*items.DBGrid, *items.Query, 0, QStyle::State_Selected), std::pair(plain, due))
        << "a highlighted cell keeps its background and takes the colour as text";
    GServerDate = workDate;
}
