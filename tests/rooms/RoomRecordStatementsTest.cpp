// The rooms query writes through the kind's statements, without the balance and without deletes.
#include "rooms/RoomRecordStatements.h"

#include <gtest/gtest.h>

TEST(RoomRecordStatementsTest, TheKindsStatementsLeaveTheBalanceAndDeletesToTheirOwnRoutines)
{
    const TUpdateSql statements = RoomRecordStatements();
    EXPECT_TRUE(statements.insertSql.startsWith("INSERT INTO KX_ROOM_TABLE ("));
    EXPECT_TRUE(statements.insertSql.contains(":CLIENT_PAY_SURPLUS"));
    EXPECT_TRUE(statements.modifySql.contains("ROOM_TEXT_NOTE = :ROOM_TEXT_NOTE"));
    EXPECT_FALSE(statements.modifySql.contains("CLIENT_PAY_SURPLUS"));
    EXPECT_TRUE(statements.modifySql.endsWith(" WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID"));
    EXPECT_TRUE(statements.deleteSql.isEmpty());
}
