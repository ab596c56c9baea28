/*
 * Tests the statistics window, which sums receivables into one row for each room and occupant, and
 * the detail viewer opened from such a row. Opening the window asks for a find and then for an
 * order, so the small functions below build scripted answers and open() queues them before showing
 * the form. Sums are compared as short texts made by sums(). The detail viewer reads the
 * statistics window's current row, so moving the query behind it and pressing its step buttons
 * work on the same position.
 */
#include "LedgerFixture.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemBaseForm.h"
#include "framework/KXQuery.h"
#include "receivables/ReceivablePayLinesHook.h"
#include "receivables/SelectClientOughtChargeItemForm.h"
#include "receivables/SumClientOughtMoneyForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Builds the answer that finds everything. The functions below are alike: they return a handler
// that runs later, when its dialog comes up.
ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}
// Builds the condition "status equals audited" in the three boxes and then confirms it. Entries
// are looked up by their text, so the handler does not depend on their positions.
ModalHandler FindAudited()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("状态"));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        form.ComboBox3->setCurrentIndex(form.ComboBox3->findText("已审核"));
        Click(form, "DownButton");
        Click(form, "SureButton");
    });
}
// Answers the order question. A number from 1 up picks the radio button of that number and
// confirms, while 0 returns without touching the dialog.
ModalHandler Sort(int option)
{
    return Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
        if (option == 0)
            return;  // left without a choice
        Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(choice, "Button_ok");
    });
}

class StatisticsFormTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        InsertRightsUser("U1");
        GrantRights("U1", "物业应收费用管理", "物业应收费用统计查询", {"BROWSE_RIGHT", "PRINT_RIGHT"});
        // A global flag, which is why TearDown() has to clear it again.
        GIsSystemUser = true;
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        LedgerTest::TearDown();
    }

    // Shows the form with its questions already answered. Pass no sort when the find is cancelled:
    // the order is then not asked, and a queued answer would wait for a dialog that does not come.
    std::unique_ptr<TSumClientOughtMoneyForm> open(ModalHandler find, std::optional<ModalHandler> sort)
    {
        dialogs.then(std::move(find));
        if (sort)
            dialogs.then(std::move(*sort));
        auto form = std::make_unique<TSumClientOughtMoneyForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // "room|occupant" to "charged/paid/owed", in the listed order.
    static QStringList sums(TDataSet& rows)
    {
        QStringList listed;
        const auto at = [&](int row, const char* field) {
            return rows.cellValue(row, rows.fieldIndex(field)).toString();
        };
        // Goes through a decimal, so that the expected texts do not depend on how many places an
        // engine returns.
        const auto money = [&](int row, const char* field) {
            return QString::fromStdString(MoneyTextToDecimal(at(row, field)).toString());
        };
        for (int row = 0; row < rows.recordCount(); ++row)
            listed << at(row, "ROOM_RECORD_ID") + "|" + at(row, "CLIENT_NAME") + "=" + money(row, "CHARGE_MONEY") + "/" +
                          money(row, "CHARGE_PAY_MONEY") + "/" + money(row, "CHARGE_OWE_MONEY");
        return listed;
    }

    // Makes the wanted row current, as the detail viewer depends on it. When nothing matches it
    // returns false with the last row current, so callers assert the result.
    static bool moveTo(TDataSet& rows, const QString& room, const QString& client)
    {
        for (int row = 0; row < rows.recordCount(); ++row) {
            rows.moveTo(row);
            if (rows.cellValue(row, rows.fieldIndex("ROOM_RECORD_ID")).toString() == room &&
                rows.cellValue(row, rows.fieldIndex("CLIENT_NAME")).toString() == client)
                return true;
        }
        return false;
    }

    ScopedModalScript dialogs;
};

TEST_P(StatisticsFormTest, ACancelledFirstFindShowsNothingAndAsksNoOrder)
{
    auto form = open(CancelFind(), std::nullopt);
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件：不显示资料");
    // The query is open and has no rows, which is different from a query that was not opened.
    ASSERT_TRUE(form->Query->GetActive());
    EXPECT_TRUE(form->Query->isEmpty());
    // Another node lists nothing either and still asks no order; the sums offer no room card.
    ASSERT_TRUE(selectNode(*form->KXTreeView, "002"));
    ASSERT_TRUE(form->Query->GetActive());
    EXPECT_TRUE(form->Query->isEmpty());
    EXPECT_EQ(form->findChild<QPushButton*>("Button_Room"), nullptr);
}

TEST_P(StatisticsFormTest, EachRoomAndOccupantSumsItsReceivablesWithEmptyMoneyAsZero)
{
    auto form = open(FindAll(), Sort(0));
    QStringList listed = sums(*form->Query);
    // Sorted because the order of the rows has a test of its own.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"R1|张三=260/170/90", "R1|李五=1049/0/1049", "R2|李四=170.75/80/90.75",
                                   "R3|王五=500/0/500"}));
    // 260 + 1049 + 170.75 + 500 = 1979.75 charged, and 90 + 1049 + 90.75 + 500 = 1729.75 owed.
    EXPECT_EQ(GetGridFooterValue(*form->DBGrid1, "CHARGE_MONEY"), "1979.75");
    EXPECT_EQ(GetGridFooterValue(*form->DBGrid1, "CHARGE_OWE_MONEY"), "1729.75");
    // Choosing a node lists its rooms only.
    ASSERT_TRUE(selectNode(*form->KXTreeView, "002"));
    EXPECT_EQ(sums(*form->Query), QStringList{"R3|王五=500/0/500"});
}

TEST_P(StatisticsFormTest, MoneyIsShownWithTwoDecimals)
{
    // A single decimal place, so the display has to add the zero: 160.3 must read 160.30.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_MONEY = 160.3, CHARGE_OWE_MONEY = 160.3 WHERE CHARGE_OUGHT_ID = "
         "'O12'");
    auto form = open(FindAll(), Sort(0));
    // Rows 张三 and 李五 (R1), 李四 (R2), 王五 (R3).
    EXPECT_EQ(ShownTexts(*form->DBGrid1, "CHARGE_MONEY"), (QStringList{"260.00", "1049.00", "170.75", "160.30"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, "CHARGE_PAY_MONEY"), (QStringList{"170.00", "0.00", "80.00", "0.00"}));
    EXPECT_EQ(ShownTexts(*form->DBGrid1, "CHARGE_OWE_MONEY"), (QStringList{"90.00", "1049.00", "90.75", "160.30"}));
}

TEST_P(StatisticsFormTest, TheChosenOrderListsTheLowestFirstAndNoChoiceListsByRoom)
{
    struct Case {
        int option;  // 0: the question left unanswered
        QStringList listed;
    };
    // Option 2 sorts by the amount charged (170.75, 260, 500, 1049) and option 4 by the amount
    // owed (90, 90.75, 500, 1049). The first two rows change places between them, which tells the
    // two orders apart.
    const Case cases[] = {
        {0, {"R1|张三=260/170/90", "R1|李五=1049/0/1049", "R2|李四=170.75/80/90.75", "R3|王五=500/0/500"}},
        {2, {"R2|李四=170.75/80/90.75", "R1|张三=260/170/90", "R3|王五=500/0/500", "R1|李五=1049/0/1049"}},
        {4, {"R1|张三=260/170/90", "R2|李四=170.75/80/90.75", "R3|王五=500/0/500", "R1|李五=1049/0/1049"}},
    };
    for (const Case& c : cases) {
        // The order is asked while the window opens, so each case needs a new one.
        auto form = open(FindAll(), Sort(c.option));
        EXPECT_EQ(sums(*form->Query), c.listed) << c.option;
    }
}

TEST_P(StatisticsFormTest, TheDetailShowsTheRowsReceivablesUnderTheFindAndStepsThroughTheRows)
{
    // A receivable without an occupant name has a row of its own, and its detail finds it.
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
         "CHARGE_ITEM_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS) "
         "VALUES ('O13', 'R2', '2024年03月', '01', '物业费', 5, 0, 5, '已审核')");
    auto form = open(FindAudited(), Sort(0));
    ASSERT_TRUE(selectNode(*form->KXTreeView, "001"));
    QStringList listed = sums(*form->Query);
    listed.sort();
    // The sums cover audited receivables alone: the first row charges 230 here against 260 when
    // everything is found.
    EXPECT_EQ(listed, (QStringList{"R1|张三=230/170/60", "R1|李五=1049/0/1049", "R2|=5/0/5", "R2|李四=150.25/80/70.25"}));
    ASSERT_TRUE(moveTo(*form->Query, "R2", ""));
    struct Seen {
        QString label;
        QStringList ids;
        bool editable = true;
    };
    // Copies out what the viewer shows, since the checks come after it has closed. A visible add
    // or confirm button counts as editable.
    const auto seen = [](TSelectClientOughtChargeItemForm& viewer) {
        Seen s{viewer.KX3DLabel1->Caption(), {}, viewer.button_add->isVisible() || viewer.button_Ok->isVisible()};
        for (int row = 0; row < viewer.Query->recordCount(); ++row)
            s.ids << viewer.Query->cellValue(row, viewer.Query->fieldIndex("CHARGE_OUGHT_ID")).toString();
        s.ids.sort();
        return s;
    };
    Seen empty, named, last;
    // The steps depend on their order. The viewer is read as it opens, on the row without an
    // occupant. It then goes to the last row, where one more step brings the message. At last the
    // query is put on a named row from behind, and one step back and one forward must return to it
    // with that row's receivables.
    dialogs.then(Acting<TSelectClientOughtChargeItemForm>([&](TSelectClientOughtChargeItemForm& viewer) {
        empty = seen(viewer);
        ASSERT_TRUE(moveTo(*form->Query, "R1", "李五"));
        Click(viewer.button1_first);
        Click(viewer.button1_last);
        last = seen(viewer);
        Click(viewer.button1_next);
        ASSERT_TRUE(moveTo(*form->Query, "R1", "李五"));
        Click(viewer.button1_prior);
        Click(viewer.button1_next);
        named = seen(viewer);
        viewer.reject();
    }));
    Click(form->Button_Detail);
    // The label joins the room's address and the occupant with a blank, which remains when there
    // is no occupant.
    EXPECT_EQ(empty.label, "幸福路R2室 ");
    EXPECT_EQ(empty.ids, QStringList{"O13"});
    EXPECT_FALSE(empty.editable);
    EXPECT_EQ(named.label, "幸福路R1室 李五");
    EXPECT_EQ(named.ids, (QStringList{"O05", "O06"}));
    EXPECT_FALSE(last.ids.isEmpty());
    // One message in all: the single step past the end caused it, and the other steps raised none.
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
    EXPECT_TRUE(form->Button_Detail->isEnabled());
}

TEST_P(StatisticsFormTest, TheDetailsPaymentLinesOpenOnTheCurrentReceivableAndRow)
{
    struct Opened {
        QString room, client, ought;
        bool print = false;
        bool buttonEnabled = true;
    };
    QList<Opened> opened;
    // Lets the opener below look at the viewer's button at the moment it is called.
    TSelectClientOughtChargeItemForm* shown = nullptr;
    // Replaces the window of payment lines by a function that records what it was given. The
    // values are copied at once, because the two queries can move on afterwards.
    SetReceivablePayLinesOpener([&](QWidget*, TDataSet* room, TDataSet* ought, const TRightsRecord& rights) {
        opened.push_back({room->fieldByName("ROOM_RECORD_ID").asString(), room->fieldByName("CLIENT_NAME").asString(),
                          ought->fieldByName("CHARGE_OUGHT_ID").asString(), rights.Print,
                          shown && shown->button_Pay->isEnabled()});
    });
    auto form = open(FindAll(), Sort(0));
    ASSERT_TRUE(moveTo(*form->Query, "R2", "李四"));
    dialogs.then(Acting<TSelectClientOughtChargeItemForm>([&](TSelectClientOughtChargeItemForm& viewer) {
        shown = &viewer;
        ASSERT_TRUE(viewer.button_Pay->isVisible());
        ASSERT_GE(viewer.Query->recordCount(), 2);
        // The second receivable is made current, so an opener that was given the first one would
        // be noticed.
        viewer.Query->moveTo(1);
        const QString second = viewer.Query->fieldByName("CHARGE_OUGHT_ID").asString();
        Click(viewer.button_Pay);
        // value(0) gives an empty record when nothing was opened, so the check fails without
        // reading past the list.
        EXPECT_EQ(opened.value(0).ought, second);
        viewer.reject();
    }));
    Click(form->Button_Detail);
    // The opener is kept outside the test and refers to its local variables, so it has to be
    // removed before they go.
    SetReceivablePayLinesOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].room, "R2");
    EXPECT_EQ(opened[0].client, "李四");
    EXPECT_TRUE(opened[0].print);
    // The button was disabled while the payment lines were open.
    EXPECT_FALSE(opened[0].buttonEnabled);
}

TENEMO_ON_EVERY_ENGINE(StatisticsFormTest);

}  // namespace
