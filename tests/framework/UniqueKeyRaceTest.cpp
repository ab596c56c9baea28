// Two workstations saving the same "one per" value at once: the save whose check ran before the
// other's commit meets the database key, and says the check's own message after the rollback.
#include "foundation/Errors.h"
#include "foundation/SessionTypes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct RaceCase {
    const char* key;
    const char* table;
    QStringList columns;   // the first is the one the rule compares, the second the record's key
    QStringList mine;      // as this workstation types them
    QStringList theirs;    // as the other stores them
    QStringList compared;  // the rule's columns
    const char* message;   // the editor's duplicate message
    const char* typed;     // the compared value without its blanks
};

const RaceCase kRaces[] = {
    {"SYS_USER_TABLE_USE_NAME_KEY", "SYS_USER_TABLE", {"USE_NAME", "USE_ID", "USE_PASSWORD"}, {" 王工 ", "U1", "x"},
     {"王工", "U2", "x"}, {"USE_NAME"}, "用户名称重复", "王工"},
    {"KX_CLIENT_PAY_MASTER_TABLE_TRIMMED_PAY_ID_KEY", "KX_CLIENT_PAY_MASTER_TABLE",
     {"CLIENT_PAY_ID", "PAY_RECORD_ID", "ROOM_RECORD_ID"}, {"  0001", "B1", "R1"}, {"0001", "B2", "R2"},
     {"CLIENT_PAY_ID"}, "单据编号重复", "0001"},
    {"KX_CLIENT_PAY_MASTER_TABLE_PAY_RECORD_ID_INDEX", "KX_CLIENT_PAY_MASTER_TABLE",
     {"PAY_RECORD_ID", "ROOM_RECORD_ID", "CLIENT_PAY_ID"}, {"B7", "R1", "0007"}, {"B7", "R2", "0008"},
     {"PAY_RECORD_ID"}, "纪录编号重复", "B7"},
    {"KX_CLIENT_TRUCK_TABLE_TRUCK_ID_KEY", "KX_CLIENT_TRUCK_TABLE", {"TRUCK_ID", "TRUCK_RECORD_ID", "ROOM_RECORD_ID"},
     {"TS1 ", "T1", "R1"}, {"TS1", "T2", "R2"}, {"TRUCK_ID"}, "投诉编号重复", "TS1"},
    {"KX_CLIENT_DEMAND_TABLE_DEMAND_ID_KEY", "KX_CLIENT_DEMAND_TABLE",
     {"DEMAND_ID", "DEMAND_RECORD_ID", "ROOM_RECORD_ID"}, {"BX1", "D1", "R1"}, {"BX1", "D2", "R2"}, {"DEMAND_ID"},
     "报修编号重复", "BX1"},
    {"KX_CLIENT_SECURITY_TABLE_SECURITY_ID_KEY", "KX_CLIENT_SECURITY_TABLE",
     {"SECURITY_ID", "SECURITY_RECORD_ID", "ROOM_TYPE_ID"}, {" SJ1", "A1", "G001001"}, {"SJ1", "A2", "G001002"},
     {"SECURITY_ID"}, "事件编号重复", "SJ1"},
    {"KX_CLIENT_PARKING_SPACE_TABLE_PARKING_SPACE_ID_KEY", "KX_CLIENT_PARKING_SPACE_TABLE",
     {"PARKING_SPACE_ID", "PARKING_SPACE_RECORD_ID", "ROOM_TYPE_ID"}, {"CW1", "P1", "G001001"},
     {"CW1", "P2", "G001001"}, {"PARKING_SPACE_ID"}, "车位编号重复", "CW1"},
    {"KX_EMPLOYEE_TABLE_EMPLOYEE_ID_KEY", "KX_EMPLOYEE_TABLE",
     {"EMPLOYEE_ID", "EMPLOYEE_RECORD_ID", "COMPANY_ID", "EMPLOYEE_NAME"}, {"001 ", "E1", "C1", "甲"},
     {"001", "E2", "C2", "乙"}, {"EMPLOYEE_ID"}, "员工编号重复", "001"},
    {"KX_EDIFICE_TABLE_EDIFICE_NAME_KEY", "KX_EDIFICE_TABLE", {"EDIFICE_NAME", "EDIFICE_RECORD_ID", "ROOM_TYPE_ID"},
     {"一号楼 ", "L1", "G001001"}, {"一号楼　", "L2", "G001001"}, {"EDIFICE_NAME", "ROOM_TYPE_ID"}, "楼宇名称重复",
     "一号楼"},
    {"KX_CHARGE_ITEM_TABLE_CHARGE_ITEM_NAME_KEY", "KX_CHARGE_ITEM_TABLE",
     {"CHARGE_ITEM_NAME", "CHARGE_ITEM_RECORD_ID", "CHARGE_TYPE_ID"}, {"水费", "I1", "01"}, {"\t水费", "I2", "02"},
     {"CHARGE_ITEM_NAME"}, "收费项目重复,已有该收费项目记录", "水费"},
    {"KX_ROOM_STATUS_TABLE_ROOM_STATUS_KEY", "KX_ROOM_STATUS_TABLE", {"ROOM_STATUS", "ROOM_STATUS_ID"},
     {"测试状态", "SX1"}, {"测试状态", "SX2"}, {"ROOM_STATUS"}, "已有该名称的房屋状态,房屋状态名称重复", "测试状态"},
    // Under the numbering a new database starts with: among all records.
    {"KX_INTO_OUT_MONEY_TABLE_MONEY_ID_KEY", "KX_INTO_OUT_MONEY_TABLE", {"MONEY_ID", "MONEY_RECORD_ID", "MONEY_TYPE_ID"},
     {" 202401000001", "M1", "G001001"}, {"202401000001", "M2", "G001002"}, {"MONEY_ID"}, "纪录编号重复",
     "202401000001"},
    {"KX_INTO_OUT_MONEY_TABLE_MONEY_RECORD_ID_INDEX", "KX_INTO_OUT_MONEY_TABLE",
     {"MONEY_RECORD_ID", "MONEY_ID", "MONEY_TYPE_ID"}, {"M3", "202401000003", "G001001"},
     {"M3", "202401000004", "G001001"}, {"MONEY_RECORD_ID"}, "内部编号重复", "M3"},
    {"KX_EMPLOYEE_TABLE_EMPLOYEE_RECORD_ID_INDEX", "KX_EMPLOYEE_TABLE",
     {"EMPLOYEE_RECORD_ID", "EMPLOYEE_ID", "COMPANY_ID", "EMPLOYEE_NAME"}, {"E5", "005", "C1", "甲"},
     {"E5", "006", "C2", "乙"}, {"EMPLOYEE_RECORD_ID"}, "纪录编号重复", "E5"},
    {"KX_CLIENT_FAMILY_TABLE_FAMILY_RECORD_ID_INDEX", "KX_CLIENT_FAMILY_TABLE",
     {"FAMILY_RECORD_ID", "ROOM_RECORD_ID", "FAMILY_NAME"}, {"F1", "R1", "甲"}, {"F1", "R2", "乙"},
     {"FAMILY_RECORD_ID"}, "纪录编号重复", "F1"},
    {"KX_CLIENT_OUGHT_MONEY_TABLE_CHARGE_OUGHT_ID_INDEX", "KX_CLIENT_OUGHT_MONEY_TABLE",
     {"CHARGE_OUGHT_ID", "ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_TYPE_ID", "CHARGE_ITEM_NAME"},
     {"O1", "R1", "2024年07月", "01", "物业费"}, {"O1", "R2", "2024年07月", "01", "物业费"}, {"CHARGE_OUGHT_ID"},
     "纪录编号重复", "O1"},
};

QString marks(const QStringList& columns, const QString& prefix)
{
    QStringList out;
    for (const QString& c : columns)
        out << prefix + c;
    return out.join(", ");
}

// Bills saved as a window saves them, their typed number checked by "单据编号重复".
class BillNumberSaves {
public:
    explicit BillNumberSaves(ScopedPresenter& boxes) : m_boxes(boxes), m_query(new TKXQuery(&m_window))
    {
        m_query->connectionName = kMainDatabaseName;
        m_query->SqlType = urSql_Server;
        m_query->SetTableName("KX_CLIENT_PAY_MASTER_TABLE");
        m_query->setSql("SELECT * FROM KX_CLIENT_PAY_MASTER_TABLE WHERE 1 = 0");
        m_statements.insertSql = "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) "
                                 "VALUES (:PAY_RECORD_ID, :ROOM_RECORD_ID, :CLIENT_PAY_ID)";
        m_query->updateObject = &m_statements;
        TCheckData number = MustNotExistRule("KX_CLIENT_PAY_MASTER_TABLE", {"CLIENT_PAY_ID"}, "单据编号重复");
        number.SkipWhenEmpty = true;
        m_query->SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{number}));
        m_query->OpenData();
    }

    // Whether the bill was stored; the boxes hold what this save said.
    bool save(const QString& key, const QString& number)
    {
        m_boxes->boxes.clear();
        m_query->AddRecord();
        m_query->fieldByName("PAY_RECORD_ID").setAsString(key);
        m_query->fieldByName("ROOM_RECORD_ID").setAsString("R1");
        m_query->fieldByName("CLIENT_PAY_ID").setAsString(number);
        try {
            m_query->SaveRecord();
            return true;
        } catch (const EAbort&) {
            m_query->CancelRecord();
            return false;
        }
    }

private:
    ScopedPresenter& m_boxes;
    TUpdateSql m_statements;  // outlives the query, which the window takes with it
    QWidget m_window;
    TKXQuery* m_query;
};

class UniqueKeyRaceTest : public SchemaDatabaseTest {
protected:
    int stored(const RaceCase& race)
    {
        return SelectFirstValue(kMainDatabaseName,
                                QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(race.table, TrimmedKeySql(race.columns[0])),
                                {QString(race.typed)})
            .toInt();
    }
    ScopedPresenter boxes;
};

TEST_P(UniqueKeyRaceTest, TheSecondOfTwoSavesOfOneValueStoresNothingAndSaysTheEditorsMessage)
{
    for (const RaceCase& race : kRaces) {
        SCOPED_TRACE(race.key);
        ASSERT_TRUE(schema::FindUniqueKey(race.key));
        boxes->boxes.clear();
        QWidget window;
        auto* q = new TKXQuery(&window);
        q->connectionName = kMainDatabaseName;
        q->SqlType = urSql_Server;
        q->SetTableName(race.table);
        q->setSql(QString("SELECT * FROM %1 WHERE 1 = 0").arg(race.table));
        TUpdateSql statements;
        statements.insertSql =
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(race.table, race.columns.join(", "), marks(race.columns, ":"));
        q->updateObject = &statements;
        q->SetCheckData(std::make_shared<std::vector<TCheckData>>(
            std::vector<TCheckData>{MustNotExistRule(race.table, race.compared, race.message)}));
        q->OpenData();
        q->AddRecord();
        for (qsizetype i = 0; i < race.columns.size(); ++i)
            q->fieldByName(race.columns[i]).setAsString(race.mine[i]);

        // The other workstation's row is written, not yet committed: the check cannot see it.
        QStringList values;
        for (const QString& v : race.theirs)
            values << "'" + v + "'";
        SqlPeer other(database(),
                      {QString("INSERT INTO %1 (%2) VALUES (%3)").arg(race.table, race.columns.join(", "), values.join(", "))},
                      1200);
        ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
        EXPECT_THROW(q->SaveRecord(), EAbort);
        EXPECT_TRUE(other.finish()) << other.output().toStdString();
        EXPECT_TRUE(q->isEditing()) << "the refused record stays on screen";
        EXPECT_EQ(boxes->texts(), QStringList{race.message});
        EXPECT_EQ(stored(race), 1);
        q->CancelRecord();
    }
}

TEST_P(UniqueKeyRaceTest, ATypedKeyIsStoredWithoutItsOuterBlanksAndFoundByTheCheck)
{
    exec("INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) VALUES ('B0', 'R0', '0001 ')");
    BillNumberSaves bills(boxes);
    // An older build's "0001 " is the same number as a typed "  0001".
    EXPECT_FALSE(bills.save("B1", "  0001"));
    EXPECT_EQ(boxes->texts(), QStringList{"单据编号重复"});
    EXPECT_TRUE(bills.save("B2", "  0002  "));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_PAY_ID FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B2'")
                  .toString(),
              "0002");
    EXPECT_FALSE(bills.save("B3", "0002"));
    // A head not yet numbered keeps no blanks, and is no number to the key.
    EXPECT_TRUE(bills.save("B4", "  "));
    EXPECT_TRUE(bills.save("B5", ""));
}

// Rows an older build stored with a full-width blank, a tab or a no-break space at an end: the
// check, the key and the stored text trim the same blanks, so the number typed again meets its
// row however it is spelled, and a number typed with such a blank is stored without it.
TEST_P(UniqueKeyRaceTest, AStoredKeyWithAFullWidthBlankOrATabMeetsItsTypedTwin)
{
    const QString insert =
        "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID) VALUES (?, 'R0', ?)";
    exec(insert, {"B0", QString::fromUtf8("0009\u3000")});
    exec(insert, {"B9", QString("\t0010")});
    exec(insert, {"B8", QString::fromUtf8("0011\u00A0")});
    BillNumberSaves bills(boxes);
    const struct {
        const char* key;
        QString typed;
    } twins[] = {{"B1", "0009"},
                 {"B2", QString::fromUtf8("  0009\u3000 ")},
                 {"B3", QString::fromUtf8("\u30000009")},
                 {"B4", "0010"},
                 {"B5", QString("\t0010\r\n")},
                 {"B6", "0011"}};
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.key);
        EXPECT_FALSE(bills.save(twin.key, twin.typed));
        EXPECT_EQ(boxes->texts(), QStringList{"单据编号重复"});
    }
    // The database's key trims as the check does: a twin written past the check is refused too.
    EXPECT_FALSE(ExecSqlText(kMainDatabaseName, insert, {"B7", "0009"}));
    EXPECT_FALSE(ExecSqlText(kMainDatabaseName, insert, {"B7", QString::fromUtf8("0011\u3000")}));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_MASTER_TABLE").toInt(), 3);

    // A number typed in full-width mode keeps none of its blanks.
    EXPECT_TRUE(bills.save("B10", QString::fromUtf8("\u30000012\u3000\t")));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT CLIENT_PAY_ID FROM KX_CLIENT_PAY_MASTER_TABLE WHERE PAY_RECORD_ID = 'B10'")
                  .toString(),
              "0012");
    EXPECT_FALSE(bills.save("B11", "0012"));
}

TEST_P(UniqueKeyRaceTest, AKeyAddedWhileAnotherWorkstationWritesItsDuplicateStaysOffAndKeepsBothRows)
{
    // A database from before the key, and an older workstation still writing to it.
    const schema::UniqueKey* key = schema::FindUniqueKey("SYS_USER_TABLE_USE_NAME_KEY");
    ASSERT_TRUE(key);
    exec("DROP INDEX " + key->index.name);
    exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U1', '王工', 'x')");
    SqlPeer other(database(), {"INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U2', '王工', 'x')"},
                  1200);
    ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
    DuplicateRows duplicates;
    EXPECT_NO_THROW(duplicates = AddUniqueKey(kMainDatabaseName, *key)) << "the key's build met a row its listing missed";
    EXPECT_TRUE(other.finish()) << other.output().toStdString();
    EXPECT_EQ(duplicates.size(), 2);
    EXPECT_FALSE(HasIndex(kMainDatabaseName, key->index.name));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_NAME = '王工'").toInt(), 2);
}

TENEMO_ON_EVERY_ENGINE(UniqueKeyRaceTest);

}  // namespace
