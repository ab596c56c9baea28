/*
 * Gives bill tests a stored room with charges due, and short ways to write bills and read them
 * back. The writers and readers go straight to the tables by SQL, so what a test expects does not
 * pass through the payment code it checks. SetUp fixes the user and the date before storing the
 * project, the charge type, the room and then the charges that refer to them. Options belong
 * before the code that reads them, as a query already set up with the old ones may not notice a
 * change.
 */
#pragma once
// A room 101 of project 001 with its occupant 张三, two audited receivables (物业费 300, 水费 80)
// and a fixed item 卫生费, the bill options, and readers of the stored bills.

#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "framework/RecordKeyDraw.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

class BillTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
        // Generated bill numbers begin with the year and month of this date, hence the 202403 that
        // tests expect until they move it.
        GServerDate = "2024-03-15";
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES ('001', '阳光花园', 'G001', 1)");
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('01', '杂费', 'G001')");
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "ROOM_BUILD_AREA) VALUES ('R1', '001', '101', '张三', '1', '幸福路', 85.5)");
        receivable("O1", "物业费", "2024年02月", "300", "已审核");
        receivable("O2", "水费", "2024年02月", "80", "已审核");
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA, "
             "CHARGE_MIN_NUMBER, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_PRICE, CHARGE_MODULUS, CHARGE_MONEY, "
             "CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_EXPLAIN) "
             "VALUES ('R1', '卫生费', '01', 1, 0, 0, 1, 15, 0, 15, '2024-03-01', '2024-03-31', '按月')");
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_PRICE) "
             "VALUES ('I1', '卫生费', '01', 15)");
    }

    void receivable(const QString& id, const QString& item, const QString& month, const QString& owed,
                    const QString& status, const QString& client = "张三")
    {
        // The amount owed is bound three times, as charge, as debt and as price. With a count and
        // a quantity of 1 and nothing paid the figures agree: 300 is 1 × 300, all of it still
        // owed.
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CLIENT_NAME, CHARGE_MONTH, "
             "CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, CHARGE_MONTH_NUMBER, "
             "CHARGE_PRICE, CHARGE_SUM_DATA, STATUS) VALUES (?, 'R1', ?, ?, ?, '01', ?, 0, ?, 1, ?, 1, ?)",
             {id, client, month, item, owed, owed, owed, status});
    }

    void option(const char* name, bool on)
    {
        // The old row goes first, so setting an option twice in a test replaces it and leaves no
        // second row of that name.
        exec("DELETE FROM SYS_ID_TABLE WHERE NAME_ID = ?", {QString(name)});
        exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {QString(name), QString(on ? kYes : kNo)});
    }

    // A stored bill of room R1 with its lines' 实际应交.
    void bill(const QString& id, const QString& number, const QString& status, const QStringList& lines = {},
              const QString& total = {})
    {
        // An omitted total is stored as NULL, not as zero. The total is not compared with the
        // lines, so a test can store a head that disagrees with them.
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, CLIENT_NAME, "
             "CLIENT_PAY_MONEY, STATUS) VALUES (?, 'R1', ?, '张三', ?, ?)",
             {id, number, total.isEmpty() ? QVariant() : QVariant(total), status});
        // Lines are numbered from 1 in the order given, and that number is what a test passes to
        // delete one.
        for (int i = 0; i < lines.size(); ++i)
            exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
                 "CHARGE_ITEM_NAME, CHARGE_REAL_MONEY) VALUES (?, ?, '01', ?, ?)",
                 {id, i + 1, "项目" + QString::number(i + 1), lines[i]});
    }

    // Returns an empty text when the bill is gone, which is how the delete tests recognise it.
    QString head(const QString& id, const QString& column)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = ?", {id})
            .toString();
    }
    // Goes through the decimal type, so a test compares the amount and not the raw stored text.
    QString money(const QString& id, const QString& column)
    {
        return QString::fromStdString(MoneyTextToDecimal(head(id, column)).toString());
    }
    // The carried balance stored on room R1.
    QString roomBalance()
    {
        return QString::fromStdString(
            MoneyTextToDecimal(
                SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_PAY_SURPLUS FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'")
                    .toString())
                .toString());
    }
    int lineCount(const QString& id)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ?",
                                {id})
            .toInt();
    }

    ScopedPresenter boxes;
};
