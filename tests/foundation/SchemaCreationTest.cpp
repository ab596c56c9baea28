// A database created from the catalogue, compared with the engine's own description of it, its
// seed rows and keys at work, and the creation as one transaction.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaScript.h"
#include "support/SchemaDatabase.h"

#include <QDate>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace schema;

namespace {

// Runs one statement with positional parameters and returns each row as a list of values. A failed
// statement throws with the SQL and the driver's text, so a test stops at the bad query instead of
// comparing an empty list. A query without rows gives an empty list: callers may use at(0) only
// where a row is certain, such as a COUNT, and value(0) elsewhere.
QList<QVariantList> rowsOf(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw std::runtime_error((sql + ": " + query.lastError().text()).toStdString());
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

// PostgreSQL folds unquoted names to lower case and SQLite keeps them as written. Upper case makes
// both comparable with the catalogue's names, and a set drops the order in which the driver lists
// them.
QSet<QString> upperTableNames(const QSqlDatabase& db)
{
    QSet<QString> names;
    for (const QString& n : db.tables())
        names.insert(n.toUpper());
    return names;
}

// Counterpart of rowsOf for statements that may be refused: it returns false where rowsOf throws.
// It does not tell why a statement failed, and a typing error would look like a key at work, so
// the insert tests below also run the same SQL once with values that must be accepted.
bool execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& p : params)
        query.addBindValue(p);
    return query.exec();
}

// One column as the engine describes it, in a form both engines can give.
struct DescribedColumn {
    // Held in upper case for both engines, to match the catalogue.
    QString name;
    QString type;  // as the dialect writes it
    bool notNull;
    // Only the presence of a default is kept, since the engines spell its text differently;
    // PostgreSQL, for one, adds casts to text literals.
    bool hasDefault;
    int keyPosition;  // 1-based place in the primary key, 0 outside it
};

// Puts the type text together again from the parts that information_schema keeps in separate
// columns, so that it can be compared with what the dialect writes. A row of "numeric" with
// precision 12 and scale 2 gives NUMERIC(12,2). A type without a branch here comes back as its
// bare name in upper case, "integer" as INTEGER, so a further type with a length needs its own
// branch.
QString pgTypeText(const QVariantList& r)
{
    // data_type, character_maximum_length, numeric_precision, numeric_scale, datetime_precision
    const QString type = r[0].toString();
    if (type == "character varying")
        return QString("VARCHAR(%1)").arg(r[1].toInt());
    if (type == "numeric")
        return QString("NUMERIC(%1,%2)").arg(r[2].toInt()).arg(r[3].toInt());
    if (type == "timestamp without time zone")
        return QString("TIMESTAMP(%1)").arg(r[4].toInt());
    return type.toUpper();
}

QList<DescribedColumn> describeColumns(const QSqlDatabase& db, Engine engine, const QString& table)
{
    QList<DescribedColumn> columns;
    if (engine == Engine::SQLite) {
        for (const QVariantList& r : rowsOf(db, QString("PRAGMA table_info(%1)").arg(table)))
            columns.append({r[1].toString().toUpper(), r[2].toString(), r[3].toInt() == 1, !r[4].isNull(), r[5].toInt()});
        return columns;
    }
    // PostgreSQL lets constraints of different tables share a name, so the join compares the table
    // name as well. The parameter is in lower case because that is how the server stores unquoted
    // names.
    const auto keyRows = rowsOf(db,
                                "SELECT k.column_name, k.ordinal_position FROM information_schema.table_constraints c "
                                "JOIN information_schema.key_column_usage k ON k.constraint_name = c.constraint_name "
                                "AND k.table_name = c.table_name "
                                "WHERE c.constraint_type = 'PRIMARY KEY' AND c.table_name = ?",
                                {table.toLower()});
    QHash<QString, int> keyPositions;
    for (const QVariantList& r : keyRows)
        keyPositions.insert(r[0].toString().toUpper(), r[1].toInt());
    const auto rows = rowsOf(db,
                             "SELECT column_name, data_type, character_maximum_length, numeric_precision, "
                             "numeric_scale, datetime_precision, is_nullable, column_default "
                             "FROM information_schema.columns WHERE table_schema = 'public' AND table_name = ? "
                             "ORDER BY ordinal_position",
                             {table.toLower()});
    for (const QVariantList& r : rows) {
        const QString name = r[0].toString().toUpper();
        // r.mid(1, 5) passes data_type to datetime_precision, the five fields pgTypeText expects,
        // in its order. value(name) gives 0 for a column that is not in the key, the same answer
        // as SQLite's pk.
        columns.append({name, pgTypeText(r.mid(1, 5)), r[6].toString() == "NO", !r[7].isNull(),
                        keyPositions.value(name)});
    }
    return columns;
}

// Index name -> "UNIQUE " or "" followed by the table and the columns, primary keys left out.
QMap<QString, QString> describeIndexes(const QSqlDatabase& db, Engine engine)
{
    QMap<QString, QString> indexes;
    if (engine == Engine::SQLite) {
        // SQLite makes the sqlite_autoindex entries itself for PRIMARY KEY and UNIQUE constraints.
        // They are no indexes of the catalogue and would upset the comparison.
        const auto names = rowsOf(db,
                                  "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' "
                                  "AND name NOT LIKE 'sqlite_autoindex%'");
        for (const QVariantList& n : names) {
            QStringList columns;
            // The third field of index_info is the column name, NULL for an expression. It becomes
            // an empty string here, so an index on a column A and an expression reads "A, ".
            for (const QVariantList& c : rowsOf(db, QString("PRAGMA index_info(%1)").arg(n[0].toString())))
                columns << c[2].toString().toUpper();
            const auto unique = rowsOf(db, "SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?",
                                       {n[1].toString(), n[0].toString()});
            indexes.insert(n[0].toString().toUpper(), QString("%1%2 (%3)")
                                                          .arg(unique.at(0).at(0).toInt() ? "UNIQUE " : "")
                                                          .arg(n[1].toString().toUpper(), columns.join(", ")));
        }
        return indexes;
    }
    // indkey holds the column numbers in index order, and WITH ORDINALITY carries that order
    // through the join to the ORDER BY. An expression has number 0 there, which matches no row of
    // pg_attribute, so the join drops it. The indexes behind primary keys are left out, as the
    // column test covers those.
    const auto rows = rowsOf(db,
                             "SELECT i.relname, t.relname, ix.indisunique, "
                             "array_to_string(ARRAY(SELECT a.attname FROM unnest(ix.indkey) WITH ORDINALITY "
                             "AS k(attnum, ord) JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "
                             "ORDER BY k.ord), ', ') "
                             "FROM pg_index ix JOIN pg_class i ON i.oid = ix.indexrelid "
                             "JOIN pg_class t ON t.oid = ix.indrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
                             "WHERE n.nspname = 'public' AND NOT ix.indisprimary");
    for (const QVariantList& r : rows)
        indexes.insert(r[0].toString().toUpper(), QString("%1%2 (%3)")
                                                      .arg(r[2].toBool() ? "UNIQUE " : "")
                                                      .arg(r[1].toString().toUpper(), r[3].toString().toUpper()));
    return indexes;
}

}  // namespace

class SchemaCreationTest : public SchemaDatabaseTest {};
// TEST_P bodies run only for the parameters their suite is instantiated with; engine() tells a
// test which one it has.
TENEMO_ON_EVERY_ENGINE(SchemaCreationTest);

// Equality of the two sets fails on a table too many as well as on one that is missing.
TEST_P(SchemaCreationTest, HoldsExactlyTheCataloguesTables)
{
    QSet<QString> expected;
    for (const TableDef& t : SchemaTables())
        expected.insert(t.name);
    EXPECT_EQ(upperTableNames(db()), expected);
}

// Compares each column with its definition by position, so the order of columns is tested along
// with name, type, nullability, default and place in the key.
TEST_P(SchemaCreationTest, ColumnsAndKeysAreTheCataloguesAsTheEngineDescribesThem)
{
    const SqlDialect dialect(engine() == Engine::SQLite ? SqlEngine::SQLite : SqlEngine::PostgreSQL);
    for (const TableDef& t : SchemaTables()) {
        const QList<DescribedColumn> described = describeColumns(db(), engine(), t.name);
        // The loop uses one index for both lists, so a different length has to end the test before
        // t.columns[i] can run past its end.
        ASSERT_EQ(described.size(), t.columns.size()) << t.name.toStdString();
        for (qsizetype i = 0; i < described.size(); ++i) {
            const ColumnDef& c = t.columns[i];
            const DescribedColumn& d = described[i];
            const std::string where = (t.name + "." + c.name).toStdString();
            EXPECT_EQ(d.name, c.name) << where;
            EXPECT_EQ(d.type, dialect.columnType(c.spec)) << where;
            // SQLite lets a sole INTEGER key stand for the row id and reports it nullable.
            if (!(engine() == Engine::SQLite && d.keyPosition && c.spec.type == ColumnType::Integer)) {
                EXPECT_EQ(d.notNull, c.notNull) << where;
            }
            EXPECT_EQ(d.hasDefault, c.defaultValue.kind != ColumnDefault::None) << where;
            // indexOf gives -1 for a column outside the key, which becomes 0; the second key
            // column has index 1 and becomes 2. This matches the 1-based positions of
            // DescribedColumn.
            EXPECT_EQ(d.keyPosition, t.primaryKey.columns.indexOf(c.name) + 1) << where;
        }
    }
}

TEST_P(SchemaCreationTest, IndexesAreTheCataloguesAsTheEngineDescribesThem)
{
    // Built in the same text form that describeIndexes returns, so that one map comparison covers
    // name, uniqueness, table, and the columns with their order.
    QMap<QString, QString> expected;
    for (const TableDef& t : SchemaTables()) {
        for (const IndexDef& index : t.indexes) {
            // An expression has no column name: SQLite lists it without one, PostgreSQL not at all.
            QStringList columns;
            // A parenthesis marks an entry as an expression rather than a column name.
            for (const QString& column : index.columns)
                if (!column.contains('('))
                    columns << column;
                else if (engine() == Engine::SQLite)
                    columns << QString();
            expected.insert(index.name,
                            QString("%1%2 (%3)").arg(index.unique ? "UNIQUE " : "", t.name, columns.join(", ")));
        }
    }
    // The database is made from the same catalogue, so an index lost there would be absent on both
    // sides and the comparison below would still hold. The fixed number notices it, and has to be
    // changed whenever an index is added or removed. It also catches two indexes under one name,
    // which the map would merge.
    EXPECT_EQ(expected.size(), 48);
    EXPECT_EQ(describeIndexes(db(), engine()), expected);
}

// Checks the row count of each table first, then the contents of the seeded ones.
TEST_P(SchemaCreationTest, HoldsTheSeedRowsAndNothingElse)
{
    const QMap<QString, int> seeded = {{"SYS_COMPOSE_TABLE", 6},    {"SYS_PROGRAM_TABLE", 32},
                                       {"KX_DECIMAL_TABLE", 1},     {"KX_CHARGE_TYPE_TABLE", 4},
                                       {"KX_ROOM_STATUS_TABLE", 4}, {"SYS_SCHEMA_VERSION_TABLE", 1}};
    // value() gives 0 for a table not listed above, so each of those must be empty. A new seed row
    // or seeded table needs its number in the map.
    for (const TableDef& t : SchemaTables()) {
        const int count = rowsOf(db(), "SELECT COUNT(*) FROM " + t.name).at(0).at(0).toInt();
        EXPECT_EQ(count, seeded.value(t.name)) << t.name.toStdString();
    }

    // Rows are compared in order, hence the ORDER BY. QVariant compares numbers by value, so the
    // int literals match the wider integers a driver may return. Number 5 is not used, and
    // ForeignKeysGuardTheRights relies on that gap.
    EXPECT_EQ(rowsOf(db(), "SELECT COMPOSE_ID, COMPOSE_NAME FROM SYS_COMPOSE_TABLE ORDER BY COMPOSE_ID"),
              (QList<QVariantList>{{1, "物业收费管理"}, {2, "物业应收费用管理"}, {3, "物业日常管理"},
                                   {4, "单位收支管理"}, {6, "基本数据录入编辑"}, {7, "系统管理"}}));
    EXPECT_EQ(rowsOf(db(), "SELECT FORM_NAME, DECIMAL_NUMBER, SET_ABANDON FROM KX_DECIMAL_TABLE"),
              (QList<QVariantList>{{"物业收费管理", 2, "四舍五入"}}));
    EXPECT_EQ(rowsOf(db(), "SELECT CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID FROM KX_CHARGE_TYPE_TABLE "
                           "ORDER BY CHARGE_TYPE_ID"),
              (QList<QVariantList>{{"001", "物业费", "G001", 1}, {"002", "电费", "G001", 2},
                                   {"003", "水费", "G001", 3}, {"004", "租金", "G001", 4}}));
    EXPECT_EQ(rowsOf(db(), "SELECT ROOM_STATUS_ID, ROOM_STATUS, STATUS_TYPE, STATUS_COLOR, STATUS_ORDER "
                           "FROM KX_ROOM_STATUS_TABLE ORDER BY STATUS_ORDER"),
              (QList<QVariantList>{{"SS2007000001", "未审核", "初始状态", "$00F0FFE1", 1},
                                   {"SS2007000002", "未出租", "中间状态", "$00F0FFE1", 2},
                                   {"SS2007000003", "已出租", "完成状态", "", 3},
                                   {"SS2007000004", "已入住", "完成状态", "", 4}}));

    // Programs: a few rows whole ("-" for NULL), the groups' sizes.
    const QString rights = "ADD_RIGHT, EDIT_RIGHT, DELETE_RIGHT, BROWSE_RIGHT, PRINT_RIGHT, VERIFY_RIGHT, CURRENCY_RIGHT";
    // Puts the name and the seven rights into one line, in the order of the rights list. The dash
    // keeps NULL apart from 否: program 4 of group 1 has 否 for ADD_RIGHT but NULL for EDIT_RIGHT
    // and DELETE_RIGHT. If the row is absent, value(0) is an empty list and the text is empty, so
    // the comparison fails without an index out of range.
    const auto program = [&](int group, int number) {
        const auto rows = rowsOf(db(), "SELECT PROGRAM_NAME, " + rights +
                                           " FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?",
                                 {group, number});
        QStringList texts;
        for (const QVariant& v : rows.value(0))
            texts << (v.isNull() ? "-" : v.toString());
        return texts.join(' ').toStdString();
    };
    EXPECT_EQ(program(1, 3), "物业收费单据录入编辑 是 是 - 是 是 是 是");
    EXPECT_EQ(program(1, 4), "物业收费单据统计查询 否 - - 是 是 否 是");
    EXPECT_EQ(program(3, 0), "家庭成员查询 是 - - 是 是 是 是");
    EXPECT_EQ(program(6, 5), "单位收支类别录入编辑 是 - - 是 是 否 -");
    EXPECT_EQ(program(7, 3), "数据库连接参数设置 否 - - 是 否 否 -");
    // The group sizes add up to 8 + 3 + 8 + 3 + 7 + 3 = 32, the count expected for the whole table
    // above.
    EXPECT_EQ(rowsOf(db(), "SELECT COMPOSE_ID, COUNT(*) FROM SYS_PROGRAM_TABLE GROUP BY COMPOSE_ID ORDER BY COMPOSE_ID"),
              (QList<QVariantList>{{1, 8}, {2, 3}, {3, 8}, {4, 3}, {6, 7}, {7, 3}}));
}

// Each case runs one INSERT twice. The first set of values must be accepted, which shows that the
// SQL itself is good; the second then shows what the key does with a row that differs in a chosen
// way.
TEST_P(SchemaCreationTest, KeysRefuseWhatTheyShould)
{
    struct Case {
        const char* what;
        QString insert;
        QVariantList first;
        QVariantList second;
        // False marks the cases that guard against a key that is too narrow: the second row shares
        // some values with the first and must still be taken.
        bool secondRefused;
    };
    // Rows stay in the tables from one case to the next, so cases on the same table use values of
    // their own: U1 and U2 for the layouts, 001 and 002 for the ledger. In the last ledger case
    // the period changes too, from 2024-01 to 2024-02, so that only the NULL status can cause the
    // refusal. The repair request likewise gets a new record id, D2.
    const Case cases[] = {
        {"value list, same value", "INSERT INTO KX_ROOM_TEXT_FIELD1_TABLE (ROOM_TEXT_FIELD1) VALUES (?)", {"甲"}, {"甲"}, true},
        {"layout, same column again",
         "INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) VALUES (?, ?, ?, ?, ?)",
         {"U1", "RoomForm", "DBGrid1", "ROOM_ID", 80}, {"U1", "RoomForm", "DBGrid1", "ROOM_ID", 90}, true},
        {"layout, other grid",
         "INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH) VALUES (?, ?, ?, ?, ?)",
         {"U2", "RoomForm", "DBGrid1", "ROOM_ID", 80}, {"U2", "RoomForm", "DBGrid2", "ROOM_ID", 80}, false},
        {"room status, same id and other name",
         "INSERT INTO KX_ROOM_STATUS_TABLE (ROOM_STATUS_ID, ROOM_STATUS) VALUES (?, ?)", {"SS1", "空置"}, {"SS1", "装修"}, false},
        {"workstation number twice", "INSERT INTO KX_COMPUTER_ID_TABLE (COMPUTER_NAME, COMPUTER_ID) VALUES (?, ?)",
         {"PC-A", 1}, {"PC-B", 1}, true},
        {"charge band, same start",
         "INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, CHARGE_PRICE) VALUES (?, ?, ?)",
         {"CI1", 0, 1.5}, {"CI1", 0, 2.5}, true},
        {"ledger, same type and period",
         "INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_TYPE_ID, MONEY_MONTH, STATUS) VALUES (?, ?, ?)",
         {"001", "2024-01", "未审核"}, {"001", "2024-01", "已审核"}, true},
        {"ledger without status", "INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_TYPE_ID, MONEY_MONTH, STATUS) VALUES (?, ?, ?)",
         {"002", "2024-01", "未审核"}, {"002", "2024-02", QVariant()}, true},
        {"repair request without number",
         "INSERT INTO KX_CLIENT_DEMAND_TABLE (ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID) VALUES (?, ?, ?)",
         {"R1", "D1", "BX001"}, {"R1", "D2", QVariant()}, true},
    };
    // Each insert has to stand alone, outside a common transaction: PostgreSQL refuses every
    // further statement in a transaction after one has failed, and the cases after the first
    // refusal could not run.
    for (const Case& c : cases) {
        EXPECT_TRUE(execute(db(), c.insert, c.first)) << c.what;
        EXPECT_EQ(!execute(db(), c.insert, c.second), c.secondRefused) << c.what;
    }
}

// The steps build on each other: the right is refused until its user exists, and the deletes at
// the end are refused because of rows that are there by then.
TEST_P(SchemaCreationTest, ForeignKeysGuardTheRights)
{
    const QString insertRight = "INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID) VALUES (?, ?, ?)";
    // Group 1 with program 1 is a seeded pair, accepted further down, so the missing user is the
    // only reason for this refusal.
    EXPECT_FALSE(execute(db(), insertRight, {"U1", 1, 1}));  // no such user
    exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES (?, ?, ?)", {"U1", "张三", "$argon2id$x"});
    EXPECT_FALSE(execute(db(), insertRight, {"U1", 1, 99}));  // no such program
    EXPECT_FALSE(execute(db(), insertRight, {"U1", 5, 1}));   // no group 5
    EXPECT_TRUE(execute(db(), insertRight, {"U1", 1, 1}));
    // Group 7 still has its three seeded programs.
    EXPECT_FALSE(execute(db(), "DELETE FROM SYS_COMPOSE_TABLE WHERE COMPOSE_ID = ?", {7}));
    // Refused because of the right inserted for U1 two statements earlier; before that insert
    // nothing would refer to the user.
    EXPECT_FALSE(execute(db(), "DELETE FROM SYS_USER_TABLE WHERE USE_ID = ?", {"U1"}));

    // Neither column was named in the insert, so the values come from the defaults in the table
    // definition. The rights read below are tested in the same way.
    const auto user = rowsOf(db(), "SELECT SYS_USER, STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = ?", {"U1"});
    EXPECT_EQ(user.value(0), (QVariantList{"否", "有效"}));
    const auto right = rowsOf(db(), "SELECT ADD_RIGHT, CURRENCY_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = ?", {"U1"});
    EXPECT_EQ(right.value(0), (QVariantList{"否", "否"}));
}

// The insert leaves CREATE_DATE out, so the engine's own default has to supply it. No user U1 is
// created first: this table takes the id without a row in SYS_USER_TABLE.
TEST_P(SchemaCreationTest, ProjectRightsAreDatedTodayByDefault)
{
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES (?, ?)", {"U1", "G001001"});
    const QVariant created = rowsOf(db(), "SELECT CREATE_DATE FROM SYS_USER_REGION_RIGHT_TABLE").at(0).at(0);
    // toDate drops a time of day, so only the calendar day is compared.
    EXPECT_EQ(created.toDate(), QDate::currentDate());
}

// All tables are still there after the delete. The missing version row alone makes the schema
// count as incomplete.
TEST_P(SchemaCreationTest, TellsACompleteSchemaFromAHalfOne)
{
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    exec("DELETE FROM SYS_SCHEMA_VERSION_TABLE");
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Incomplete);
}

// Creation on an empty database.
class SchemaCreationFailureTest : public DatabaseTest {};
TENEMO_ON_EVERY_ENGINE(SchemaCreationFailureTest);

// An exception thrown by the progress callback leaves CreateSchema unchanged and takes the work
// done so far with it.
TEST_P(SchemaCreationFailureTest, StoppedMidwayLeavesNoTableBehind)
{
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Missing);
    int total = 0;
    // A type local to this test, so EXPECT_THROW cannot be satisfied by a database error that
    // happens on the way.
    struct Stop {};
    EXPECT_THROW(CreateSchema(kMainDatabaseName,
                              [&](int step, int all, const QString&) {
                                  total = all;
                                  // Integer division: with 301 steps the stop comes at step 150.
                                  if (step == all / 2)
                                      throw Stop{};
                              }),
                 Stop);
    // More than 300 steps put the stop at step 150 or later, so there was work to undo. Without
    // this check an empty database would prove little.
    EXPECT_GT(total, 300);
    EXPECT_TRUE(db().tables().isEmpty());
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Missing);
}

// A table made beforehand, with a single column, collides with the script's own CREATE TABLE of
// that name.
TEST_P(SchemaCreationFailureTest, AFailingStatementRollsBackAndIsReported)
{
    exec("CREATE TABLE KX_ROOM_TABLE (ROOM_RECORD_ID VARCHAR(16))");
    int lastStep = 0;
    try {
        // Records how far the script came, to be read after the exception has ended the call.
        CreateSchema(kMainDatabaseName, [&](int step, int, const QString&) { lastStep = step; });
        FAIL() << "creation over an existing table succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.statement().startsWith("CREATE TABLE KX_ROOM_TABLE")) << e.statement().toStdString();
    }
    EXPECT_GT(lastStep, 100);  // it failed well into the script
    // The tables created before the collision are gone, while the one that was there before the
    // call remains. That one table is also why the state is Incomplete and not Missing.
    EXPECT_EQ(upperTableNames(db()), QSet<QString>({"KX_ROOM_TABLE"}));
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Incomplete);
}

TEST_P(SchemaCreationFailureTest, ReportsEveryStepOnceAndEndsComplete)
{
    QList<int> steps;
    int total = 0;
    QStringList tables;
    CreateSchema(kMainDatabaseName, [&](int step, int all, const QString& table) {
        steps << step;
        total = all;
        // Keeps one entry for a run of steps on the same table and skips steps without a table
        // name: A, A, "", B becomes A, B.
        if (!table.isEmpty() && (tables.isEmpty() || tables.last() != table))
            tables << table;
    });
    // Every table of the catalogue is named while it is set up; the schema version comes last.
    QStringList catalogue;
    for (const schema::TableDef& t : schema::SchemaTables())
        catalogue << t.name;
    // A table may come up again later in the script, so repeats are removed before the comparison,
    // and sorting takes the order out of it. Both are done on a copy, because the check of the
    // last table needs the original order.
    QStringList named = tables;
    named.removeDuplicates();
    catalogue.sort();
    named.sort();
    EXPECT_EQ(named, catalogue);
    EXPECT_EQ(tables.last(), schema::kSchemaVersionTable);
    // One call for each step: a step reported twice would raise the count above the total. The
    // first and last numbers then fix the range as 1 to total.
    ASSERT_EQ(steps.size(), total);
    EXPECT_EQ(steps.first(), 1);
    EXPECT_EQ(steps.last(), total);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
}
