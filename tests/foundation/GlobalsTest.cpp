/*
 * Pins the values the session globals hold before log-on and the titles built from them. The
 * globals belong to the whole process, so a value assigned in one test stays for tests that run
 * later in it.
 */
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"

#include <gtest/gtest.h>

TEST(Globals, StartValuesBeforeLogOn)
{
    EXPECT_TRUE(GCurrentUserId.isEmpty());
    EXPECT_FALSE(GIsSystemUser);
    EXPECT_EQ(GSqlType, urSql_Server);
    EXPECT_EQ(GBrowseColor, 0xF1FAFEu);
    EXPECT_EQ(GFocusColor, 0xF8F7C7u);
    EXPECT_EQ(GEditColor, 0xFDFDEEu);
    EXPECT_EQ(GLabelColor, 0xB7FDBEu);
    EXPECT_EQ(GLanguage, "GB");
    EXPECT_EQ(GChildWindowParam, 90);
    EXPECT_EQ(GRoomTypeCaption, "物业项目");
    EXPECT_EQ(GEdificeWord, "物业");
    EXPECT_EQ(GRoomInitialStatus, "未审核");
    EXPECT_FALSE(GConnectFailed);
}

TEST(Globals, DerivedTitlesFollowTheirDefaults)
{
    EXPECT_EQ(GDemandManageTitle, "物业报修管理");
    EXPECT_EQ(GDemandStatTitle, "物业报修统计");
    EXPECT_EQ(GTruckStatTitle, "物业投诉统计");
    // DeriveModuleTitleNames has to run after the base title is set, since it builds 小区保安事件管理 from
    // it.
    GSecurityTitle = "小区保安事件";
    DeriveModuleTitleNames();
    EXPECT_EQ(GSecurityManageTitle, "小区保安事件管理");
}
