// The cash desk's figures and checks, the settlement of a bill into its receivables, fixed item
// and the room's carried balance, its reversal, and the refusals that write nothing.
#include "BillFixture.h"

#include "foundation/Dialect.h"
#include "foundation/SessionUser.h"
#include "foundation/ValueCheck.h"
#include "framework/RightsRecord.h"
#include "payments/BillRecords.h"
#include "payments/CashDeskAmounts.h"
#include "payments/Settlement.h"
#include "support/RightsFixture.h"
#include "support/StatementCounter.h"
#include "support/UserFixture.h"

#include <QSqlQuery>
#include <functional>

namespace {

Decimal d(const char* text) { return MoneyTextToDecimal(text); }
std::string s(const Decimal& value) { return value.toString(); }

}  // namespace

TEST(CashDeskAmounts, FollowTheCarriedBalanceAndTheCarryOptions)
{
    const struct {
        const char* total;
        const char* prior;
        bool jiao, fen;
        const char* due;
        const char* paid;
        const char* carried;
    } cases[] = {
        {"125.60", "0.30", true, false, "125.3", "125", "-0.3"},
        {"125.5", "0", true, false, "125.5", "126", "0.5"},
        {"125.4", "0", true, false, "125.4", "125", "-0.4"},
        {"125.36", "0", false, true, "125.36", "125.4", "0.04"},
        {"125.34", "0", false, true, "125.34", "125.3", "-0.04"},
        {"125.36", "0", true, true, "125.36", "125", "-0.36"},  // jiao wins
        {"50", "80", true, false, "-30", "0", "30"},            // the credit covers the bill
        {"99.99", "0", false, false, "99.99", "99.99", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.total) + " less " + c.prior);
        const Decimal due = DueAmount(d(c.total), d(c.prior), "四舍五入");
        const Decimal paid = PaidAmount(due, {c.jiao, c.fen});
        EXPECT_EQ(s(due), c.due);
        EXPECT_EQ(s(paid), c.paid);
        EXPECT_EQ(s(CarriedAmount(paid, due)), c.carried);
    }
    EXPECT_EQ(s(ChangeAmount(d("200"), d("125"))), "75");
}

TEST(CashDeskAmounts, ChecksRefuseInTheirOrder)
{
    const CashDeskCarry none, jiao{true, false}, fen{false, true};
    const struct {
        CashDeskEntry entry;
        CashDeskCarry carry;
        bool arrears;
        const char* message;
        CashDeskField field;
    } cases[] = {
        {{d("124.30"), d("125.30"), "现金", "2024-03-15", std::nullopt}, jiao, false, "物业收费被设置成角钱结存,本次结存必须大于 -1",
         CashDeskField::Paid},
        {{d("124.31"), d("125.30"), "现金", "2024-03-15", std::nullopt}, jiao, false, "", CashDeskField::None},
        {{d("125.2"), d("125.30"), "现金", "2024-03-15", std::nullopt}, fen, false, "物业收费被设置成分钱结存,本次结存必须大于 -0.1",
         CashDeskField::Paid},
        {{d("125.29"), d("125.30"), "现金", "2024-03-15", std::nullopt}, none, false, "实交金额 必须等于或大于 应交金额", CashDeskField::Paid},
        {{d("100"), d("125.30"), "现金", "2024-03-15", std::nullopt}, none, true, "", CashDeskField::None},
        // Arrears allowed or not, the desk takes no money out.
        {{d("-125"), d("125.30"), "现金", "2024-03-15", std::nullopt}, none, true, "实交金额不能是负数", CashDeskField::Paid},
        {{d("125.3"), d("125.30"), "现金", "2024-03-15", d("-200")}, none, true, "实收金额不能是负数", CashDeskField::Received},
        {{d("125.3"), d("125.30"), "现金", "2024/3/15", std::nullopt}, none, false, "", CashDeskField::None},
        {{d("125.3"), d("125.30"), " ", "2024-03-15", std::nullopt}, none, false, "必须输入付款方式", CashDeskField::PayModel},
        {{d("125.3"), d("125.30"), "现金", "", std::nullopt}, none, false, "必须输入交费日期", CashDeskField::PayDate},
        {{d("125.3"), d("125.30"), "现金", "2007-13-01", std::nullopt}, none, false, "错误的日期格式", CashDeskField::PayDate},
        {{d("126"), d("125.5"), "现金", "2024-03-15", d("100")}, jiao, false, "实收金额小于实交金额，不能结帐", CashDeskField::Received},
        {{d("126"), d("125.5"), "现金", "2024-03-15", d("126")}, jiao, false, "", CashDeskField::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.paid.toString() + " / " + c.entry.payDate.toStdString());
        const CashDeskRefusal refusal = CheckCashDesk(c.entry, c.carry, c.arrears);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.resetPaid, QString(c.message) == "实交金额 必须等于或大于 应交金额");
    }
}

class SettlementTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        rights.Edit = true;
        roomBalance("0.30");
    }
    void roomBalance(const char* value) { exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = ? WHERE ROOM_RECORD_ID = 'R1'", {QString(value)}); }
    QString room(const char* column)
    {
        return QString::fromStdString(
            MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName, QString("SELECT %1 FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'").arg(column))
                                   .toString())
                .toString());
    }
    QString receivableMoney(const char* id, const char* column)
    {
        return QString::fromStdString(
            MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName,
                                                QString("SELECT %1 FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_OUGHT_ID = ?").arg(column),
                                                {QString(id)})
                                   .toString())
                .toString());
    }
    QString itemDate(const char* column)
    {
        const QVariant value = SelectFirstValue(
            kMainDatabaseName,
            QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1' AND CHARGE_ITEM_NAME = '卫生费'").arg(column));
        return value.isNull() ? QString() : value.toString().left(10);
    }
    // A bill of R1 with lines (receivable or empty, item, amount paid, end date).
    struct Line {
        const char* ought;
        const char* item;
        const char* paid;
        const char* end;
    };
    void payBill(const QString& id, const QString& status, const std::vector<Line>& lines)
    {
        Decimal total;
        for (const Line& l : lines)
            total += d(l.paid);
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, CLIENT_NAME, "
             "CLIENT_PAY_MONEY, CLIENT_PAY_MODEL, STATUS) VALUES (?, 'R1', ?, '张三', ?, '现金', ?)",
             {id, id, QString::fromStdString(total.toString()), status});
        int number = 0;
        for (const Line& l : lines)
            exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
                 "CHARGE_OUGHT_ID, CURRENTLY_PAY_MONEY, CHARGE_REAL_MONEY, CHARGE_START_DATE, CHARGE_END_DATE) "
                 "VALUES (?, ?, '01', ?, ?, ?, ?, ?, ?)",
                 {id, ++number, QString(l.item), QString(l.ought), QString(l.paid), QString(l.paid),
                  l.end ? QVariant(QString(l.end).left(8) + "01") : QVariant(), l.end ? QVariant(QString(l.end)) : QVariant()});
    }
    // The entry a cash desk opened now would settle, with jiao carried.
    SettlementEntry entry(const QString& id, const QString& shown)
    {
        SettlementEntry e;
        e.bill = {id, "R1"};
        e.shownStatus = shown;
        e.total = MoneyTextToDecimal(head(id, "CLIENT_PAY_MONEY"));
        e.prior = RoomCarriedBalance(kMainDatabaseName, "R1", "张三");
        e.due = DueAmount(e.total, e.prior, "四舍五入");
        e.paid = PaidAmount(e.due, {true, false});
        e.payModel = "现金";
        e.payDate = "2024-03-15";
        e.collector = "李四";
        return e;
    }

    TRightsRecord rights;
};

TEST_P(SettlementTest, ABillSettlesIntoItsReceivableFixedItemAndTheRoomsBalanceAndIsReversed)
{
    payBill("B1", "待收款", {{"O1", "物业费", "110.60", nullptr}, {"", "卫生费", "15", "2024-03-31"}});
    ASSERT_EQ(SettleBill(kMainDatabaseName, entry("B1", "待收款"), rights), "");
    const struct {
        const char* column;
        const char* value;
    } settled[] = {{"CLIENT_PAY_MONEY", "125.6"},   {"CLIENT_PRIOR_SURPLUS", "0.3"},      {"CLIENT_SUM_PAY_MONEY", "125.3"},
                   {"CLIENT_REAL_PAY_MONEY", "125"}, {"CLIENT_CURRENTLY_SURPLUS", "-0.3"}};
    for (const auto& c : settled)
        EXPECT_EQ(money("B1", c.column), c.value) << c.column;
    EXPECT_EQ(head("B1", "STATUS"), "已付款");
    EXPECT_EQ(head("B1", "EMPLOYEE_NAME_PAY"), "李四");
    EXPECT_EQ(head("B1", "VERIFY_NAME"), "U1");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "110.6");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_OWE_MONEY"), "189.4");
    EXPECT_EQ(receivableMoney("O2", "CHARGE_PAY_MONEY"), "0");
    EXPECT_EQ(itemDate("PRIOR_END_DATE"), "2024-03-31");
    EXPECT_EQ(itemDate("CHARGE_AWAKE_DATE"), "2024-04-01");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "-0.3");

    // Another bill changes the balance meanwhile; the reversal takes back only its own move.
    roomBalance("0.50");
    {
        SqlTransaction transaction(kMainDatabaseName);
        ASSERT_EQ(ReverseSettlement(kMainDatabaseName, {"B1", "R1"}, "已付款", "未审核"), "");
        transaction.commit();
    }
    EXPECT_EQ(head("B1", "STATUS"), "未审核");
    EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0");
    EXPECT_EQ(money("B1", "CLIENT_CURRENTLY_SURPLUS"), "0");
    EXPECT_EQ(money("B1", "CLIENT_SUM_PAY_MONEY"), "125.6");
    EXPECT_EQ(money("B1", "CLIENT_REAL_PAY_MONEY"), "125.6");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "0");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_OWE_MONEY"), "300");
    EXPECT_EQ(itemDate("PRIOR_END_DATE"), "");
    EXPECT_EQ(itemDate("CHARGE_AWAKE_DATE"), "");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "1.1");  // 0.50 + 0.30 − (−0.30)
}

TEST_P(SettlementTest, AnOccupantStoredWithATrailingBlankSettlesWithTheRoomsBalance)
{
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '张三 ' WHERE ROOM_RECORD_ID = 'R1'");
    payBill("B1", "待收款", {{"O1", "物业费", "125.60", nullptr}});
    EXPECT_EQ(s(RoomCarriedBalance(kMainDatabaseName, "R1", "张三")), "0.3");
    ASSERT_EQ(SettleBill(kMainDatabaseName, entry("B1", "待收款"), rights), "");
    EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0.3");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "-0.3");
    {
        SqlTransaction transaction(kMainDatabaseName);
        ASSERT_EQ(ReverseSettlement(kMainDatabaseName, {"B1", "R1"}, "已付款", "未审核"), "");
        transaction.commit();
    }
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "0.3");
    EXPECT_EQ(s(RoomCarriedBalance(kMainDatabaseName, "R1", "李四")), "0") << "another occupant carries nothing";
}

TEST_P(SettlementTest, ReconciledBillsCountAsPaid)
{
    payBill("B1", "已对账", {{"O1", "物业费", "100", nullptr}});
    payBill("B2", "未审核", {{"O1", "物业费", "200", nullptr}});
    ASSERT_EQ(SettleBill(kMainDatabaseName, entry("B2", "未审核"), rights), "");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "300");
    EXPECT_EQ(receivableMoney("O1", "CHARGE_OWE_MONEY"), "0");
}

TEST_P(SettlementTest, TwoCashDesksOnOneRoomNeverLoseTheBalance)
{
    payBill("B1", "待收款", {{"O1", "物业费", "125.60", nullptr}});
    receivable("O3", "电费", "2024年02月", "80.20", "已审核");
    payBill("B2", "待收款", {{"O3", "电费", "80.20", nullptr}});
    database().openSecondConnection("other");
    // Both cash desks open on the balance 0.30; the first to settle wins.
    const SettlementEntry first = entry("B1", "待收款");
    const SettlementEntry second = entry("B2", "待收款");
    ASSERT_EQ(SettleBill("other", first, rights), "");
    EXPECT_EQ(SettleBill(kMainDatabaseName, second, rights), "前次结转数据读取错误");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "-0.3");
    EXPECT_EQ(head("B2", "STATUS"), "待收款");
    EXPECT_EQ(money("B2", "CLIENT_PRIOR_SURPLUS"), "0");
    EXPECT_EQ(receivableMoney("O3", "CHARGE_PAY_MONEY"), "0");
    // Opened again, it carries the first bill's balance on: 80.20 + 0.30 → 81 with +0.50.
    ASSERT_EQ(SettleBill(kMainDatabaseName, entry("B2", "待收款"), rights), "");
    EXPECT_EQ(money("B2", "CLIENT_SUM_PAY_MONEY"), "80.5");
    EXPECT_EQ(money("B2", "CLIENT_REAL_PAY_MONEY"), "81");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "0.5");
}

TEST_P(SettlementTest, RefusalsWriteNothing)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    } cases[] = {
        {"no collection right", [this] { rights.Edit = false; }, "没有收款权限，不能结帐"},
        {"another occupant", [this] { exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '王五' WHERE ROOM_RECORD_ID = 'R1'"); },
         "该单据的住户名称与物业资料的住户名称不同，不能结帐"},
        {"unaudited receivable",
         [this] { exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '未审核' WHERE CHARGE_OUGHT_ID = 'O2'"); },
         "收费项目: 水费\n\r该物业应收费用不是已审核状态，不能结帐"},
        {"overpaid receivable", [this] { payBill("B0", "已付款", {{"O2", "水费", "60", nullptr}}); },
         "收费项目: 水费\n\r本次交费使已收金额大于收费金额，不能结帐\n\r该项2024年02月的应收费用已由收费单据 B0 收款"},
        {"settled meanwhile",
         [this] { exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = '已付款' WHERE PAY_RECORD_ID = 'B1'"); },
         "该单据的状态已经被其他用户审核成 已付款，请重新打开窗口刷新数据后再审核"},
        {"lines changed meanwhile",
         [this] { exec("UPDATE KX_CLIENT_PAY_DETAIL_TABLE SET CHARGE_REAL_MONEY = 1 WHERE PAY_RECORD_ID = 'B1'"); },
         "该单据的交费金额已经被其他用户修改，请重新打开窗口刷新数据后再结帐"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核', CHARGE_PAY_MONEY = 0");
        exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '张三' WHERE ROOM_RECORD_ID = 'R1'");
        rights.Edit = true;
        payBill("B1", "待收款", {{"O1", "物业费", "100", nullptr}, {"", "卫生费", "15", "2024-03-31"}, {"O2", "水费", "30", nullptr}});
        const SettlementEntry e = entry("B1", "待收款");
        c.arrange();
        EXPECT_EQ(SettleBill(kMainDatabaseName, e, rights), c.message);
        EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "0");
        EXPECT_EQ(itemDate("PRIOR_END_DATE"), "");
        EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0");
        EXPECT_TRUE(head("B1", "VERIFY_NAME").isEmpty());
        EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "0.3");
    }
}

// Every figure and text the settlement writes is checked before anything is: by the name of what
// is at fault, the room's balance where it is, the amount typed where that is, and the balance
// carried out only where neither alone is.
TEST_P(SettlementTest, WhatWouldNotBeKeptIsRefusedByWhatIsAtFaultAndNothingIsWritten)
{
    const QString eleven = "现金现金现金现金现金现";  // 22 GBK bytes, 11 characters
    const struct {
        const char* name;
        const char* room;  // the room's balance when the desk opens
        std::function<void(SettlementEntry&)> typed;
        const char* message;
    } cases[] = {
        {"room balance", "100000000000000", [](SettlementEntry&) {}, "收费余额超出范围,整数部分最多13位"},
        {"amount typed", "0.30", [](SettlementEntry& e) { e.paid = d("123456789012345"); },
         "实交金额超出范围,整数部分最多13位"},
        {"three places", "0.30", [](SettlementEntry& e) { e.paid = d("300.004"); }, "实交金额最多有2位小数"},
        {"both at the edge", "9999999999999", [](SettlementEntry& e) { e.paid = d("9999999999999"); },
         "本次结存超出范围,整数部分最多13位"},
        {"pay mode", "0.30", [&](SettlementEntry& e) { e.payModel = eleven; }, "付款方式太长,最多20个字节"},
        {"collector", "0.30", [&](SettlementEntry& e) { e.collector = eleven; }, "收费人员太长,最多20个字节"},
        {"note", "0.30", [](SettlementEntry& e) { e.note = QString(81, u'备'); }, "备注太长,最多160个字节"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
        exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
        exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = 0");
        payBill("B1", "待收款", {{"O1", "物业费", "125.60", nullptr}});
        roomBalance(c.room);
        SettlementEntry e = entry("B1", "待收款");
        c.typed(e);
        EXPECT_EQ(SettleBill(kMainDatabaseName, e, rights), c.message);
        EXPECT_EQ(head("B1", "STATUS"), "待收款");
        EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0");
        EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "0");
        EXPECT_EQ(room("CLIENT_PAY_SURPLUS").toStdString(), s(d(c.room)));
    }
    // Ten characters of twenty bytes are kept whole.
    exec("DELETE FROM KX_CLIENT_PAY_DETAIL_TABLE");
    exec("DELETE FROM KX_CLIENT_PAY_MASTER_TABLE");
    payBill("B1", "待收款", {{"O1", "物业费", "125.60", nullptr}});
    roomBalance("0.30");
    SettlementEntry e = entry("B1", "待收款");
    e.payModel = e.collector = eleven.left(10);
    ASSERT_EQ(SettleBill(kMainDatabaseName, e, rights), "");
    EXPECT_EQ(head("B1", "CLIENT_PAY_MODEL"), eleven.left(10));
    EXPECT_EQ(head("B1", "EMPLOYEE_NAME_PAY"), eleven.left(10));
}

// The reversal gives the bill's move back on top of the room's balance as it is now: a balance
// the next settlement could not carry in is refused as that settlement refuses it, naming it,
// before anything is written, and the bill stays paid. 14 integer digits still fit 15
// significant ones, but not the integer digits a two-place figure keeps exactly.
TEST_P(SettlementTest, AReversalThatWouldTakeTheBalancePastItsDigitsIsRefusedByName)
{
    payBill("B1", "待收款", {{"O1", "物业费", "125.60", nullptr}});
    ASSERT_EQ(SettleBill(kMainDatabaseName, entry("B1", "待收款"), rights), "");
    ASSERT_EQ(money("B1", "CLIENT_CURRENTLY_SURPLUS"), "-0.3");
    for (const char* before : {"9999999999999.99", "9999999999999.5"}) {
        SCOPED_TRACE(before);
        roomBalance(before);
        // Before + 0.30 + 0.30: the settlement's own refusal of such a room balance.
        EXPECT_EQ(ReverseSettlement(kMainDatabaseName, {"B1", "R1"}, "已付款", "未审核"),
                  "收费余额超出范围,整数部分最多13位");
        EXPECT_EQ(head("B1", "STATUS"), "已付款");
        EXPECT_EQ(money("B1", "CLIENT_PRIOR_SURPLUS"), "0.3");
        EXPECT_EQ(receivableMoney("O1", "CHARGE_PAY_MONEY"), "125.6");
        EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), before);
    }
    // Within the digits it goes through: 9,999,999,999,999.39 + 0.30 + 0.30.
    roomBalance("9999999999999.39");
    ASSERT_EQ(ReverseSettlement(kMainDatabaseName, {"B1", "R1"}, "已付款", "未审核"), "");
    EXPECT_EQ(room("CLIENT_PAY_SURPLUS"), "9999999999999.99");
}

// What the settlement needs, as bare statements: the transaction (2), the stored head, the room
// row with its occupant, balance and address, the lines with their amounts, the head written; for
// a receivable line the receivable with its paid lines, and its write; for a fixed-item line its
// prior period, the item's receivables, its paid lines and its write; the room's balance written.
// A bill of one receivable line needs seven and the transaction. The holds come on top, in one
// round trip: the collector's row read with his right, on PostgreSQL with the bill's named lock
// (SQLite's transaction is its lock); the room and the receivable are held by the reads that need
// them. Holds included, a settlement stays under 1.5 times the bare statements.
TEST_P(SettlementTest, GoesToTheEngineOnceForEachStatementItNeeds)
{
    InsertRightsUser("U1");
    GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", {"EDIT_RIGHT"});
    LogOnAs("U1", "U1");
    GUserFromTable = true;
    const int holds = 1;
    const struct {
        const char* bill;
        std::vector<Line> lines;
        int bare;
    } cases[] = {
        {"B1", {{"O1", "物业费", "110.60", nullptr}, {"", "卫生费", "15", "2024-03-31"}}, 2 + 4 + 2 + 4 + 1},
        {"B2", {{"O2", "水费", "30", nullptr}}, 2 + 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        payBill(c.bill, "待收款", c.lines);
        const SettlementEntry settled = entry(c.bill, "待收款");
        QStringList exchanges;
        {
            StatementCounter counter(kMainDatabaseName);
            ASSERT_EQ(SettleBill(kMainDatabaseName, settled, rights), "");
            exchanges = counter.exchanges();
        }
        EXPECT_LE(exchanges.size(), c.bare + holds) << exchanges.join("\n").toStdString();
        EXPECT_LT(exchanges.size() * 2, c.bare * 3) << exchanges.join("\n").toStdString();
        // The counter hears the engine at all.
        EXPECT_GE(exchanges.size(), c.bare) << exchanges.join("\n").toStdString();
        EXPECT_EQ(head(c.bill, "STATUS"), "已付款");
    }
}

TENEMO_ON_EVERY_ENGINE(SettlementTest);
