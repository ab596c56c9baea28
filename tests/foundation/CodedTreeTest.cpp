/*
 * Checks the SQL conditions, name paths and sort keys derived from type ids that grow by three
 * characters per tree level. The first test only compares texts; the others run on each engine
 * against a charge type and a room type table. SetUp gives both the same rows, so a difference
 * between their results comes from the functions and not from the data. The rows include an orphan
 * and a two-row loop, and the room types also have a null order number.
 */
#include "foundation/CodedTree.h"
#include "foundation/SqlHelpers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(CodedTree, LevelFilters)
{
    EXPECT_TRUE(RoomTypeLevelFilter("001", 0, "A").isEmpty());
    const SqlCondition room = RoomTypeLevelFilter("001002", 2, "A");
    // The compared length is the level times three: level 2 gives 6, level 1 gives 3, and level 0
    // gives no condition.
    EXPECT_EQ(room.text, " SUBSTRING(A.ROOM_TYPE_ID,1,6) = ?");
    EXPECT_EQ(room.values, QVariantList{"001002"});
    EXPECT_EQ(ChargeTypeLevelFilter("001", 1).text, " SUBSTRING(CHARGE_TYPE_ID,1,3) = ?");
    EXPECT_EQ(CompanyLevelFilter("001", 1).text, " SUBSTRING(COMPANY_ID,1, 3) = ?");
    EXPECT_EQ(CompanyLevelFilter("001", 1, "C").text, " SUBSTRING(C.COMPANY_ID,1,3) = ?");
    EXPECT_EQ(RoomTypeSubtreeFilter("001002").text, " SUBSTRING(ROOM_TYPE_ID,1,6) = ?");
    EXPECT_EQ(MoneyTypeSubtreeFilter("G001").text, " SUBSTRING(MONEY_TYPE_ID,1,3) = ?");
}

class CodedTreeTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID VARCHAR(16) PRIMARY KEY, CHARGE_TYPE_NAME "
             "VARCHAR(40), PRIOR_ID VARCHAR(16), ORDER_ID INT)");
        exec("CREATE TABLE KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID VARCHAR(16) PRIMARY KEY, ROOM_TYPE_NAME VARCHAR(40), "
             "PRIOR_ID VARCHAR(16), ORDER_ID INT)");
        for (const QString& table : {QString("KX_CHARGE_TYPE_TABLE"), QString("KX_ROOM_TYPE_TABLE")}) {
            const QString insert = "INSERT INTO " + table + " VALUES (?, ?, ?, ?)";
            exec(insert, {"001", "能源", "G001", 11});
            exec(insert, {"001001", "水", "001", 2});
            exec(insert, {"001001001", "冷水", "001001", 5});
            exec(insert, {"009009", "孤儿", "009", 1234});  // parent row missing
            exec(insert, {"007", "环一", "007007", 1});      // a loop
            exec(insert, {"007007", "环二", "007", 1});
        }
        exec("INSERT INTO KX_ROOM_TYPE_TABLE VALUES ('002', '无序', 'G001', NULL)");
    }
};

TEST_P(CodedTreeTest, NamePaths)
{
    QString path;
    ChargeTypeNamePath("001001001", path);
    EXPECT_EQ(path, "能源-水-冷水");
    // Room type names are joined without a separator, charge type names with a hyphen.
    RoomTypeNamePath("001001001", path);
    EXPECT_EQ(path, "能源水冷水");

    ChargeTypeNamePath("009009", path);
    EXPECT_EQ(path, "-孤儿");
    RoomTypeNamePath("009009", path);
    EXPECT_EQ(path, "孤儿");

    path = "unchanged";
    ChargeTypeNamePath("404", path);
    EXPECT_EQ(path, "unchanged");

    ChargeTypeNamePath("007007", path);  // a loop ends instead of running forever
    EXPECT_TRUE(path.endsWith("环一-环二")) << path.toStdString();
}

TEST_P(CodedTreeTest, OrderKeys)
{
    QString key = "x";
    RoomTypeOrderKey("001001", key);
    // Each level adds its order number padded to three digits, parent first: 11 and 2 give 011 and
    // 002.
    EXPECT_EQ(key, "011002");
    RoomTypeOrderKey("002", key);
    EXPECT_EQ(key, "000");
    RoomTypeOrderKey("009009", key);
    // 1234 keeps its last three digits, and the missing parent adds nothing.
    EXPECT_EQ(key, "234");
    RoomTypeOrderKey("404", key);
    // An unknown id clears the key, whereas the name path above was left alone.
    EXPECT_EQ(key, "");
}

TEST_P(CodedTreeTest, FilterSelectsSubtree)
{
    const SqlCondition filter = ChargeTypeLevelFilter("001", 1, "T");
    const QString sql = "SELECT COUNT(*) FROM KX_CHARGE_TYPE_TABLE T WHERE" + filter.text;
    // 001, 001001 and 001001001 start with 001; the orphan and the loop do not.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, sql, filter.values).toInt(), 3);
}

TENEMO_ON_EVERY_ENGINE(CodedTreeTest);

}  // namespace
