/*
 * Builds room list statements, runs them against a small set of rooms and compares the keys that
 * come back with the expected lists. The fixture stores rooms in projects 001001, 001002, 002 and
 * 003, and `listed` turns a find, a project and the user's rights into a statement, binds its
 * values in the order given and reads the rows. The last test looks at the statement text and
 * needs no database.
 */
#include "component/ProjectFixture.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"
#include "rooms/RoomListColumns.h"
#include "rooms/RoomListQuery.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A find on rooms with or without paid charges brings a condition of this shape.
const QString kChargeFind = "(A.ROOM_RECORD_ID NOT IN (SELECT A.ROOM_RECORD_ID FROM KX_CLIENT_PAY_MASTER_TABLE "
                            "A,KX_CLIENT_PAY_DETAIL_TABLE B WHERE A.PAY_RECORD_ID = B.PAY_RECORD_ID))";

class RoomListQueryTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        // The rooms go in out of list order, so a statement without its ORDER BY would be noticed:
        // by ROOM_ORDER they read E3, E2, E4, E1, E5, E6.
        insertRoom("E1", "001002", "201", "001002001", "张三");
        insertRoom("E2", "001001", "102", "001001002");
        insertRoom("E3", "001001", "101", "001001001");
        insertRoom("E4", "001002", "203", "001001002");  // same order as E2: ROOM_ID decides
        insertRoom("E5", "002", "乙1", "002000001");
        insertRoom("E6", "003", "丙1", "003000001");
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES (?, ?, ?)",
             {"E4", "物业费", "001"});
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES (?, ?, ?)",
             {"E5", "物业费", "001"});
        // E5 has two charge items but must still be listed once, which a plain join on the items
        // would not give.
        exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES (?, ?, ?)",
             {"E5", "水费", "001"});
    }

    // An empty client is stored as NULL, the case in which the address text must still come out
    // whole.
    void insertRoom(const QString& key, const QString& project, const QString& roomId, const QString& order,
                    const QString& client = {})
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {key, project, roomId, client.isEmpty() ? QVariant() : QVariant(client), order, "地址" + project});
    }

    // The keys the statement lists for user U1, in order.
    QStringList listed(const QString& find, const QString& project, int level, bool maySeeAll,
                       QStringList* addresses = nullptr, const SqlParams& findValues = {})
    {
        const RoomListRequest r{find, project, level, maySeeAll, "U1", ArrangedRoomColumns({}), findValues};
        const RoomListStatement statement = BuildRoomListStatement(r, SqlDialect(db()));
        QSqlQuery query(db());
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void; after a failure the list simply comes back empty.
        EXPECT_TRUE(query.prepare(statement.sql)) << statement.sql.toStdString();
        // Binding is by position, so the order of `values` must match the placeholders in the
        // text.
        for (const QVariant& value : statement.values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << statement.sql.toStdString();
        QStringList keys;
        while (query.next()) {
            keys << query.value("ROOM_RECORD_ID").toString();
            if (addresses)
                *addresses << query.value(kClientRoomAddField).toString();
        }
        return keys;
    }
};
TENEMO_ON_EVERY_ENGINE(RoomListQueryTest);

TEST_P(RoomListQueryTest, ProjectNodesListTheirSubtreeInRoomOrder)
{
    // Level 1 compares the first three characters of the project id, so 001 takes in 001001 and
    // 001002, that is E1 to E4.
    const struct {
        const char* project;
        int level;
        QStringList keys;
    } cases[] = {
        {"001", 1, {"E3", "E2", "E4", "E1"}},
        {"001002", 2, {"E4", "E1"}},
        {"001001", 2, {"E3", "E2"}},
        {"002", 1, {"E5"}},  // a node lists its rooms whatever the user's first-level rights
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed({}, c.project, c.level, false), c.keys) << c.project;
}

TEST_P(RoomListQueryTest, TheRootListsOnlyGrantedProjectsUnlessTheUserMaySeeAll)
{
    // E5 is missing because project 002 is not among the user's projects.
    EXPECT_EQ(listed({}, kTreeRootId, 0, false), (QStringList{"E3", "E2", "E4", "E1", "E6"}));
    EXPECT_EQ(listed({}, kTreeRootId, 0, true), (QStringList{"E3", "E2", "E4", "E1", "E5", "E6"}));
    // A find that asks for charges keeps the user to his projects and lists rooms with charge items.
    EXPECT_EQ(listed(kChargeFind, kTreeRootId, 0, false), (QStringList{"E4"}));
    EXPECT_EQ(listed(kChargeFind, kTreeRootId, 0, true), (QStringList{"E4", "E5"}));
    // E2 and E3 are the rooms of 001001 and neither has a charge item.
    EXPECT_EQ(listed(kChargeFind, "001001", 2, false), QStringList());
}

TEST_P(RoomListQueryTest, FindConditionsAndTheAddressText)
{
    EXPECT_EQ(listed(kNoRoomCondition, kTreeRootId, 0, true), QStringList());
    EXPECT_EQ(listed("(A.ROOM_ID = '201' or A.ROOM_ID = '乙1')", kTreeRootId, 0, true), (QStringList{"E1", "E5"}));
    // E5 meets the find but lies in project 002: find and project must both hold.
    EXPECT_EQ(listed("(A.ROOM_ID = '201' or A.ROOM_ID = '乙1')", "001", 1, true), (QStringList{"E1"}));
    // A find's bound values come before the project's.
    EXPECT_EQ(listed("(A.ROOM_ID = ? or A.ROOM_ID = ?)", "001", 1, true, nullptr, {"201", "乙1"}), (QStringList{"E1"}));
    EXPECT_EQ(listed("(A.ROOM_ID = ? or A.ROOM_ID = ?)", kTreeRootId, 0, false, nullptr, {"201", "乙1"}),
              (QStringList{"E1"}));
    QStringList addresses;
    // Only the addresses matter here: ROOM_ADD, ROOM_ID, a blank, then the client, with E4 before
    // E1.
    listed({}, "001002", 2, true, &addresses);
    // No occupant still leaves the blank.
    EXPECT_EQ(addresses, (QStringList{"地址001002203 ", "地址001002201 张三"}));
}

TEST(RoomListStatement, ConditionsJoinAndOnlyChargeFindsJoinChargeItems)
{
    const RoomListStatement plain = BuildRoomListStatement({{}, "001", 1, false, "U1", {"STATUS"}, {}}, SqlDialect(SqlEngine::SQLite));
    EXPECT_EQ(plain.projectFilter, "SUBSTRING(A.ROOM_TYPE_ID,1,3) = ?");
    EXPECT_EQ(plain.values, SqlParams{"001"});
    EXPECT_FALSE(plain.sql.contains("KX_ROOM_CHARGE_ITEM_TABLE"));
    EXPECT_TRUE(plain.sql.endsWith(" ORDER BY A.ROOM_ORDER, A.ROOM_ID"));
    EXPECT_TRUE(AsksForChargePayments(kChargeFind));
    // The table name stands inside a quoted room number, so looking for the bare name would
    // wrongly take this for a charge find.
    EXPECT_FALSE(AsksForChargePayments("(A.ROOM_ID = 'KX_CLIENT_PAY_MASTER_TABLE')"));
    const RoomListStatement all = BuildRoomListStatement({{}, kTreeRootId, 0, true, "U1", {"STATUS"}, {}}, SqlDialect(SqlEngine::SQLite));
    // With no find, no project and no limit on rights there is nothing to join, and the WHERE
    // itself must go.
    EXPECT_FALSE(all.sql.contains("WHERE"));
    EXPECT_TRUE(all.values.isEmpty());
}

}  // namespace
