// The dialect's fragments give the same results on every engine.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "support/SchemaDatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A null becomes the text NULL, so that a case can expect one and tell it from the empty text,
// which toString() alone would give for both.
QString textOf(const QVariant& v) { return v.isNull() ? "NULL" : v.toString(); }

}  // namespace

// Each test builds its fragments with dialect(), puts them into a statement and reads the result
// back through value() or column() on the same connection db() gives, so what is compared is what
// the engine computed and never the fragment's own text.
class DialectTest : public SchemaDatabaseTest {
protected:
    SqlDialect dialect() const { return SqlDialect(db()); }

    // The first value of "SELECT <expression>", as the driver gives it.
    QVariant value(const QString& expression, const SqlParams& params = {})
    {
        // The expression is only appended to SELECT, so a caller may let its own FROM and WHERE
        // follow the value. Parameters fill the question marks in the order they stand in the
        // finished text.
        QSqlQuery query(db());
        query.prepare("SELECT " + expression);
        for (const QVariant& p : params)
            query.addBindValue(p);
        // A query that runs but yields no row counts as a failure too. EXPECT does not stop the
        // test: the caller goes on with an invalid QVariant, whose toInt() is 0.
        const bool read = query.exec() && query.next();
        EXPECT_TRUE(read) << expression.toStdString() << ": " << query.lastError().text().toStdString();
        return read ? query.value(0) : QVariant();
    }

    QStringList column(const QString& sql)
    {
        // A null arrives here as an empty string, unlike in textOf(). After a failed query next()
        // gives false, so the list comes back empty beside the recorded failure.
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }
};
TENEMO_ON_EVERY_ENGINE(DialectTest);

TEST_P(DialectTest, ReadsDatePartsOfStoredDateTimes)
{
    // Two seconds before the year ends: a value moved forward by even that much would change year,
    // month and day together.
    const QDateTime stored(QDate(2023, 12, 31), QTime(23, 59, 58));
    exec("INSERT INTO KX_YEAR_CARRY_FORWARD_TABLE (CARRY_FORWARD_YEAR, CARRY_FORWARD_DATE) VALUES (?, ?)",
         {"2023", stored});
    const SqlDialect d = dialect();
    const QString from = " FROM KX_YEAR_CARRY_FORWARD_TABLE";
    EXPECT_EQ(value(d.yearOf("CARRY_FORWARD_DATE") + from).toInt(), 2023);
    EXPECT_EQ(value(d.monthOf("CARRY_FORWARD_DATE") + from).toInt(), 12);
    EXPECT_EQ(value(d.dayOf("CARRY_FORWARD_DATE") + from).toInt(), 31);
    EXPECT_EQ(value(d.dateOnly("CARRY_FORWARD_DATE") + from).toDate(), QDate(2023, 12, 31));

    // A date-only comparison ignores the time on both sides, with dates and date-times bound.
    const auto matches = [&](const QString& op, const QVariant& bound) {
        // The reads of this test have no key in their WHERE, so they rely on the inserted row
        // being the only one. The count is then 1 when the comparison holds and 0 when it does
        // not.
        return value("COUNT(*)" + from + " WHERE " + d.dateOnly("CARRY_FORWARD_DATE") + " " + op + " " + d.dateOnly("?"),
                     {bound})
            .toInt();
    };
    EXPECT_EQ(matches("=", QDate(2023, 12, 31)), 1);
    // Midnight is bound against a stored 23:59:58, so the two are equal only if the time is
    // dropped.
    EXPECT_EQ(matches("=", QDateTime(QDate(2023, 12, 31), QTime(0, 0))), 1);
    EXPECT_EQ(matches("<", QDate(2024, 1, 1)), 1);
    EXPECT_EQ(matches(">", QDate(2023, 12, 30)), 1);
    EXPECT_EQ(matches("<", QDate(2023, 12, 31)), 0);
}

TEST_P(DialectTest, GivesTheCurrentDateAndTime)
{
    const SqlDialect d = dialect();
    // The engine's date is held against this process's local date. A fragment giving the UTC date
    // would fail in the hours when the two differ.
    EXPECT_EQ(value(d.currentDate()).toDate(), QDate::currentDate());
    const QDateTime now = value(d.currentDateTime()).toDateTime();
    // A minute of slack either way covers the time between the two clock readings, while a time
    // zone's offset of whole hours still fails.
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 60) << now.toString().toStdString();
    // Stored and read back like any date-time column.
    exec("INSERT INTO KX_YEAR_CARRY_FORWARD_TABLE (CARRY_FORWARD_YEAR, CARRY_FORWARD_DATE) VALUES ('2024', " +
         d.currentDateTime() + ")");
    EXPECT_EQ(value(d.dateOnly("CARRY_FORWARD_DATE") + " FROM KX_YEAR_CARRY_FORWARD_TABLE").toDate(),
              QDate::currentDate());
}

TEST_P(DialectTest, TextFunctionsAgree)
{
    const SqlDialect d = dialect();
    struct Case {
        QString expression;
        SqlParams params;
        QString expected;
    };
    // Positions count from 1 and in characters, not bytes: two from the third of 物业收费管理 are 收费. A
    // length past the end, 20 for G001, gives what there is. One null part makes the whole
    // concatenation null. The nulls are bound with a string type. The 第001 case inserts nothing
    // itself, so the schema must already hold charge type 001 with ORDER_ID 1.
    const Case cases[] = {
        {d.substring("?", "3", "2"), {"物业收费管理"}, "收费"},
        {d.substring("?", "1", "20"), {"G001"}, "G001"},
        {d.ifNull("?", "'空'"), {QVariant(QMetaType::fromType<QString>())}, "空"},
        {d.ifNull("?", "'空'"), {"有"}, "有"},
        {d.concat({"?", "'-'", "?"}), {"A座", "101"}, "A座-101"},
        {d.concat({"?", "?"}), {"A座", QVariant(QMetaType::fromType<QString>())}, "NULL"},
        {d.concat({"'第'", "CHARGE_TYPE_ID"}) + " FROM KX_CHARGE_TYPE_TABLE WHERE ORDER_ID = 1", {}, "第001"},
        {"CASE WHEN " + d.likeInsensitive("?", "?") + " THEN 'yes' ELSE 'no' END", {"Room-A1", "room%"}, "yes"},
        {"CASE WHEN " + d.likeInsensitive("?", "?") + " THEN 'yes' ELSE 'no' END", {"物业ABC", "%abc"}, "yes"},
        {"CASE WHEN " + d.likeInsensitive("?", "?") + " THEN 'yes' ELSE 'no' END", {"物业", "%收费%"}, "no"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(value(c.expression, c.params)), c.expected) << c.expression.toStdString();
}

TEST_P(DialectTest, NullSafeEqualityMatchesNullOnlyToNull)
{
    for (const char* name : {"现金", "支票"})
        exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES (?)", {QString::fromUtf8(name)});
    // An empty text of its own, so that a fragment treating null and empty text alike would count
    // two rows below instead of one.
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('')");
    const SqlDialect d = dialect();
    // NULLIF turns 支票 into NULL while reading, so the three rows compare as 现金, NULL and the empty
    // text. A plain = would never be true for the NULL. The parentheses make the count a scalar
    // subquery, which value() can select, and the fragment brings the placeholder for the one
    // bound value.
    const QString count = "(SELECT COUNT(*) FROM KX_CLIENT_PAY_MODEL_TABLE WHERE " +
                          d.nullSafeEquals("NULLIF(CLIENT_PAY_MODEL, '支票')") + ")";
    const QVariant null(QMetaType::fromType<QString>());
    EXPECT_EQ(value(count, {QString("现金")}).toInt(), 1);
    EXPECT_EQ(value(count, {null}).toInt(), 1);  // only the row made NULL, not the empty text
    EXPECT_EQ(value(count, {QString("")}).toInt(), 1);
}

TEST_P(DialectTest, OrdersChineseNamesByPinyinAndLimitsRows)
{
    // By pinyin the names begin with a, b, c, l, w and z. By code point 张三 would come first and 陈晨
    // last, so a plain text order cannot pass.
    for (const char* name : {"张三", "王五", "阿姨", "李四", "陈晨", "白云"})
        exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES (?)", {QString::fromUtf8(name)});
    const SqlDialect d = dialect();
    const QString select = "SELECT CLIENT_PAY_MODEL FROM KX_CLIENT_PAY_MODEL_TABLE ORDER BY " +
                           d.pinyinOrder("CLIENT_PAY_MODEL");
    EXPECT_EQ(column(select), QStringList({"阿姨", "白云", "陈晨", "李四", "王五", "张三"}));
    EXPECT_EQ(column(d.limitRows(select, 2)), QStringList({"阿姨", "白云"}));
    // DESC is appended after the fragment, which must therefore end in a sort term that the word
    // can reverse. The limit has to apply after the sort, or another name would be kept.
    EXPECT_EQ(column(d.limitRows(select + " DESC", 1)), QStringList({"张三"}));
}

TEST_P(DialectTest, SumsExactlyAtTheScaleAndOrdersBySums)
{
    struct Case {
        const char* group;
        QStringList values;  // "null" for NULL
        int scale;
        const char* expected;  // "NULL" when nothing is summed
    };
    // Halves round away from zero: C adds up to 0.375 and gives 0.38, D to -0.375 and gives -0.38,
    // E to 3.5 and gives 4 with its null skipped. A would leave a tiny remainder in binary
    // floating point instead of 0. G, with nothing but a null, stays NULL and does not become 0.
    const Case cases[] = {
        {"A", {"0.3", "-0.1", "-0.2"}, 6, "0"},
        {"B", {"0.1", "0.2"}, 2, "0.3"},
        {"C", {"0.125", "0.25"}, 2, "0.38"},
        {"D", {"-0.125", "-0.25"}, 2, "-0.38"},
        {"E", {"2.5", "1", "null"}, 0, "4"},
        {"F", {"9999999999999.99", "9999999999999.99", "9999999999999.99"}, 2, "29999999999999.97"},
        {"G", {"null"}, 2, "NULL"},
        {"H", {"9.5", "0.4"}, 1, "9.9"},
        {"I", {"10"}, 1, "10"},
        // Values one unit of the last place beyond the scale among values on it.
        {"J", {"10.35", "0.001", "0.01"}, 2, "10.36"},
        {"K", {"1.23", "0.005"}, 2, "1.24"},
        {"L", {"-1.23", "-0.005"}, 2, "-1.24"},
        {"M", {"3", "0.25", "-1"}, 2, "2.25"},
        {"N", {"9999999999999.99", "0.01"}, 2, "10000000000000"},
    };
    // Every value is a row of its own, with its index as the item name, so F's three equal amounts
    // stay three rows. Amounts are bound as text, which keeps their digits as written here.
    for (const Case& c : cases)
        for (int i = 0; i < c.values.size(); ++i)
            exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA) "
                 "VALUES (?, ?, '01', ?)",
                 {c.group, QString::number(i), c.values[i] == "null" ? NullVariant() : QVariant(c.values[i])});
    const SqlDialect d = dialect();
    // The engine's text passes through a decimal, so the expected texts need no trailing zeros: N
    // has scale 2 and expects 10000000000000.
    const auto sum = [&](const QString& expression, const char* group) {
        const QVariant v = value(expression + " FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID = ?", {group});
        return v.isNull() ? std::string("NULL") : MoneyTextToDecimal(v.toString()).toString();
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sum(d.roundedSum("CHARGE_MOVE_DATA", c.scale), c.group), c.expected) << c.group;
        // Values that fit the scale need no rounding.
        if (QString("ABFGHIMN").contains(c.group)) {
            // The groups left out, C, D, E, J, K and L, each hold a value finer than their scale,
            // such as 0.125 at scale 2.
            EXPECT_EQ(sum(d.exactSum("CHARGE_MOVE_DATA", c.scale), c.group), c.expected) << c.group;
        }
    }
    // As numbers, not as texts ("10" before "9.9").
    EXPECT_EQ(column("SELECT ROOM_TYPE_ID FROM KX_TOTAL_METER_TABLE WHERE ROOM_TYPE_ID IN ('H', 'I', 'B') GROUP BY "
                     "ROOM_TYPE_ID ORDER BY " + d.exactSum("CHARGE_MOVE_DATA", 2)),
              QStringList({"B", "H", "I"}));
}

TEST_P(DialectTest, TakesTheValueOfTheLatestRowWithoutAnEndDateLast)
{
    struct Row {
        const char* group;
        const char* id;
        const char* item;
        const char* endDate;  // null: none
        const char* value;    // null: NULL
    };
    // In G1 the dated O2 wins over O3, which has no date. G2 and G3 tie on the date, so the
    // greater key decides: O2 in both, though G2 inserts it first. G4's latest row holds NULL, and
    // that is the answer, not the older 5. In G6 eight o'clock is later than midnight of the same
    // day, so O1 wins with 9 against the greater key.
    const Row rows[] = {
        {"G1", "O1", "水", "2024-01-15", "1"}, {"G1", "O2", "水", "2024-01-31", "2"}, {"G1", "O3", "水", nullptr, "3"},
        {"G2", "O2", "水", "2024-01-31", "2"}, {"G2", "O1", "水", "2024-01-31", "1"},
        {"G3", "O1", "水", nullptr, "1"},      {"G3", "O2", "水", nullptr, "2"},
        {"G4", "O1", "水", "2024-02-01", nullptr}, {"G4", "O2", "水", "2024-01-01", "5"},
        {"G5", "O1", "水", "2024-01-31", "7"}, {"G5", "O2", "电", "2024-02-29", "8"},
        {"G6", "O1", "水", "2024-01-31T08:00:00", "9"}, {"G6", "O2", "水", "2024-01-31", "10"},
    };
    for (const Row& r : rows)
        // Each row a period of its own (one receivable per room, period and item) and a key of its own.
        exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
             "CHARGE_ITEM_NAME, CHARGE_END_DATE, CHARGE_END_DATA) VALUES (?, ?, ?, '01', ?, ?, ?)",
             {QString(r.group) + r.id, r.group, r.id, QString::fromUtf8(r.item), r.endDate ? QVariant(r.endDate) : NullVariant(),
              r.value ? QVariant(r.value) : NullVariant()});
    // The condition carries a placeholder inside the expression, ahead of the one in the WHERE
    // added below, so the item must be bound before the room.
    const QString latest = dialect().latestValue("CHARGE_END_DATA", "CHARGE_END_DATE", "CHARGE_OUGHT_ID",
                                                 "CHARGE_ITEM_NAME = ?");
    struct Case {
        const char* group;
        const char* item;
        const char* expected;
    };
    for (const Case& c : {Case{"G1", "水", "2"}, Case{"G2", "水", "2"}, Case{"G3", "水", "2"}, Case{"G4", "水", "NULL"},
                          Case{"G5", "水", "7"}, Case{"G5", "电", "8"}, Case{"G1", "电", "NULL"},
                          Case{"G6", "水", "9"}}) {
        const QVariant v = value(latest + " FROM KX_CLIENT_OUGHT_MONEY_TABLE WHERE ROOM_RECORD_ID = ?",
                                 {QString::fromUtf8(c.item), c.group});
        EXPECT_EQ(v.isNull() ? std::string("NULL") : MoneyTextToDecimal(v.toString()).toString(), c.expected)
            << c.group << " " << c.item;
    }
}

TEST_P(DialectTest, StoresBlobs)
{
    // The length is given because the data starts with a zero byte, where a length measured from
    // the text would stop. The 14 bytes are four escapes, nine characters and the literal's
    // closing zero.
    const QByteArray bytes("\x00\x01\xff\x27 template", 14);
    exec("INSERT INTO SYS_PRINT_ROOM_TABLE (PRINT_ID, PRINT_TABLE) VALUES (?, ?)", {"P1", bytes});
    EXPECT_EQ(value("PRINT_TABLE FROM SYS_PRINT_ROOM_TABLE").toByteArray(), bytes);
    EXPECT_EQ(dialect().blobType(), engine() == Engine::SQLite ? "BLOB" : "BYTEA");
}

TEST_P(DialectTest, PreparedConnectionsCheckKeysAndKeepBackslashes)
{
    EXPECT_EQ(EngineOf(kMainDatabaseName), engine() == Engine::SQLite ? SqlEngine::SQLite : SqlEngine::PostgreSQL);
    if (engine() == Engine::SQLite)
        EXPECT_EQ(value("* FROM pragma_foreign_keys").toInt(), 1);
    else
        EXPECT_EQ(value("current_setting('standard_conforming_strings')").toString(), "on");
    // The SQL text is 'a\b'. With standard_conforming_strings off, PostgreSQL would read the
    // backslash as the start of an escape and return another text.
    EXPECT_EQ(value("'a\\b'").toString(), "a\\b");
}

TEST_P(DialectTest, TransactionsRollBackUnlessCommitted)
{
    const QString insert = "INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES (?)";
    {
        // Leaving the block without commit() undoes the insert. The next block then opens a
        // transaction on the same connection, and only its row remains.
        SqlTransaction transaction(kMainDatabaseName);
        exec(insert, {"现金"});
    }
    {
        SqlTransaction transaction(kMainDatabaseName);
        exec(insert, {"转账"});
        transaction.commit();
    }
    EXPECT_EQ(column("SELECT CLIENT_PAY_MODEL FROM KX_CLIENT_PAY_MODEL_TABLE"), QStringList({"转账"}));
}

TEST_P(DialectTest, InnerTransactionsAreSavepointsOfTheOuterOne)
{
    const QString insert = "INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES (?)";
    {
        SqlTransaction outer(kMainDatabaseName);
        exec(insert, {"现金"});
        {
            // Going out of scope here undoes 支票 alone: 现金, written before it by the outer
            // transaction, must survive.
            SqlTransaction inner(kMainDatabaseName);
            EXPECT_TRUE(inner.isNested());
            exec(insert, {"支票"});
        }  // rolled back alone
        {
            SqlTransaction inner(kMainDatabaseName);
            exec(insert, {"转账"});
            // Committing the inner one only keeps its row within the outer transaction; the outer
            // commit makes 转账 and 现金 last.
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_FALSE(SqlTransaction::isActive(kMainDatabaseName));
    QStringList kept = column("SELECT CLIENT_PAY_MODEL FROM KX_CLIENT_PAY_MODEL_TABLE");
    // The query has no ORDER BY, so the rows may come in any order. Both lists are sorted the same
    // way to compare only what they contain.
    kept.sort();
    QStringList expected{"现金", "转账"};
    expected.sort();
    EXPECT_EQ(kept, expected);
}

TEST(Dialect, KnowsOnlyItsTwoDrivers)
{
    EXPECT_EQ(EngineOfDriver("QSQLITE"), SqlEngine::SQLite);
    EXPECT_EQ(EngineOfDriver("QPSQL"), SqlEngine::PostgreSQL);
    // An unknown driver must throw, not fall back to one of the two engines, whose fragments would
    // then be sent to a database that may not understand them.
    EXPECT_THROW(EngineOfDriver("QMYSQL"), EDatabaseError);
}
