// The writes of the records' own deletes and status changes, made for a user another workstation
// deleted or stopped since he logged on: each is refused inside its transaction, with the
// refusal's sentence, and leaves the stored row as it was.
#include "cashbook/MoneyLedgerRows.h"
#include "charges/ChargeItemRecords.h"
#include "charges/ChargeTypeTree.h"
#include "component/tree/CodedTreeKind.h"
#include "employees/DeptRecords.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "rooms/ProjectTreeRecords.h"
#include "shell/UserRecords.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the record writes as the logged-on user U1, against the real schema of the engine given as
// the test's parameter.
class GoneUserWritesTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Must match the id and name passed to UserGoneElsewhereCases and the user row inserted
        // for each pair; otherwise the peer would change somebody other than the session's user.
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
    }

    // Answers message boxes from a script. Only the user delete needs it, which is why that one
    // lambda captures `this`.
    ScopedPresenter boxes;
};

// Runs every writer against every way the user can be gone, each pair on freshly written rows.
TEST_P(GoneUserWritesTest, EachWriteIsRefusedAndLeavesItsRow)
{
    const ScopedCheckedUser checked;
    const struct {
        const char* what;
        QStringList rows;  // the stored rows, written before; `stored` looks at one after
        QString stored;  // what is read of it afterwards
        // Called later, inside the try block, and once per gone case, so one table entry serves
        // them all.
        std::function<void()> write;
    } writers[] = {
        {"ledger row delete",
         {"INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_TYPE_ID, MONEY_MONTH, STATUS, MONEY_START_DATE, MONEY_END_DATE) "
          "VALUES ('001', '2024年05月', '未审核', '2024-04-26', '2024-05-25')"},
         "SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = '001'",
         [] { DeleteLedgerRow(kMainDatabaseName, {"001", "2024年05月"}); }},
        {"ledger row audit",
         {"INSERT INTO KX_MONEY_MONTH_TABLE (MONEY_TYPE_ID, MONEY_MONTH, STATUS, MONEY_START_DATE, MONEY_END_DATE) "
          "VALUES ('001', '2024年05月', '未审核', '2024-04-26', '2024-05-25')"},
         "SELECT STATUS FROM KX_MONEY_MONTH_TABLE WHERE MONEY_TYPE_ID = '001'",
         [] { WriteLedgerRowStatus(kMainDatabaseName, {"001", "2024年05月"}, "未审核", "已审核", "U1", "2024-06-01"); }},
        {"charge item delete",
         {"INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('01', '水电', 'G001')",
          "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('I1', "
          "'物业费', '01')"},
         "SELECT CHARGE_ITEM_NAME FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'I1'",
         [] { DeleteChargeItemRecord("I1"); }},
        {"tree node delete",
         {"INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('01', '水电', 'G001')"},
         "SELECT CHARGE_TYPE_NAME FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = '01'",
         [] { DeleteCodedTreeNode(ChargeTypeTreeKind(), "01"); }},
        {"project delete",
         {"INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '阳光花园', "
          "'G001', 1)"},
         "SELECT ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '001'",
         [] { DeleteProjectRecord("001"); }},
        {"department delete",
         {"INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, COMPANY_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '财务部', 'G001', 1)"},
         "SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = '001'",
         [] { DeleteDeptRecord("001"); }},
        {"user delete",
         {"UPDATE SYS_USER_TABLE SET USE_NAME = '李四' WHERE USE_ID = 'U2'"},
         "SELECT USE_NAME FROM SYS_USER_TABLE WHERE USE_ID = 'U2'",
         [this] {
             // Scripted here and not in SetUp, because the lambda runs again for each gone case
             // and needs an answer each time.
             boxes->answer(true);  // the delete's question, asked before its transaction
             DeleteUser("U2");
         }},
    };
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        for (const auto& writer : writers) {
            SCOPED_TRACE(std::string(gone.what) + ", " + writer.what);
            // The same inserts are repeated for every pair, so what the pair before wrote has to
            // go first. The users go too, since the peer has just changed U1.
            for (const char* table : {"KX_MONEY_MONTH_TABLE", "KX_CHARGE_ITEM_TABLE", "KX_CHARGE_TYPE_TABLE",
                                      "KX_ROOM_TYPE_TABLE", "SYS_COMPANY_TABLE", "SYS_RIGHT_TABLE", "SYS_USER_TABLE"})
                exec(QString("DELETE FROM %1").arg(table));
            // Both users must exist before the writer's rows run: the user delete prepares its row
            // with an UPDATE of U2, which would otherwise match nothing.
            InsertRightsUser("U1");
            InsertRightsUser("U2");
            for (const QString& row : writer.rows)
                exec(row);
            // Read before the peer acts. An empty value is ruled out because a query that finds no
            // row would compare equal to itself afterwards and prove nothing.
            const QString before = SelectFirstValue(kMainDatabaseName, writer.stored).toString();
            ASSERT_FALSE(before.isEmpty());
            // The peer has to finish before the write starts, so that the user is already gone
            // when the write looks for him.
            SqlPeer other(database(), gone.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            try {
                writer.write();
                // Does not throw, so a write that goes through is reported and the checks of the
                // row still run.
                ADD_FAILURE() << "not refused";
            } catch (const ERefused& refused) {
                // Compares the whole sentence, so a refusal for some other reason fails as well.
                // An exception of another type is not caught here and ends the test.
                EXPECT_EQ(refused.engineText(), gone.refusal);
            }
            // A transaction left open would also carry the set-up of the next pair.
            EXPECT_FALSE(SqlTransaction::isActive(kMainDatabaseName));
            // For the ledger row audit the value must still be 未审核; 已审核 would mean that the status
            // was written before the refusal.
            EXPECT_EQ(SelectFirstValue(kMainDatabaseName, writer.stored).toString(), before);
        }
    }
}

TENEMO_ON_EVERY_ENGINE(GoneUserWritesTest);

}  // namespace
