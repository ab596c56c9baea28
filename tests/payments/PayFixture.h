/*
 * Fills a schema database with a small, fixed set of projects, rooms and payment bills that the
 * payment tests calculate against. SetUp sets the session globals first and then inserts
 * everything through short helpers, each running one INSERT with bound values. Heads and lines are
 * linked only by the bill id passed to both helpers, and a head's money is not derived from its
 * lines, so the two must be kept in step by hand. A derived suite calls this SetUp before adding
 * its own rows, as these build on the types and rooms inserted here.
 */
#pragma once
// A project 001 (阳光花园, buildings 001001 and 001002) and a project 002, three rooms and their
// bills in every status: R1 paid by 张三 on a paid and a reconciled bill, unpaid on one more, and
// by 王二 once; R2 (李四) awaiting collection once and paid once in two lines of 0.1 and 0.2 and
// one line without amounts; R3 paid by a bill without an occupant.

#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

class PayTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Session state is global, so it is set again before each test. The fixed server date lies
        // after all the bill dates below.
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
        GServerDate = "2024-07-01";
        const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                "VALUES (?, ?, ?, ?)";
        // The third value is the parent: both buildings hang under 001, while 001 and 002 hang
        // under the root G001.
        exec(project, {"001", "阳光花园", "G001", 1});
        exec(project, {"001001", "一栋", "001", 1});
        exec(project, {"001002", "二栋", "001", 2});
        exec(project, {"002", "别处", "G001", 2});
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('01', '物业', 'G001')");
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('02', '水电', 'G001')");
        room("R1", "001001", "张三", "1");
        room("R2", "001002", "李四", "2");
        room("R3", "002", "王五", "3");
        // The head's 100.10 is the sum of its two lines, 80.10 and 20.00.
        bill("P1", "R1", "202405000001", "2024-05-03", "张三", "已付款", {"100.10", "0", "100.10", "100.10", "0"});
        line("P1", 1, "01", "物业费", {"0", "0", "1", "80.10", "80.10", "0", "80.10", "0", "80.10"}, "O1");
        line("P1", 2, "02", "水费", {"12.5", "0.5", "1", "20.00", "20.00", "0", "20.00", "0", "20.00"});
        // The one bill with balances: 80.20 less the prior 0.30 leaves 79.90 due, and 80.00 paid
        // in leaves 0.10 over.
        bill("P2", "R1", "202406000001", "2024-06-02", "张三", "已对账", {"80.20", "0.30", "79.90", "80.00", "0.10"});
        // 80.10 plus a late fee of 0.20 makes 80.30, and a reduction of 0.10 leaves 80.20. All
        // these figures differ from the due amount, so a sum over the wrong column shows.
        line("P2", 1, "01", "物业费", {"0", "0", "1", "80.10", "80.10", "0.20", "80.30", "0.10", "80.20"}, "O2");
        bill("P3", "R1", "202406000002", "2024-06-20", "张三", "未审核", {"50", "0", "50", "50", "0"});
        line("P3", 1, "01", "物业费", {"0", "0", "1", "50", "50", "0", "50", "0", "50"}, "O3");
        bill("P4", "R1", "202406000003", "2024-06-21", "王二", "已付款", {"10", "0", "10", "10", "0"});
        line("P4", 1, "02", "水费", {"4", "0", "2", "10", "10", "0", "10", "0", "10"});
        bill("P5", "R2", "202406000004", "2024-06-22", "李四", "待收款", {"30", "0", "30", "30", "0"});
        line("P5", 1, "01", "物业费", {"0", "0", "1", "30", "30", "0", "30", "0", "30"});
        bill("P6", "R2", "202406000005", "2024-06-23", "李四", "已付款", {"0.30", "0", "0.30", "0.30", "0"});
        // 0.1 and 0.2 do not add up to exactly 0.3 in binary floating point, so this pair exposes
        // a sum that is not decimal.
        line("P6", 1, "01", "物业费", {"0", "0", "1", "0.1", "0.1", "0", "0.1", "0", "0.1"});
        line("P6", 2, "01", "物业费", {"0", "0", "1", "0.2", "0.2", "0", "0.2", "0", "0.2"});
        line("P6", 3, "01", "物业费", {});
        // A null QString, unlike an empty one, makes bill() store NULL as the occupant.
        bill("P7", "R3", "202406000006", "2024-06-24", QString(), "已付款", {"5", "0", "5", "5", "0"});
        line("P7", 1, "01", "垃圾费", {"0", "0", "1", "5", "5", "0", "5", "0", "5"});
    }

    // The room number is the id followed by 室, so R1 reads as "幸福路R1室" wherever address and number
    // are joined.
    void room(const QString& id, const QString& project, const QString& client, const QString& order)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {id, project, id + "室", client, order, "幸福路"});
    }

    // Money: paid, prior balance, due, paid in, balance out.
    void bill(const QString& id, const QString& room, const QString& number, const QString& date, const QString& client,
              const QString& status, const QStringList& money)
    {
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, CLIENT_PAY_DATE, "
             "CLIENT_NAME, STATUS, CLIENT_PAY_MODEL, EMPLOYEE_NAME_PAY, CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, "
             "CLIENT_SUM_PAY_MONEY, CLIENT_REAL_PAY_MONEY, CLIENT_CURRENTLY_SURPLUS) "
             "VALUES (?, ?, ?, ?, ?, ?, '现金', '钱七', ?, ?, ?, ?, ?)",
             {id, room, number, date, client.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(client),
              status, money.value(0), money.value(1), money.value(2), money.value(3), money.value(4)});
    }

    // Figures: usage, loss, count, amount, owed, late fee, total, reduction, due; none: all NULL.
    void line(const QString& bill, int number, const QString& type, const QString& item, const QStringList& figures,
              const QString& ought = {})
    {
        // An empty list turns each figure into NULL, which is different from passing zeros.
        const auto figure = [&](int i) {
            return figures.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(figures.value(i));
        };
        // Two figures are stored twice: the usage also as CHARGE_SUM_DATA, and the owed amount
        // also as CURRENTLY_PAY_MONEY. A line without a receivable gets NULL in CHARGE_OUGHT_ID.
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
             "CHARGE_MOVE_DATA, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_SUM_DATA, CHARGE_MONEY, CHARGE_OWE_MONEY, "
             "CURRENTLY_PAY_MONEY, CHARGE_AMERCEF_MONEY, CHARGE_SUM_MONEY, CHARGE_REDUCTION_MONEY, CHARGE_REAL_MONEY, "
             "CHARGE_OUGHT_ID, CHARGE_START_DATE, CHARGE_END_DATE) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2024-05-01', '2024-05-31')",
             {bill, number, type, item, figure(0), figure(1), figure(2), figure(0), figure(3), figure(4), figure(4),
              figure(5), figure(6), figure(7), figure(8),
              ought.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(ought)});
    }

    // Compares values, not spelling: "7.3" equals "7.30".
    static bool sameAmount(const QString& a, const QString& b) { return MoneyTextToDecimal(a) == MoneyTextToDecimal(b); }

    // Records the message texts shown, which tests compare as a whole list.
    ScopedPresenter boxes;
};
