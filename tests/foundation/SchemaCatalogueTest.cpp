// The catalogue as data: its tables against the names the program uses, the families generated
// from their descriptors, the look-ups the dataset layer and the identifier checks use, and the
// order of the creation script.
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaScript.h"
#include "foundation/schema/UniqueKeys.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace schema;

namespace {

// Every table name the program's windows and routines read or write.
const QStringList kTablesTheProgramUses = {
    "KX_CHARGE_ITEM_DETAIL_FILE_TABLE", "KX_CHARGE_ITEM_DETAIL_PICTURE_TABLE", 
    "KX_CHARGE_ITEM_MASTER_FILE_TABLE", "KX_CHARGE_ITEM_MASTER_PICTURE_TABLE", "KX_CHARGE_ITEM_NOTE_TABLE", 
    "KX_CHARGE_ITEM_PRICE_TABLE", "KX_CHARGE_ITEM_TABLE", "KX_CHARGE_TYPE_TABLE", 
    "KX_CLIENT_BATCH_OUGHT_MONEY_TABLE", "KX_CLIENT_CHARGE_MONTH_TABLE", "KX_CLIENT_DEMAND_TABLE", 
    "KX_CLIENT_FAMILY_TABLE", "KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_PARKING_SPACE_TABLE", 
    "KX_CLIENT_PAY_DETAIL_TABLE", "KX_CLIENT_PAY_MASTER_TABLE", "KX_CLIENT_PAY_MODEL_TABLE", 
    "KX_CLIENT_SECURITY_TABLE", "KX_CLIENT_TABLE", "KX_CLIENT_TRUCK_TABLE", "KX_COMPUTER_ID_TABLE", 
    "KX_DECIMAL_TABLE", "KX_DEMAND_DETAIL_FILE_TABLE", "KX_DEMAND_DETAIL_PICTURE_TABLE", 
    "KX_DEMAND_MASTER_FILE_TABLE", "KX_DEMAND_MASTER_PICTURE_TABLE", "KX_DEMAND_TEXT_FIELD12_TABLE", 
    "KX_DEMAND_TEXT_FIELD1_TABLE", "KX_EDIFICE_DETAIL_FILE_TABLE", "KX_EDIFICE_DETAIL_PICTURE_TABLE", 
    "KX_EDIFICE_MASTER_FILE_TABLE", "KX_EDIFICE_MASTER_PICTURE_TABLE", "KX_EDIFICE_PROJECT_TABLE", 
    "KX_EDIFICE_TABLE", "KX_EDIFICE_TEXT_FIELD12_TABLE", "KX_EDIFICE_TEXT_FIELD1_TABLE", 
    "KX_EMPLOYEE_DETAIL_FILE_TABLE", "KX_EMPLOYEE_DETAIL_PICTURE_TABLE", "KX_EMPLOYEE_MASTER_FILE_TABLE", 
    "KX_EMPLOYEE_MASTER_PICTURE_TABLE", "KX_EMPLOYEE_TABLE", "KX_EMPLOYEE_TEXT_FIELD12_TABLE", 
    "KX_EMPLOYEE_TEXT_FIELD1_TABLE", "KX_FAMILY_DETAIL_FILE_TABLE", "KX_FAMILY_DETAIL_PICTURE_TABLE", 
    "KX_FAMILY_MASTER_FILE_TABLE", "KX_FAMILY_MASTER_PICTURE_TABLE", "KX_FAMILY_TEXT_FIELD12_TABLE", 
    "KX_FAMILY_TEXT_FIELD1_TABLE", "KX_INTO_OUT_MONEY_SUM_TABLE", "KX_INTO_OUT_MONEY_TABLE", 
    "KX_INTO_ROOM_FIELD_TABLE", "KX_INTO_ROOM_SHOW_TABLE", "KX_MONEY_INTO_OUT_TYPE_TABLE", 
    "KX_MONEY_MONTH_TABLE", "KX_MONEY_TEXT_FIELD1_TABLE", "KX_MONEY_TEXT_FIELD7_TABLE", 
    "KX_MONTH_TOTAL_METER_TABLE", "KX_PARKING_SPACE_DETAIL_FILE_TABLE", "KX_PARKING_SPACE_MASTER_FILE_TABLE", 
    "KX_PARKING_SPACE_MASTER_PICTURE_TABLE", "KX_PARKING_SPACE_TEXT_FIELD12_TABLE", 
    "KX_PARKING_SPACE_TEXT_FIELD1_TABLE", "KX_PROJECT_DETAIL_FILE_TABLE", "KX_PROJECT_MASTER_FILE_TABLE", 
    "KX_PROJECT_TEXT_FIELD12_TABLE", "KX_PROJECT_TEXT_FIELD1_TABLE", "KX_ROOM_CHARGE_ITEM_TABLE", 
    "KX_ROOM_DETAIL_FILE_TABLE", "KX_ROOM_DETAIL_PICTURE_TABLE", "KX_ROOM_MASTER_FILE_TABLE", 
    "KX_ROOM_MASTER_PICTURE_TABLE", "KX_ROOM_NOTE_TABLE", "KX_ROOM_STATUS_TABLE", "KX_ROOM_TABLE", 
    "KX_ROOM_TEXT_FIELD12_TABLE", "KX_ROOM_TEXT_FIELD1_TABLE", "KX_ROOM_TEXT_FIELD3_TABLE", 
    "KX_ROOM_TYPE_TABLE", "KX_SECURITY_DETAIL_FILE_TABLE", "KX_SECURITY_MASTER_FILE_TABLE", 
    "KX_SECURITY_MASTER_PICTURE_TABLE", "KX_SECURITY_TEXT_FIELD12_TABLE", "KX_SECURITY_TEXT_FIELD1_TABLE", 
    "KX_TOTAL_METER_TABLE", "KX_TRUCK_DETAIL_FILE_TABLE", "KX_TRUCK_DETAIL_PICTURE_TABLE", 
    "KX_TRUCK_MASTER_FILE_TABLE", "KX_TRUCK_MASTER_PICTURE_TABLE", "KX_TRUCK_TEXT_FIELD12_TABLE", 
    "KX_TRUCK_TEXT_FIELD1_TABLE", "KX_YEAR_CARRY_FORWARD_TABLE", "KX_YEAR_CHARGE_TYPE_TABLE", 
    "KX_YEAR_CLIENT_OUGHT_MONEY_TABLE", "KX_YEAR_CLIENT_PAY_DETAIL_TABLE", "KX_YEAR_CLIENT_PAY_MASTER_TABLE", 
    "KX_YEAR_ROOM_TABLE", "KX_YEAR_ROOM_TYPE_TABLE", "SYS_CHARGE_ITEM_DBGRID_TABLE", 
    "SYS_CLIENT_DEMAND_FIELD_TABLE", "SYS_CLIENT_DEMAND_QUERY_TABLE", "SYS_CLIENT_DEMAND_TABLE", 
    "SYS_CLIENT_FAMILY_FIELD_TABLE", "SYS_CLIENT_FAMILY_TABLE", "SYS_CLIENT_OUGHT_TABLE", 
    "SYS_CLIENT_PARKING_SPACE_FIELD_TABLE", "SYS_CLIENT_PARKING_SPACE_TABLE", "SYS_CLIENT_PAY_DETAIL_TABLE", 
    "SYS_CLIENT_PAY_TABLE", "SYS_CLIENT_SECURITY_FIELD_TABLE", "SYS_CLIENT_SECURITY_TABLE", 
    "SYS_CLIENT_TRUCK_FIELD_TABLE", "SYS_CLIENT_TRUCK_QUERY_TABLE", "SYS_CLIENT_TRUCK_TABLE", 
    "SYS_COMPANY_TABLE", "SYS_COMPOSE_TABLE", "SYS_EDIFICE_FIELD_TABLE", "SYS_EDIFICE_PROJECT_FIELD_TABLE", 
    "SYS_EDIFICE_PROJECT_TABLE", "SYS_EDIFICE_TABLE", "SYS_EMPLOYEE_DBGRID_TABLE", "SYS_EMPLOYEE_FIELD_TABLE", 
    "SYS_ID_TABLE", "SYS_INTO_OUT_ACCOUNT_TABLE", "SYS_MONEY_FIELD_TABLE", "SYS_MONEY_INTO_OUT_QUERY_TABLE", 
    "SYS_MONEY_INTO_OUT_TABLE", "SYS_PRINT_ARCHIVE_DETAIL_TABLE", "SYS_PRINT_ARCHIVE_MASTER_TABLE", 
    "SYS_PRINT_CLIENT_DEMAND_TABLE", "SYS_PRINT_CLIENT_FAMILY_TABLE", "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE", 
    "SYS_PRINT_CLIENT_SECURITY_TABLE", "SYS_PRINT_CLIENT_TRUCK_TABLE", "SYS_PRINT_EMPLOYEE_TABLE", 
    "SYS_PRINT_MONEY_MONTH_TABLE", "SYS_PRINT_MONEY_SUM_TABLE", "SYS_PRINT_MONEY_TABLE", 
    "SYS_PRINT_NAME_TABLE", "SYS_PRINT_QUERY_FAMILY_TABLE", "SYS_PRINT_QUERY_TRUCK_TABLE", 
    "SYS_PRINT_ROOM_TABLE", "SYS_PRINT_SELECT_MONEY_QUERY_TABLE", "SYS_PRINT_TABLE", "SYS_PROGRAM_TABLE", 
    "SYS_QUERY_FAMILY_TABLE", "SYS_QUERY_TRUCK_TABLE", "SYS_RIGHT_TABLE", "SYS_ROOM_CHARGE_ITEM_TABLE", 
    "SYS_ROOM_DBGRID_TABLE", "SYS_ROOM_FIELD_TABLE", "SYS_ROOM_PICTURE_TABLE", 
    "SYS_SELECT_CHARGE_ITEM_FILE_TABLE", "SYS_SELECT_CHARGE_ITEM_NAME_TABLE", 
    "SYS_SELECT_CHARGE_ITEM_PICTURE_TABLE", "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE", 
    "SYS_SELECT_CLIENT_DEMAND_TABLE", "SYS_SELECT_CLIENT_FILE_TABLE", 
    "SYS_SELECT_CLIENT_PARKING_SPACE_FILE_TABLE", "SYS_SELECT_CLIENT_PROJECT_FILE_TABLE", 
    "SYS_SELECT_CLIENT_SECURITY_FILE_TABLE", "SYS_SELECT_CLIENT_TRUCK_FILE_TABLE", 
    "SYS_SELECT_CLIENT_TRUCK_TABLE", "SYS_SELECT_EDIFICE_PICTURE_TABLE", "SYS_SELECT_EDIFICE_PROJECT_TABLE", 
    "SYS_SELECT_EDIFICE_TABLE", "SYS_SELECT_EMPLOYEE_FILE_TABLE", "SYS_SELECT_EMPLOYEE_PICTURE_TABLE", 
    "SYS_SELECT_FAMILY_PICTURE_TABLE", "SYS_SELECT_ROOM_CHARGE_ITEM_TABLE", "SYS_SELECT_ROOM_FILE_TABLE", 
    "SYS_SELECT_ROOM_PICTURE_TABLE", "SYS_SHOW_CLIENT_PAY_TABLE", "SYS_SHOW_INTO_OUT_MONEY_TABLE", 
    "SYS_SUM_CLIENT_PAY_BILL_TABLE", "SYS_USER_REGION_RIGHT_TABLE", "SYS_USER_TABLE", 
};

// Tables beyond the 263 of the original creation script.
const QStringList kAddedTables = {
    "SYS_PRINT_TABLE", "KX_CLIENT_TABLE", "SYS_SELECT_CLIENT_FILE_TABLE", "SYS_SELECT_CLIENT_SECURITY_FILE_TABLE",
    "SYS_SELECT_CLIENT_PARKING_SPACE_FILE_TABLE", "SYS_SELECT_CLIENT_PROJECT_FILE_TABLE", "SYS_SELECT_EDIFICE_TABLE",
    "SYS_SELECT_EDIFICE_PICTURE_TABLE", "SYS_PRINT_CLIENT_SECURITY_TABLE", "SYS_PRINT_CLIENT_PARKING_SPACE_TABLE",
    "SYS_SCHEMA_VERSION_TABLE",
};

// The non-unique indexes in the order the script creates them.
const QStringList kIndexesInScriptOrder = {
    "KX_SECURITY_MASTER_FILE_TABLE_INDEX", "KX_SECURITY_MASTER_PICTURE_TABLE_INDEX",
    "KX_PARKING_SPACE_MASTER_FILE_TABLE_INDEX", "KX_PARKING_SPACE_MASTER_PICTURE_TABLE_INDEX",
    "KX_MONEY_INTO_OUT_TYPE_TABLE_INDEX", "KX_MONEY_MONTH_TABLE_INDEX", "KX_INTO_OUT_MONEY_TABLE_INDEX",
    "KX_DEMAND_MASTER_FILE_TABLE_INDEX", "KX_DEMAND_MASTER_PICTURE_TABLE_INDEX", "KX_TRUCK_MASTER_FILE_TABLE_INDEX",
    "KX_TRUCK_MASTER_PICTURE_TABLE_INDEX", "KX_CLIENT_TRUCK_TABLE_INDEX", "KX_CLIENT_DEMAND_TABLE_INDEX",
    "KX_CHARGE_ITEM_MASTER_FILE_TABLE_INDEX", "KX_CLIENT_PAY_MASTER_TABLE_INDEX", "KX_CLIENT_PAY_DETAIL_TABLE_INDEX",
    "KX_YEAR_ROOM_TYPE_TABLE_INDEX", "KX_CHARGE_TYPE_TABLE_INDEX", "KX_CHARGE_ITEM_TABLE_INDEX",
    "KX_CHARGE_ITEM_MASTER_PICTURE_TABLE_INDEX", "KX_ROOM_CHARGE_ITEM_TABLE_INDEX",
    "KX_YEAR_CLIENT_PAY_MASTER_TABLE_INDEX", "KX_YEAR_CLIENT_PAY_DETAIL_TABLE_INDEX",
    "KX_YEAR_CHARGE_TYPE_TABLE_INDEX", "KX_ROOM_TYPE_TABLE_INDEX", "KX_ROOM_TABLE_INDEX",
    "KX_ROOM_MASTER_FILE_TABLE_INDEX", "KX_ROOM_MASTER_PICTURE_TABLE_INDEX", "KX_EMPLOYEE_MASTER_FILE_TABLE_INDEX",
};

// Returns the word after the verb in each statement that begins with it, in script order and with
// repeats kept, so callers can check order and count. For "CREATE INDEX" that word is the index's
// name, not its table's. The verb is anchored at the start, so "CREATE INDEX" does not pick up
// "CREATE UNIQUE INDEX" statements. It goes into the pattern unescaped and must hold no special
// characters.
QStringList tableNames(const QList<SchemaStatement>& statements, const QString& verb)
{
    const QRegularExpression pattern("^" + verb + " (\\w+)");
    QStringList names;
    for (const SchemaStatement& s : statements) {
        const auto match = pattern.match(s.sql);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

}  // namespace

TEST(SchemaCatalogue, HoldsEveryTableTheProgramUses)
{
    // Works in one direction: a table in the catalogue that is missing from the list passes here.
    // The count in the next test is what notices an extra one.
    for (const QString& name : kTablesTheProgramUses)
        EXPECT_TRUE(IsKnownTable(name)) << name.toStdString();
}

TEST(SchemaCatalogue, HoldsTheOriginalTablesAndTheAddedOnes)
{
    // A set, so a name defined twice counts once.
    QSet<QString> names;
    for (const TableDef& t : SchemaTables())
        names.insert(t.name);
    for (const QString& added : kAddedTables)
        EXPECT_TRUE(names.contains(added)) << added.toStdString();
    // With the 11 added tables the catalogue must hold 274 distinct names. A new table therefore
    // needs an entry in kAddedTables as well, or this difference becomes 264.
    EXPECT_EQ(names.size() - kAddedTables.size(), 263);
}

TEST(SchemaCatalogue, GeneratesTheFamilyMembers)
{
    int valueLists = 0, fieldTables = 0, attachments = 0, layouts = 0, templates = 0;
    // Each table is counted once, under the first test it passes, so the order matters: names are
    // tried before columns. KX_ROOM_TEXT_FIELD11_TABLE is a value list, and
    // KX_PARKING_SPACE_DETAIL_FILE_TABLE an attachment because \w+ also spans the underscore in
    // PARKING_SPACE. SYS_SELECT_ROOM_FILE_TABLE misses the attachment pattern by its prefix and
    // goes on to the column tests. A table with both DBGRID_NAME and PRINT_TABLE would count as a
    // layout.
    for (const TableDef& t : SchemaTables()) {
        const QString& n = t.name;
        if (n.contains(QRegularExpression("^KX_\\w+_TEXT_FIELD\\d+_TABLE$")))
            ++valueLists;
        else if (n.contains(QRegularExpression("^SYS_\\w+_FIELD_TABLE$")))
            ++fieldTables;
        else if (n.contains(QRegularExpression("^KX_\\w+_(MASTER|DETAIL)_(FILE|PICTURE)_TABLE$")))
            ++attachments;
        else if (t.column("DBGRID_NAME"))
            ++layouts;
        else if (t.column("PRINT_TABLE"))
            ++templates;
    }
    // The five counts add up to 115 + 10 + 38 + 44 + 15 = 222; the remaining tables belong to no
    // family. Adding a member to a family means raising its number here as well as the total in
    // the test before.
    EXPECT_EQ(valueLists, 115);
    EXPECT_EQ(fieldTables, 10);
    EXPECT_EQ(attachments, 38);
    EXPECT_EQ(layouts, 38 + 6);
    EXPECT_EQ(templates, 13 + 2);
}

TEST(SchemaCatalogue, FamilyMembersTakeTheirKindsDifferences)
{
    // The family's files differ from its pictures: they have no order column. Their key begins
    // with the owner's column, so it already serves a search by owner, and no separate index is
    // expected.
    const TableDef* familyFiles = FindTable("KX_FAMILY_MASTER_FILE_TABLE");
    ASSERT_TRUE(familyFiles);
    EXPECT_FALSE(familyFiles->column("FILE_ORDER"));
    EXPECT_EQ(familyFiles->primaryKey.columns, QStringList({"FAMILY_RECORD_ID", "FILE_RECORD_ID"}));
    EXPECT_TRUE(familyFiles->indexes.isEmpty());
    EXPECT_TRUE(FindTable("KX_FAMILY_MASTER_PICTURE_TABLE")->column("PICTURE_ORDER"));

    // For employees the difference lies the other way round: the pictures have the two-column key
    // and no index, while the files are keyed by FILE_RECORD_ID alone. A change to the shared
    // generator must keep such differences per table, not per kind of attachment.
    const TableDef* employeePictures = FindTable("KX_EMPLOYEE_MASTER_PICTURE_TABLE");
    EXPECT_EQ(employeePictures->primaryKey.columns, QStringList({"EMPLOYEE_RECORD_ID", "PICTURE_RECORD_ID"}));
    EXPECT_TRUE(employeePictures->indexes.isEmpty());
    EXPECT_EQ(FindTable("KX_EMPLOYEE_MASTER_FILE_TABLE")->primaryKey.columns, QStringList({"FILE_RECORD_ID"}));

    const TableDef* chargeItemFiles = FindTable("KX_CHARGE_ITEM_MASTER_FILE_TABLE");
    // The position is checked as well as the name: the record's own column comes first and the
    // owner's second. As the owner does not lead here, the table has an index on it.
    EXPECT_EQ(chargeItemFiles->columns.at(0).name, "FILE_RECORD_ID");
    EXPECT_EQ(chargeItemFiles->columns.at(1).name, "CHARGE_ITEM_RECORD_ID");
    EXPECT_EQ(chargeItemFiles->indexes.at(0).columns, QStringList({"CHARGE_ITEM_RECORD_ID"}));

    EXPECT_TRUE(IsKnownTable("KX_PROJECT_MASTER_FILE_TABLE"));
    // A project has files but no pictures, so the generator must not make both kinds for every
    // owner. In the same way the value lists for money include FIELD7 but not FIELD8.
    EXPECT_FALSE(IsKnownTable("KX_PROJECT_MASTER_PICTURE_TABLE"));
    EXPECT_FALSE(IsKnownTable("KX_MONEY_TEXT_FIELD8_TABLE"));

    // The detail table holds the content itself: despite its name, PICTURE_SAVE_NAME is a Blob
    // column. The key's name is PK_ followed by the full table name.
    const TableDef* blob = FindTable("KX_ROOM_DETAIL_PICTURE_TABLE");
    EXPECT_EQ(blob->primaryKey.name, "PK_KX_ROOM_DETAIL_PICTURE_TABLE");
    EXPECT_EQ(blob->column("PICTURE_SAVE_NAME")->spec.type, ColumnType::Blob);

    // Four columns make one row for each user, form, grid and field, so the same grid can be
    // stored separately for each user. The print table below is keyed by PRINT_ID alone.
    EXPECT_EQ(FindTable("SYS_SELECT_EDIFICE_TABLE")->primaryKey.columns,
              QStringList({"USE_ID", "FORM_NAME", "DBGRID_NAME", "FIELD_NAME"}));
    EXPECT_EQ(FindTable("SYS_PRINT_CLIENT_PARKING_SPACE_TABLE")->primaryKey.columns, QStringList({"PRINT_ID"}));
    // This key's name leaves out _TABLE, unlike the PK_ name checked above, so a key's name has to
    // be read from the catalogue and cannot be built from the table's.
    EXPECT_EQ(FindTable("SYS_COMPOSE_TABLE")->primaryKey.name, "PK_SYS_COMPOSE");
}

TEST(SchemaCatalogue, GivesTextWidthsInBytes)
{
    struct Case {
        const char* table;
        const char* column;
        int width;
    };
    // A width belongs to a table and a column together: ROOM_TEXT_FIELD11 takes 160 in the rooms'
    // table but 50 in its value list. Zero is the answer for numbers, dates, unknown columns and
    // unknown tables alike, so a caller must read it as "no limit known", not as a column without
    // room. The 128 for USE_PASSWORD is the bound the password verifier's test relies on.
    const Case cases[] = {
        {"SYS_USER_TABLE", "USE_PASSWORD", 128},
        {"SYS_USER_TABLE", "USE_NAME", 20},
        {"SYS_USER_TABLE", "EDIT_NAME", 20},  // audit names hold a user name
        {"KX_DECIMAL_TABLE", "CREATE_NAME", 20},
        {"SYS_RIGHT_TABLE", "VERIFY_NAME", 20},
        {"KX_ROOM_STATUS_TABLE", "EDIT_NAME", 20},
        {"SYS_PROGRAM_TABLE", "ADD_RIGHT", 2},
        {"KX_ROOM_TABLE", "ROOM_TEXT_FIELD11", 160},
        {"KX_ROOM_TEXT_FIELD11_TABLE", "ROOM_TEXT_FIELD11", 50},
        {"kx_room_table", "room_add", 120},  // look-ups ignore case
        {"SYS_CLIENT_FAMILY_TABLE", "DBGRID_NAME", 50},
        {"SYS_MONEY_INTO_OUT_TABLE", "FIELD_NAME", 50},
        {"KX_ROOM_TABLE", "ROOM_BUILD_AREA", 0},  // numbers have no text width
        {"KX_ROOM_TABLE", "ROOM_DATE_FIELD1", 0},
        {"KX_ROOM_TABLE", "NO_SUCH_COLUMN", 0},
        {"NO_SUCH_TABLE", "NOTE", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnWidth(c.table, c.column), c.width) << c.table << "." << c.column;
}

TEST(SchemaCatalogue, KnowsMoneyColumnsByName)
{
    // Money without "MONEY" in its name, and numbers of money's type that are not money.
    for (const char* money : {"CHARGE_MONEY", "CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_CURRENTLY_SURPLUS",
                              "CLIENT_PAY_SURPLUS", "CHARGE_AMERCEF_MONEY", "MONEY_INTO_NUMBER", "today_money"})
        EXPECT_TRUE(IsMoneyColumnName(money)) << money;
    // The answer cannot be worked out from parts of the name: MONEY_INTO_NUMBER is money and
    // CHARGE_MONTH_NUMBER is not, nor is CHARGE_PRICE. A name the catalogue does not have counts
    // as not money.
    for (const char* other : {"CHARGE_START_DATA", "CHARGE_END_DATA", "CHARGE_ITEM_ORDER", "CHARGE_MONTH_NUMBER",
                              "CHARGE_PRICE", "ROOM_BUILD_AREA", "SUM_DATA35", "CLIENT_NAME", "NO_SUCH_COLUMN"})
        EXPECT_FALSE(IsMoneyColumnName(other)) << other;
}

TEST(SchemaCatalogue, GivesEachMoneyColumnNameOneMeaning)
{
    // Results are matched by name alone: a name that is money in one table must be money in all,
    // or its edits quietly lose their two places.
    QHash<QString, QStringList> byName;
    // Collects one entry per table under each column name, the table's name followed by 1 for
    // money or 0 for anything else. Upper case brings together spellings that differ only in case,
    // since look-ups by name ignore it.
    for (const TableDef& table : SchemaTables())
        for (const ColumnDef& column : table.columns)
            byName[column.name.toUpper()] << QString("%1:%2").arg(table.name).arg(column.spec.money);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        // The flag is found by the colon before it, which keeps digits inside a table's name from
        // being taken for it. A column listed as "A:1 B:0" sets both values and fails, while "A:1
        // B:1" and "A:0 B:0" pass. The message then names the column and its tables.
        const bool anyMoney = it.value().join(' ').contains(":1");
        const bool anyOther = it.value().join(' ').contains(":0");
        EXPECT_FALSE(anyMoney && anyOther) << it.key().toStdString() << ": " << it.value().join(", ").toStdString();
    }
}

TEST(SchemaCatalogue, KnowsIdentifiersWithoutRegardToCase)
{
    EXPECT_TRUE(IsKnownTable("KX_ROOM_TABLE"));
    EXPECT_TRUE(IsKnownTable("kx_room_table"));
    // The whole text must equal a known name; beginning with one is not enough. That is what lets
    // the check stand before a name that is put into SQL, where names cannot be bound as values.
    EXPECT_FALSE(IsKnownTable("KX_ROOM_TABLE; DROP TABLE KX_ROOM_TABLE"));
    EXPECT_FALSE(IsKnownTable(""));
    EXPECT_TRUE(IsKnownColumn("KX_ROOM_TABLE", "room_number_field6"));
    EXPECT_FALSE(IsKnownColumn("KX_ROOM_TABLE", "ROOM_NUMBER_FIELD7"));
    // A column is looked up within the table given, so a table that exists does not make the pair
    // valid.
    EXPECT_FALSE(IsKnownColumn("KX_EMPLOYEE_TABLE", "ROOM_ID"));
    EXPECT_TRUE(IsKnownColumn("SYS_PROGRAM_TABLE", "Delete_Right"));
}

TEST(SchemaScript, CreatesIndexesInTheirOrderAndTheWorkstationAndOnePerRulesUnique)
{
    const auto statements = SchemaStatements(SqlEngine::SQLite);
    // Compares lists, so a missing, extra or moved index fails. A new non-unique index has to be
    // entered in kIndexesInScriptOrder at the place where the script creates it.
    EXPECT_EQ(tableNames(statements, "CREATE INDEX"), kIndexesInScriptOrder);
    const QStringList unique = tableNames(statements, "CREATE UNIQUE INDEX");
    // The workstation's index is named by hand because it is expected whatever UniqueKeys() holds.
    // From that list only the keys marked for a new database are added, so a key without the mark
    // must be absent from the script.
    QSet<QString> expected{"KX_COMPUTER_ID_TABLE_COMPUTER_ID_INDEX"};
    for (const schema::UniqueKey& key : schema::UniqueKeys())
        if (key.inNewDatabase)
            expected.insert(key.index.name);
    EXPECT_EQ(QSet<QString>(unique.cbegin(), unique.cend()), expected);
    // The sets above hide repeats: a script creating A, A and B gives the same set as A and B, but
    // 3 names against 2. Comparing the sizes catches an index created twice.
    EXPECT_EQ(unique.size(), expected.size());
    // A new database numbers the cash book among all records, and bills by their trimmed number.
    EXPECT_TRUE(unique.contains("KX_INTO_OUT_MONEY_TABLE_MONEY_ID_KEY"));
    EXPECT_FALSE(unique.contains("KX_INTO_OUT_MONEY_TABLE_TYPE_MONEY_ID_KEY"));
    EXPECT_FALSE(unique.contains("KX_CLIENT_PAY_MASTER_TABLE_PAY_ID_INDEX"));
}

TEST(SchemaScript, RunsTablesBeforeTheirKeysNeedThemAndClosesWithTheSeedsAndTheVersion)
{
    // Both engines get the same checks, as the order of the statements must not depend on the
    // dialect.
    for (SqlEngine engine : {SqlEngine::SQLite, SqlEngine::PostgreSQL}) {
        const auto statements = SchemaStatements(engine);
        const QStringList created = tableNames(statements, "CREATE TABLE");
        // One CREATE TABLE for each entry of the catalogue, so a table that is defined but left
        // out of the script's order is noticed.
        EXPECT_EQ(created.size(), SchemaTables().size());
        EXPECT_EQ(created.first(), "KX_INTO_ROOM_FIELD_TABLE");
        // The rights table comes after both the programs and the users, and the programs after
        // their groups, so that a key never refers to a table still to be created.
        EXPECT_LT(created.indexOf("SYS_COMPOSE_TABLE"), created.indexOf("SYS_PROGRAM_TABLE"));
        EXPECT_LT(created.indexOf("SYS_PROGRAM_TABLE"), created.indexOf("SYS_RIGHT_TABLE"));
        EXPECT_LT(created.indexOf("SYS_USER_TABLE"), created.indexOf("SYS_RIGHT_TABLE"));
        // 47 seed rows and the single version row. Adding a seed row changes this number, and the
        // positions checked below if it goes before the programs.
        EXPECT_EQ(tableNames(statements, "INSERT INTO").size(), 47 + 1);

        // The rooms' index opens the fourth group, after the rooms' value lists.
        const QStringList all = [&] {
            QStringList texts;
            // The first three words identify a statement: "CREATE TABLE KX_ROOM_TABLE", "CREATE
            // INDEX KX_ROOM_TABLE_INDEX" or "INSERT INTO SYS_COMPOSE_TABLE". A unique index is cut
            // to "CREATE UNIQUE INDEX" without its name, so it cannot be looked up in this list.
            for (const SchemaStatement& s : statements)
                texts << s.sql.section(' ', 0, 2);
            return texts;
        }();
        // Checks direct neighbours, not just order: with the rooms' table at position n, its index
        // must be at n + 1 and the room status table at n + 2. A statement put between them fails
        // the test.
        EXPECT_EQ(all.indexOf("CREATE INDEX KX_ROOM_TABLE_INDEX"), all.indexOf("CREATE TABLE KX_ROOM_TABLE") + 1);
        EXPECT_EQ(all.indexOf("CREATE TABLE KX_ROOM_STATUS_TABLE"), all.indexOf("CREATE INDEX KX_ROOM_TABLE_INDEX") + 1);
        // The program groups' and programs' rows follow the rights table; the version row is last.
        const int rights = all.indexOf("CREATE TABLE SYS_RIGHT_TABLE");
        // The positions count from the rights table: the first program row at +7 leaves +1 to +6
        // for the group rows. The groups have to go in first, as the programs' table is created
        // after theirs for the same reason.
        EXPECT_EQ(all.at(rights + 1), "INSERT INTO SYS_COMPOSE_TABLE");
        EXPECT_EQ(all.at(rights + 7), "INSERT INTO SYS_PROGRAM_TABLE");
        // Being last, the version row is written only once the statements before it have run.
        EXPECT_EQ(all.last(), "INSERT INTO SYS_SCHEMA_VERSION_TABLE");
    }
}
