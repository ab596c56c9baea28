/*
 * Opens the read-only payment viewers on bill P1 of the pay fixture and checks what they show. The
 * fixture's two open queries stand in for the windows a viewer is opened from: the viewer reads
 * the room and the bill line through pointers to them, so the current row of the line query
 * decides what it displays. Dialogs that a click opens are answered by steps queued beforehand,
 * and TearDown fails the test if an unexpected one was counted. A derived suite repeats the setup
 * with an audited receivable to check the other status colour.
 */
#include "PayFixture.h"
#include "component/edit/KX3DLabel.h"
#include "framework/KXQuery.h"
#include "payments/SelectClientPayMoneyForm.h"
#include "payments/SelectClientPayMoneyOughtForm.h"
#include "payments/ShowClientOughtChargeItemForm.h"
#include "payments/ShowClientPayMoneyDetailForm.h"
#include "payments/ShowRoomPayChargeItemForm.h"
#include "report/SelectPrintTableForm.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionCaptions.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Names each row "bill/line", such as "P1/2", in the query's own order, so a comparison covers
// order and duplicates as well as content. An empty query gives an empty list.
QStringList lineKeys(const TKXQuery& query)
{
    QStringList keys;
    for (int row = 0; row < query.recordCount(); ++row)
        keys << query.cellValue(row, query.fieldIndex("PAY_RECORD_ID")).toString() + "/" +
                    query.cellValue(row, query.fieldIndex("DETAIL_RECORD_ID")).toString();
    return keys;
}

class ChargeViewersTest : public PayTest {
protected:
    void SetUp() override
    {
        PayTest::SetUp();
        // O1 is the receivable that line P1/1 names. P1/2 names none, so the two lines give the
        // found and the not-found case.
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS, CLIENT_NAME) "
             "VALUES ('O1', 'R1', '2024年05月', '01', '物业费', 80.10, 80.10, 0, ?, '张三')",
             {ReceivableStatus()});
        // R1 gets 水费 as its one fixed item, so P1/2 finds an item and P1/1, a 物业费 line, does not.
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA, "
             "CHARGE_PRICE, CHARGE_EXPLAIN) VALUES ('R1', '水费', '02', 12.5, 1.6, '按月')");
        rooms.setSql("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'");
        rooms.OpenData();
        // The order makes row 0 P1/1 and row 1 P1/2, which the tests rely on when they pass a row
        // index.
        lines.setSql("SELECT * FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = 'P1' ORDER BY DETAIL_RECORD_ID");
        lines.OpenData();
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        PayTest::TearDown();
    }
    // Asked for inside SetUp, when the test object is fully constructed, so a derived suite's
    // override decides the inserted status.
    virtual QString ReceivableStatus() const { return "未审核"; }

    // The viewer of the line of P1 at `line`, shown as its opener shows it.
    template <class Viewer>
    std::unique_ptr<Viewer> showFor(int line)
    {
        // The row is chosen before the window shows, because the viewer looks up its record from
        // the current line.
        lines.moveTo(line);
        auto viewer = std::make_unique<Viewer>();
        viewer->RoomSource = &rooms;
        viewer->LineSource = &lines;
        viewer->show();
        QApplication::processEvents();
        return viewer;
    }

    // Viewers hold plain pointers to these two queries, so a viewer must not outlive the test
    // object. The tests keep theirs in local variables.
    TKXQuery rooms{nullptr};
    TKXQuery lines{nullptr};
    ScopedModalScript dialogs;
};

TEST_P(ChargeViewersTest, TheReceivableViewerShowsItsStatusAndTheLinesThatPaidIt)
{
    auto shown = showFor<TShowClientOughtChargeItemForm>(0);
    TShowClientOughtChargeItemForm& viewer = *shown;
    ASSERT_EQ(viewer.Query->recordCount(), 1);
    EXPECT_EQ(viewer.Query->fieldByName("CHARGE_TYPE_NAME").asString(), "物业");
    EXPECT_EQ(viewer.StatusPanel->text(), "未审核");
    EXPECT_EQ(viewer.StatusPanel->palette().color(QPalette::Window), QColor(Qt::red));
    // Queued before the click, since the dialog runs while the click is being handled.
    dialogs.then(Acting<TSelectClientPayMoneyOughtForm>([](TSelectClientPayMoneyOughtForm& paid) {
        // R1 has other 物业费 lines, P2/1 and P3/1, but they pay O2 and O3. Only the receivable's id,
        // not room and item, leads to P1/1 alone.
        EXPECT_EQ(lineKeys(*paid.Query), QStringList{"P1/1"});
        EXPECT_EQ(paid.KX3DLabel1->Caption(), "幸福路R1室 张三 物业费");
        EXPECT_FALSE(paid.Button_Print->isVisible());
    }));
    Click(viewer, "button_Pay");
    EXPECT_TRUE(viewer.button_Pay->isEnabled());

    // A line paying no receivable: nothing shown, and the lines button does nothing.
    lines.moveTo(1);
    // The same window is read again after the cursor has moved, so the status text of O1 must be
    // cleared and not just left in place.
    viewer.OpenCharge();
    EXPECT_TRUE(viewer.Query->isEmpty());
    EXPECT_TRUE(viewer.StatusPanel->text().isEmpty());
    // No step is queued here, so a dialog opening now would be left to the check in TearDown.
    Click(viewer, "button_Pay");
}

TEST_P(ChargeViewersTest, TheRoomItemViewerShowsTheItemOrSaysTheRoomHasNone)
{
    {
        auto shown = showFor<TShowRoomPayChargeItemForm>(1);
        TShowRoomPayChargeItemForm& viewer = *shown;
        ASSERT_EQ(viewer.Query->recordCount(), 1);
        EXPECT_EQ(viewer.Query->fieldByName("CHARGE_EXPLAIN").asString(), "按月");
        // Both 水费 lines of R1 are expected: P1/2 belongs to 张三 and P4/1 to 王二.
        dialogs.then(Acting<TSelectClientPayMoneyForm>([](TSelectClientPayMoneyForm& itemLines) {
            // That item's lines of the room, whoever paid them.
            EXPECT_EQ(lineKeys(*itemLines.Query), (QStringList{"P1/2", "P4/1"}));
            EXPECT_EQ(itemLines.KX3DLabel1->Caption(), "幸福路R1室 水费");
        }));
        Click(viewer, "button_Pay");
        // An item that is found gives no message, which also leaves the list empty for the exact
        // comparison below.
        EXPECT_TRUE(boxes->texts().isEmpty());
    }
    auto shown = showFor<TShowRoomPayChargeItemForm>(0);
    TShowRoomPayChargeItemForm& viewer = *shown;
    EXPECT_TRUE(viewer.Query->isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目: 物业费\n\r该物业没有该名称的固定收费项目"});
    // With no item loaded, neither button may open a dialog; nothing is scripted for them.
    Click(viewer, "button_Pay");
    Click(viewer, "Button_Exp");
}

TEST_P(ChargeViewersTest, TheBillViewerShowsNothingForABillOfAnotherRoom)
{
    TKXQuery otherRoom(nullptr);
    otherRoom.setSql("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R2'");
    otherRoom.OpenData();
    // The bill source stays on P1, a bill of R1, while the room changes. With R1 the head and two
    // lines appear; with R2 both queries must be empty.
    for (TKXQuery* room : {&rooms, &otherRoom}) {
        TShowClientPayMoneyDetailForm viewer;
        viewer.RoomSource = room;
        viewer.BillSource = &lines;
        viewer.show();
        QApplication::processEvents();
        const bool own = room == &rooms;
        EXPECT_EQ(viewer.QyMasterShow->isEmpty(), !own);
        EXPECT_EQ(viewer.Query->recordCount(), own ? 2 : 0);
        // Nothing can be changed: the base's editing buttons are hidden, F3 starts no bill.
        EXPECT_FALSE(viewer.Button_New->isVisible());
        EXPECT_FALSE(viewer.button_edit->isVisible());
    }
}

// The head's and the line's money at two places, as the grid shows it; usage, count and price
// in their shortest form.
TEST_P(ChargeViewersTest, TheBillViewerShowsMoneyAtItsTwoPlaces)
{
    // Built by hand because this viewer takes a BillSource where showFor sets a LineSource.
    TShowClientPayMoneyDetailForm viewer;
    viewer.RoomSource = &rooms;
    viewer.BillSource = &lines;
    viewer.show();
    QApplication::processEvents();
    // Row 1 is the 水费 line, the one with a usage of 12.5; the 物业费 line has a usage of 0.
    viewer.Query->moveTo(1);
    QMap<QString, QString> shown;
    for (const TKXDBEdit* edit : viewer.findChildren<TKXDBEdit*>())
        shown.insert(edit->DataField(), edit->text());
    EXPECT_EQ(shown.value("CLIENT_PAY_MONEY"), "100.10");
    EXPECT_EQ(shown.value("CLIENT_PRIOR_SURPLUS"), "0.00");
    EXPECT_EQ(shown.value("CLIENT_CURRENTLY_SURPLUS"), "0.00");
    EXPECT_EQ(shown.value("CHARGE_MONEY"), "20.00");
    EXPECT_EQ(shown.value("CHARGE_MOVE_DATA"), "12.5");
    EXPECT_EQ(shown.value("CHARGE_MONTH_NUMBER"), "1");
}

// The print offers the lines as row fields and the head as master fields only, the occupant
// under the office's own caption; without the print right 打印 stays off.
TEST_P(ChargeViewersTest, TheBillViewerPrintsItsLinesUnderItsHead)
{
    // The caption is a global, so it is put back at the end. The ASSERT checks below sit in a
    // lambda and leave only that lambda, so the restore is still reached.
    const QString caption = GClientNameCaption;
    GClientNameCaption = "业主名称";
    for (const bool mayPrint : {false, true}) {
        TShowClientPayMoneyDetailForm viewer;
        viewer.RoomSource = &rooms;
        viewer.BillSource = &lines;
        viewer.Rights.Print = mayPrint;
        viewer.show();
        QApplication::processEvents();
        EXPECT_EQ(viewer.Button_Print->isEnabled(), mayPrint);
        if (!mayPrint)
            continue;
        dialogs.then(Acting<TSelectPrintTableForm>([&viewer](TSelectPrintTableForm& print) {
            // An unknown name gives a default entry, so a field missing from the print fails the
            // comparisons below instead of stopping the search.
            const auto entry = [&print](const QString& name) {
                for (const TPrintFields& field : print.GFIELDS_MD)
                    if (field.FieldName == name)
                        return field;
                return TPrintFields{};
            };
            ASSERT_FALSE(print.GFIELDS_MD.empty());
            EXPECT_EQ(print.GFIELDS_MD.front().FieldName, "CHARGE_ITEM_NAME");
            for (const char* line : {"CHARGE_ITEM_NAME", "CHARGE_REAL_MONEY", "NOTE"}) {
                EXPECT_EQ(entry(line).DataSet, "D") << line;
                EXPECT_TRUE(entry(line).Detail) << line;
            }
            EXPECT_TRUE(entry("CREATE_NAME").DataSet == "M") << "the head's, not the line's";
            const TPrintFields client = entry("CLIENT_NAME");
            EXPECT_EQ(client.Caption, "业主名称");
            EXPECT_EQ(client.DataSet, "M");
            EXPECT_TRUE(client.Master);
            EXPECT_FALSE(client.Detail);
            ASSERT_FALSE(print.DataSets.isEmpty());
            EXPECT_EQ(print.DataSets.front().first, "M");
            EXPECT_EQ(print.DataSets.front().second, static_cast<TDataSet*>(viewer.QyMasterShow));
            // The grid is disabled while the print dialog is open and must be enabled again once
            // the click returns.
            EXPECT_FALSE(viewer.DBGrid->isEnabled());
        }));
        Click(viewer, "Button_Print");
        EXPECT_TRUE(viewer.DBGrid->isEnabled());
    }
    GClientNameCaption = caption;
}

// Inherits the setup but not the tests: GoogleTest ties each test to the suite it names.
class AuditedReceivableViewerTest : public ChargeViewersTest {
protected:
    QString ReceivableStatus() const override { return "已审核"; }
};

TEST_P(AuditedReceivableViewerTest, AnAuditedReceivableShowsOnTheButtonFace)
{
    auto viewer = showFor<TShowClientOughtChargeItemForm>(0);
    EXPECT_EQ(viewer->StatusPanel->text(), "已审核");
    // The expected colour comes from the application palette, so the check holds under any style.
    EXPECT_EQ(viewer->StatusPanel->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

TENEMO_ON_EVERY_ENGINE(ChargeViewersTest);
// Parameters are instantiated per suite, so the derived suite needs a line of its own.
TENEMO_ON_EVERY_ENGINE(AuditedReceivableViewerTest);

}  // namespace
