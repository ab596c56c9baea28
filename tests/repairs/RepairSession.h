#pragma once
// The repair tests' workstation and user: U1 on workstation 7, with the repair windows installed.

#include "component/ProjectFixture.h"
#include "foundation/SessionWorkstation.h"
#include "framework/RecordKeyDraw.h"
#include "repairs/RepairWindows.h"
#include "support/RightsFixture.h"

class RepairSessionTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        GCurrentUserName = "U1";
        GComputerId = "7";
        InsertRightsUser("U1");
        InstallRepairWindows();
    }
};
