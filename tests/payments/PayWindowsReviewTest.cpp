// The bills list and the cash desk as a clerk reads them: bills of the largest amounts the money
// columns hold, both signs, are read whole in the list's cells and footers at the default widths,
// and in every box of the cash desk.
#include "BillFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/Dialect.h"
#include "foundation/SessionOptions.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillSettlementHooks.h"
#include "payments/BillStatus.h"
#include "payments/ClientPayMoneyForm.h"
#include "payments/POSPayForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/WholeFigures.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Gives R1 two bills whose money columns mirror each other in sign, so each column holds a widest
// positive and a widest negative amount.
class PayWindowsReviewTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        InsertRightsUser("U1");
        GIsSystemUser = true;
        const QString head = "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, "
                             "CLIENT_PAY_DATE, CLIENT_NAME, CLIENT_PAY_MODEL, CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, "
                             "CLIENT_SUM_PAY_MONEY, CLIENT_REAL_PAY_MONEY, CLIENT_CURRENTLY_SURPLUS, STATUS) "
                             "VALUES (?, 'R1', ?, '2024-03-15', '张三', '现金', ?, ?, ?, ?, ?, ?)";
        // Both figures take 15 characters: twelve digits before the point, or eleven and a minus
        // sign. A column too narrow for either sign is caught.
        exec(head, {"240315120000", "202403000001", "999999999999.99", "-99999999999.99", "999999999999.99",
                    "999999999999.99", "-99999999999.99", "待收款"});
        exec(head, {"240315120001", "202403000002", "-99999999999.99", "999999999999.99", "-99999999999.99",
                    "-99999999999.99", "999999999999.99", "已付款"});
    }
    void TearDown() override
    {
        // Checked while the script still exists; a dialog that no handler was queued for fails the
        // test that raised it.
        EXPECT_EQ(dialogs.unexpected(), 0);
        GIsSystemUser = false;
        BillTest::TearDown();
    }

    ScopedModalScript dialogs;
};

TEST_P(PayWindowsReviewTest, LargestAmountsAreReadWholeInTheBillsList)
{
    GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", {"BROWSE_RIGHT"});
    // Plain figures, and the accounting display's digit boxes.
    for (const bool financial : {false, true}) {
        SCOPED_TRACE(financial ? "digit boxes" : "plain");
        // Set before the form is built, so each pass opens a new window under its own display.
        GFinancialFormat = financial;
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {}));
        TClientPayMoneyForm form;
        form.show();
        QApplication::processEvents();
        // An empty list would have no figure to cut off and would pass the next check, so both
        // bills must be there first.
        ASSERT_EQ(form.Query->recordCount(), 2);
        EXPECT_EQ(FiguresNotShownWhole(*form.DBGrid1), QStringList());
        // Each footer adds the two signs: 999999999999.99 - 99999999999.99 = 900000000000.00.
        for (const char* column : {"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY",
                                   "CLIENT_REAL_PAY_MONEY", "CLIENT_CURRENTLY_SURPLUS"})
            EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField(column)), "900000000000.00") << column;
        EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField("CLIENT_PAY_ID")), "2");
        EXPECT_EQ(form.DBGrid1->FooterText(form.DBGrid1->columnOfField("STATUS")), "合计");
    }
}

TEST_P(PayWindowsReviewTest, TheCashDeskShowsTheLargestBillWhole)
{
    InstallCashDesk();
    // With the negative bill gone, the heads query holds one row, and the current row is the
    // largest bill.
    exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = '240315120001'");
    exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
         "CHARGE_OUGHT_ID, CURRENTLY_PAY_MONEY, CHARGE_REAL_MONEY) "
         "VALUES ('240315120000', 1, '01', '物业费', 'O1', 999999999999.99, 999999999999.99)");
    TKXQuery query(nullptr);
    SetUpBillHeads(query, ReadBillOptions());
    query.setSql(BillHeadSelect(SqlDialect::of(kMainDatabaseName)));
    query.OpenData();
    // The status choice comes first and leads to the cash desk, so the handlers are queued in that
    // order before the change is requested.
    dialogs.then(Acting<TSetStatusForm>([](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText("已付款"));
        Click(form, "Button_ok");
    }));
    // Filled while the desk is open and compared after it has closed. An unopened desk would leave
    // cut empty and look like a pass; the check on due rules that out.
    QStringList cut;
    QString due;
    dialogs.then(Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
        cut = BoxesNotShownWhole(desk);
        due = desk.KXEdit1->text();
        Click(desk, "Button_Cancel");
    }));
    BillSettlementRequest request(query);
    request.rights.Edit = true;
    request.rights.Verify = true;
    request.roomText = "幸福路101 张三";
    // Cancelling the desk must leave the change undone, which the call reports as false.
    EXPECT_FALSE(ChangeBillStatus(request));
    EXPECT_EQ(due, "999999999999.99");
    EXPECT_EQ(cut, QStringList());
    // The hooks are shared by the whole program, so they are emptied again for the tests that
    // follow.
    BillSettlement() = {};
}

TENEMO_ON_EVERY_ENGINE(PayWindowsReviewTest);

}  // namespace
