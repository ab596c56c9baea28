// The meter-reading window driven as a user would: the first find, the project tree, the finds
// by payment, and the editor it opens on a row.
#include "charges/ChargeFixture.h"
#include "charges/EditRoomChargeItemNameForm.h"
#include "charges/EditTotalMeterForm.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/RoomChargeItemNameForm.h"
#include "charges/SelectClientOweMoneyForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/find/KXFindForm.h"
#include "foundation/Money.h"
#include "foundation/SessionOptions.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "framework/KXQuery.h"
#include "support/DialogScript.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Seeds three projects and three rooms for user U1, who is granted project 001 only. R1 lies in
// 001001 beneath it, R2 directly in 001 and R3 in 002, so a full list is R1 with its two items,
// then R2 with one, and R3 showing up means the project limit failed.
class RoomChargeItemNameFormTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        GrantRights("U1", "物业收费管理", "物业固定计量仪表抄表", {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
        // U1 has to run as an ordinary user, because the tests expect the region row inserted
        // below to limit what is listed.
        GIsSystemUser = false;
        const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                "VALUES (?, ?, ?, ?)";
        exec(project, {"001", "甲苑", "G001", 1});
        exec(project, {"001001", "一栋", "001", 1});
        exec(project, {"002", "乙苑", "G001", 2});
        // Only the parent project is granted; the rooms of 001001 are expected to come with it.
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
        insertType("001001", "水电", "001", 1);
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CALCULATE_EXP, "
             "CHARGE_ITEM_ORDER) VALUES ('E1', '001001', '水费', 1010, 1)");
        room("R1", "001001", "1");
        room("R2", "001", "2");
        room("R3", "002", "3");  // not granted to U1
        item("R1", "水费", 1);
        item("R1", "电费", 2);
        item("R2", "水费", 1);
        item("R3", "水费", 1);
    }

    void TearDown() override
    {
        // The window works on queries, so it is destroyed before the base fixture takes down what
        // it set up.
        window.reset();
        ChargeWindowTest::TearDown();
    }

    void room(const QString& id, const QString& project, const QString& order)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, ROOM_ADD, "
             "CLIENT_NAME) VALUES (?, ?, ?, ?, '未审核', '地址', '住户')",
             {id, project, id, order});
    }

    // Each item was last read on 2024-02-29 at 100, with one month and a price of 2. The next
    // reading therefore starts on 2024-03-01, and an end of 130 costs (130 - 100) * 2 = 60.
    void item(const QString& room, const QString& name, int order)
    {
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_ITEM_ORDER, "
             "CHARGE_END_DATE, CHARGE_END_DATA, CHARGE_MONTH_NUMBER, CHARGE_PRICE) VALUES (?, ?, '001001', ?, "
             "'2024-02-29', 100, 1, 2)",
             {room, name, order});
    }

    // Opens the window and answers the find it raises by itself: either everything is listed, or
    // the find is cancelled.
    void open(bool allData)
    {
        // The answer has to be queued before the window exists, since the find is modal and would
        // otherwise block with nobody to answer it.
        dialogs.then(Acting<TKXFindForm>([allData](TKXFindForm& form) {
            if (allData)
                Click(form, "AllDataButton");
            else
                form.reject();
        }));
        window = std::make_unique<TRoomChargeItemNameForm>();
        window->show();
        QApplication::processEvents();
    }

    // Gives each row as room/item in the query's order, so a comparison checks the sorting as well
    // as which rows are there.
    QStringList listed() const
    {
        QStringList rows;
        const int room = window->Query->fieldIndex("ROOM_RECORD_ID");
        const int name = window->Query->fieldIndex("CHARGE_ITEM_NAME");
        for (int row = 0; row < window->Query->recordCount(); ++row)
            rows << window->Query->cellValue(row, room).toString() + "/" + window->Query->cellValue(row, name).toString();
        return rows;
    }

    std::unique_ptr<TRoomChargeItemNameForm> window;
};
// The TEST_P bodies run only through this instantiation, once for each engine it supplies.
TENEMO_ON_EVERY_ENGINE(RoomChargeItemNameFormTest);

TEST_P(RoomChargeItemNameFormTest, ACancelledFirstFindShowsNothingUntilAFind)
{
    open(false);
    EXPECT_EQ(window->windowTitle(), "物业固定收费仪表抄表窗口");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(window->KX3DLabel1->Caption(), "查找条件：不显示资料");
    // Queued ahead of the click, because the click does not return until the find has been
    // answered and closed.
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    QTest::mouseClick(window->button_find, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"R1/水费", "R1/电费", "R2/水费"})) << "only the user's projects, in room order";
}

TEST_P(RoomChargeItemNameFormTest, TheFinancialDisplayDrawsTheAmountInTheBoxesOfEveryMoneyList)
{
    // The flag is set before the window opens and the window is rebuilt for each value, so the
    // test does not depend on an open window following a change.
    for (const bool financial : {true, false}) {
        GFinancialFormat = financial;
        open(true);
        // Points into the grid's own column data and must not be used after the window is reset.
        const TFieldsData* money = nullptr;
        for (const TFieldsData& d : *window->DBGrid1->FieldsData())
            if (d.FieldName == "CHARGE_MONEY")
                money = &d;
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Financial, financial);
        // As many boxes at least as the other money lists draw, so short amounts line up the same.
        EXPECT_EQ(money->DigitCount, financial ? 8 : 0);
        window.reset();
    }
    // The flag is global and outlives the window, so later tests get the plain display back.
    GFinancialFormat = false;
}

TEST_P(RoomChargeItemNameFormTest, AProjectNodeListsItsSubtree)
{
    open(true);
    window->KXTreeView->expandItem(window->KXTreeView->RootNode());
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < window->KXTreeView->RootNode()->childCount(); ++i)
        if (window->KXTreeView->GetNodeId(window->KXTreeView->RootNode()->child(i)) == "001")
            first = window->KXTreeView->RootNode()->child(i);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(window->KXTreeView->RootNode()->childCount(), 1) << "the granted first-level project only";
    window->KXTreeView->expandItem(first);
    ASSERT_GE(first->childCount(), 1);
    // The child project 001001 holds R1 alone. Going back to its parent must bring R2 in again, as
    // a node stands for its own rooms and those of the projects below it.
    window->KXTreeView->setCurrentItem(first->child(0));
    EXPECT_EQ(listed(), (QStringList{"R1/水费", "R1/电费"}));
    window->KXTreeView->setCurrentItem(first);
    EXPECT_EQ(listed(), (QStringList{"R1/水费", "R1/电费", "R2/水费"}));
}

TEST_P(RoomChargeItemNameFormTest, UnpaidItemsOfADayAreFoundAndReadInTheEditor)
{
    // A paid bill covers R1's 水费 for the whole of March. A find for 15 March must drop that one
    // row and keep R1's 电费, which is on no bill, and R2, which has none.
    exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, STATUS) VALUES ('B1', 'R1', '已付款')");
    exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
         "CHARGE_START_DATE, CHARGE_END_DATE) VALUES ('B1', 1, '001001', '水费', '2024-03-01', '2024-03-31')");
    open(true);
    // The dialogs nest: this handler runs inside the find, and the one for the day is queued from
    // within it, just before the button that raises that dialog is triggered.
    dialogs.then(Acting<TKXFindForm>([this](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("未收费项目"));
        dialogs.then(Acting<TSelectClientOweMoneyForm>([](TSelectClientOweMoneyForm& asked) {
            EXPECT_EQ(asked.windowTitle(), "未收费项目费用日期输入窗口");
            // This find asks for a day only, so the item field of the shared dialog has to be
            // hidden.
            EXPECT_TRUE(asked.KXComboEdit2->isHidden());
            typeOver(asked.KXComboEdit1, "2024/03/15");
            Click(asked, "Button_ok");
        }));
        // Returns after the day dialog has closed and filled in its text. Only then can the
        // condition be added to the list and the find be carried out.
        form.DateEditButton->trigger();
        QTest::mouseClick(form.DownButton, Qt::LeftButton);
        QTest::mouseClick(form.SureButton, Qt::LeftButton);
    }));
    QTest::mouseClick(window->button_find, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"R1/电费", "R2/水费"}));
    EXPECT_EQ(window->KX3DLabel1->Caption(), "查找条件： 未收费项目 等于 费用日期: 2024/03/15");

    // Rows count from 0, so this is R2/水费, the second of the two rows found.
    window->Query->moveTo(1);
    dialogs.then(Acting<TEditRoomChargeItemNameForm>([](TEditRoomChargeItemNameForm& editor) {
        EXPECT_EQ(editor.HeaderLabel->text(), "地址R2 住户");
        Click(editor, "button_edit");
        auto* end = editor.findChild<QLineEdit*>("CHARGE_END_DATA");
        // The old reading is removed and the new one typed by key strokes, so the change takes the
        // same path as a user's input and the dependent figures are worked out.
        end->setFocus();
        end->selectAll();
        QTest::keyClick(end, Qt::Key_Delete);
        TypeText(end, "130");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    // Editing moved the item into its next period: the old end of 2024-02-29 makes 2024-03-01 the
    // new start. Only the first ten characters are compared, which leaves out any time part the
    // stored text may carry.
    EXPECT_EQ(storedText("SELECT CHARGE_START_DATE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R2'").left(10),
              "2024-03-01");
    // Compared as a number, since the text of a stored amount may carry a different count of
    // decimals. The old end 100 became the start, so 30 units at 2 make 60.
    EXPECT_EQ(MoneyTextToDecimal(storedText("SELECT CHARGE_MONEY FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE "
                                            "ROOM_RECORD_ID = 'R2'")),
              Decimal(60));
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(RoomChargeItemNameFormTest, TotalMetersAreAddedAndReadInARun)
{
    // A second catalogue item gives the picker two rows: 水费 in row 0 and 电费 in row 1.
    exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CALCULATE_EXP, "
         "CHARGE_ITEM_ORDER) VALUES ('E2', '001001', '电费', 1010, 2)");
    exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_END_DATE, "
         "CHARGE_END_DATA) VALUES ('002', '水费', '001001', '2024-01-31', 5)");  // not U1's project
    open(true);
    window->KXTreeView->expandItem(window->KXTreeView->RootNode());
    // U1 sees one first-level project, so child 0 is 001. The node is chosen before the switch to
    // meters, and the new meters are then expected to belong to it.
    window->KXTreeView->setCurrentItem(window->KXTreeView->RootNode()->child(0));
    ASSERT_EQ(window->ProjectId, "001");
    Click(window->RadioTotalMeters);
    EXPECT_TRUE(window->DBGrid2->isVisibleTo(window.get()));
    // The only meter stored so far belongs to 002, which U1 may not see, so the list starts empty.
    EXPECT_EQ(window->TotalQuery->recordCount(), 0);
    ASSERT_TRUE(window->button_add->isEnabled());

    // Two meters of the project; a second one of an item is refused.
    auto addMeter = [this](TEditTotalMeterForm& editor, int itemRow, const char* reading) {
        // Adds a meter through the editor. The save is not checked here, so the same steps serve
        // for the duplicate that is meant to be refused.
        Click(editor, "Button_add");
        dialogs.then(Acting<TSelectChargeItemEditForm>([itemRow](TSelectChargeItemEditForm& picker) {
            picker.Query->moveTo(itemRow);
            Click(picker, "button_Ok");
        }));
        QTest::mouseClick(editor.ItemEdit->Button(), Qt::LeftButton);
        typeOver(editor.findChild<QLineEdit*>("CHARGE_END_DATE"), "2024-02-29");
        typeOver(editor.findChild<QLineEdit*>("CHARGE_END_DATA"), reading);
        Click(editor, "button_save");
    };
    // The handler captures by reference. That holds because it runs during the click on the add
    // button further down, while this test's locals are still alive.
    dialogs.then(Acting<TEditTotalMeterForm>([&](TEditTotalMeterForm& editor) {
        // Typed keys need an active window. The result of the wait is dropped, so a platform that
        // never reports activation does not fail the test at this point.
        editor.activateWindow();
        (void)QTest::qWaitForWindowActive(&editor);
        EXPECT_EQ(editor.windowTitle(), "总表走表量录入编辑窗口");
        addMeter(editor, 0, "1000");  // 水费, first in item order
        EXPECT_EQ(editor.HeaderLabel->text(), "甲苑");
        // A first reading has no earlier one to subtract, so the whole 1000 counts as usage.
        EXPECT_EQ(MoneyTextToDecimal(editor.findChild<QLineEdit*>("CHARGE_MOVE_DATA")->text()), Decimal(1000));
        addMeter(editor, 1, "300");   // 电费
        addMeter(editor, 0, "1");     // 水费 again
        // The refused save leaves the new row in edit state. It has to be cancelled before the
        // query can move to another row for the reading.
        EXPECT_TRUE(window->TotalQuery->isEditing()) << "the second 水费 meter is not saved";
        Click(editor, "button_cancel");

        // A reading rolls the meter into its next period.
        window->TotalQuery->first();
        // Which meter comes first is asked and not assumed. The new reading is then chosen to lie
        // above that meter's last one: 1350 over 1000, or 380 over 300.
        const QString first = window->TotalQuery->fieldByName("CHARGE_ITEM_NAME").asString();
        EXPECT_EQ(editor.Button_Print->text(), "抄表[F11]");
        Click(editor, "Button_Print");
        // The last period ended on 2024-02-29, so the new one starts the day after.
        EXPECT_EQ(editor.findChild<QLineEdit*>("CHARGE_START_DATE")->text().left(10), "2024-03-01");
        EXPECT_FALSE(editor.EnterModes->isHidden());
        typeOver(editor.findChild<QLineEdit*>("CHARGE_END_DATE"), "2024-03-31");
        typeOver(editor.findChild<QLineEdit*>("CHARGE_END_DATA"), first == "水费" ? "1350" : "380");
        Click(editor, "button_save");
        EXPECT_TRUE(editor.EnterModes->isHidden()) << "a save by the button ends the reading";
        Click(editor, "button_close");
    }));
    // Everything in the handler above happens inside this click; the checks below run after the
    // editor has closed.
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"收费项目重复,已有该收费项目记录"}));
    // Reads one column of a meter of project 001; without that condition the 水费 meter of 002 would
    // match as well. A column name cannot be bound as a parameter, so it is put into the text,
    // while the item is bound.
    auto meter = [](const char* item, const char* column) {
        return storedText(QString("SELECT %1 FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = '001' AND "
                                  "CHARGE_ITEM_NAME = ?").arg(column),
                          {QString::fromUtf8(item)});
    };
    // One of the two was read again, the other keeps its first reading.
    const bool waterRead = meter("水费", "CHARGE_START_DATE").left(10) == "2024-03-01";
    const char* read = waterRead ? "水费" : "电费";
    const char* kept = waterRead ? "电费" : "水费";
    // The former end reading became the start, and the usage is the difference: 1350 - 1000 = 350
    // or 380 - 300 = 80.
    EXPECT_EQ(MoneyTextToDecimal(meter(read, "CHARGE_START_DATA")), Decimal(waterRead ? 1000 : 300));
    EXPECT_EQ(MoneyTextToDecimal(meter(read, "CHARGE_MOVE_DATA")), Decimal(waterRead ? 350 : 80));
    EXPECT_EQ(meter(read, "CHARGE_END_DATE").left(10), "2024-03-31");
    EXPECT_EQ(meter(kept, "CHARGE_END_DATE").left(10), "2024-02-29");
    // One new reading and one untouched one: 1350 + 300 = 1650 if 水费 was read, otherwise 1000 +
    // 380 = 1380.
    EXPECT_EQ(MoneyTextToDecimal(meter("电费", "CHARGE_END_DATA")) + MoneyTextToDecimal(meter("水费", "CHARGE_END_DATA")),
              Decimal(waterRead ? 1650 : 1380));
    for (const char* item : {"水费", "电费"})
        EXPECT_EQ(meter(item, "CREATE_NAME"), "U1") << item;
    EXPECT_EQ(window->TotalQuery->recordCount(), 2) << "the other project's meter is not listed";
}

TEST_P(RoomChargeItemNameFormTest, TotalMetersHaveTheirOwnFindAndPrintTheirUsageTotal)
{
    exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CALCULATE_EXP, "
         "CHARGE_ITEM_ORDER) VALUES ('E2', '001001', '电费', 1010, 2)");
    // The meters are stored with a usage and no readings, which is all the printed sum needs: 1000
    // + 300 = 1300.
    for (const auto& [item, usage] : {std::pair{"水费", 1000}, {"电费", 300}})
        exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA) "
             "VALUES ('001', ?, '001001', ?)",
             {QString::fromUtf8(item), usage});
    open(true);
    // Kept to show later that a find among the meters leaves the room items' own find untouched.
    const QString roomFindText = window->KX3DLabel1->Caption();
    Click(window->RadioTotalMeters);
    ASSERT_EQ(window->TotalQuery->recordCount(), 2);

    // The print of the meters carries their summed usage.
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "设置总表走表量(主从报表模版)");
        EXPECT_EQ(dialog.GPRINT_INDEX, "RoomChargeItemNameForm2");
        EXPECT_EQ(dialog.KXExcel->ReportName, "总表走表量");
        // Sums are matched to fields by position, so the column is looked up by name first. The
        // list of sums may be shorter than the list of fields, hence the check before indexing.
        int at = -1;
        for (int i = 0; i < dialog.GEXCEL_FIELDS.size(); ++i)
            if (dialog.GEXCEL_FIELDS[i].name == "CHARGE_MOVE_DATA")
                at = i;
        ASSERT_GE(at, 0);
        ASSERT_LT(at, dialog.GEXCEL_SUMS.size());
        EXPECT_EQ(MoneyTextToDecimal(dialog.GEXCEL_SUMS[at].name), Decimal(1300));
        Click(dialog, "Button_Close");
    }));
    QTest::mouseClick(window->button_print, Qt::LeftButton);

    // The meters' find picks the item from the catalogue.
    dialogs.then(Acting<TKXFindForm>([this](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("收费项目"));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        // The value of this condition comes from the item picker, queued here because triggering
        // the button below opens it.
        dialogs.then(Acting<TSelectChargeItemEditForm>([](TSelectChargeItemEditForm& picker) {
            picker.Query->moveTo(1);  // 电费, second in item order
            Click(picker, "button_Ok");
        }));
        form.DateEditButton->trigger();
        QTest::mouseClick(form.DownButton, Qt::LeftButton);
        QTest::mouseClick(form.SureButton, Qt::LeftButton);
    }));
    QTest::mouseClick(window->button_find, Qt::LeftButton);
    ASSERT_EQ(window->TotalQuery->recordCount(), 1);
    EXPECT_EQ(window->TotalQuery->fieldByName("CHARGE_ITEM_NAME").asString(), "电费");
    EXPECT_TRUE(window->KX3DLabel1->Caption().contains("电费")) << window->KX3DLabel1->Caption().toStdString();

    // Each mode keeps its own find.
    Click(window->RadioRoomItems);
    // Back among the room items both the caption and the rows are those of the first find.
    // Switching to the meters again must still show the single 电费 row.
    EXPECT_EQ(window->KX3DLabel1->Caption(), roomFindText);
    EXPECT_EQ(listed(), (QStringList{"R1/水费", "R1/电费", "R2/水费"}));
    Click(window->RadioTotalMeters);
    EXPECT_EQ(window->TotalQuery->recordCount(), 1);
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(RoomChargeItemNameFormTest, TheRoomItemsPrintWithTheirTotals)
{
    // All four stored items get the same figures, R3's included, but only three are listed. The
    // totals must be 3 * 12.5 = 37.5 and 3 * 4 = 12; a usage of 16 would mean R3 was counted.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_MONEY = 12.5, CHARGE_MOVE_DATA = 4");
    // The templates are loaded before the print dialog opens, as it is expected to offer one of
    // them.
    ASSERT_TRUE(LoadDefaultTemplates());
    open(true);
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "设置物业收费项目(主从报表模版)");
        EXPECT_EQ(dialog.GPRINT_INDEX, "RoomChargeItemNameForm1");
        // A new database's template of the readings is this list's.
        EXPECT_EQ(dialog.TemplateTitles(), QStringList{"物业计量仪表数据"});
        EXPECT_LE(dialog.GEXCEL_FIELDS.size(), 27);
        QMap<QString, QString> totals;
        // Stops at the shorter of the two lists. A field without a sum is then missing from the
        // map and reads as an empty text.
        for (int i = 0; i < dialog.GEXCEL_FIELDS.size() && i < dialog.GEXCEL_SUMS.size(); ++i)
            totals[dialog.GEXCEL_FIELDS[i].name] = dialog.GEXCEL_SUMS[i].name;
        EXPECT_EQ(MoneyTextToDecimal(totals.value("CHARGE_MONEY")), Decimal::fromParts(375, -1));
        EXPECT_EQ(MoneyTextToDecimal(totals.value("CHARGE_MOVE_DATA")), Decimal(12));
        EXPECT_EQ(totals.value("CHARGE_PRICE"), "") << "a price is not summed";
        Click(dialog, "Button_Close");
    }));
    QTest::mouseClick(window->button_print, Qt::LeftButton);
    // The first find and the print dialog, and nothing else, may have opened.
    EXPECT_EQ(dialogs.opened(), 2);
}

}  // namespace
