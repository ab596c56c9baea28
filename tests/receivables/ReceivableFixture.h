/*
 * Gives the receivables tests their common base: SetUp fills the session globals and stores the
 * project tree and one charge type, and the insert helpers add rooms, catalogue items and fixed
 * items as a test needs them. Derived fixtures call this SetUp before adding their own rows. The
 * readers query the table directly, so a test checks what was stored and not what a list holds.
 * Helpers and readers agree on defaults, such as charge type 01, May 2024 and the item 物业费, so
 * changing one default affects many expectations.
 */
#pragma once
// A project 001 (阳光花园) with rooms in two buildings, the catalogue items the receivables tests
// price, and readers of the stored receivables.

#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

class ReceivableTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        // These globals belong to the process and outlive a test, so they are set again each time.
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
        GServerDate = "2024-06-01";
        const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                "VALUES (?, ?, ?, ?)";
        exec(project, {"001", "阳光花园", "G001", 1});
        // The two buildings hang under project 001 through PRIOR_ID, while 002 is a separate
        // project beside it.
        exec(project, {"001001", "一栋", "001", 1});
        exec(project, {"001002", "二栋", "001", 2});
        exec(project, {"002", "别处", "G001", 2});
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('01', '水电', 'G001')");
    }

    // The windows' clerk U1, a system user, and rooms R1 (张三) and R2 (李四) with the item 物业费.
    void twoRoomsAndTheFee()
    {
        InsertRightsUser("U1");
        GIsSystemUser = true;
        // The rooms lie in different buildings of the same project, so a run over 001 covers both
        // and a run over one building only one.
        room("R1", "001001", "张三", "1");
        room("R2", "001002", "李四", "2");
        catalogue("物业费", "1010");
    }

    // The project argument is the node the room hangs on, here usually a building such as 001001.
    // The room number is built from the id: R1 becomes R1室, shown with the address as 幸福路R1室.
    void room(const QString& id, const QString& project, const QString& client, const QString& order)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {id, project, id + "室", client, order, "幸福路"});
    }

    void catalogue(const QString& item, const QString& formula, const QString& price = "1")
    {
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CALCULATE_EXP, "
             "CHARGE_PRICE) VALUES (?, ?, '01', ?, ?)",
             {"I" + item, item, formula.isEmpty() ? QVariant() : QVariant(formula), price});
    }

    // A fixed item of the room: usage, minimum, loss, count, price and coefficient as texts.
    void fixedItem(const QString& room, const QString& item, const QStringList& figures,
                   const QStringList& readings = {"0", "0"})
    {
        // Figures are read by position: {"10", "0", "0", "1", "2"} is usage 10, count 1 and price
        // 2, and a missing sixth text makes the coefficient 0.
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA, "
             "CHARGE_MIN_NUMBER, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_PRICE, CHARGE_MODULUS, CHARGE_START_DATA, "
             "CHARGE_END_DATA, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_EXPLAIN) "
             "VALUES (?, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, '2024-05-01', '2024-05-31', '按月')",
             {room, item, figures.value(0), figures.value(1), figures.value(2), figures.value(3), figures.value(4),
              figures.value(5, "0"), readings.value(0), readings.value(1)});
    }

    // The stored receivable's column of the room, month and item, as a decimal text or a text.
    QString ought(const QString& room, const QString& column, const QString& month = "2024年05月",
                  const QString& item = "物业费")
    {
        // A column name cannot be bound as a value, so it is joined into the statement; the row's
        // keys are bound.
        const QVariant value = SelectFirstValue(kMainDatabaseName,
                                                "SELECT " + column + " FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE "
                                                "ROOM_RECORD_ID = ? AND CHARGE_MONTH = ? AND CHARGE_ITEM_NAME = ?",
                                                {room, month, item});
        return value.toString();
    }
    QString amount(const QString& room, const QString& column, const QString& item = "物业费")
    {
        // Passing through Decimal evens out how engines write a number, so amounts compare as
        // plain texts.
        return QString::fromStdString(MoneyTextToDecimal(ought(room, column, "2024年05月", item)).toString());
    }
    int count(const QString& where = "1 = 1")
    {
        // The default condition holds for every row, so the WHERE stays valid without an argument.
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE " + where)
            .toInt();
    }

    ScopedPresenter boxes;
};
