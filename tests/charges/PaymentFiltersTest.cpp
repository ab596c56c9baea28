// The payment finds on a real database: which rooms and which room charge items have a paid line
// of a charge item covering a day, as bills move through their statuses.
#include "charges/PaymentFilters.h"
#include "foundation/SqlHelpers.h"
#include "support/SchemaDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The four rooms are told apart by what they carry: R1 to R3 have charge items and one bill each,
// while R4 has neither and so must turn up in no result, paid or unpaid.
class PaymentFiltersTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        for (const char* room : {"R1", "R2", "R3", "R4"})
            exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES (?, '001')", {QString(room)});
        // R1 also carries 电费, for which no bill is ever written, so that item stays unpaid
        // whatever happens to B1.
        for (const auto& [room, item] : {std::pair{"R1", "水费"}, {"R1", "电费"}, {"R2", "水费"}, {"R3", "水费"}})
            exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) "
                 "VALUES (?, ?, '01')",
                 {QString(room), QString::fromUtf8(item)});
        // B1, B2 and B3 cover the same item and the same days, so only their status decides that
        // R3 alone starts out as paid.
        bill("B1", "R1", "待收款", "2024-03-01", "2024-03-31");
        bill("B2", "R2", "未审核", "2024-03-01", "2024-03-31");
        // Stored with a time of day: the day still counts whole.
        bill("B3", "R3", "已对账", "2024-03-01 00:00:00", "2024-03-31 00:00:00");
    }

    // Writes a master row, which holds the room and status, and its single detail line, which
    // holds the item and days. The line is for 水费 in each bill; the dates are bound as text just
    // as given.
    void bill(const QString& id, const QString& room, const QString& status, const QString& start, const QString& end)
    {
        exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, STATUS) VALUES (?, ?, ?)",
             {id, room, status});
        exec("INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, "
             "CHARGE_START_DATE, CHARGE_END_DATE) VALUES (?, 1, '01', '水费', ?, ?)",
             {id, start, end});
    }

    // Touches the master row only: the detail line stays, so a changed result comes from the
    // status alone.
    void setStatus(const QString& id, const QString& status)
    {
        exec("UPDATE KX_CLIENT_PAY_MASTER_TABLE SET STATUS = ? WHERE PAY_RECORD_ID = ?", {status, id});
    }

    // Puts the condition's text in place of %1 and binds its values by position, so they must
    // stand in the order of their placeholders. A failed statement is reported and yields an empty
    // list, which could otherwise pass for "no rows found".
    QStringList select(const QString& sql, const SqlCondition& condition)
    {
        QSqlQuery query(db());
        query.prepare(sql.arg(condition.text));
        for (const QVariant& value : condition.values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QStringList rows;
        // One column gives "R3", two give "R1/水费".
        while (query.next())
            rows << (query.record().count() > 1 ? query.value(0).toString() + "/" + query.value(1).toString()
                                                : query.value(0).toString());
        return rows;
    }

    QStringList rooms(const SqlCondition& condition)
    {
        return select("SELECT A.ROOM_RECORD_ID FROM KX_ROOM_TABLE A WHERE %1 ORDER BY A.ROOM_RECORD_ID", condition);
    }

    // The expected lists rely on this order: 水费 stands before 电费 by code point (U+6C34, U+7535),
    // while a pinyin collation would turn them round.
    QStringList roomItems(const SqlCondition& condition)
    {
        return select("SELECT A.ROOM_RECORD_ID, A.CHARGE_ITEM_NAME FROM KX_ROOM_CHARGE_ITEM_TABLE A WHERE %1 "
                      "ORDER BY A.ROOM_RECORD_ID, A.CHARGE_ITEM_NAME",
                      condition);
    }

    SqlDialect dialect() const { return SqlDialect(db()); }
};
TENEMO_ON_EVERY_ENGINE(PaymentFiltersTest);

TEST_P(PaymentFiltersTest, RoomsAreFoundByTheirPaidLinesOfADay)
{
    // The two lists are not complements: for 电费 on 15 March nobody has paid, yet only R1 is
    // unpaid, and R2 and R3 are in neither.
    struct Case {
        const char* item;
        QDate day;
        QStringList paid;
        QStringList unpaid;
    };
    const Case cases[] = {
        {"水费", {2024, 3, 15}, {"R3"}, {"R1", "R2"}},
        {"水费", {2024, 3, 1}, {"R3"}, {"R1", "R2"}},   // the first day is covered
        {"水费", {2024, 3, 31}, {"R3"}, {"R1", "R2"}},  // and the last
        {"水费", {2024, 4, 1}, {}, {"R1", "R2", "R3"}},
        {"电费", {2024, 3, 15}, {}, {"R1"}},  // only the room that carries the item owes it
        {" 水费 ", {2024, 3, 15}, {"R3"}, {"R1", "R2"}},
        {"水' OR '1'='1", {2024, 3, 15}, {}, {}},  // a value, never a part of the statement
    };
    for (const Case& c : cases) {
        const QString item = QString::fromUtf8(c.item);
        EXPECT_EQ(rooms(PaidRoomsFilter(item, c.day, dialect())), c.paid) << c.item << c.day.toString().toStdString();
        EXPECT_EQ(rooms(UnpaidRoomsFilter(item, c.day, dialect())), c.unpaid) << c.item << c.day.toString().toStdString();
    }
}

TEST_P(PaymentFiltersTest, ABillCountsAsPaidOncePaidAndStillWhenReconciled)
{
    const QDate day(2024, 3, 15);
    // Only B1 moves; R3 stays paid through B3 and R2 unpaid through B2. Each step overwrites the
    // status, so the last one shows R1 going back to unpaid.
    const struct {
        const char* status;
        QStringList paid;
        QStringList unpaidItems;
    } steps[] = {
        {"待收款", {"R3"}, {"R1/水费", "R1/电费", "R2/水费"}},
        {"已付款", {"R1", "R3"}, {"R1/电费", "R2/水费"}},
        {"已对账", {"R1", "R3"}, {"R1/电费", "R2/水费"}},
        {"未审核", {"R3"}, {"R1/水费", "R1/电费", "R2/水费"}},  // a reversed bill pays nothing
    };
    for (const auto& step : steps) {
        setStatus("B1", step.status);
        EXPECT_EQ(rooms(PaidRoomsFilter("水费", day, dialect())), step.paid) << step.status;
        EXPECT_EQ(roomItems(UnpaidRoomItemsFilter(day, dialect())), step.unpaidItems) << step.status;
        QStringList paidItems;
        // Derives the paid items from the paid rooms by the two-character room id: "R1/水费" is kept
        // when "R1" is listed. R1/电费 is no candidate, as a paid 水费 line must not cover it.
        for (const QString& item : {QString("R1/水费"), QString("R3/水费")})
            if (step.paid.contains(item.left(2)))
                paidItems << item;
        EXPECT_EQ(roomItems(PaidRoomItemsFilter(day, dialect())), paidItems) << step.status;
    }
}

TEST_P(PaymentFiltersTest, ALineIsMatchedOnItsRoomAndItemApart)
{
    // Room "R1" with item "0水费" and room "R10" with item "水费" read alike when run together.
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES ('R10', '001')");
    // Joined, both pairs read "R10水费". B9 pays for R10 only, so a match on the joined text would
    // wrongly add R1/0水费 to the result.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R1', '0水费', '01')");
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('R10', '水费', '01')");
    bill("B9", "R10", "已付款", "2024-03-01", "2024-03-31");
    // Ids sort as text, hence R10 before R3.
    EXPECT_EQ(roomItems(PaidRoomItemsFilter({2024, 3, 15}, dialect())), (QStringList{"R10/水费", "R3/水费"}));
}

// The item loses its surrounding blanks, while the day is text that keeps its slashes. No database
// is needed, so this runs outside the fixture.
TEST(PaymentFilterTexts, ShowTheItemAndTheDayAsTyped)
{
    EXPECT_EQ(RoomsFilterText(" 水费 ", "2024/03/15"), "水费 费用日期: 2024/03/15");
    EXPECT_EQ(RoomItemsFilterText("2024/03/15"), "费用日期: 2024/03/15");
}

}  // namespace
