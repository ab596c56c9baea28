/*
 * Drives the payment statistics windows, their drill-downs and the line lists that other windows
 * open, all on the fixture's bills. Modal dialogs are answered by handlers queued in the dialogs
 * script before the click that raises them, nested ones from inside the outer handler. Grids are
 * checked through their queries, their footers and the text they draw. Tests that install the
 * windows into the shared registries take them out again with uninstall(). The last test checks
 * row colours and needs no database.
 */
#include "PayFixture.h"
#include "charges/RoomChargeItemNameForm.h"
#include "charges/RoomItemPayLinesHook.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectRoomChargeItemEditForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/MoneyCellDelegate.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/tree/KXTreeView.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"
#include "payments/PaidLedgerForm.h"
#include "payments/PayStatisticsWindows.h"
#include "payments/SelectClientPayMoneyForm.h"
#include "payments/SelectClientPayMoneyOughtForm.h"
#include "payments/ShowClientPayMoneyBillForm.h"
#include "payments/ShowClientPayMoneyDetailForm.h"
#include "payments/ShowClientPayMoneyForm.h"
#include "payments/SumClientPayChargeItemNameForm.h"
#include "payments/SumClientPayMoneyBillForm.h"
#include "receivables/ReceivablePayLinesHook.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>

namespace {

ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}
// Answers the sort question that follows a confirmed find without picking anything, so the rows
// keep the window's own order.
ModalHandler NoSort()
{
    return Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {});
}

// Reads through a const query, so the current row stays where it is; tests rely on this when they
// check or use that row afterwards.
QStringList column(const TKXQuery& query, const char* field)
{
    QStringList values;
    for (int row = 0; row < query.recordCount(); ++row)
        values << query.cellValue(row, query.fieldIndex(field)).toString();
    return values;
}

// Puts the list on the first row with these values in these fields.
bool moveToRow(TKXQuery& rows, const std::vector<std::pair<const char*, QString>>& key)
{
    // fieldByName() reads the current row, so the list is moved before each comparison. When
    // nothing matches it is left on its last row, and an empty list gives false at once.
    for (int row = 0; row < rows.recordCount(); ++row) {
        rows.moveTo(row);
        if (std::all_of(key.begin(), key.end(),
                        [&](const auto& field) { return rows.fieldByName(field.first).asString() == field.second; }))
            return true;
    }
    return false;
}

// The room items of the fixture's bills, and the lines each owns, bills of every status included.
struct RoomItemLines {
    QString room, item;
    QStringList lines;  // bill/line
};
// Unpaid bills belong here too: P3 of R1 and P5 of R2, which the statistics leave out. 水费 of R1
// spans two occupants, 张三 on P1 and 王二 on P4.
const RoomItemLines kRoomItemLines[] = {
    {"R1", "物业费", {"P1/1", "P2/1", "P3/1"}},
    {"R1", "水费", {"P1/2", "P4/1"}},
    {"R2", "物业费", {"P5/1", "P6/1", "P6/2", "P6/3"}},
};

class PayWindowsTest : public PayTest {
protected:
    void SetUp() override
    {
        PayTest::SetUp();
        InsertRightsUser("U1");
        GIsSystemUser = true;
    }
    // The dialog check comes first, and the user flag is reset so that it does not leak into other
    // suites.
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        PayTest::TearDown();
    }

    // Opens a window for U1 with the browse and print rights. The rights and the dialog answers
    // are set up before the form exists, because showing it asks for the find at once. Pass false
    // for asksSort with a cancelled find: a queued sort answer would otherwise wait and meet a
    // later dialog.
    template <class Form>
    // A cancelled find asks no sort.
    std::unique_ptr<Form> open(const QString& program, ModalHandler find, bool asksSort = true)
    {
        GrantRights("U1", "物业收费管理", program, {"BROWSE_RIGHT", "PRINT_RIGHT"});
        dialogs.then(std::move(find));
        if (asksSort)
            dialogs.then(NoSort());
        auto form = std::make_unique<Form>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Walks the whole tree to the node with this id. Each node is expanded before its id is
    // compared, so the iterator goes on into children that expanding brings in; placeholders stand
    // for no project and are skipped. Choosing the node makes the window read its rows for that
    // project.
    static void select(TKXTreeView& tree, const QString& id)
    {
        tree.expandItem(tree.RootNode());
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            if (TKXTreeView::IsPlaceholder(*it))
                continue;
            tree.expandItem(*it);
            if (tree.GetNodeId(*it) == id)
                return tree.setCurrentItem(*it);
        }
        FAIL() << id.toStdString();
    }

    // Undoes InstallPayStatisticsWindows, so that other tests meet no installed windows.
    static void uninstall()
    {
        // Anything added to InstallPayStatisticsWindows needs its counterpart here. An empty
        // function takes an opener out; the windows are removed by the number or key they were
        // registered under.
        SetRoomItemPayLinesOpener({});
        SetReceivablePayLinesOpener({});
        UnregisterRoomSubWindow(6);
        UnregisterModuleWindow(kSumClientPayChargeItemNameFormKey);
        UnregisterModuleWindow(kSumClientPayMoneyBillFormKey);
        UnregisterModuleWindow(kClientSumChargeMoneyBillFormKey);
    }

    void insertRoomItems()
    {
        // Both items get the type '01', although P1's two lines show different type names, so the
        // line lists cannot depend on a matching type.
        for (const RoomItemLines& c : kRoomItemLines)
            exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
                 "VALUES (?, ?, '01')",
                 {c.room, c.item});
    }

    static bool footerIs(const TKXNDBGrid& grid, const char* field, const char* expected)
    {
        // Compares amounts and not text; use shown() where the number of decimal places matters.
        return sameAmount(GetGridFooterValue(grid, field), expected);
    }
    // The texts the grid draws in the column of `field`, top to bottom, then its footer.
    static QStringList shown(const TKXNDBGrid& grid, const char* field)
    {
        QStringList texts;
        // The cell text comes from the money delegate and not from the query, so the test sees the
        // drawn places. A grid without that delegate or column gives one telling text, which fails
        // the comparison and keeps last() valid.
        const auto* delegate = dynamic_cast<const TMoneyCellDelegate*>(grid.view()->itemDelegate());
        const int column = grid.columnOfField(field);
        if (!delegate || column < 0)
            return {"no column"};
        for (int row = 0; row < grid.view()->model()->rowCount(); ++row)
            texts << delegate->CellText(grid.view()->model()->index(row, column));
        return texts << grid.FooterText(column);
    }

    // Holds the answers in the order the dialogs are expected to appear.
    ScopedModalScript dialogs;
};

TEST_P(PayWindowsTest, LineStatisticsShowThePaidTotalsAndTheirLines)
{
    auto form = open<TSumClientPayChargeItemNameForm>("物业收费明细统计查询", FindAll());
    EXPECT_TRUE(form->KX3DLabel1->Caption().contains("只统计已付款和已对账的单据"));
    // One row for each item, room and occupant: three for R1 and one each for R2 and R3.
    ASSERT_EQ(form->QySum->recordCount(), 5);
    EXPECT_EQ(column(*form->QySum, "ROOM_RECORD_ID"), (QStringList{"R1", "R1", "R1", "R2", "R3"}));
    // 160.30 + 20 + 10 + 0.30 + 5 = 195.60, the five rows of the statistics.
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_REAL_MONEY", "195.60"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_MONEY", "195.50"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_AMERCEF_MONEY", "0.20"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_REDUCTION_MONEY", "0.10"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_MOVE_DATA", "16.5"));
    EXPECT_EQ(shown(*form->DBGrid1, "CHARGE_AMERCEF_MONEY").last(), "0.20");
    EXPECT_EQ(shown(*form->DBGrid1, "CHARGE_REAL_MONEY").last(), "195.60");
    EXPECT_EQ(form->QySum->fieldByName("CLIENT_ROOM_ADD").asString(), "幸福路R1室 张三");

    // The lines of the first row (张三's 物业费 of R1): the paid and the reconciled bill.
    dialogs.then(Acting<TShowClientPayMoneyForm>([](TShowClientPayMoneyForm& lines) {
        EXPECT_EQ(column(*lines.Query, "PAY_RECORD_ID"), (QStringList{"P1", "P2"}));
        EXPECT_TRUE(footerIs(*lines.DBGrid, "CHARGE_REAL_MONEY", "160.30"));
        EXPECT_EQ(lines.KX3DLabel1->Caption(), "幸福路R1室 物业费");
    }));
    // The drill-down works on the current row, so the row is chosen first. All three fields are
    // needed: R1 has 水费 rows as well, one of them for the same occupant.
    ASSERT_TRUE(
        moveToRow(*form->QySum, {{"CHARGE_ITEM_NAME", "物业费"}, {"ROOM_RECORD_ID", "R1"}, {"CLIENT_NAME", "张三"}}));
    Click(form->SpeedButton2);

    // The move buttons step the statistics while they are shown.
    form->QySum->moveTo(0);
    // From row 0 one step leads to row 1; recNo() counts from zero here.
    Click(form->button_next);
    EXPECT_EQ(form->QySum->recNo(), 1);

    // The export of the statistics totals the summed columns with the grid's footers.
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& print) {
        EXPECT_EQ(print.windowTitle(), "设置物业收费明细统计报表(报表模版)");
        std::map<QString, QString> totals;
        // Fields and totals are two lists paired by position, so the loop stops at the shorter
        // one.
        for (qsizetype i = 0; i < print.GEXCEL_FIELDS.size() && i < print.GEXCEL_SUMS.size(); ++i)
            totals[print.GEXCEL_FIELDS[i].name] = print.GEXCEL_SUMS[i].name;
        EXPECT_TRUE(sameAmount(totals["CHARGE_MONEY"], "195.50"));
        EXPECT_TRUE(sameAmount(totals["CHARGE_SUM_MONEY"], "195.70"));
        // The column is exported but has no total. The count is asked first because operator[]
        // would add a missing column and make it look merely empty.
        EXPECT_TRUE(totals.count("CHARGE_REAL_MONEY"));
        EXPECT_TRUE(totals["CHARGE_REAL_MONEY"].isEmpty());
        EXPECT_TRUE(totals["ROOM_ADD"].isEmpty());
    }));
    Click(form->button_print);

    // The same window now shows single lines, and SpeedButton2 changes its meaning with the view:
    // from the lines of a statistics row to the bill of a line.
    Click(form->RadioButton4);
    EXPECT_FALSE(form->DBGrid1->isVisible());
    EXPECT_EQ(form->SpeedButton2->text(), "收费单据明细");
    // P1 has two lines, P2, P4 and P7 one each and P6 three: 8. They must add up to the same
    // 195.60 as the grouped rows.
    EXPECT_EQ(form->Query->recordCount(), 8);
    EXPECT_TRUE(footerIs(*form->DBGrid2, "CHARGE_REAL_MONEY", "195.60"));
    // A line's bill, in the viewer, with the line list as its room and its bill.
    form->Query->moveTo(0);
    // Read before the click, so that the viewer is compared with the row it was opened from.
    const QString bill = form->Query->fieldByName("PAY_RECORD_ID").asString();
    dialogs.then(Acting<TShowClientPayMoneyDetailForm>([bill](TShowClientPayMoneyDetailForm& viewer) {
        EXPECT_EQ(viewer.QyMasterShow->fieldByName("PAY_RECORD_ID").asString(), bill);
        EXPECT_FALSE(viewer.Query->isEmpty());
    }));
    Click(form->SpeedButton2);
}

TEST_P(PayWindowsTest, AProjectNodeNarrowsTheStatisticsAndACancelledFindShowsNothing)
{
    auto form = open<TSumClientPayChargeItemNameForm>("物业收费明细统计查询", CancelFind(), false);
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(form->QySum->isEmpty());
    // The drill-down on empty statistics opens nothing.
    Click(form->SpeedButton2);
    // No answer was queued for the click above, so a window opened by it would count as unexpected
    // in TearDown.
    dialogs.then(FindAll());
    dialogs.then(NoSort());
    Click(form->button_find);
    EXPECT_EQ(form->QySum->recordCount(), 5);
    // The node narrows the find already made without asking for it again; no further answer is
    // queued.
    select(*form->KXTreeView, "001002");
    EXPECT_EQ(column(*form->QySum, "ROOM_RECORD_ID"), QStringList{"R2"});
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CHARGE_REAL_MONEY", "0.30"));
}

TEST_P(PayWindowsTest, EachViewIsReadAgainOnlyForANewNodeOrFind)
{
    auto form = open<TSumClientPayChargeItemNameForm>("物业收费明细统计查询", FindAll());
    ASSERT_EQ(form->QySum->recordCount(), 5);
    // Added after the statistics were read. Whether P8 shows up therefore tells if a view was read
    // again or shows its earlier rows.
    bill("P8", "R2", "202406000007", "2024-06-25", "李四", "已付款", {"7", "0", "7", "7", "0"});
    line("P8", 1, "01", "电梯费", {"0", "0", "1", "7", "7", "0", "7", "0", "7"});
    Click(form->RadioButton4);
    // The line view is read for the first time here, so it has the 8 lines of the fixture and the
    // new one.
    EXPECT_EQ(form->Query->recordCount(), 9);
    // Back in the statistics without a new node or find: the rows read before.
    Click(form->RadioButton3);
    EXPECT_EQ(form->QySum->recordCount(), 5);
    // A node chosen in the line view: the statistics are read for it when they are shown again.
    Click(form->RadioButton4);
    select(*form->KXTreeView, "001002");
    // R2 has the three lines of P6 and the one of P8; P5 is not paid.
    EXPECT_EQ(form->Query->recordCount(), 4);
    Click(form->RadioButton3);
    QStringList items = column(*form->QySum, "CHARGE_ITEM_NAME");
    // Sorted because the check is about which items were read, not about their order.
    items.sort();
    EXPECT_EQ(items, (QStringList{"物业费", "电梯费"}));
}

TEST_P(PayWindowsTest, AUserWithoutProjectRightsSeesNothingAtTheRoot)
{
    // SetUp made U1 a system user, who sees every project; this must be undone before the window
    // reads its rows.
    GIsSystemUser = false;
    auto form = open<TSumClientPayMoneyBillForm>("物业收费单据统计查询", FindAll());
    EXPECT_TRUE(form->Query->isEmpty());
    // The right reaches the window with the next find. Project 002 holds R3, so that room alone
    // appears.
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '002')");
    dialogs.then(FindAll());
    dialogs.then(NoSort());
    Click(form->button_find);
    EXPECT_EQ(column(*form->Query, "ROOM_RECORD_ID"), QStringList{"R3"});
}

TEST_P(PayWindowsTest, BillStatisticsSumTheHeadsAndOpenTheBillsAndABill)
{
    auto form = open<TSumClientPayMoneyBillForm>("物业收费单据统计查询", FindAll());
    // Bills are grouped by room and occupant: two rows for R1, one each for R2 and R3.
    ASSERT_EQ(form->Query->recordCount(), 4);
    // The footers agree with each other: 195.60 - 0.30 = 195.30, and 195.30 + 0.10 = 195.40.
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_PAY_MONEY", "195.60"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_PRIOR_SURPLUS", "0.30"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_SUM_PAY_MONEY", "195.30"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_REAL_PAY_MONEY", "195.40"));
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_CURRENTLY_SURPLUS", "0.10"));
    // Rows 张三 and 王二 (R1), 李四 (R2) and R3's bill without an occupant; every sum, cell and
    // footer, reads at two places.
    EXPECT_EQ(shown(*form->DBGrid1, "CLIENT_PAY_MONEY"), (QStringList{"180.30", "10.00", "0.30", "5.00", "195.60"}));
    EXPECT_EQ(shown(*form->DBGrid1, "CLIENT_PRIOR_SURPLUS"), (QStringList{"0.30", "0.00", "0.00", "0.00", "0.30"}));
    EXPECT_EQ(shown(*form->DBGrid1, "CLIENT_REAL_PAY_MONEY"), (QStringList{"180.10", "10.00", "0.30", "5.00", "195.40"}));
    EXPECT_EQ(shown(*form->DBGrid1, "CLIENT_CURRENTLY_SURPLUS"), (QStringList{"0.10", "0.00", "0.00", "0.00", "0.10"}));

    // The last row is the room whose bill has no occupant; its bills are found all the same.
    form->Query->moveTo(form->Query->recordCount() - 1);
    EXPECT_EQ(form->Query->fieldByName("ROOM_RECORD_ID").asString(), "R3");
    dialogs.then(Acting<TShowClientPayMoneyBillForm>([](TShowClientPayMoneyBillForm& bills) {
        EXPECT_EQ(column(*bills.Query, "PAY_RECORD_ID"), QStringList{"P7"});
    }));
    Click(form->SpeedButton2);

    form->Query->moveTo(0);
    ASSERT_EQ(form->Query->fieldByName("CLIENT_NAME").asString(), "张三");
    dialogs.then(Acting<TShowClientPayMoneyBillForm>([this](TShowClientPayMoneyBillForm& bills) {
        EXPECT_EQ(column(*bills.Query, "PAY_RECORD_ID"), (QStringList{"P1", "P2"}));
        EXPECT_TRUE(footerIs(*bills.DBGrid, "CLIENT_PAY_MONEY", "180.30"));
        // Queued from inside the outer handler, just before the click on button_Pay that opens the
        // viewer.
        dialogs.then(Acting<TShowClientPayMoneyDetailForm>([](TShowClientPayMoneyDetailForm& viewer) {
            EXPECT_EQ(viewer.QyMasterShow->fieldByName("CLIENT_PAY_ID").asString(), "202405000001");
            EXPECT_EQ(column(*viewer.Query, "CHARGE_ITEM_NAME"), (QStringList{"物业费", "水费"}));
            EXPECT_EQ(column(*viewer.Query, "CHARGE_TYPE_NAME"), (QStringList{"物业", "水电"}));
            EXPECT_TRUE(footerIs(*viewer.DBGrid, "CHARGE_REAL_MONEY", "100.10"));
            Click(viewer.button1_next);
            EXPECT_EQ(viewer.QyMasterShow->fieldByName("CLIENT_PAY_ID").asString(), "202406000001");
            // P2 is the last bill of the list, so this click leaves the viewer where it is and
            // raises the message checked at the end.
            Click(viewer.button1_next);
            EXPECT_EQ(viewer.QyMasterShow->fieldByName("CLIENT_PAY_ID").asString(), "202406000001");
        }));
        Click(bills, "button_Pay");
        // The viewer moved the bills list.
        EXPECT_EQ(bills.Query->fieldByName("PAY_RECORD_ID").asString(), "P2");
    }));
    Click(form->SpeedButton2);
    // The whole list of messages is compared, so a second box, or one from the first step, would
    // fail as well.
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
}

TEST_P(PayWindowsTest, AFindOnTheStatusCountsThoseBillsAndDropsThePaidNote)
{
    auto form = open<TSumClientPayMoneyBillForm>("物业收费单据统计查询", FindAll());
    EXPECT_TRUE(form->KX3DLabel1->Caption().contains("只统计已付款和已对账的单据"));
    // Picks field, comparison and value, adds them as a condition and then confirms the find.
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        find.ComboBox1->setCurrentText("状态");
        find.ComboBox2->setCurrentText("等于");
        find.ComboBox3->setCurrentText("待收款");
        Click(find, "DownButton");
        Click(find, "SureButton");
    }));
    dialogs.then(NoSort());
    Click(form->button_find);
    // The only bill awaiting payment is P5 of R2 with 30. Without the default being dropped, the
    // two status conditions would exclude each other and leave no row.
    EXPECT_EQ(column(*form->Query, "ROOM_RECORD_ID"), QStringList{"R2"});
    EXPECT_TRUE(footerIs(*form->DBGrid1, "CLIENT_PAY_MONEY", "30"));
    EXPECT_TRUE(form->KX3DLabel1->Caption().contains("待收款"));
    EXPECT_FALSE(form->KX3DLabel1->Caption().contains("只统计"));
}

TEST_P(PayWindowsTest, TheRoomsButtonListsEveryLineOfTheRoomAndStepsTheRooms)
{
    // The room button and the module windows are found through registries, which hold these
    // entries only after the install.
    InstallPayStatisticsWindows();
    const RoomSubWindow* entry = FindRoomSubWindow(6);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Caption(), "物业收费单据收费明细");
    EXPECT_TRUE(ModuleWindowFactory(kSumClientPayChargeItemNameFormKey));
    EXPECT_TRUE(ModuleWindowFactory(kClientSumChargeMoneyBillFormKey));
    // Ordered by room, so the list starts on R1 and one step forward is R2.
    TKXQuery rooms(nullptr);
    rooms.setSql("SELECT * FROM KX_ROOM_TABLE ORDER BY ROOM_ORDER");
    rooms.OpenData();
    QWidget owner;
    RoomKeptObjects kept;
    // The empty rights record is why the print button is off in the list. The list steps the rooms
    // query itself, so the query has to outlive the call.
    RoomSubWindowContext context{owner, rooms, TRightsRecord{}, nullptr, kept};
    dialogs.then(Acting<TSelectClientPayMoneyForm>([](TSelectClientPayMoneyForm& lines) {
        // Every status, in the order paid.
        EXPECT_EQ(column(*lines.Query, "CLIENT_PAY_ID"),
                  (QStringList{"202405000001", "202405000001", "202406000001", "202406000002", "202406000003"}));
        EXPECT_EQ(column(*lines.Query, "STATUS"), (QStringList{"已付款", "已付款", "已对账", "未审核", "已付款"}));
        // All four bills of R1 count, whatever their status: 100.10 + 80.20 + 50 + 10 = 240.30.
        EXPECT_TRUE(footerIs(*lines.DBGrid, "CHARGE_REAL_MONEY", "240.30"));
        EXPECT_EQ(lines.KX3DLabel1->Caption(), "幸福路R1室");
        EXPECT_FALSE(lines.Button_Print->isEnabled());
        Click(lines.button1_next);
        EXPECT_EQ(column(*lines.Query, "PAY_RECORD_ID"), (QStringList{"P5", "P6", "P6", "P6"}));
        EXPECT_TRUE(footerIs(*lines.DBGrid, "CHARGE_REAL_MONEY", "30.30"));
    }));
    entry->Open(context);
    // The entry came from the registry, so it is used before the windows are taken out.
    uninstall();
    // The list stepped the rooms window's own list.
    EXPECT_EQ(rooms.fieldByName("ROOM_RECORD_ID").asString(), "R2");
}

TEST_P(PayWindowsTest, TheRoomLinesPrintOffersTheRoomsFieldsAsMasterFieldsOnly)
{
    TKXQuery rooms(nullptr);
    rooms.setSql("SELECT * FROM KX_ROOM_TABLE ORDER BY ROOM_ORDER");
    rooms.OpenData();
    const TPrintFieldsArray roomFields{{"ROOM_ID", "房号", "M", true, true}, {"ROOM_ADD", "物业位置", "M", true, true}};
    TSelectClientPayMoneyForm lines;
    // With both sources on the rooms list the window shows every line of the current room, R1. The
    // sources, print fields and rights are set before show(), as the window's opener would do; the
    // field list is passed by pointer and must outlive the window.
    lines.RoomSource = &rooms;
    lines.ItemSource = &rooms;
    lines.RoomPrintFields = &roomFields;
    lines.Rights.Print = true;
    lines.show();
    QApplication::processEvents();
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& print) {
        // Two room fields follow at least one field of the lines. The ASSERT also guards front()
        // and back() against an empty list.
        ASSERT_GE(print.GFIELDS_MD.size(), 3u);
        const TPrintFields& last = print.GFIELDS_MD.back();
        EXPECT_EQ(last.FieldName, "ROOM_ADD");
        EXPECT_FALSE(last.Detail);
        EXPECT_EQ(print.GFIELDS_MD.front().FieldName, "CLIENT_PAY_ID");
        // The export has the lines' own columns only, the money and counts totalled.
        std::map<QString, QString> totals;
        for (qsizetype i = 0; i < print.GEXCEL_FIELDS.size() && i < print.GEXCEL_SUMS.size(); ++i)
            totals[print.GEXCEL_FIELDS[i].name] = print.GEXCEL_SUMS[i].name;
        // Asked before any operator[] on this name, which would add the key itself.
        EXPECT_EQ(totals.count("ROOM_ADD"), 0u);
        EXPECT_TRUE(sameAmount(totals["CHARGE_REAL_MONEY"], "240.30"));
        // The paid lines of R1 carry 2 + 1 + 2 months and P3 one more: 6.
        EXPECT_TRUE(sameAmount(totals["CHARGE_MONTH_NUMBER"], "6"));
        EXPECT_TRUE(totals["CHARGE_MOVE_DATA"].isEmpty());
    }));
    Click(lines, "Button_Print");
}

TEST_P(PayWindowsTest, TheChargesAndReceivablesOpenTheirLineListsThroughTheHooks)
{
    // With no opener installed the hook answers false and opens nothing.
    EXPECT_FALSE(OpenReceivablePayLines(nullptr, nullptr, nullptr, {}));
    InstallPayStatisticsWindows();
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R1', '水费', '02')");
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, STATUS, CLIENT_NAME) VALUES ('O2', 'R1', '2024年06月', '01', '物业费', '已审核', '张三')");
    TKXQuery rooms(nullptr);
    rooms.setSql("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'");
    rooms.OpenData();
    TKXQuery items(nullptr);
    items.setSql("SELECT * FROM KX_ROOM_CHARGE_ITEM_TABLE");
    items.OpenData();
    TKXQuery oughts(nullptr);
    oughts.setSql("SELECT * FROM KX_CLIENT_OUGHT_MONEY_TABLE");
    oughts.OpenData();
    // P4 belongs to 王二 and P1 to 张三: the list of a room item goes by room and item, whoever lived
    // there.
    dialogs.then(Acting<TSelectClientPayMoneyForm>([](TSelectClientPayMoneyForm& lines) {
        EXPECT_EQ(column(*lines.Query, "PAY_RECORD_ID"), (QStringList{"P1", "P4"}));
        EXPECT_EQ(lines.KX3DLabel1->Caption(), "幸福路R1室 水费");
    }));
    EXPECT_TRUE(OpenRoomItemPayLines(nullptr, &rooms, &items, {}));
    // P1 also has 物业费 of 张三 in R1, yet only P2 is listed: this list follows the receivable and not
    // just its room, item and occupant.
    dialogs.then(Acting<TSelectClientPayMoneyOughtForm>([](TSelectClientPayMoneyOughtForm& lines) {
        EXPECT_EQ(column(*lines.Query, "PAY_RECORD_ID"), QStringList{"P2"});
        EXPECT_EQ(lines.KX3DLabel1->Caption(), "幸福路R1室 张三 物业费");
    }));
    EXPECT_TRUE(OpenReceivablePayLines(nullptr, &rooms, &oughts, {}));
    uninstall();
}

// Clicks the button and gives back the lines of the list it opened, with the button off meanwhile.
QStringList linesOpenedBy(ScopedModalScript& dialogs, QWidget& window, const char* button, const QString& item)
{
    // Filled by the handler while the click is still waiting on the modal list. If no list opens
    // it stays empty, and the caller's comparison fails.
    QStringList shown;
    auto* pressed = window.findChild<QPushButton*>(button);
    dialogs.then(Acting<TSelectClientPayMoneyForm>([&](TSelectClientPayMoneyForm& lines) {
        // The button must be off while its list is open and on again after it closes, which is
        // checked below the click.
        EXPECT_FALSE(pressed->isEnabled());
        for (int row = 0; row < lines.Query->recordCount(); ++row) {
            lines.Query->moveTo(row);
            EXPECT_EQ(lines.Query->fieldByName("CHARGE_ITEM_NAME").asString(), item);
            shown << lines.Query->fieldByName("PAY_RECORD_ID").asString() + "/" +
                         lines.Query->fieldByName("DETAIL_RECORD_ID").asString();
        }
    }));
    Click(window, button);
    EXPECT_TRUE(pressed->isEnabled());
    return shown;
}

TEST_P(PayWindowsTest, TheReadingWindowShowsTheLinesOfTheCurrentRoomItem)
{
    insertRoomItems();
    InstallPayStatisticsWindows();
    auto form = open<TRoomChargeItemNameForm>("物业固定计量仪表抄表", CancelFind(), false);
    ASSERT_TRUE(form->Query->isEmpty());
    Click(*form, "Button_pay");  // an empty list opens nothing
    // The one dialog so far is the cancelled find of the opening.
    EXPECT_EQ(dialogs.opened(), 1);
    // This window asks for no sort after the find, so one answer is enough.
    dialogs.then(FindAll());
    QTest::mouseClick(form->button_find, Qt::LeftButton);
    for (const RoomItemLines& c : kRoomItemLines) {
        ASSERT_TRUE(moveToRow(*form->Query, {{"ROOM_RECORD_ID", c.room}, {"CHARGE_ITEM_NAME", c.item}}))
            << c.room.toStdString() << c.item.toStdString();
        EXPECT_EQ(linesOpenedBy(dialogs, *form, "Button_pay", c.item), c.lines) << c.room.toStdString();
    }
    // The list of lines belongs to room items; in the other view of the window the button is
    // hidden.
    form->RadioTotalMeters->setChecked(true);
    EXPECT_TRUE(form->Button_pay->isHidden());
    // The window is closed before the opener its button calls is taken away.
    form.reset();
    uninstall();
}

TEST_P(PayWindowsTest, ThePerRoomWindowShowsTheLinesOfTheCurrentItemOfEachRoom)
{
    insertRoomItems();
    InstallPayStatisticsWindows();
    TKXQuery rooms(nullptr);
    rooms.setSql("SELECT * FROM KX_ROOM_TABLE ORDER BY ROOM_ORDER");
    rooms.OpenData();
    // The pickers are declared before the window that points to them, so they are destroyed after
    // it.
    TSelectChargeTypeForm typePicker;
    TSelectChargeItemEditForm itemPicker;
    TSelectRoomChargeItemEditForm window;
    window.RoomQuery = &rooms;
    window.ChargeTypePicker = &typePicker;
    window.ChargeItemPicker = &itemPicker;
    window.Rights.Browse = window.Rights.Add = true;
    // The handler receives the window itself, and runs once RunModal below has shown it.
    dialogs.then(Acting<TSelectRoomChargeItemEditForm>([&](TSelectRoomChargeItemEditForm& shown) {
        for (const QString room : {"R1", "R2"}) {
            for (const RoomItemLines& c : kRoomItemLines) {
                if (c.room != room)
                    continue;
                ASSERT_TRUE(moveToRow(*shown.Query, {{"ROOM_RECORD_ID", c.room}, {"CHARGE_ITEM_NAME", c.item}}))
                    << c.item.toStdString();
                EXPECT_EQ(linesOpenedBy(dialogs, shown, "Button_pay", c.item), c.lines) << c.room.toStdString();
            }
            // Clicked after each room, so the loop ends with the window on R3.
            Click(shown, "Button_next");
        }
        // R3 has no items; a new row of R2 has no lines yet.
        ASSERT_TRUE(shown.Query->isEmpty());
        // A baseline, since the lists opened above are already counted. Neither click on
        // Button_pay below may raise it.
        const int before = dialogs.opened();
        Click(shown, "Button_pay");
        Click(shown, "Button_prior");
        Click(shown, "Button_add");
        Click(shown, "Button_pay");
        EXPECT_EQ(dialogs.opened(), before);
        // Drops the new row, so the window closes without an edit left open.
        Click(shown, "button_cancel");
    }));
    RunModal(window);
    uninstall();
}

TEST(PayColours, RowsTellUnauditedBillsAndReceivableLines)
{
    struct Case {
        QString status;
        bool receivable;
        // No value means that the row keeps the grid's ordinary colours.
        std::optional<QColor> background, selected;
    } cases[] = {
        {"未审核", true, QColor(203, 151, 255), QColor(203, 151, 255)},
        {"未审核", false, QColor(208, 255, 220), QColor(208, 255, 220)},
        {"已付款", true, QColor(231, 206, 255), QColor(203, 151, 255)},
        {"已付款", false, std::nullopt, std::nullopt},
    };
    // A receivable line sets the colour before the status does: unaudited it is (203, 151, 255)
    // and not the (208, 255, 220) of other unaudited lines. Paid, it has a lighter background but
    // the same selected font.
    for (const Case& c : cases) {
        const BillLineColours colours = BillViewerLineColours(c.status, c.receivable);
        EXPECT_EQ(colours.background, c.background) << c.status.toStdString() << c.receivable;
        EXPECT_EQ(colours.selectedFont, c.selected) << c.status.toStdString() << c.receivable;
    }
    EXPECT_EQ(StatisticsBillColours("待收款")->first, QColor(255, 247, 255));
    EXPECT_EQ(StatisticsBillColours("待收款")->second, QColor(255, 243, 238));
    // A status without colours of its own gives an empty optional, so callers must test it before
    // reading the pair.
    EXPECT_FALSE(StatisticsBillColours("已付款"));
}

TENEMO_ON_EVERY_ENGINE(PayWindowsTest);

}  // namespace
