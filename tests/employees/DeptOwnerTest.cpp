// A department's delete takes its row first, so that an employee another workstation is writing
// under it is waited for and then counted, and the department stays. The other workstation is a
// peer process, so that the race also runs between two SQLite processes.
#include "employees/DeptRecords.h"
#include "foundation/SqlHelpers.h"
#include "support/SchemaDatabase.h"
#include "support/SqlPeer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class DeptOwnerTest : public SchemaDatabaseTest {};

TEST_P(DeptOwnerTest, ADepartmentsDeleteWaitsForAnEmployeeWrittenUnderItAndKeepsIt)
{
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('G001001', 'G001', '工程部')");
    const QString held = GetParam() == Engine::PostgreSQL
                             ? "SELECT 1 FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001001' FOR KEY SHARE"
                             : "SELECT 1";
    SqlPeer writer(database(),
                   {held, "INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
                          "VALUES ('G001001', 'A1', '0001', '张三')"},
                   1500);
    ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(DeleteDeptRecord("G001001"), DeptDeleteOutcome::HasEmployees);
    EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the write";
    ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = 'G001001'")
                  .toInt(),
              1);
}

TENEMO_ON_EVERY_ENGINE(DeptOwnerTest);

}  // namespace
