/*
 * Turns the catalogue into an ordered list of statements and runs it. Four functions spell out the
 * table order as entries; SchemaStatements joins them, checks them against the catalogue and has
 * the engine's dialect write the SQL for each entry's parts. CreateSchema runs that list in one
 * transaction and reports each step. The catalogue says what a table is and the groups say when it
 * is built, so a new table has to be entered in both.
 */
#include "foundation/schema/SchemaScript.h"

#include "foundation/Errors.h"
#include "foundation/schema/TableGroups.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

namespace {

// One step of the order: a table's creation, its indexes and its seed rows run together unless
// the order takes one of them apart.
struct ScriptEntry {
    QString table;
    // The three flags tell which parts this entry emits; a table split over several entries must
    // have each flag set in exactly one of them.
    bool create = true;
    bool indexes = true;
    bool seeds = true;
};

using Group = QList<ScriptEntry>;

// Appends whole entries: with only the name given, all three flags keep their default of true.
void add(Group& group, const QStringList& tables)
{
    for (const QString& t : tables)
        group.append({t});
}

// Names keep the order of the calls, and the four groups are later joined end to end, so moving a
// table across a group boundary matters only through its new place in the order. Names that come
// from the table group helpers count as listed too and must not be written out again.
Group groupOne()
{
    Group g;
    add(g, {"KX_INTO_ROOM_FIELD_TABLE", "KX_INTO_ROOM_SHOW_TABLE"});
    // security events
    add(g, {"KX_CLIENT_SECURITY_TABLE", "SYS_CLIENT_SECURITY_FIELD_TABLE"});
    add(g, ValueListTables("SECURITY") + AttachmentTables("SECURITY"));
    add(g, {"SYS_CLIENT_SECURITY_TABLE", "SYS_SELECT_CLIENT_SECURITY_FILE_TABLE", "SYS_PRINT_CLIENT_SECURITY_TABLE"});
    // edifices and their maintenance works
    add(g, {"KX_EDIFICE_TABLE", "SYS_EDIFICE_FIELD_TABLE"});
    add(g, ValueListTables("EDIFICE") + AttachmentTables("EDIFICE"));
    add(g, {"SYS_EDIFICE_TABLE", "SYS_SELECT_EDIFICE_TABLE", "SYS_SELECT_EDIFICE_PICTURE_TABLE"});
    add(g, {"KX_EDIFICE_PROJECT_TABLE", "SYS_EDIFICE_PROJECT_FIELD_TABLE"});
    add(g, ValueListTables("PROJECT") + AttachmentTables("PROJECT"));
    add(g, {"SYS_EDIFICE_PROJECT_TABLE", "SYS_SELECT_EDIFICE_PROJECT_TABLE", "SYS_SELECT_CLIENT_PROJECT_FILE_TABLE"});
    // parking spaces
    add(g, {"KX_CLIENT_PARKING_SPACE_TABLE", "SYS_CLIENT_PARKING_SPACE_FIELD_TABLE"});
    add(g, ValueListTables("PARKING_SPACE") + AttachmentTables("PARKING_SPACE"));
    add(g, {"SYS_CLIENT_PARKING_SPACE_TABLE", "SYS_SELECT_CLIENT_PARKING_SPACE_FILE_TABLE",
            "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE"});
    // households
    add(g, {"KX_CLIENT_FAMILY_TABLE", "SYS_CLIENT_FAMILY_FIELD_TABLE"});
    add(g, ValueListTables("FAMILY") + AttachmentTables("FAMILY"));
    add(g, {"SYS_CLIENT_FAMILY_TABLE", "SYS_QUERY_FAMILY_TABLE", "SYS_SELECT_FAMILY_PICTURE_TABLE",
            "SYS_SELECT_CLIENT_FILE_TABLE", "SYS_PRINT_CLIENT_FAMILY_TABLE", "SYS_PRINT_QUERY_FAMILY_TABLE"});
    // the cash book and the employee print template
    add(g, {"KX_MONEY_INTO_OUT_TYPE_TABLE", "KX_MONEY_MONTH_TABLE", "KX_INTO_OUT_MONEY_TABLE",
            "KX_INTO_OUT_MONEY_SUM_TABLE", "SYS_MONEY_FIELD_TABLE"});
    add(g, ValueListTables("MONEY"));
    add(g, {"SYS_MONEY_INTO_OUT_TABLE", "SYS_MONEY_INTO_OUT_QUERY_TABLE", "SYS_INTO_OUT_ACCOUNT_TABLE",
            "SYS_PRINT_MONEY_TABLE", "SYS_PRINT_MONEY_MONTH_TABLE", "SYS_PRINT_MONEY_SUM_TABLE",
            "SYS_PRINT_SELECT_MONEY_QUERY_TABLE", "SYS_PRINT_EMPLOYEE_TABLE"});
    // repair requests, first part
    add(g, {"SYS_CLIENT_DEMAND_TABLE", "SYS_CLIENT_DEMAND_QUERY_TABLE", "SYS_SELECT_CLIENT_DEMAND_TABLE",
            "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE", "SYS_CLIENT_DEMAND_FIELD_TABLE"});
    add(g, AttachmentTables("DEMAND"));
    return g;
}

Group groupTwo()
{
    Group g;
    // The DEMAND tables are spread out: the SYS_ tables and attachments close group one, the value
    // lists stand here, and KX_CLIENT_DEMAND_TABLE follows the TRUCK tables.
    add(g, ValueListTables("DEMAND"));
    // complaints
    add(g, AttachmentTables("TRUCK"));
    add(g, {"KX_CLIENT_TRUCK_TABLE", "SYS_CLIENT_TRUCK_FIELD_TABLE"});
    add(g, ValueListTables("TRUCK"));
    add(g, {"SYS_CLIENT_TRUCK_TABLE", "SYS_CLIENT_TRUCK_QUERY_TABLE", "SYS_QUERY_TRUCK_TABLE",
            "SYS_SELECT_CLIENT_TRUCK_TABLE", "SYS_SELECT_CLIENT_TRUCK_FILE_TABLE", "SYS_PRINT_CLIENT_TRUCK_TABLE",
            "SYS_PRINT_QUERY_TRUCK_TABLE"});
    add(g, {"KX_CLIENT_DEMAND_TABLE", "SYS_PRINT_CLIENT_DEMAND_TABLE", "SYS_SHOW_INTO_OUT_MONEY_TABLE",
            "KX_COMPUTER_ID_TABLE"});
    // CHARGE_ITEM takes its document tables here and its picture tables in group three.
    add(g, DocumentTables("CHARGE_ITEM"));
    add(g, {"KX_CLIENT_PAY_MASTER_TABLE", "KX_CLIENT_PAY_DETAIL_TABLE", "KX_TOTAL_METER_TABLE",
            "KX_MONTH_TOTAL_METER_TABLE"});
    return g;
}

Group groupThree()
{
    Group g;
    add(g, {"KX_CLIENT_BATCH_OUGHT_MONEY_TABLE", "KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_CHARGE_MONTH_TABLE",
            "KX_YEAR_ROOM_TYPE_TABLE", "KX_YEAR_ROOM_TABLE", "KX_YEAR_CLIENT_OUGHT_MONEY_TABLE",
            "KX_CHARGE_TYPE_TABLE", "KX_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_NOTE_TABLE"});
    add(g, PictureTables("CHARGE_ITEM"));
    add(g, {"KX_CLIENT_PAY_MODEL_TABLE", "KX_ROOM_CHARGE_ITEM_TABLE", "KX_YEAR_CLIENT_PAY_MASTER_TABLE",
            "KX_YEAR_CLIENT_PAY_DETAIL_TABLE", "KX_YEAR_CHARGE_TYPE_TABLE"});
    add(g, {"SYS_ROOM_CHARGE_ITEM_TABLE", "SYS_CHARGE_ITEM_DBGRID_TABLE", "SYS_CLIENT_PAY_TABLE",
            "SYS_CLIENT_PAY_DETAIL_TABLE", "SYS_CLIENT_OUGHT_TABLE", "SYS_SUM_CLIENT_PAY_BILL_TABLE",
            "SYS_SHOW_CLIENT_PAY_TABLE", "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE", "SYS_SELECT_CHARGE_ITEM_PICTURE_TABLE",
            "SYS_SELECT_CHARGE_ITEM_NAME_TABLE", "SYS_SELECT_CHARGE_ITEM_FILE_TABLE"});
    add(g, {"KX_DECIMAL_TABLE", "SYS_ROOM_FIELD_TABLE", "SYS_ROOM_DBGRID_TABLE", "SYS_SELECT_ROOM_PICTURE_TABLE",
            "SYS_SELECT_ROOM_FILE_TABLE", "KX_ROOM_TYPE_TABLE", "KX_YEAR_CARRY_FORWARD_TABLE"});
    add(g, ValueListTables("ROOM"));
    g.append({.table = "KX_ROOM_TABLE", .indexes = false});  // its index opens group four
    return g;
}

Group groupFour()
{
    Group g;
    // Only the index flag is left on, so this entry creates no table and inserts no rows.
    g.append({.table = "KX_ROOM_TABLE", .create = false, .seeds = false});
    add(g, {"KX_ROOM_STATUS_TABLE", "KX_ROOM_NOTE_TABLE"});
    add(g, AttachmentTables("ROOM"));
    add(g, {"SYS_PRINT_NAME_TABLE", "SYS_PRINT_ARCHIVE_MASTER_TABLE", "SYS_PRINT_ARCHIVE_DETAIL_TABLE",
            "KX_EMPLOYEE_TABLE"});
    add(g, ValueListTables("EMPLOYEE") + AttachmentTables("EMPLOYEE"));
    add(g, {"SYS_EMPLOYEE_DBGRID_TABLE", "SYS_SELECT_EMPLOYEE_PICTURE_TABLE", "SYS_SELECT_EMPLOYEE_FILE_TABLE",
            "KX_CHARGE_ITEM_PRICE_TABLE", "SYS_EMPLOYEE_FIELD_TABLE", "SYS_PRINT_ROOM_TABLE",
            "SYS_ROOM_PICTURE_TABLE", "SYS_ID_TABLE", "SYS_USER_REGION_RIGHT_TABLE", "SYS_COMPANY_TABLE",
            "SYS_PRINT_TABLE", "KX_CLIENT_TABLE"});
    // The foreign keys need groups, programs and users before rights; the groups' and programs'
    // rows close the script.
    g.append({.table = "SYS_COMPOSE_TABLE", .seeds = false});
    g.append({.table = "SYS_PROGRAM_TABLE", .seeds = false});
    add(g, {"SYS_USER_TABLE", "SYS_RIGHT_TABLE"});
    // Only the seed flag is left on here and in the next entry: both insert rows into tables
    // created above.
    g.append({.table = "SYS_COMPOSE_TABLE", .create = false, .indexes = false});
    g.append({.table = "SYS_PROGRAM_TABLE", .create = false, .indexes = false});
    // Last, so that its row exists only when everything before it does.
    add(g, {kSchemaVersionTable});
    return g;
}

// Resolves a name of the order to its catalogue entry. checkCoverage walks the catalogue's tables
// and so does not notice an extra name in the order; such a name stops here.
const TableDef& tableNamed(const QString& name)
{
    const TableDef* t = FindTable(name);
    if (!t)
        throw std::logic_error(("the script names an unknown table " + name).toStdString());
    return *t;
}

// Each table is created, indexed and seeded exactly once.
void checkCoverage(const QList<ScriptEntry>& entries)
{
    QMap<QString, int> created, indexed, seeded;
    // Each flag adds 1 or 0. KX_ROOM_TABLE stands in two entries: created 1 + 0, indexed 0 + 1,
    // seeded 1 + 0, so each sum is 1 as required.
    for (const ScriptEntry& e : entries) {
        created[e.table] += e.create;
        indexed[e.table] += e.indexes;
        seeded[e.table] += e.seeds;
    }
    for (const TableDef& t : SchemaTables()) {
        // A table left out of the order reads as 0 and one listed twice as 2; both are refused.
        // The flags are counted even for a table that has no indexes or seed rows.
        if (created.value(t.name) != 1 || indexed.value(t.name) != 1 || seeded.value(t.name) != 1)
            throw std::logic_error(("the script does not create " + t.name + " exactly once").toStdString());
    }
}

}  // namespace

QList<SchemaStatement> SchemaStatements(SqlEngine engine)
{
    const QList<ScriptEntry> entries = groupOne() + groupTwo() + groupThree() + groupFour();
    checkCoverage(entries);
    const SqlDialect dialect(engine);
    QList<SchemaStatement> statements;
    // The prelude belongs to no table, so a progress callback gets an empty name for these steps.
    for (const QString& sql : dialect.databasePrelude())
        statements.append({sql, {}, {}});
    // Each index and each seed row is a statement of its own: a whole entry with one index and
    // three seed rows gives 1 + 1 + 3 = 5 steps of the total.
    for (const ScriptEntry& e : entries) {
        const TableDef& table = tableNamed(e.table);
        if (e.create)
            statements.append({dialect.createTable(table), {}, table.name});
        if (e.indexes) {
            for (const IndexDef& index : table.indexes)
                statements.append({dialect.createIndex(table, index), {}, table.name});
        }
        if (e.seeds) {
            // The SQL depends on the table alone and the row travels as parameters, so its values
            // must stand in the order of the seed columns.
            for (const QVariantList& row : table.seeds.rows)
                statements.append({dialect.insertSeedRow(table), row, table.name});
        }
    }
    return statements;
}

}  // namespace schema

namespace {

void run(QSqlDatabase& db, const schema::SchemaStatement& statement)
{
    QSqlQuery query(db);
    bool ok;
    // Statements without parameters run directly, with no prepare step.
    if (statement.params.isEmpty()) {
        ok = query.exec(statement.sql);
    } else {
        ok = query.prepare(statement.sql);
        for (const QVariant& value : statement.params)
            query.addBindValue(value);
        // exec is skipped after a failed prepare, so that lastError still tells why the prepare
        // failed.
        ok = ok && query.exec();
    }
    if (!ok)
        throw EDatabaseError(query.lastError(), statement.sql);
}

}  // namespace

void CreateSchema(const QString& connectionName, const SchemaCreationProgress& progress)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    // Built before the transaction begins, so that a gap between order and catalogue throws before
    // any statement has run.
    const QList<schema::SchemaStatement> statements = schema::SchemaStatements(EngineOf(db));
    const int total = static_cast<int>(statements.size());
    // The prelude, all tables and the progress calls fall inside this transaction; an exception
    // from a statement or from progress leaves the function before commit is reached.
    SqlTransaction transaction(connectionName);
    for (int i = 0; i < total; ++i) {
        run(db, statements[i]);
        // Steps run from 1 to total, each reported after its statement; at the last one the commit
        // is still to come.
        if (progress)
            progress(i + 1, total, statements[i].table);
    }
    transaction.commit();
}
