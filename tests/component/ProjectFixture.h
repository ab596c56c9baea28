#pragma once
// A small project tree and one ordinary user who may see two of its three first-level projects.

#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "support/SchemaDatabase.h"

class ProjectTreeTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
        const QString insert = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                               "VALUES (?, ?, ?, ?)";
        exec(insert, {"003", "丙苑", "G001", 1});
        exec(insert, {"001", "甲苑", "G001", 2});
        exec(insert, {"002", "乙苑", "G001", 3});
        exec(insert, {"001001", "一栋", "001", 1});
        exec(insert, {"001002", "二栋", "001", 2});
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001')");
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '003')");
        // A quote in another user's id must not widen what U1 sees.
        exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1''', '002')");
        GCurrentUserId = "U1";
        GIsSystemUser = false;
    }
    void TearDown() override
    {
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
};
