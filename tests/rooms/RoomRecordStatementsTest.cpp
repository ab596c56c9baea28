// The rooms query writes through the kind's statements, without the balance; its delete leaves a
// room that something still needs.
#include "rooms/RoomRecordStatements.h"

#include <gtest/gtest.h>

// The insert binds the balance once for the new row, but the update must not name that column at
// all, so editing a room cannot overwrite it.
TEST(RoomRecordStatementsTest, TheKindsStatementsLeaveTheBalanceToItsOwnRoutinesAndGuardTheDelete)
{
    const TUpdateSql statements = RoomRecordStatements();
    EXPECT_TRUE(statements.insertSql.startsWith("INSERT INTO KX_ROOM_TABLE ("));
    EXPECT_TRUE(statements.insertSql.contains(":CLIENT_PAY_SURPLUS"));
    EXPECT_TRUE(statements.modifySql.contains("ROOM_TEXT_NOTE = :ROOM_TEXT_NOTE"));
    EXPECT_FALSE(statements.modifySql.contains("CLIENT_PAY_SURPLUS"));
    EXPECT_TRUE(statements.modifySql.endsWith(" WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID"));
    EXPECT_TRUE(statements.deleteSql.startsWith("DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID"));
    // Each of the five tables needs its own guard, since a row in just one of them has to keep the
    // room; the streamed name tells which guard is absent.
    for (const char* needed : {"KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_PAY_MASTER_TABLE", "KX_CLIENT_DEMAND_TABLE",
                               "KX_CLIENT_TRUCK_TABLE", "KX_ROOM_STATUS_TABLE"})
        EXPECT_TRUE(statements.deleteSql.contains(QString("NOT (EXISTS (SELECT 1 FROM ") + needed)) << needed;
}
