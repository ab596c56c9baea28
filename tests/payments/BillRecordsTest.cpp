// Bill numbers in sequence on two workstations, the head's total kept from the stored lines, and
// the deletes and status moves that hold only on the stored status.
#include "BillFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/ValueCheck.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillRecords.h"
#include "payments/BillStatus.h"
#include "payments/POSPayForm.h"
#include "support/DialogScript.h"
#include "support/PeerWait.h"

#include <QSqlQuery>

namespace {

// The handler runs later, when the dialog opens, so it keeps its own copy of the status. A status
// missing from the list is not found, and then nothing is selected when OK is pressed.
ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

}  // namespace

class BillRecordsTest : public BillTest {
protected:
    // A head query as a bills window opens it, on the connection given.
    std::unique_ptr<TKXQuery> heads(const QString& connection = kMainDatabaseName)
    {
        // The connection is named before anything else, since the SELECT is written in that
        // connection's dialect and opened on it. The options are read here once, so a test sets
        // them before it calls heads. Ordering by the key makes the row order predictable.
        auto query = std::make_unique<TKXQuery>(nullptr);
        query->connectionName = connection;
        SetUpBillHeads(*query, ReadBillOptions());
        query->setSql(BillHeadSelect(SqlDialect::of(connection)) + " ORDER BY A.PAY_RECORD_ID");
        query->OpenData();
        return query;
    }
    // Stores a bill on each call, so every successful call uses up a number. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    QString newNumber(TKXQuery& query)
    {
        EXPECT_TRUE(StoreNewBillHead(query, "R1"));
        return query.fieldByName("CLIENT_PAY_ID").asString();
    }
};

TEST_P(BillRecordsTest, GeneratedNumbersFollowTheStoredOnesOfTheMonthOrYear)
{
    option(SysOption::BillNumbering, true);
    bill("B7", "202403000007", "未审核");
    bill("B12", "202403000012", "已付款");
    bill("BX", "2024031", "未审核");  // typed, not a generated number: passed over
    bill("BF", "202402000099", "未审核");
    auto query = heads();
    // The sequence goes on from the highest number of the month and fills no gap: after 7 and 12
    // comes 13. The 99 of February has another prefix and does not count.
    EXPECT_EQ(newNumber(*query), "202403000013");
    EXPECT_EQ(newNumber(*query), "202403000014");

    GServerDate = "2024-04-02";
    // No bill of April is stored yet, so the six-digit counter starts again at 1.
    EXPECT_EQ(newNumber(*heads()), "202404000001");

    option(SysOption::BillNumberByYear, true);
    GServerDate = "2025-01-10";
    // When numbering by year, 00 stands where the month was: 2025, 00 and then 000001. The counter
    // would thus run on through the months of one year.
    EXPECT_EQ(newNumber(*heads()), "202500000001");

    // A new head is stored at once, unaudited, with its room; never without one.
    const QString id = query->fieldByName("PAY_RECORD_ID").asString();
    EXPECT_EQ(id.size(), 12);
    EXPECT_EQ(head(id, "STATUS"), "未审核");
    EXPECT_EQ(head(id, "CREATE_NAME"), "U1");
    EXPECT_EQ(head(id, "ROOM_RECORD_ID"), "R1");
    const int heads = SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt();
    // A blank counts as no room. The refusal comes before anything is stored, as the unchanged
    // count shows. The count's name hides the method heads for the rest of this test.
    EXPECT_FALSE(StoreNewBillHead(*query, " "));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), heads);
}

TEST_P(BillRecordsTest, TwoWorkstationsDrawNumbersInSequence)
{
    option(SysOption::BillNumbering, true);
    QSqlDatabase other = database().openSecondConnection("other");
    ForgetDrawnKeys("other");
    auto here = heads();
    auto there = heads("other");
    // Both draw before either stores: the second is drawn anew when it is stored.
    here->AddRecord();
    there->AddRecord();
    EXPECT_EQ(here->fieldByName("CLIENT_PAY_ID").asString(), "202403000001");
    here->fieldByName("ROOM_RECORD_ID").setAsString("");
    there->fieldByName("ROOM_RECORD_ID").setAsString("");
    here->NotCheck = true;
    here->SaveRecord();
    there->NotCheck = true;
    there->SaveRecord();
    // Number 1 was taken by the first save, so the second head moves to 2 while it is being saved,
    // and its own field shows the new number.
    EXPECT_EQ(there->fieldByName("CLIENT_PAY_ID").asString(), "202403000002");
    // From here each side must also count what the other stored: 3 is drawn on the second
    // connection, and the first, which last stored 1, goes on with 4.
    EXPECT_EQ(newNumber(*there), "202403000003");
    EXPECT_EQ(newNumber(*here), "202403000004");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(DISTINCT CLIENT_PAY_ID) FROM KX_CLIENT_PAY_MASTER_TABLE")
                  .toInt(),
              4);
}

TEST_P(BillRecordsTest, TwoWorkstationsAddingInTheSameSecondForTwoRoomsDrawTwoBillKeys)
{
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER) "
         "VALUES ('R2', '001', '102', '李四', '2')");
    QSqlDatabase other = database().openSecondConnection("other");
    ForgetDrawnKeys("other");
    auto here = heads();
    auto there = heads("other");
    const QDateTime second = QDateTime::fromString("2024-03-15 09:30:00", "yyyy-MM-dd hh:mm:ss");
    // Both queries get the same frozen clock, so their keys come from the same second.
    here->keyClock = there->keyClock = [second] { return second; };
    here->AddRecord();
    there->AddRecord();
    // The test means something only if the two keys really collide before saving, hence an ASSERT:
    // with different keys the rest would pass without showing anything.
    ASSERT_EQ(here->fieldByName("PAY_RECORD_ID").asString(), there->fieldByName("PAY_RECORD_ID").asString());
    here->fieldByName("ROOM_RECORD_ID").setAsString("R1");
    there->fieldByName("ROOM_RECORD_ID").setAsString("R2");
    here->NotCheck = there->NotCheck = true;
    here->SaveRecord();
    there->SaveRecord();
    // The key names the lines by itself: the second is drawn anew under the lock it is stored under.
    EXPECT_NE(there->fieldByName("PAY_RECORD_ID").asString(), here->fieldByName("PAY_RECORD_ID").asString());
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(DISTINCT PAY_RECORD_ID) FROM KX_CLIENT_PAY_MASTER_TABLE")
                  .toInt(),
              2);
}

TEST_P(BillRecordsTest, TheRoomsDeleteWaitsForANewHeadAndThenFindsIt)
{
    auto query = heads();
    // The transaction begins before the head is stored, so the head is still uncommitted when the
    // peer tries to delete its room.
    SqlTransaction writing(kMainDatabaseName);
    ASSERT_TRUE(StoreNewBillHead(*query, "R1"));
    // On PostgreSQL a statement by default sees what was committed when it began. A delete that
    // started before the commit could miss the new head in its NOT EXISTS. The locking select does
    // the waiting instead, and the delete begins afterwards and finds the bill.
    const QString lock = QString("SELECT 1 FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'") +
                         (engine() == Engine::PostgreSQL ? " FOR UPDATE" : "");
    EXPECT_TRUE(PeerWaitsUntilCommit(database(), writing,
                                     {lock, "DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1' AND NOT EXISTS "
                                            "(SELECT 1 FROM KX_CLIENT_PAY_MASTER_TABLE WHERE ROOM_RECORD_ID = 'R1')"}));
    // The room is still there: once it could go on, the peer's delete found the head and removed
    // nothing.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'").toInt(),
              1);
}

// A line holds its receivable so that the audit's withdrawal waits for it (and then finds the
// line); a receivable gone or no longer audited is refused by name.
TEST_P(BillRecordsTest, ALineHoldsItsReceivableWhileAudited)
{
    {
        // The inner block ends this transaction before the refusals are tried. The peer's update
        // then goes through and leaves O1 unaudited, which is the state the first refused case
        // needs.
        SqlTransaction storing(kMainDatabaseName);
        EXPECT_EQ(HoldLineReceivable(kMainDatabaseName, "O1", "物业费 2024年02月"), "");
        EXPECT_TRUE(PeerWaitsUntilCommit(
            database(), storing,
            {"UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '未审核' WHERE CHARGE_OUGHT_ID = 'O1'"}));
    }
    const struct {
        const char* id;
        // O1 is refused for its changed status and O9, which was never stored, as deleted. The
        // text passed as third argument is what names the charge in the message.
        const char* message;
    } refused[] = {{"O1", "应收费用 物业费 2024年02月 的状态已经被其他用户修改成 未审核，不能收取"},
                   {"O9", "应收费用 物业费 2024年02月 已被其它用户删除，不能收取"}};
    for (const auto& r : refused) {
        SqlTransaction storing(kMainDatabaseName);
        EXPECT_EQ(HoldLineReceivable(kMainDatabaseName, r.id, "物业费 2024年02月"), r.message);
    }
}

TEST_P(BillRecordsTest, TheIndexRefusesATakenNumberAndLetsBlankNumbersRepeat)
{
    bill("B1", "202403000001", "未审核");
    bill("B2", "  ", "未审核");
    bill("B3", "  ", "未审核");
    QSqlQuery insert(db());
    // These inserts go straight to the table, so it is the index and not the bill code that must
    // refuse them.
    EXPECT_FALSE(insert.exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) "
                             "VALUES ('B4', 'R1', '202403000001')"));
    EXPECT_FALSE(insert.exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) "
                             "VALUES ('B5', 'R1', '  202403000001')"))
        << "the same number with blanks";
    // Without numbering a new bill's two blanks are no number: it is stored without one.
    auto query = heads();
    EXPECT_EQ(newNumber(*query), "");
}

TEST_P(BillRecordsTest, TheTotalFollowsTheStoredLinesWhileUnaudited)
{
    bill("B1", "1", "未审核", {"100", "50.25", "0.1"}, "0");
    // The head starts at 0 and takes the sum of its lines: 100 + 50.25 + 0.1 = 150.35. The amounts
    // paid and really paid follow the same sum, since no earlier balance is carried.
    EXPECT_EQ(QString::fromStdString(UpdateBillTotal(kMainDatabaseName, {"B1", "R1"}).toString()), "150.35");
    EXPECT_EQ(money("B1", "CLIENT_PAY_MONEY"), "150.35");
    EXPECT_EQ(money("B1", "CLIENT_SUM_PAY_MONEY"), "150.35");
    EXPECT_EQ(money("B1", "CLIENT_REAL_PAY_MONEY"), "150.35");
    EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0");

    ASSERT_TRUE(DeleteBillLine(kMainDatabaseName, {"B1", "R1"}, 2));
    EXPECT_EQ(money("B1", "CLIENT_PAY_MONEY"), "100.1");
    EXPECT_EQ(lineCount("B1"), 2);

    // A settled bill keeps what the cash desk stored: the write that finds no unaudited bill is
    // refused, for its caller's transaction to roll back.
    bill("B2", "2", "已付款", {"10"}, "99");
    EXPECT_THROW(UpdateBillTotal(kMainDatabaseName, {"B2", "R1"}), ERefused);
    EXPECT_EQ(money("B2", "CLIENT_PAY_MONEY"), "99");
}

// A total past the digits the head keeps exactly is refused by its caption, and nothing is
// written: lines of 70,368,744,177,664 and 0.01 make sixteen digits, which a binary number keeps
// as .02. Taking away a negative line gives such a total too.
TEST_P(BillRecordsTest, ATotalPastTheDigitsKeptIsRefusedByName)
{
    const QString refusal = ValueFaultText(ValueFault::TooManyDigits, "交费金额");
    bill("B1", "1", "未审核", {"70368744177664", "0.01"}, "0");
    // The exception is caught by hand because its text is checked too, which EXPECT_THROW would
    // not allow.
    try {
        UpdateBillTotal(kMainDatabaseName, {"B1", "R1"});
        ADD_FAILURE() << "a total of sixteen digits was stored";
    } catch (const ERefused& e) {
        EXPECT_EQ(e.engineText(), refusal);
    }
    EXPECT_EQ(money("B1", "CLIENT_PAY_MONEY"), "0");
    // What counts is the number of digits, not the size or the sign. 9999999999999.99 has fifteen
    // and passes, and so does -10000000000000 with fourteen, but the added .01 makes sixteen.
    EXPECT_EQ(BillTotalRefusal(MoneyTextToDecimal("9999999999999.99")), "");
    EXPECT_EQ(BillTotalRefusal(MoneyTextToDecimal("-10000000000000")), "");
    EXPECT_EQ(BillTotalRefusal(MoneyTextToDecimal("-10000000000000.01")), refusal);

    // The lines add up to 9999999999999.99. Without the -0.02 the total would be
    // 10000000000000.01, sixteen digits, so that delete is refused and the line stays. Without the
    // 0.02 it is 9999999999999.97, which fits.
    bill("B2", "2", "未审核", {"9999999999999.99", "0.02", "-0.02"}, "9999999999999.99");
    EXPECT_FALSE(DeleteBillLine(kMainDatabaseName, {"B2", "R1"}, 3));
    EXPECT_EQ(boxes->texts(), QStringList{refusal});
    EXPECT_EQ(lineCount("B2"), 3);
    EXPECT_EQ(money("B2", "CLIENT_PAY_MONEY"), "9999999999999.99");
    ASSERT_TRUE(DeleteBillLine(kMainDatabaseName, {"B2", "R1"}, 2));
    EXPECT_EQ(money("B2", "CLIENT_PAY_MONEY"), "9999999999999.97");
}

TEST_P(BillRecordsTest, DeletesHoldOnlyWhileStoredUnaudited)
{
    const struct {
        const char* status;
        bool deleted;
        QString message;
    } cases[] = {{"未审核", true, {}},
                 {"待收款", false, "该单据的状态已经被其他用户修改成 待收款，不能删除该单据"},
                 {"已付款", false, "该单据的状态已经被其他用户修改成 已付款，不能删除该单据"},
                 {"已对账", false, "该单据的状态已经被其他用户修改成 已对账，不能删除该单据"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case stores B1 afresh, so the rows of the case before must go first, lines before
        // heads. The recorded boxes are cleared as well, because each case compares the whole list
        // of texts.
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        bill("B1", "1", c.status, {"10", "20"});
        boxes->boxes.clear();
        EXPECT_EQ(DeleteBill(kMainDatabaseName, {"B1", "R1"}), c.deleted);
        EXPECT_EQ(lineCount("B1"), c.deleted ? 0 : 2);
        EXPECT_EQ(head("B1", "STATUS"), c.deleted ? QString() : QString(c.status));
        EXPECT_EQ(boxes->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    bill("B2", "2", "已付款", {"10"});
    // Deleting a line of a paid bill is refused in the same way, with a message of its own.
    EXPECT_FALSE(DeleteBillLine(kMainDatabaseName, {"B2", "R1"}, 1));
    EXPECT_EQ(boxes->texts().last(), "该单据的状态已经被其他用户修改成 已付款，不能删除单据明细记录");
    EXPECT_EQ(lineCount("B2"), 1);
}

TEST(BillStatusChoices, FollowTheShownStatusAndTheRights)
{
    // The arguments are in the order verify, currency, edit, and the rows of the table below have
    // to be read that way.
    const auto rights = [](bool v, bool m, bool e) {
        TRightsRecord r;
        r.Verify = v;
        r.Currency = m;
        r.Edit = e;
        return r;
    };
    const QString paidRefusal = "没有管理权限 和 审核权限，不能修改状态是 已付款 的物业收费单据的状态";
    const QString reconciledRefusal = "没有管理权限 和 审核权限，不能修改状态是 已对账 的物业收费单据的状态";
    // An unaudited or awaiting bill offers its own status among the choices, a paid or reconciled
    // one does not. A larger set of rights does not always give more: verify alone takes a
    // reconciled bill back to paid, while verify with edit is refused. Where there is a refusal
    // the list of statuses is empty.
    const struct {
        const char* shown;
        TRightsRecord rights;
        QStringList statuses;
        QString refusal;
    } cases[] = {
        {"未审核", rights(false, false, true), {"未审核", "待收款", "已付款"}, {}},
        {"待收款", rights(false, true, false), {"未审核", "待收款", "已付款"}, {}},
        {"未审核", rights(true, false, false), {"未审核", "待收款"}, {}},
        {"已付款", rights(false, false, true), {}, paidRefusal},
        {"已付款", rights(true, false, false), {"已对账"}, {}},
        {"已付款", rights(true, false, true), {"已对账"}, {}},
        {"已付款", rights(true, true, false), {"未审核", "待收款", "已对账"}, {}},
        {"已付款", rights(false, true, true), {"未审核", "待收款", "已对账"}, {}},
        {"已付款", rights(false, true, false), {}, paidRefusal},
        {"已对账", rights(false, false, true), {}, reconciledRefusal},
        {"已对账", rights(true, false, false), {"已付款"}, {}},
        {"已对账", rights(true, true, false), {"未审核", "待收款", "已付款"}, {}},
        {"已对账", rights(true, false, true), {}, reconciledRefusal},
        {"已对账", rights(false, true, false), {}, reconciledRefusal},
    };
    for (const auto& c : cases) {
        const BillStatusChoices choices = ChoicesForBill(c.shown, c.rights);
        EXPECT_EQ(choices.statuses, c.statuses) << c.shown;
        EXPECT_EQ(choices.refusal, c.refusal) << c.shown;
    }
    // A batch has no single shown status, so only the rights decide: edit gives the first two
    // statuses, verify all four, and no right gives none.
    EXPECT_EQ(BatchStatusChoices(rights(false, false, true)), QStringList({"未审核", "待收款"}));
    EXPECT_EQ(BatchStatusChoices(rights(true, false, false)), QStringList({"未审核", "待收款", "已对账", "已付款"}));
    EXPECT_TRUE(BatchStatusChoices(rights(false, false, false)).isEmpty());
}

class BillStatusTest : public BillRecordsTest {
protected:
    // Grants edit and verify but not currency, so a test that takes a paid bill back has to add
    // that right itself.
    BillSettlementRequest request(TKXQuery& query)
    {
        BillSettlementRequest r(query);
        r.rights.Edit = true;
        r.rights.Verify = true;
        return r;
    }
    void TearDown() override
    {
        // The settlement hook is shared by all tests and may hold a lambda that refers to a local
        // of the test just ended. It is emptied so that the next test starts without a cash desk.
        BillSettlement() = {};
        BillRecordsTest::TearDown();
    }
    ScopedModalScript dialogs;
};

TEST_P(BillStatusTest, AStaleStatusIsRefusedAndNothingIsWritten)
{
    bill("B1", "1", "未审核", {"90"}, "90");
    auto query = heads();
    {
        QSqlQuery other(database().openSecondConnection("other"));
        // The list was read before this update, so the query still shows the bill as unaudited
        // while the table says paid. Comparing the two is what refuses the move.
        ASSERT_TRUE(other.exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '已付款' WHERE PAY_RECORD_ID = 'B1'"));
    }
    dialogs.then(Choose("待收款"));
    BillSettlementRequest r = request(*query);
    EXPECT_FALSE(ChangeBillStatus(r));
    EXPECT_EQ(boxes->texts(), QStringList{"该单据的状态已经被其他用户审核成 已付款，请重新打开窗口刷新数据后再审核"});
    EXPECT_EQ(head("B1", "STATUS"), "已付款");
    EXPECT_TRUE(head("B1", "VERIFY_NAME").isEmpty());
}

TEST_P(BillStatusTest, AMoveToAwaitingStoresTheLinesTotalFirst)
{
    // The head says 100 and the lines add up to 60 + 30 = 90. The move tells the user of the
    // difference and stores 90.
    bill("B1", "1", "未审核", {"60", "30"}, "100");
    auto query = heads();
    dialogs.then(Choose("待收款"));
    BillSettlementRequest r = request(*query);
    EXPECT_TRUE(ChangeBillStatus(r));
    EXPECT_EQ(boxes->texts(), QStringList{"该单据的交费金额是：100\n\r该单据的收费项目的实际应交合计是：90\n\r"
                                          "两个金额不同，将按该单据的收费项目的实际应交合计修改单据的交费金额"});
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(money("B1", "CLIENT_PAY_MONEY"), "90");
    EXPECT_EQ(head("B1", "VERIFY_NAME"), "U1");
    // The list shows what was stored.
    EXPECT_EQ(query->fieldByName("STATUS").asString(), "待收款");
    EXPECT_EQ(query->fieldByName("CLIENT_PAY_MONEY").asString(), "90");
}

TEST_P(BillStatusTest, PaidIsTheCashDesksToStore)
{
    bill("B1", "1", "待收款", {"90"}, "90");
    auto query = heads();
    // Without a cash desk nothing is settled.
    dialogs.then(Choose("已付款"));
    BillSettlementRequest r = request(*query);
    EXPECT_FALSE(ChangeBillStatus(r));
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
    EXPECT_EQ(boxes->texts().last(), "收款窗口还没有安装，不能把单据审核成 已付款");

    // The cash desk is handed the bill; a cancelled desk leaves it as it was.
    QString handed;
    // The hook gets the request after the dialog, with the chosen status already filled in.
    // Returning false means nothing was settled, and ChangeBillStatus then reports false too and
    // leaves the status alone.
    BillSettlement().settle = [&handed](BillSettlementRequest& request) {
        handed = request.head.fieldByName("PAY_RECORD_ID").asString() + "→" + request.chosenStatus;
        return false;
    };
    dialogs.then(Choose("已付款"));
    BillSettlementRequest again = request(*query);
    EXPECT_FALSE(ChangeBillStatus(again));
    EXPECT_EQ(handed, "B1→已付款");
    EXPECT_EQ(head("B1", "STATUS"), "待收款");
}

TEST_P(BillStatusTest, NoBoxStandsWhileTheChangeHoldsItsTransaction)
{
    InstallCashDesk();
    bill("B1", "1", "未审核", {"60", "30"}, "100");
    bill("B2", "2", "已付款", {"90"}, "90");
    bill("B3", "3", "未审核", {"90"}, "90");
    // The paid bill's occupant is no longer the room's, so its withdrawal is refused inside.
    exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET CLIENT_NAME = '李四' WHERE PAY_RECORD_ID = 'B2'");
    auto query = heads();
    // Stored otherwise after the list was read.
    exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '待收款' WHERE PAY_RECORD_ID = 'B3'");
    struct Case {
        const char* bill;
        const char* chosen;
        bool changed;
        const char* box;
        const char* stored;
    };
    const Case cases[] = {
        {"B1", "待收款", true,
         "该单据的交费金额是：100\n\r该单据的收费项目的实际应交合计是：90\n\r"
         "两个金额不同，将按该单据的收费项目的实际应交合计修改单据的交费金额",
         "待收款"},
        {"B2", "未审核", false, "该单据的住户名称与物业资料的住户名称不同，不能取消收款", "已付款"},
        {"B3", "待收款", false, "该单据的状态已经被其他用户审核成 待收款，请重新打开窗口刷新数据后再审核", "待收款"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bill);
        // Searches the rows for the case's bill, as the request works on the query's current row.
        // The ASSERT after the loop stops the test if the bill was not found.
        for (int row = 0; row < query->recordCount(); ++row)
            if (query->cellValue(row, query->fieldIndex("PAY_RECORD_ID")).toString() == c.bill)
                query->moveTo(row);
        ASSERT_EQ(query->fieldByName("PAY_RECORD_ID").asString(), c.bill);
        boxes->boxes.clear();
        dialogs.then(Choose(c.chosen));
        BillSettlementRequest r = request(*query);
        r.rights.Currency = true;  // a paid bill goes back only with the management right
        EXPECT_EQ(ChangeBillStatus(r), c.changed);
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        // A box inside the transaction would keep its locks for as long as the user leaves it
        // open, so messages must wait until the transaction has ended.
        EXPECT_EQ(boxes->textsInTransaction(), QStringList());
        EXPECT_EQ(head(c.bill, "STATUS"), c.stored);
    }
    // The status dialog is asked before the transaction begins.
    EXPECT_EQ(dialogs.opened(), 3);
    EXPECT_EQ(dialogs.openedInTransaction(), 0);
    // A refused withdrawal left the paid bill's figures as they were.
    EXPECT_EQ(money("B2", "CLIENT_PAY_MONEY"), "90");
}

TEST_P(BillStatusTest, BatchMovesStayWithinTheirPairsOnTheStoredStatus)
{
    bill("B1", "1", "未审核");
    bill("B2", "2", "待收款");
    bill("B3", "3", "已付款");
    bill("B4", "4", "已对账");
    // Batch moves stay inside two pairs, unaudited with awaiting and paid with reconciled. B2 and
    // B4 move within theirs, while B1 to paid and B3 to awaiting would cross from one pair to the
    // other and are refused.
    EXPECT_TRUE(MoveListedBill(kMainDatabaseName, {"B2", "R1"}, "待收款", "未审核", {}));
    EXPECT_FALSE(MoveListedBill(kMainDatabaseName, {"B1", "R1"}, "未审核", "已付款", {}));
    EXPECT_FALSE(MoveListedBill(kMainDatabaseName, {"B3", "R1"}, "已付款", "待收款", {}));
    EXPECT_TRUE(MoveListedBill(kMainDatabaseName, {"B4", "R1"}, "已对账", "已付款", {}));
    // Listed as "已付款" but stored otherwise meanwhile: passed over.
    exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '未审核' WHERE PAY_RECORD_ID = 'B3'");
    // Paid to reconciled is an allowed pair, so only the stored status, now unaudited, can be the
    // reason for this refusal.
    EXPECT_FALSE(MoveListedBill(kMainDatabaseName, {"B3", "R1"}, "已付款", "已对账", {}));
    EXPECT_EQ(head("B1", "STATUS"), "未审核");
    EXPECT_EQ(head("B2", "STATUS"), "未审核");
    EXPECT_EQ(head("B3", "STATUS"), "未审核");
    EXPECT_EQ(head("B4", "STATUS"), "已付款");
}

// Parameterised tests run only for a suite that is instantiated, and a derived suite does not take
// this over from its base, so each of the two needs its own line.
TENEMO_ON_EVERY_ENGINE(BillRecordsTest);
TENEMO_ON_EVERY_ENGINE(BillStatusTest);
