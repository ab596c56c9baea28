/*
 * Checks how a new record in a coded tree gets its code and its order number. The fixture opens an
 * editable query on the charge types; the test installs insert rules for a parent, adds a record,
 * reads the fields the rules filled and cancels.
 */
#include "component/tree/CodedTreeRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionTypes.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class CodedTreeRecordsTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Forgets keys drawn earlier for this database, so the expected codes depend on the rows
        // of this test alone.
        ForgetDrawnKeys(kMainDatabaseName);
        query = new TKXQuery(&window);
        query->connectionName = kMainDatabaseName;
        query->SqlType = urSql_Server;
        query->SetTableName("KX_CHARGE_TYPE_TABLE");
        query->setSql("SELECT * FROM KX_CHARGE_TYPE_TABLE ORDER BY CHARGE_TYPE_ID");
        statements.insertSql = "INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                               "VALUES (:CHARGE_TYPE_ID, :CHARGE_TYPE_NAME, :PRIOR_ID, :ORDER_ID)";
        query->updateObject = &statements;
        query->OpenData();
    }

    QWidget window;
    TKXQuery* query = nullptr;
    TUpdateSql statements;
    ScopedPresenter boxes;
};
TENEMO_ON_EVERY_ENGINE(CodedTreeRecordsTest);

TEST_P(CodedTreeRecordsTest, ANewNodeTakesTheNextCodeAndOrderAmongItsSiblings)
{
    // Under 001 the codes end at 002 but the orders at 7, so code and order must be worked out
    // separately: the next child is 001003 with order 8, not 3.
    exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('001001', 'a', '001', 1), ('001002', 'b', '001', 7), ('002001', 'c', '002', 1), ('002001001', 'd', '002001', 1)");
    struct Case {
        const char* parent;
        const char* id;
        const char* order;
    };
    // The seeded first level is 001 to 004, ordered 1 to 4.
    const Case cases[] = {{kTreeRootId, "005", "5"}, {"001", "001003", "8"}, {"002001", "002001002", "2"},
                          {"003", "003001", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        std::vector<TInsertData> rules = CodedTreeChildRules("CHARGE_TYPE_ID", "ORDER_ID", c.parent);
        // The parent comes from a rule of its own, added to those for code and order.
        rules.push_back(FixedInsertRule("PRIOR_ID", c.parent));
        // The rules must be in place before AddRecord, which fills the new record from them.
        query->SetInsertData(std::make_shared<std::vector<TInsertData>>(rules));
        query->AddRecord();
        ASSERT_TRUE(query->isEditing());
        EXPECT_EQ(query->fieldByName("CHARGE_TYPE_ID").asString(), c.id);
        EXPECT_EQ(query->fieldByName("ORDER_ID").asString(), c.order);
        EXPECT_EQ(query->fieldByName("PRIOR_ID").asString(), c.parent);
        // Nothing is saved, so the next case counts from the same stored rows.
        query->CancelRecord();
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

}  // namespace
