// A room's fixed charge items driven as a user would: items picked from the catalogue, fields typed,
// saves read back from the database, the room buttons, and the rooms window's button.
#include "charges/ChargeFixture.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/RoomChargeWindows.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectRoomChargeItemEditForm.h"
#include "component/dialog/DateForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionOptions.h"
#include "component/kind/RoomOwnerHold.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "report/DefaultTemplates.h"
#include "report/ReportCatalogue.h"
#include "report/SelectPrintTableForm.h"
#include "support/WindowGeometry.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <utility>

namespace {

// Two rooms share one type. A test fills the catalogue and the rooms' items, calls make to build
// the window with its pickers, and then show to run its steps inside it. The figures are compared
// twice, on screen while typing and in the table after the save.
class SelectRoomChargeItemEditFormTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        insertType("001001", "水电", "001", 1);
        // R1 has a building area of 85.5 for the formula that charges by area; R2 has none.
        // ROOM_ORDER puts R1 first, so the window opens on it.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, ROOM_ADD, "
             "CLIENT_NAME, ROOM_BUILD_AREA) VALUES ('R1', '001', '101', '1', '未审核', '一栋', '张三', 85.5)");
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, ROOM_ADD, "
             "CLIENT_NAME) VALUES ('R2', '001', '102', '2', '未审核', '一栋', '李四')");
        rooms = std::make_unique<TKXQuery>(nullptr);
        rooms->setSql("SELECT * FROM KX_ROOM_TABLE ORDER BY ROOM_ORDER");
        rooms->OpenData();
    }

    // The window goes first, as it holds bare pointers to both pickers and to the rooms query; the
    // base fixture's teardown comes last.
    void TearDown() override
    {
        window.reset();
        itemPicker.reset();
        typePicker.reset();
        rooms.reset();
        ChargeWindowTest::TearDown();
    }

    // One catalogue item of type 001001. The arguments take the minimum before the coefficient,
    // while the statement binds the coefficient first, so mind the order when adding a parameter.
    // The formula is passed as a plain code.
    void insertItem(const QString& id, const QString& name, qint64 formula, const char* price,
                    const char* minimum = "0", const char* coefficient = "0")
    {
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_CYCLE, "
             "CHARGE_PRICE, CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CALCULATE_EXP, CHARGE_ITEM_ORDER) "
             "VALUES (?, '001001', ?, '1个月', ?, '按月', ?, ?, ?, 1)",
             {id, name, QString(price), QString(coefficient), QString(minimum), formula});
    }

    // Stores a room's item directly, without the window. Readings, amount and editor's name are
    // not given, so a test can tell whether a save touched them, and no catalogue item of that
    // name is required.
    void insertRoomItem(const QString& room, const QString& name, const char* coefficient, const char* count,
                        const char* price)
    {
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MODULUS, "
             "CHARGE_MONTH_NUMBER, CHARGE_PRICE, CHARGE_ITEM_ORDER) VALUES (?, ?, '001001', ?, ?, ?, 1)",
             {room, name, QString(coefficient), QString(count), QString(price)});
    }

    // Has to run before show, pickItem or edit, which all go through window. A second call
    // replaces the windows but keeps the rooms query. The print right is not set here; the print
    // test sets it for itself.
    void make(bool mayAdd = true)
    {
        typePicker = std::make_unique<TSelectChargeTypeForm>();
        itemPicker = std::make_unique<TSelectChargeItemEditForm>();
        window = std::make_unique<TSelectRoomChargeItemEditForm>();
        window->RoomQuery = rooms.get();
        window->ChargeTypePicker = typePicker.get();
        window->ChargeItemPicker = itemPicker.get();
        window->Rights.Add = mayAdd;
        window->Rights.Browse = true;
    }

    // May be called again for the same window without a new make. act has to close the window, or
    // RunModal does not return.
    void show(std::function<void(TSelectRoomChargeItemEditForm&)> act)
    {
        dialogs.then(Acting<TSelectRoomChargeItemEditForm>(std::move(act)));
        RunModal(*window);
    }

    // The catalogue picker's answer: the item of that name, taken with OK.
    void pickItem(const QString& name)
    {
        // The name is captured by value, since the handler runs later, inside the click at the
        // end. If no row has that name, the picker's current row stays and is the one taken.
        dialogs.then(Acting<TSelectChargeItemEditForm>([name](TSelectChargeItemEditForm& picker) {
            TKXQuery& items = *picker.Query;
            const int column = items.fieldIndex("CHARGE_ITEM_NAME");
            for (int row = 0; row < items.recordCount(); ++row)
                if (items.cellValue(row, column).toString() == name)
                    items.moveTo(row);
            Click(picker, "button_Ok");
        }));
        window->ItemEdit->setFocus();
        // The click opens the picker modally and comes back with the item already filled in, so
        // the caller can check the fields on the next line.
        QTest::mouseClick(window->ItemEdit->Button(), Qt::LeftButton);
    }

    // The controls carry the name of their column, so a field is found by it. A missing one is
    // reported by name here.
    QLineEdit* edit(const char* field) const
    {
        auto* control = window->findChild<QLineEdit*>(field);
        EXPECT_NE(control, nullptr) << field;
        return control;
    }

    QString shown(const char* field) const { return edit(field)->text(); }

    // Goes through typeOver on the control, so the window works out its figures as it would for a
    // user.
    void type(const char* field, const QString& text) { typeOver(edit(field), text); }

    static double stored(const char* column, const QString& room, const QString& item)
    {
        return SelectFirstValue(kMainDatabaseName,
                                QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ? AND "
                                        "CHARGE_ITEM_NAME = ?")
                                    .arg(column),
                                {room, item})
            .toDouble();
    }

    static int storedRows(const QString& room)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ?",
                                {room})
            .toInt();
    }

    // Reads the window's query row by row, in its order; the position in the list is the row
    // number, which the reminder test relies on.
    QStringList listedItems() const
    {
        QStringList names;
        const int column = window->Query->fieldIndex("CHARGE_ITEM_NAME");
        for (int row = 0; row < window->Query->recordCount(); ++row)
            names << window->Query->cellValue(row, column).toString();
        return names;
    }

    // Declared before the window that points to it, as the pickers are: members are destroyed in
    // reverse order, so the window would go first even without TearDown.
    std::unique_ptr<TKXQuery> rooms;
    std::unique_ptr<TSelectChargeTypeForm> typePicker;
    std::unique_ptr<TSelectChargeItemEditForm> itemPicker;
    std::unique_ptr<TSelectRoomChargeItemEditForm> window;
};
TENEMO_ON_EVERY_ENGINE(SelectRoomChargeItemEditFormTest);

// Price 2 and minimum 5 are set so that usage, charged quantity and amount all differ: 3 used, 5
// charged, 5 * 2 = 10 to pay.
TEST_P(SelectRoomChargeItemEditFormTest, AnAddedItemCopiesTheCatalogueAndChargesTheMinimum)
{
    insertItem("E1", "水费", 1010, "2", "5");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        EXPECT_EQ(w.windowTitle(), "物业固定收费项目录入编辑窗口");
        EXPECT_EQ(w.HeaderLabel->text(), "一栋101 张三");
        EXPECT_TRUE(listedItems().isEmpty());
        Click(w, "Button_add");
        pickItem("水费");
        EXPECT_EQ(w.ItemEdit->text(), "水费");
        // The catalogue row holds the type's id 001001; the window shows its name, and the id is
        // what gets stored.
        EXPECT_EQ(w.TypeEdit->text(), "水电");
        EXPECT_EQ(shown("CHARGE_EXPLAIN"), "按月");
        type("CHARGE_MOVE_DATA", "3");
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_SUM_DATA")), Decimal(5)) << "the minimum is charged";
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_MONEY")), Decimal(10));
        Click(w, "button_save");
        EXPECT_FALSE(w.Query->isEditing());
        Click(w, "button_close");
    });
    EXPECT_DOUBLE_EQ(stored("CHARGE_MOVE_DATA", "R1", "水费"), 3) << "the usage stays as measured";
    EXPECT_DOUBLE_EQ(stored("CHARGE_SUM_DATA", "R1", "水费"), 5);
    EXPECT_DOUBLE_EQ(stored("CHARGE_MONEY", "R1", "水费"), 10);
    // Minimum and price are copied into the room's row.
    EXPECT_DOUBLE_EQ(stored("CHARGE_MIN_NUMBER", "R1", "水费"), 5);
    EXPECT_DOUBLE_EQ(stored("CHARGE_PRICE", "R1", "水费"), 2);
    EXPECT_DOUBLE_EQ(stored("CHARGE_MONTH_NUMBER", "R1", "水费"), 1) << "an empty count is stored as 1";
    EXPECT_EQ(storedText("SELECT CHARGE_TYPE_ID FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'"), "001001");
    EXPECT_EQ(storedText("SELECT CREATE_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'"), "U1");
    EXPECT_EQ(storedRows("R2"), 0);
}

// The figures build on each other: usage 150 - 120 = 30, loss 30 * 0.05 = 1.5, total (30 + 1.5) *
// 2 = 63, amount 63 * 0.8 = 50.4.
TEST_P(SelectRoomChargeItemEditFormTest, TypedReadingsGiveUsageLossTotalAndAmount)
{
    // The room's row holds coefficient, count and price but no formula; that is looked up in the
    // catalogue, so the item has to be there too.
    insertItem("E1", "水费", 101203, "0.8");
    insertRoomItem("R1", "水费", "0.05", "2", "0.8");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        ASSERT_EQ(listedItems(), QStringList{"水费"});
        Click(w, "button_edit");
        type("CHARGE_START_DATA", "120");
        type("CHARGE_END_DATA", "150");
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_MOVE_DATA")), Decimal(30));
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_WEAR")), Decimal::fromParts(15, -1));
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_SUM_DATA")), Decimal(63));
        EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_MONEY")), Decimal::fromParts(504, -1));
        type("CHARGE_MONEY", "1");  // typed over: the save prices the row again
        Click(w, "button_save");
        Click(w, "button_close");
    });
    EXPECT_DOUBLE_EQ(stored("CHARGE_MOVE_DATA", "R1", "水费"), 30);
    EXPECT_DOUBLE_EQ(stored("CHARGE_WEAR", "R1", "水费"), 1.5);
    EXPECT_DOUBLE_EQ(stored("CHARGE_SUM_DATA", "R1", "水费"), 63);
    // 50.4 and not the typed 1: an amount typed by hand does not survive the save.
    EXPECT_DOUBLE_EQ(stored("CHARGE_MONEY", "R1", "水费"), 50.4);
    // An edit writes EDIT_NAME, where an added row gets CREATE_NAME.
    EXPECT_EQ(storedText("SELECT EDIT_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'"), "U1");
}

// A figure typed as no number prices nothing while it stands: the digits after a "￥" are never
// taken for it, the figures shown stay, and the save names the field and stores nothing.
TEST_P(SelectRoomChargeItemEditFormTest, AFigureThatIsNoNumberPricesNothingAndIsNamedAtTheSave)
{
    insertItem("E1", "水费", 101203, "0.8");
    insertRoomItem("R1", "水费", "0.05", "2", "0.8");
    make();
    // "0.8￥5" passes through the valid price 0.8 on its way, which is the stored price, so the
    // amount is 50.4 again when the "￥" arrives. "x￥170" would give a usage of 50 if its digits
    // were read.
    const struct {
        const char* field;
        QString typed;
        QString refusal;
    } cases[] = {
        {"CHARGE_PRICE", "abc￥5", "收费价格是错误的数据"},
        {"CHARGE_PRICE", "0.8￥5", "收费价格是错误的数据"},
        {"CHARGE_END_DATA", "x￥170", "终止表数是错误的数据"},
        {"CHARGE_MODULUS", "-￥-0.5", "分摊系数是错误的数据"},
    };
    show([&](TSelectRoomChargeItemEditForm& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            boxes->boxes.clear();
            Click(w, "button_edit");
            // Typed again in each round, because the cancel at the end of the round before threw
            // the readings away.
            type("CHARGE_START_DATA", "120");
            type("CHARGE_END_DATA", "150");
            // The starting amount has to be right, or the comparison after the bad text would say
            // nothing.
            ASSERT_EQ(MoneyTextToDecimal(shown("CHARGE_MONEY")), Decimal::fromParts(504, -1));
            // Typed over the selected text, so that no empty box comes between.
            edit(c.field)->setFocus();
            edit(c.field)->selectAll();
            TypeText(edit(c.field), c.typed);
            // Usage, total and amount are all checked, as a wrongly read figure could change one
            // and leave the others.
            EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_MOVE_DATA")), Decimal(30));
            EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_SUM_DATA")), Decimal(63));
            EXPECT_EQ(MoneyTextToDecimal(shown("CHARGE_MONEY")), Decimal::fromParts(504, -1));
            Click(w, "button_save");
            EXPECT_TRUE(w.Query->isEditing());
            // value(0) gives an empty text when no box came up, so a missing refusal fails the
            // comparison and does not read past the list.
            EXPECT_EQ(boxes->texts().value(0), c.refusal);
            Click(w, "button_cancel");
        }
        Click(w, "button_close");
    });
    EXPECT_DOUBLE_EQ(stored("CHARGE_PRICE", "R1", "水费"), 0.8);
    // Empty, so none of the refused saves wrote to the row.
    EXPECT_EQ(storedText("SELECT EDIT_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'"), "");
}

TEST_P(SelectRoomChargeItemEditFormTest, TheAmountShowsWithoutScrollingOnTheSmallestScreen)
{
    insertItem("E1", "水费", 101203, "0.8");
    insertRoomItem("R1", "水费", "0.05", "2", "0.8");
    // Plain, and in the digit boxes of the financial display, as many as the other money lists draw.
    for (const bool financial : {false, true}) {
        // A global setting, put in place before make so that the window is built with it, and set
        // back after the loop because other tests share it.
        GFinancialFormat = financial;
        make();
        show([financial](TSelectRoomChargeItemEditForm& w) {
            // Lets the pending layout events run; before that the cell's rectangle would not be
            // the final one.
            QApplication::processEvents();
            EXPECT_LE(w.width(), kSmallestScreen.width());
            QTableView& view = *w.DBGrid1->view();
            const int amount = w.DBGrid1->columnOfField("CHARGE_MONEY");
            ASSERT_GE(amount, 0);
            const QRect cell = view.visualRect(view.model()->index(0, amount));
            // The whole cell has to lie inside the viewport. A column cut off at the right edge
            // fails, as the user would have to scroll to read the amount.
            EXPECT_TRUE(view.viewport()->rect().contains(cell)) << cell.left() << " " << cell.right() << " of "
                                                                << view.viewport()->width() << " financial " << financial;
            for (const TFieldsData& d : *w.DBGrid1->FieldsData())
                if (d.FieldName == "CHARGE_MONEY") {
                    EXPECT_EQ(d.Financial, financial);
                    EXPECT_EQ(d.DigitCount, financial ? 8 : 0);
                }
            Click(w, "button_close");
        });
    }
    GFinancialFormat = false;
}

TEST_P(SelectRoomChargeItemEditFormTest, TypedReadingsAndPricesAreStoredExactlyOrRefusedByName)
{
    // What is typed and what the table should hold afterwards. A null storedEnd marks a refused
    // save, and refusal is then the message expected.
    struct Typed {
        QString end;
        QString price;
        const char* storedEnd;  // null when refused
        const char* storedPrice;
        QString refusal;
    };
    // Fifteen significant digits are the limit. 9999999999999.99 has 13 + 2 = 15 and is kept, one
    // more nine makes 16 and is refused; for the price 9 + 6 = 15 passes and 10 + 6 = 16 does not.
    // Rounding goes half up: 150.005 becomes 150.01 at two places, 0.0000005 becomes 0.000001 at
    // six.
    const Typed cases[] = {
        {"150.25", "2.5", "150.25", "2.5", {}},
        // The largest each column keeps exactly, and one digit more.
        {"9999999999999.99", "0.5", "9999999999999.99", "0.5", {}},
        {"99999999999999.99", "1", nullptr, nullptr, "终止表数的有效数字超过15位,不能准确保存"},
        {"150", "999999999.999999", "150", "999999999.999999", {}},
        {"150", "9999999999.999999", nullptr, nullptr, "收费价格的有效数字超过15位,不能准确保存"},
        // Rounded to the column's places.
        {"150.005", "0.0000005", "150.01", "0.000001", {}},
    };
    insertItem("E1", "水费", 1010, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    make();
    for (const Typed& c : cases) {
        SCOPED_TRACE((c.end + " " + c.price).toStdString());
        // The one row is used by all cases in turn, so a refused case must leave what the case
        // before it stored, not the seeded figures.
        const QString endBefore = storedText("SELECT CHARGE_END_DATA FROM KX_ROOM_CHARGE_ITEM_TABLE");
        const QString priceBefore = storedText("SELECT CHARGE_PRICE FROM KX_ROOM_CHARGE_ITEM_TABLE");
        boxes->boxes.clear();
        show([&](TSelectRoomChargeItemEditForm& w) {
            Click(w, "button_edit");
            type("CHARGE_START_DATA", "0");
            type("CHARGE_END_DATA", c.end);
            type("CHARGE_PRICE", c.price);
            Click(w, "button_save");
            // A refused save is still in edit and must be cancelled before the window can close; a
            // saved one has nothing to cancel.
            if (w.Query->isEditing())
                Click(w, "button_cancel");
            Click(w, "button_close");
        });
        const QString end = storedText("SELECT CHARGE_END_DATA FROM KX_ROOM_CHARGE_ITEM_TABLE");
        const QString price = storedText("SELECT CHARGE_PRICE FROM KX_ROOM_CHARGE_ITEM_TABLE");
        if (!c.storedEnd) {
            EXPECT_EQ(boxes->texts().value(0), c.refusal);
            EXPECT_EQ(end, endBefore);
            EXPECT_EQ(price, priceBefore);
            continue;
        }
        EXPECT_EQ(boxes->texts(), QStringList());
        // Compared as decimal text. A comparison as double could let a small difference in the
        // last digit pass.
        EXPECT_EQ(MoneyTextToDecimal(end).toString(), c.storedEnd);
        EXPECT_EQ(MoneyTextToDecimal(price).toString(), c.storedPrice);
    }
}

// Nothing is typed here: the pick alone must bring in what the formula needs. The area item gives
// 85.5 * 1.2 = 102.6, the other takes coefficient 5 as the loss and gives 5 * 3 = 15.
TEST_P(SelectRoomChargeItemEditFormTest, PickedFormulasTakeTheAreaAndTheRowsCoefficient)
{
    struct Case {
        const char* item;
        qint64 formula;
        const char* price;
        const char* coefficient;
        double usage, loss, amount;
    };
    const Case cases[] = {
        {"物业管理费", 1070, "1.2", "0", 85.5, 0, 102.6},  // the room's building area
        {"排污费", 101204, "3", "5", 0, 5, 15},            // the catalogue's coefficient, copied into the row
    };
    for (const Case& c : cases) {
        insertItem(QString("E") + c.item, c.item, c.formula, c.price, "0", c.coefficient);
        // A new window for each item; the second is added to the same room beside the first.
        make();
        show([&](TSelectRoomChargeItemEditForm& w) {
            Click(w, "Button_add");
            pickItem(c.item);
            Click(w, "button_save");
            Click(w, "button_close");
        });
        EXPECT_DOUBLE_EQ(stored("CHARGE_MOVE_DATA", "R1", c.item), c.usage) << c.item;
        EXPECT_DOUBLE_EQ(stored("CHARGE_WEAR", "R1", c.item), c.loss) << c.item;
        EXPECT_DOUBLE_EQ(stored("CHARGE_MONEY", "R1", c.item), c.amount) << c.item;
    }
}

TEST_P(SelectRoomChargeItemEditFormTest, BandsPriceTheSavedAmountOnTheChargedQuantity)
{
    // Both the price 0.5 and the minimum 120 matter to the result: at the item's own price the
    // amount would be 120 * 0.5 = 60, which the bands have to replace.
    insertItem("E1", "阶梯水费", 106, "0.5", "120");
    exec("INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE) "
         "VALUES ('E1', 0, 100, 1)");
    // An END_DATA of 0 leaves the band open at the top; it takes whatever lies above 100.
    exec("INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE) "
         "VALUES ('E1', 100, 0, 2)");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        Click(w, "Button_add");
        pickItem("阶梯水费");
        type("CHARGE_MOVE_DATA", "90");
        Click(w, "button_save");
        Click(w, "button_close");
    });
    // The 90 used are raised to the minimum of 120, which the bands split: 100 * 1 + 20 * 2 = 140.
    // Bands applied to the measured 90 would give 90.
    EXPECT_DOUBLE_EQ(stored("CHARGE_MONEY", "R1", "阶梯水费"), 140);
    EXPECT_DOUBLE_EQ(stored("CHARGE_MOVE_DATA", "R1", "阶梯水费"), 90);
}

// The picker still offers an item the room already has; the duplicate is refused at the save.
TEST_P(SelectRoomChargeItemEditFormTest, ASecondRowOfAnItemIsRefused)
{
    insertItem("E1", "水费", 1010, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        Click(w, "Button_add");
        pickItem("水费");
        Click(w, "button_save");
        EXPECT_TRUE(w.Query->isEditing()) << "the refused row stays on screen";
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目重复,该物业已有该收费项目记录"});
    EXPECT_EQ(storedRows("R1"), 1);
}

// The room's row refers to its item by name. Stored under the old name, it would point to nothing
// in the catalogue, so the save looks the name up again.
TEST_P(SelectRoomChargeItemEditFormTest, AnItemRenamedByAnotherUserMeanwhileIsNotStored)
{
    insertItem("E1", "水费", 1010, "2");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        Click(w, "Button_add");
        pickItem("水费");
        // The rename is committed from a second connection after the pick, when the window already
        // holds the old name.
        QSqlQuery rename(database().openSecondConnection("other"));
        ASSERT_TRUE(rename.exec("UPDATE KX_CHARGE_ITEM_TABLE SET CHARGE_ITEM_NAME = '自来水费' WHERE "
                                "CHARGE_ITEM_RECORD_ID = 'E1'"));
        Click(w, "button_save");
        EXPECT_TRUE(w.Query->isEditing());
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目资料中已没有 水费，请重新选择收费项目"});
    EXPECT_EQ(storedRows("R1"), 0);
}

// The figures were priced by the formula read when the edit started: one another workstation
// changed since is refused at the save, and the row stays as stored.
TEST_P(SelectRoomChargeItemEditFormTest, AFormulaChangedElsewhereSinceTheEditStartedIsRefused)
{
    insertItem("E1", "水费", 101203, "0.8");
    insertRoomItem("R1", "水费", "0.05", "2", "0.8");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        Click(w, "button_edit");
        type("CHARGE_START_DATA", "120");
        type("CHARGE_END_DATA", "150");
        QSqlQuery change(database().openSecondConnection("other"));
        // Changed after the readings were typed, so the amounts on screen come from the old
        // formula while the catalogue already has the new one.
        ASSERT_TRUE(change.exec("UPDATE KX_CHARGE_ITEM_TABLE SET CALCULATE_EXP = '1010' WHERE CHARGE_ITEM_RECORD_ID = 'E1'"));
        Click(w, "button_save");
        EXPECT_TRUE(w.Query->isEditing());
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目 水费 的计算公式已经被其他用户修改，请重新打开窗口刷新数据"});
    // The seeded row was given no end reading, so 0 here means that the typed 150 was not stored.
    EXPECT_DOUBLE_EQ(stored("CHARGE_END_DATA", "R1", "水费"), 0);
    EXPECT_EQ(storedText("SELECT EDIT_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'"), "");
}

// Another workstation deletes the room while its item is typed: the save is refused with the
// room's message and stores nothing; with the room back the save holds it against its delete.
TEST_P(SelectRoomChargeItemEditFormTest, AnItemOfARoomDeletedMeanwhileIsRefusedAndTheSaveHoldsTheRoom)
{
    insertItem("E1", "水费", 1010, "2");
    make();
    // Used twice: first to take the room away for good, then to try the same delete against the
    // save's hold.
    const QString deleteRoom = "DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'";
    show([&](TSelectRoomChargeItemEditForm& w) {
        Click(w, "Button_add");
        pickItem("水费");
        SqlPeer remover(database(), {deleteRoom});
        // The delete must be finished before the save is clicked, or the save could find the room
        // still there.
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        Click(w, "button_save");
        EXPECT_TRUE(w.Query->isEditing()) << "the refused row stays on screen";
        EXPECT_EQ(storedRows("R1"), 0);

        // The refused row is still in edit, so once the room is back a second click saves the same
        // row without typing anything again.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS) "
             "VALUES ('R1', '001', '101', '1', '未审核')");
        // An outer transaction keeps what the save locks held after the click. Without it the save
        // would be over by the time the peer tries its delete, and there would be nothing to wait
        // for.
        SqlTransaction transaction(kMainDatabaseName);
        Click(w, "button_save");
        EXPECT_FALSE(w.Query->isEditing());
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteRoom}));
        Click(w, "button_close");
    });
    // One message, from the first save; the second goes through without a word.
    EXPECT_EQ(boxes->texts(), QStringList{kRoomGoneMessage});
    EXPECT_EQ(storedRows("R1"), 1);
}

// Each room gets a different item, so a list that did not follow the header would show at once.
TEST_P(SelectRoomChargeItemEditFormTest, TheRoomButtonsShowEachRoomsItems)
{
    insertItem("E1", "水费", 1010, "2");
    insertItem("E2", "电费", 1010, "1");
    insertRoomItem("R1", "水费", "0", "1", "2");
    insertRoomItem("R2", "电费", "0", "1", "1");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        EXPECT_EQ(listedItems(), QStringList{"水费"});
        Click(w, "Button_next");
        EXPECT_EQ(w.HeaderLabel->text(), "一栋102 李四");
        EXPECT_EQ(listedItems(), QStringList{"电费"});
        Click(w, "Button_next");
        // The step past the last room only reports; the next click on Button_first starts from R2.
        EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
        Click(w, "Button_first");
        EXPECT_EQ(w.HeaderLabel->text(), "一栋101 张三");
        EXPECT_EQ(listedItems(), QStringList{"水费"});
        Click(w, "button_edit");
        EXPECT_FALSE(w.Button_next->isEnabled()) << "no other room while a row is edited";
        // The edit has to end first, as the room buttons are off while it lasts.
        Click(w, "button_cancel");
        Click(w, "button_close");
    });
}

// Needs no database and no window: the working date is passed in. The reminder comes as null, as
// text with or without a time, or as a date and time, and just the day counts, so 08:00 on the
// working date is already due.
TEST(ChargeReminder, DueOnOrBeforeTheWorkingDate)
{
    const QDate today(2026, 12, 27);
    const struct {
        QVariant reminder;
        bool due;
    } cases[] = {
        {QVariant(), false},
        {QString(), false},
        {"2026-12-26", true},
        {"2026-12-27 00:00:00", true},
        {QDateTime(QDate(2026, 12, 27), QTime(8, 0)), true},
        {"2026-12-28", false},
        {"not a date", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChargeReminderDue(c.reminder, today), c.due) << c.reminder.toString().toStdString();
    EXPECT_FALSE(ChargeReminderDue("2026-12-26", QDate())) << "without a working date nothing is due";
}

TEST_P(SelectRoomChargeItemEditFormTest, ItemsWhoseReminderIsDueStandOut)
{
    // The old working date is kept and put back at the end, as it is global. The new one is set
    // before the window opens, since the rows are coloured by it.
    const QString workDate = std::exchange(GServerDate, QStringLiteral("2026-12-27"));
    // All four are stored with the same order number, and none is in the catalogue. The last gets
    // no date below and stands for an item without a reminder.
    for (const char* name : {"水费", "电费", "燃气费", "物业费"})
        insertRoomItem("R1", name, "0", "1", "1");
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_AWAKE_DATE = '2026-12-20' WHERE CHARGE_ITEM_NAME = '水费'");
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_AWAKE_DATE = '2026-12-27' WHERE CHARGE_ITEM_NAME = '电费'");
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_AWAKE_DATE = '2027-01-05' WHERE CHARGE_ITEM_NAME = '燃气费'");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        const QColor plain(Qt::magenta), due(254, 211, 203);
        // Runs the grid's cell handler for one item in a given state and returns the background it
        // leaves. The row is looked up by name, so the order of the list does not matter.
        const auto brush = [&](const QString& item, QStyle::State state) {
            const int row = static_cast<int>(listedItems().indexOf(item));
            // Magenta for background and text alike, a colour the handler does not use, so any
            // change it makes is seen.
            TCellCanvas canvas{QFont(), plain, plain};
            w.DBGrid1->OnApplyCellAttr(w.DBGrid1, {w.Query, row, 0, "CHARGE_ITEM_NAME", {}}, canvas, state);
            EXPECT_EQ(canvas.fontColor, plain) << "the text keeps its colour";
            return canvas.brushColor;
        };
        EXPECT_EQ(brush("水费", QStyle::State_None), due) << "past due";
        EXPECT_EQ(brush("电费", QStyle::State_None), due) << "due today";
        EXPECT_EQ(brush("燃气费", QStyle::State_None), plain) << "due later";
        EXPECT_EQ(brush("物业费", QStyle::State_None), plain) << "no reminder";
        EXPECT_EQ(brush("水费", QStyle::State_Selected), plain) << "a selected row keeps the selection colours";
        Click(w, "button_close");
    });
    GServerDate = workDate;
}

TEST_P(SelectRoomChargeItemEditFormTest, DateButtonsPickWhileEditingAndMoveTheFocusOn)
{
    insertItem("E1", "水费", 1010, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        // Keyboard focus is checked further down, so the window is made active before the steps
        // begin.
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        auto* start = w.findChild<TKXDBComboEdit*>("CHARGE_START_DATE");
        auto* end = w.findChild<TKXDBComboEdit*>("CHARGE_END_DATE");
        ASSERT_TRUE(start && end);
        EXPECT_FALSE(UserCanReach(start->Button())) << "browsing: no picker";
        Click(w, "button_edit");
        // Set when the window is already open: the picker takes the working date at the moment it
        // opens.
        GServerDate = "2024-05-20";
        dialogs.then(Acting<TDateForm>([](TDateForm& form) {
            EXPECT_EQ(form.date(), QDate(2024, 5, 20)) << "an empty field starts at the working date";
            form.setDate(QDate(2024, 5, 1));
            Click(form, "button_ok");
        }));
        QTest::mouseClick(start->Button(), Qt::LeftButton);
        // Compares the date part, as the field may show a time after it.
        EXPECT_EQ(start->text().left(10), "2024-05-01");
        EXPECT_EQ(w.focusWidget(), edit("CHARGE_START_DATA")) << "on to the start reading";
        // Closed without OK, so no date may reach the field.
        dialogs.then(Acting<TDateForm>([](TDateForm& form) { Click(form, "button_close"); }));
        end->setFocus();
        QTest::keyClick(end, Qt::Key_Return);  // Enter in an empty date opens the picker; cancelled, it stays
        EXPECT_TRUE(end->text().isEmpty());
        Click(w, "button_save");
        Click(w, "button_close");
    });
    EXPECT_EQ(storedText("SELECT CHARGE_START_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'").left(10),
              "2024-05-01");
    // The window and two pickers, which also proves that Enter opened the second one; its empty
    // field alone would not show that.
    EXPECT_EQ(dialogs.opened(), 3);
}

// The browse right stays on, so the list still fills while the buttons that add, edit and delete
// are off.
TEST_P(SelectRoomChargeItemEditFormTest, WithoutTheAddRightTheItemsAreOnlyShown)
{
    insertItem("E1", "水费", 1010, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    make(false);
    show([this](TSelectRoomChargeItemEditForm& w) {
        EXPECT_EQ(listedItems(), QStringList{"水费"});
        for (QPushButton* b : {w.Button_add, w.button_edit, w.button_delete})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        Click(w, "button_close");
    });
}

TEST_P(SelectRoomChargeItemEditFormTest, TheFormulaButtonSaysWhenTheItemHasNone)
{
    // Formula 0 stands for an item without one; the button then answers with a message and opens
    // no window.
    insertItem("E1", "水费", 0, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    make();
    show([this](TSelectRoomChargeItemEditForm& w) {
        Click(w, "Button_formula");
        Click(w, "button_close");
    });
    EXPECT_EQ(boxes->texts(), QStringList{"该物业收费项目没有计算公式"});
}

TEST_P(SelectRoomChargeItemEditFormTest, TheRoomsWindowOpensItOnTheCurrentRoomWithKeptPickers)
{
    insertItem("E1", "水费", 1010, "2");
    insertRoomItem("R1", "水费", "0", "1", "2");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', "
         "'G001', 1)");
    GIsSystemUser = true;
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT"});
    // Registered before the rooms window is built, which then has the button among its own.
    RegisterRoomChargeItemButton();
    // Building or showing the rooms window opens a find window first, so its answer is queued
    // beforehand.
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    auto roomForm = std::make_unique<TRoomForm>();
    roomForm->show();
    QApplication::processEvents();
    QToolButton* button = roomForm->SpeedButtons[2];
    EXPECT_EQ(button->text(), "物业固定收费项目");
    std::vector<TSelectChargeItemEditForm*> pickers;
    // Opened twice, to compare the picker of both openings.
    for (int time = 0; time < 2; ++time) {
        dialogs.then(Acting<TSelectRoomChargeItemEditForm>([&](TSelectRoomChargeItemEditForm& w) {
            EXPECT_EQ(w.HeaderLabel->text(), "一栋101 张三");
            const int column = w.Query->fieldIndex("CHARGE_ITEM_NAME");
            ASSERT_EQ(w.Query->recordCount(), 1);
            EXPECT_EQ(w.Query->cellValue(0, column).toString(), "水费");
            EXPECT_TRUE(w.Button_add->isEnabled()) << "the rooms window's add right";
            // The address is noted while the window is still open; after it closes w is not used
            // again.
            pickers.push_back(w.ChargeItemPicker);
            Click(w, "button_close");
        }));
        Click(button);
    }
    ASSERT_EQ(pickers.size(), 2u);
    // Two null pointers would also be equal, so the first is checked by itself.
    EXPECT_NE(pickers[0], nullptr);
    EXPECT_EQ(pickers[0], pickers[1]) << "the picker is kept by the rooms window";
    // The rooms window goes before its button is unregistered, and the global user flag is set
    // back last, so that the next test starts without any of them.
    roomForm.reset();
    UnregisterRoomSubWindow(3);
    GIsSystemUser = false;
}

TEST_P(SelectRoomChargeItemEditFormTest, TheRoomAndItsItemsPrintAsMasterAndDetail)
{
    insertRoomItem("R1", "水费", "0", "1", "2");
    // The first window is made without the print right and shows the button disabled; the second,
    // built further down, gets the right by hand.
    make();
    show([](TSelectRoomChargeItemEditForm& w) {
        EXPECT_FALSE(w.Button_Print->isEnabled()) << "printing needs the print right";
        Click(w, "button_close");
    });
    // A new database's template of the room's items is listed and found, the data folder read too.
    ASSERT_TRUE(LoadDefaultTemplates());
    // Stands in for the data folder and is removed at the end of the test, which is why the global
    // path to it is cleared in the last line.
    QTemporaryDir data;
    GReportFileFolder = data.path();
    make();
    window->Rights.Print = true;
    show([this, &data](TSelectRoomChargeItemEditForm& w) {
        // Opened from inside the window's own handler: the print dialog runs on top of it and has
        // to close before the steps below go on.
        dialogs.then(Acting<TSelectPrintTableForm>([this, &data](TSelectPrintTableForm& dialog) {
            EXPECT_EQ(dialog.TemplateTitles(), QStringList{"物业固定收费项目"});
            EXPECT_EQ(dialog.Store.Folder, data.path());
            EXPECT_TRUE(ReadTemplateBody(dialog.Store, "200700000022"));
            EXPECT_EQ(dialog.windowTitle(), "设置物业收费项目(主从报表模版)");
            EXPECT_EQ(dialog.GPRINT_INDEX, "SelectRoomChargeItemEdit");
            EXPECT_EQ(dialog.GPRINT_KIND, 2);
            // The room and its items, in that order; the first is checked to be the very query the
            // window was given.
            ASSERT_EQ(dialog.DataSets.size(), 2);
            EXPECT_EQ(dialog.DataSets[0].second, rooms.get()) << "the room is the master";
            ASSERT_EQ(dialog.GEXCEL_TITLES.size(), 1);
            // For the export the room becomes a title line, made up as the window's header is:
            // address and number, then the client.
            EXPECT_EQ(dialog.GEXCEL_TITLES[0].name, "一栋101 张三");
            EXPECT_EQ(dialog.GEXCEL_TITLES[0].caption, "物业位置");
            EXPECT_EQ(dialog.GEXCEL_FIELDS.size(), 21);
            EXPECT_EQ(dialog.GEXCEL_FIELDS.value(0).name, "CHARGE_ITEM_NAME");
            QStringList masters;
            // Fields marked "M" belong to the master set. Just these three of the room's columns
            // may be offered, in this order.
            for (const TPrintFields& field : dialog.GFIELDS_MD)
                if (field.DataSet == "M")
                    masters << field.FieldName;
            EXPECT_EQ(masters, (QStringList{"ROOM_ADD", "ROOM_ID", "CLIENT_NAME"}));
            Click(dialog, "Button_Close");
        }));
        Click(w, "Button_Print");
        Click(w, "button_close");
    });
    // The window twice and the print dialog once.
    EXPECT_EQ(dialogs.opened(), 3);
    GReportFileFolder.clear();
}

}  // namespace
