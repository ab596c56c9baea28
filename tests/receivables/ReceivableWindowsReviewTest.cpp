// The receivables list as a clerk reads it: receivables of the largest amounts the money columns
// hold, both signs, are read whole in their cells and footers at the columns' default widths, in
// the plain and the accounting display alike.
#include "ReceivableFixture.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/SessionOptions.h"
#include "framework/KXQuery.h"
#include "receivables/ClientOughtMoneyForm.h"
#include "receivables/EditChargeBatchForm.h"
#include "receivables/EditClientOughtMoneyForm.h"
#include "component/edit/KXDBEdit.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Every test here starts from two receivables at the limits of their money columns. The windows
// that pop up while a form opens are answered from a script, so a test queues its answers before
// the action that brings the window up.
class ReceivableWindowsReviewTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        twoRoomsAndTheFee();
        const QString ought =
            "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
            "CHARGE_ITEM_NAME, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MOVE_DATA, CHARGE_SUM_DATA, CHARGE_PRICE, "
            "CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS) "
            "VALUES (?, ?, '2024年05月', '01', '物业费', '2024-05-01', '2024-05-31', ?, ?, ?, ?, ?, ?, ?)";
        // The two rows mirror each other in sign, so each money column holds both extremes and its
        // footer has a known sum: 999999999999.99 + -99999999999.99 = 900000000000.00, the same
        // for charged, paid and owed. The negative has one nine fewer, which makes both texts 15
        // characters long.
        exec(ought, {"240601120000", "R1", "999999.99", "999999.99", "99999.5", "999999999999.99",
                     "-99999999999.99", "999999999999.99", "未审核"});
        exec(ought, {"240601120001", "R2", "-99999.99", "-99999.99", "0.000001", "-99999999999.99",
                     "999999999999.99", "-99999999999.99", "已审核"});
    }
    void TearDown() override
    {
        // A window that no script step expected fails the test here. The two flags are globals
        // that outlive the forms: the width test ends with the accounting display on, and the next
        // test would inherit it without this reset.
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        GFinancialFormat = false;
        ReceivableTest::TearDown();
    }

    // The list as it opens on every receivable, in the default order.
    void showAll(TClientOughtMoneyForm& form)
    {
        // Both answers are queued before show(), because the modal windows come up while the form
        // is opening. The find comes first and the order question second. The empty handler leaves
        // that question without a choice, which gives the default order.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) { Click(find, "AllDataButton"); }));
        dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {}));
        form.show();
        QApplication::processEvents();
    }

    ScopedModalScript dialogs;
};

// Runs the same list twice, once in each display. The flag is set before the form is built, so a
// fresh form opens under it each time.
TEST_P(ReceivableWindowsReviewTest, LargestAmountsAreReadWholeAtTheDefaultWidths)
{
    GrantRights("U1", "物业应收费用管理", "物业应收费用录入编辑", {"BROWSE_RIGHT"});
    for (const bool financial : {false, true}) {
        SCOPED_TRACE(financial ? "accounting display" : "plain display");
        GFinancialFormat = financial;
        TClientOughtMoneyForm form;
        showAll(form);
        // Without this check an empty list would pass the width check, having no figure to cut.
        ASSERT_EQ(form.Query->recordCount(), 2);
        EXPECT_EQ(FiguresNotShownWhole(*form.DBGrid1), QStringList());
        for (const char* column : {"CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY"})
            EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField(column)), "900000000000.00") << column;
        // Two footers hold no sum of money: the status column carries the caption and the room
        // column the number of rows listed.
        EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField("STATUS")), "合计");
        EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField("ROOM_ADD")), "2");
    }
}

TEST_P(ReceivableWindowsReviewTest, TheToolBarStepsThroughTheListedReceivables)
{
    GrantRights("U1", "物业应收费用管理", "物业应收费用录入编辑", {"BROWSE_RIGHT"});
    TClientOughtMoneyForm form;
    showAll(form);
    ASSERT_EQ(form.Query->recordCount(), 2);
    // The steps build on each other, since each begins on the row where the one before stopped.
    // The expected rows alternate 1, 0, 1, 0, so a button that does nothing leaves the wrong row
    // and fails.
    const struct {
        const char* button;
        int row;
    } steps[] = {{"button_Last", 1}, {"button_Prior", 0}, {"button_next", 1}, {"button_First", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        Click(form.findChild<QToolButton*>(step.button));
        EXPECT_EQ(form.Query->recNo(), step.row);
    }
}

TEST_P(ReceivableWindowsReviewTest, TheEditorOpenedByF6ShowsTheLargestReceivableWhole)
{
    GrantRights("U1", "物业应收费用管理", "物业应收费用录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT"});
    TClientOughtMoneyForm form;
    showAll(form);
    // F6 opens the editor on the current row, so this has to be the receivable that carries the
    // largest positive amounts.
    ASSERT_EQ(form.Query->fieldByName("CHARGE_OUGHT_ID").asString(), "240601120000");
    QStringList cut;
    QString money;
    // The editor is modal and exists just while this handler runs. What it shows is therefore
    // copied out to cut and money and judged after PressKey() has returned.
    dialogs.then(Acting<TEditClientOughtMoneyForm>([&](TEditClientOughtMoneyForm& editor) {
        cut = BoxesNotShownWhole(editor);
        // Twelve nines in a row pick out the charged and owed amounts. The paid amount,
        // -99999999999.99, has eleven before the point and is passed over.
        for (QLineEdit* box : editor.findChildren<QLineEdit*>())
            if (box->isVisible() && box->text().contains("999999999999"))
                money = box->text();
        // Escape closes the editor, which lets the F6 key press below return.
        PressKey(editor, Qt::Key_Escape);
    }));
    PressKey(form, Qt::Key_F6);
    EXPECT_EQ(money, "999999999999.99");
    EXPECT_EQ(cut, QStringList());
}

TEST_P(ReceivableWindowsReviewTest, TheBatchWindowShowsTheLargestKeptParametersWhole)
{
    // The row is stored before the window is built, since the window fills its boxes from the kept
    // parameters. Both texts fill their columns at two bytes a character: ten make the 20 bytes of
    // the item, fifteen the 30 bytes of the explanation.
    exec("INSERT INTO KX_CLIENT_BATCH_OUGHT_MONEY_TABLE (CHARGE_MONTH_ID, CHARGE_MONTH, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
         "CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_MONTH_NUMBER, CHARGE_PRICE, CHARGE_EXPLAIN, CHARGE_MODULUS, "
         "CHARGE_WEAR) VALUES ('A001', '2024年12月', '01', ?, '2024-12-01', '2024-12-31', 999999999999.99, "
         "999999999.999999, ?, 99999999999.9999, 999999999.999999)",
         {QString(10, u'费'), QString(15, u'说')});
    TEditChargeBatchForm window;
    window.RoomTypeId = "001";
    window.RoomTypeName = "阳光花园";
    window.show();
    QApplication::processEvents();
    // Shows that the stored row reached the boxes. Empty boxes would pass the next check too.
    EXPECT_EQ(window.KXDBEdit83->text(), "999999999.999999");
    EXPECT_EQ(BoxesNotShownWhole(window), QStringList());
}

TEST_P(ReceivableWindowsReviewTest, RowsArePaintedByStatusAndMoneyStillOwed)
{
    // The two receivables from SetUp() go, so that row n of the list is entry n of the table
    // below.
    exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
    // The owed amounts sit on both sides of the limit: 0.05 still leaves an audited row white,
    // 0.06 colours it, and -0.06 does the same, so the size counts and not the sign. The unaudited
    // row has a colour of its own though it owes 0.
    const struct {
        const char* status;
        const char* owed;
        QColor background;  // white: the grid's own
    } rows[] = {
        {"未审核", "0", QColor(255, 210, 255)},       {"已审核", "0.04", Qt::white},
        {"已审核", "0.05", Qt::white},                {"已审核", "0.06", QColor(255, 215, 215)},
        {"已审核", "-0.06", QColor(255, 215, 215)},   {"已审核", "999999999999.99", QColor(255, 215, 215)},
    };
    // One period a row, so the list keeps the table's order.
    for (int n = 0; n < static_cast<int>(std::size(rows)); ++n)
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_OWE_MONEY, STATUS) VALUES (?, 'R1', ?, '01', '物业费', ?, ?)",
             {QString("O%1").arg(n), QString("2024年%1月").arg(n + 1, 2, 10, QChar(u'0')), rows[n].owed, rows[n].status});
    GrantRights("U1", "物业应收费用管理", "物业应收费用录入编辑", {"BROWSE_RIGHT"});
    TClientOughtMoneyForm form;
    showAll(form);
    TKXNDBGrid& grid = *form.DBGrid1;
    // Also keeps rows[row] within the table in the loop below.
    ASSERT_EQ(form.Query->recordCount(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < form.Query->recordCount(); ++row) {
        const auto& expected = rows[row];
        SCOPED_TRACE(std::string(expected.status) + " " + expected.owed);
        EXPECT_EQ(form.Query->cellValue(row, form.Query->fieldIndex("STATUS")).toString(), expected.status);
        for (const bool selected : {false, true}) {
            // A new white and black canvas for each call, so a row the handler leaves alone reads
            // as white with black text, and no colour is carried over from the row before.
            TCellCanvas canvas{QFont(), QColor(Qt::white), QColor(Qt::black)};
            // The grid's colour handler is called directly, so the test needs no painted pixels.
            // For an unselected cell the row's colour goes into the background. For a selected one
            // it goes into the font instead, and a white row keeps its black text.
            grid.OnApplyCellAttr(&grid, {form.Query, row, 0, "STATUS", {}}, canvas,
                                 selected ? QStyle::State_Selected : QStyle::State_None);
            if (selected)
                EXPECT_EQ(canvas.fontColor, expected.background == Qt::white ? QColor(Qt::black) : expected.background);
            else
                EXPECT_EQ(canvas.brushColor, expected.background);
        }
    }
}

// The engine is the parameter of these TEST_P cases. Googletest runs a parameterised suite only
// once it has been instantiated.
TENEMO_ON_EVERY_ENGINE(ReceivableWindowsReviewTest);

}  // namespace
