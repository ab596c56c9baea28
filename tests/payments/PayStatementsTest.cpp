/*
 * Runs the SQL that the payment statement functions build on the fixture's bills and checks the
 * rows it returns. A statement comes as text with its values; rows() binds and executes it and
 * returns a map from the joined key columns to the asked columns, and expectRows() compares that
 * map with the expected one, so row order does not matter there. The one test that checks order
 * reads its query by hand. No window is opened here.
 */
#include "PayFixture.h"
#include "payments/PayStatements.h"

#include <map>

namespace {

class PayStatementsTest : public PayTest {
protected:
    SqlDialect dialect() const { return SqlDialect::of(kMainDatabaseName); }

    // Each row as its key columns joined by "|" (NULL as "∅") and the asked columns.
    std::map<QString, QStringList> rows(const PayStatement& s, const QStringList& keys, const QStringList& columns)
    {
        // The values are bound by position, so a statement must list them in the order of the
        // question marks in its text.
        QSqlQuery query(db());
        query.prepare(s.sql);
        for (const QVariant& v : s.values)
            query.addBindValue(v);
        // A statement that fails does not end the helper: next() yields no row, and the empty map
        // makes a caller that expects rows fail too.
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << "\n" << s.sql.toStdString();
        std::map<QString, QStringList> result;
        while (query.next()) {
            // toString() turns NULL into an empty text, so a NULL key is marked apart from a
            // stored empty one.
            QStringList key, values;
            for (const QString& k : keys)
                key << (query.value(k).isNull() ? QString("∅") : query.value(k).toString());
            for (const QString& c : columns)
                values << query.value(c).toString();
            // A repeated key means the statement split a group, for example two rows for
            // 物业费|R1|张三. The map would keep the last one and hide the split, so it is reported
            // here.
            EXPECT_EQ(result.count(key.join("|")), 0u) << key.join("|").toStdString();
            result[key.join("|")] = values;
        }
        return result;
    }

    void expectRows(const std::map<QString, QStringList>& actual, const std::map<QString, QStringList>& expected)
    {
        // The size check catches surplus rows, which the loop over the expected keys would miss. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(actual.size(), expected.size());
        for (const auto& [key, values] : expected) {
            const auto found = actual.find(key);
            ASSERT_NE(found, actual.end()) << key.toStdString();
            // The expected row decides how many columns are compared; value(i) gives an empty text
            // for one the actual row lacks.
            for (int i = 0; i < values.size(); ++i)
                EXPECT_TRUE(sameAmount(found->second.value(i), values[i]))
                    << key.toStdString() << " column " << i << ": " << found->second.value(i).toStdString()
                    << " != " << values[i].toStdString();
        }
    }
};

const QStringList kLineKeys{"CHARGE_ITEM_NAME", "ROOM_RECORD_ID", "CLIENT_NAME"};
// The expected rows list their figures in this order: in the row of 水费|R1|张三 the second figure,
// 0.5, is CHARGE_WEAR.
const QStringList kLineSums{"CHARGE_MOVE_DATA", "CHARGE_WEAR",       "CHARGE_MONTH_NUMBER",    "CHARGE_SUM_DATA",
                            "CHARGE_MONEY",     "CURRENTLY_PAY_MONEY", "CHARGE_AMERCEF_MONEY", "CHARGE_SUM_MONEY",
                            "CHARGE_REDUCTION_MONEY", "CHARGE_REAL_MONEY"};
const QStringList kBillSums{"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY", "CLIENT_REAL_PAY_MONEY",
                            "CLIENT_CURRENTLY_SURPLUS"};

TEST_P(PayStatementsTest, LineStatisticsSumPaidAndReconciledBillsPerItemRoomAndOccupant)
{
    // For 物业费|R1|张三 the bills P1 and P2 add up: 160.20 + 0.20 = 160.40, less 0.10 gives 160.30.
    // The 50 of the unaudited P3 stays out. 水费 of R1 gives two rows because the occupant is part
    // of the key.
    expectRows(rows(LineStatisticsStatement({}, "B.ROOM_ORDER", dialect()), kLineKeys, kLineSums),
               {
                   {"物业费|R1|张三", {"0", "0", "2", "0", "160.20", "160.20", "0.20", "160.40", "0.10", "160.30"}},
                   {"水费|R1|张三", {"12.5", "0.5", "1", "12.5", "20", "20", "0", "20", "0", "20"}},
                   {"水费|R1|王二", {"4", "0", "2", "4", "10", "10", "0", "10", "0", "10"}},
                   {"物业费|R2|李四", {"0", "0", "2", "0", "0.30", "0.30", "0", "0.30", "0", "0.30"}},
                   {"垃圾费|R3|∅", {"0", "0", "1", "0", "5", "5", "0", "5", "0", "5"}},
               });
}

TEST_P(PayStatementsTest, AFindOnTheStatusReplacesThePaidDefault)
{
    struct Case {
        QString find;
        QVariantList values;
        std::map<QString, QStringList> expected;  // CHARGE_REAL_MONEY
    } cases[] = {
        {"(A.STATUS = ?)", {"未审核"}, {{"物业费|R1|张三", {"50"}}}},
        {"(A.STATUS = ?)", {"已对账"}, {{"物业费|R1|张三", {"80.20"}}}},
        {"(A.STATUS <> ?)", {"已付款"},
         {{"物业费|R1|张三", {"130.20"}}, {"物业费|R2|李四", {"30"}}}},
        // A find without the status keeps the default.
        {"(A.CLIENT_PAY_DATE >= ?)", {"2024-06-01"},
         {{"物业费|R1|张三", {"80.20"}}, {"水费|R1|王二", {"10"}}, {"物业费|R2|李四", {"0.30"}}, {"垃圾费|R3|∅", {"5"}}}},
    };
    // The third case adds P2 and P3 of R1, 80.20 + 50 = 130.20, and takes P5 of R2, 30. In the
    // last one 80.20 is P2 alone: P1 was paid before the date and P3 is not paid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find.toStdString() + " " + c.values.value(0).toString().toStdString());
        expectRows(rows(LineStatisticsStatement({c.find, c.values, {}}, {}, dialect()), kLineKeys,
                        {"CHARGE_REAL_MONEY"}),
                   c.expected);
    }
    // The note has to follow the same rule as the statements, or a window would announce a default
    // that its rows do not keep.
    EXPECT_TRUE(PaidDefaultNote("(A.STATUS = ?)", "A").isEmpty());
    EXPECT_FALSE(PaidDefaultNote("(A.CLIENT_PAY_DATE >= ?)", "A").isEmpty());
}

TEST_P(PayStatementsTest, TheProjectConditionNarrowsEveryStatement)
{
    const PayFilter building{{}, {}, RoomTypeLevelFilter("001002", 2, "B")};
    expectRows(rows(LineStatisticsStatement(building, {}, dialect()), kLineKeys, {"CHARGE_REAL_MONEY"}),
               {{"物业费|R2|李四", {"0.30"}}});
    expectRows(rows(BillStatisticsStatement(building, {}, dialect()), {"ROOM_RECORD_ID", "CLIENT_NAME"}, {"CLIENT_PAY_MONEY"}),
               {{"R2|李四", {"0.30"}}});
    // R2 has four lines; P5/1 is not paid, which leaves the three of P6 that sum to 0.30.
    EXPECT_EQ(rows(LineListStatement(building, {}, dialect()), {"PAY_RECORD_ID", "DETAIL_RECORD_ID"}, {}).size(), 3u);
}

TEST_P(PayStatementsTest, BillStatisticsSumTheHeadsPerRoomAndOccupant)
{
    // 180.30 is P1's 100.10 plus P2's 80.20. P1 has two lines, so a join to the lines would count
    // its head twice.
    expectRows(rows(BillStatisticsStatement({}, "B.ROOM_ORDER, CLIENT_PAY_MONEY", dialect()),
                    {"ROOM_RECORD_ID", "CLIENT_NAME"}, kBillSums),
               {
                   {"R1|张三", {"180.30", "0.30", "180.00", "180.10", "0.10"}},
                   {"R1|王二", {"10", "0", "10", "10", "0"}},
                   {"R2|李四", {"0.30", "0", "0.30", "0.30", "0"}},
                   {"R3|∅", {"5", "0", "5", "5", "0"}},
               });
}

TEST_P(PayStatementsTest, DrillDownsListTheRowsThatWereSummedANullKeyIncluded)
{
    const SqlDialect d = dialect();
    // A null that still has the string type. The last two cases tell it from an empty text: the
    // null occupant finds P7/1, the empty one finds nothing.
    const QVariant none(QMetaType::fromType<QString>());
    struct Case {
        QString room;
        QVariant client, item;
        QStringList lines;  // PAY_RECORD_ID/DETAIL_RECORD_ID in order
    } cases[] = {
        {"R1", "张三", "物业费", {"P1/1", "P2/1"}},
        {"R1", "王二", "水费", {"P4/1"}},
        {"R2", "李四", "物业费", {"P6/1", "P6/2", "P6/3"}},
        {"R3", none, "垃圾费", {"P7/1"}},
        {"R3", "", "垃圾费", {}},
    };
    // The lines are collected in the order the query gives them, since rows() would sort them by
    // key.
    for (const Case& c : cases) {
        const PayStatement s = StatisticsRowLinesStatement({}, c.room, c.client, c.item, d);
        QSqlQuery query(db());
        query.prepare(s.sql);
        for (const QVariant& v : s.values)
            query.addBindValue(v);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QStringList listed;
        while (query.next())
            listed << query.value("PAY_RECORD_ID").toString() + "/" + query.value("DETAIL_RECORD_ID").toString();
        EXPECT_EQ(listed, c.lines) << c.room.toStdString();
    }
    const auto bills = [&](const QVariant& client) {
        const PayStatement s = StatisticsRowBillsStatement({}, "R1", client, d);
        return rows(s, {"PAY_RECORD_ID"}, {"CLIENT_PAY_MONEY"});
    };
    expectRows(bills("张三"), {{"P1", {"100.10"}}, {"P2", {"80.20"}}});
    expectRows(bills("王二"), {{"P4", {"10"}}});
    const PayStatement nullRoom = StatisticsRowBillsStatement({}, "R3", none, d);
    EXPECT_EQ(rows(nullRoom, {"PAY_RECORD_ID"}, {}).size(), 1u);
}

// A row's drill-down lists what that row summed: the statistics' find, paid default and project
// narrow it too.
TEST_P(PayStatementsTest, ADrillDownKeepsTheConditionsOfItsStatistics)
{
    const SqlDialect d = dialect();
    struct Case {
        const char* name;
        PayFilter filter;
        std::map<QString, QStringList> bills;  // of R1 and 张三: CLIENT_PAY_MONEY
        std::map<QString, QStringList> lines;  // of R1, 张三 and 物业费: CHARGE_REAL_MONEY
    } cases[] = {
        {"a paid period", {"(A.CLIENT_PAY_DATE >= ?)", {"2024-06-01"}, {}}, {{"P2", {"80.20"}}}, {{"P2|1", {"80.20"}}}},
        {"a status", {"(A.STATUS = ?)", {"未审核"}, {}}, {{"P3", {"50"}}}, {{"P3|1", {"50"}}}},
        {"another project", {{}, {}, RoomTypeLevelFilter("002", 1, "B")}, {}, {}},
    };
    // R1 lies outside the project of the last case, so both drill-downs must come back empty there
    // although the room and occupant match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRows(rows(StatisticsRowBillsStatement(c.filter, "R1", "张三", d), {"PAY_RECORD_ID"}, {"CLIENT_PAY_MONEY"}),
                   c.bills);
        expectRows(rows(StatisticsRowLinesStatement(c.filter, "R1", "张三", "物业费", d),
                        {"PAY_RECORD_ID", "DETAIL_RECORD_ID"}, {"CHARGE_REAL_MONEY"}),
                   c.lines);
    }
}

TENEMO_ON_EVERY_ENGINE(PayStatementsTest);

}  // namespace
