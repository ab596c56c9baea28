/*
 * Prepares the session for the complaint tests and takes its window registrations back afterwards.
 * SetUp lets the base build the projects first, then sets the user and workstation, installs the
 * windows and inserts the rooms. Tests add complaints by plain SQL and queue their answers in the
 * two scripted members before they open a window.
 */
#pragma once
// The complaint tests' world: U1 on workstation 7 with the complaint windows installed, two rooms
// in the fixture's projects and a few complaints.

#include "complaints/ComplaintWindows.h"
#include "component/ProjectFixture.h"
#include "foundation/SessionWorkstation.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

class ComplaintSessionTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        GCurrentUserName = "U1";
        // The number goes into drawn record keys, which the tests expect to start with N7 or M7.
        GComputerId = "7";
        InsertRightsUser("U1");
        InstallComplaintWindows();
        const QString room = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, "
                             "ROOM_ADD, STATUS) VALUES (?, ?, ?, ?, ?, ?, '未审核')";
        exec(room, {"E1", "001001", "101", "张三", "001001001", "甲苑一栋"});
        exec(room, {"E2", "001002", "201", "李四", "001002001", "甲苑二栋"});
    }
    void TearDown() override
    {
        // A window that opened without a queued handler fails the test here.
        EXPECT_EQ(dialogs.unexpected(), 0);
        // Sub window 10 is the button the tests press as SpeedButtons[9].
        UnregisterRoomSubWindow(10);
        for (const char* key : {"ClientTruckForm", "ClientTruckQueryForm"})
            UnregisterModuleWindow(key);
        ProjectTreeTest::TearDown();
    }
    // Goes past the editor, so neither numbering nor its checks apply; without an amount the
    // column gets a null.
    void insertComplaint(const QString& key, const QString& room, const QString& number, const QString& date,
                         const QVariant& amount = {})
    {
        exec("INSERT INTO KX_CLIENT_TRUCK_TABLE (TRUCK_RECORD_ID, ROOM_RECORD_ID, TRUCK_ID, TRUCK_DATE, "
             "TRUCK_NUMBER_FIELD1, STATUS) VALUES (?, ?, ?, ?, ?, '未审核')",
             {key, room, number, date, amount});
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
