/*
 * Checks what the main window loads at its start: the workstation number, module titles, company
 * data, captions, charging options and due-date reminders. Each test writes rows or options, calls
 * one loading function and compares the session's globals or the returned texts. Values that are
 * missing or cannot be used must end in a default, and a rate that was not applied is reported
 * through UnappliedOptionsNote(). None of this may open a message box, which TearDown checks after
 * each test.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "shell/MainWindowSettings.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace {

class MainWindowSettingsTest : public SchemaDatabaseTest {
protected:
    // Meant for COUNT queries: takes the first value of the result as an int.
    int count(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); }

    void addComputer(const QString& name, int id)
    {
        exec("INSERT INTO KX_COMPUTER_ID_TABLE (COMPUTER_NAME, COMPUTER_ID) VALUES (?, ?)", {name, id});
    }

    void setProgramName(int programId, const QString& name)
    {
        // The old row is removed first, so a name replaces the one already there, and an empty
        // name leaves the program without a row.
        exec("DELETE FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = ?", {programId});
        if (!name.isEmpty())
            exec("INSERT INTO SYS_PROGRAM_TABLE (COMPOSE_ID, PROGRAM_ID, PROGRAM_NAME) VALUES (3, ?, ?)", {programId, name});
    }

    void TearDown() override
    {
        // A text recorded during any test fails that test here; the message lists the texts to
        // show what was said.
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        SchemaDatabaseTest::TearDown();
    }

    ScopedPresenter boxes;
};

TEST_P(MainWindowSettingsTest, WorkstationNumbersRunFromOneToNinetyNine)
{
    EXPECT_EQ(DrawWorkstationNumber("PC-A"), "1");
    EXPECT_EQ(DrawWorkstationNumber("PC-B"), "2");
    EXPECT_EQ(DrawWorkstationNumber("PC-A"), "1");  // kept, nothing written
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_COMPUTER_ID_TABLE"), 2);

    exec("DELETE FROM KX_COMPUTER_ID_TABLE");
    addComputer("PC-98", 98);
    // The next number is the highest one plus one: 98 gives 99.
    EXPECT_EQ(DrawWorkstationNumber("PC-99"), "99");
    EXPECT_EQ(DrawWorkstationNumber("PC-100"), "1");
    // After 99 the numbering starts over: the old rows are dropped, leaving just PC-100 with
    // number 1, so the next computer gets 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_COMPUTER_ID_TABLE"), 1);
    EXPECT_EQ(DrawWorkstationNumber("PC-NEXT"), "2");
    EXPECT_EQ(DrawWorkstationNumber(""), "3");  // a computer without a name still gets a row
}

TEST_P(MainWindowSettingsTest, ANumberIsDrawnOnlyWhileNoOtherComputerDrawsOne)
{
    // Plays the other computer, with a transaction and locks of its own.
    database().openSecondConnection("Second");
    // This computer waits a tenth of a second for the other one, then gives up.
    exec(engine() == Engine::SQLite ? "PRAGMA busy_timeout = 100" : "SET lock_timeout = '100ms'");
    {
        // Both connections are used by this one thread, so without the short timeout set above the
        // draw would wait for a lock that nobody could release.
        SqlTransaction other("Second");
        other.lockName(kWorkstationNumberLock);  // the other computer has found the table empty
        EXPECT_THROW(DrawWorkstationNumber("PC-A"), EDatabaseError);
        // The other computer takes number 1 while it holds the lock.
        EXPECT_TRUE(ExecSqlText("Second", "INSERT INTO KX_COMPUTER_ID_TABLE (COMPUTER_NAME, COMPUTER_ID) VALUES (?, ?)",
                                {"PC-OTHER", 1}));
        // Ends the transaction and with it the lock, so the draw below can go ahead.
        other.commit();
    }
    // The number 1 is visible by now, so this computer gets 2. Had it drawn during the other's
    // transaction, both could have taken 1.
    EXPECT_EQ(DrawWorkstationNumber("PC-A"), "2");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_COMPUTER_ID_TABLE").toInt(), 2);
}

TEST_P(MainWindowSettingsTest, ModuleTitlesComeFromTheProgramNames)
{
    // Cutting the marker 查询 leaves 住户成员 as the title, and the query title is the whole name again.
    setProgramName(0, "住户成员查询");
    setProgramName(1, "物业报修管理");
    setProgramName(2, "投诉");   // no marker: the whole name
    setProgramName(5, "管理");   // the cut leaves nothing: the default
    setProgramName(6, "");       // missing: the default
    LoadModuleTitles();
    EXPECT_EQ(GFamilyTitle, "住户成员");
    EXPECT_EQ(GFamilyQueryTitle, "住户成员查询");
    EXPECT_EQ(GDemandTitle, "物业报修");
    // The cut title is the base for other names: 物业报修管理 becomes 物业报修, and that gives 物业报修统计.
    EXPECT_EQ(GDemandStatTitle, "物业报修统计");
    EXPECT_EQ(GTruckTitle, "投诉");
    EXPECT_EQ(GSecurityTitle, "小区保安事件");
    EXPECT_EQ(GParkingSpaceManageTitle, "小区停车位管理");
}

TEST_P(MainWindowSettingsTest, OptionsAndCaptionsFallBackToTheirDefaults)
{
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, COMPANY_PHONE, COMPANY_FAX, "
         "COMPANY_ADDRESS) VALUES ('G001', 'G000', '阳光物业', '010-1', '010-2', '花园路1号')");
    // A department's phone is not the company's.
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, COMPANY_PHONE) VALUES ('001', 'G001', "
         "'财务部', '010-9')");
    // Both captions are removed but only ROOM_ID is put back, so CLIENT_NAME must show its
    // default, 住户名称.
    exec("DELETE FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME IN ('ROOM_ID', 'CLIENT_NAME')");
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME) VALUES ('ROOM_ID', '房间号')");
    // The comma is a thousands separator and must not end the number: the rate is 1000.5, not 1.
    SaveSysOption(SysOption::LateFeeRate, "1,000.5");
    SaveSysOption(SysOption::CarryJiao, "是");
    // The trailing space is the point of this value: it must count as not set.
    SaveSysOption(SysOption::CarryFen, "是 ");
    SaveSysOption(SysOption::ChargeItemPickMode, "0");
    LoadMainWindowSettings();
    EXPECT_EQ(GCompanyName, "阳光物业");
    EXPECT_EQ(GCompanyPhone, "010-1");
    EXPECT_EQ(GCompanyFax, "010-2");
    EXPECT_EQ(GCompanyAddress, "花园路1号");
    EXPECT_FALSE(GComputerId.isEmpty());
    // The stored 0 is not taken over; the mode falls back to 1.
    EXPECT_EQ(GChargeItemPickMode, 1);
    EXPECT_TRUE(GFinancialFormat);
    EXPECT_EQ(GRoomIdCaption, "房间号");
    EXPECT_EQ(GClientNameCaption, "住户名称");
    EXPECT_DOUBLE_EQ(GLateFeeRate, 1000.5);
    EXPECT_TRUE(GCarryJiao);
    EXPECT_FALSE(GCarryFen);  // only exactly '是' sets an option

    EXPECT_EQ(UnappliedOptionsNote(), "");

    // A stored rate that is no number, or negative, is not applied, said, and left as stored.
    const struct {
        QString stored;
        QString note;
    } unapplied[] = {
        {"百分之五", "滞纳率是错误的数据：保存的滞纳率“百分之五”没有使用，滞纳率按零计算。\n请在设置窗口里改正滞纳率"},
        {"-￥0.003", "滞纳率不能是负数：保存的滞纳率“-￥0.003”没有使用，滞纳率按零计算。\n请在设置窗口里改正滞纳率"},
    };
    for (const auto& c : unapplied) {
        SCOPED_TRACE(c.stored.toStdString());
        SaveSysOption(SysOption::LateFeeRate, c.stored);
        // A value no load should leave behind, so the 0 below must come from this load and not
        // from the round before.
        GLateFeeRate = 1;
        LoadChargingOptions();
        EXPECT_DOUBLE_EQ(GLateFeeRate, 0);
        EXPECT_EQ(UnappliedOptionsNote(), c.note);
        // Loading must not write: the clerk still finds the faulty text where it was stored.
        EXPECT_EQ(ReadSysOption(SysOption::LateFeeRate), c.stored);
    }
    // Writes the session's mode back, so the stored 0 from above becomes 1.
    StoreChargeItemPickMode();
    EXPECT_EQ(ReadSysOption(SysOption::ChargeItemPickMode), "1");
}

TEST_P(MainWindowSettingsTest, RemindersCountDueDates)
{
    // Against 2024-05-06, E1 is a day late and E2 is due that day, its midnight time making no
    // difference; E3 is a day early and E4 has no date. That gives 2 rooms.
    const QString room = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_DATE_FIELD2) VALUES (?, '001', ?)";
    exec(room, {"E1", "2024-05-05"});
    exec(room, {"E2", "2024-05-06 00:00:00"});
    exec(room, {"E3", "2024-05-07"});
    exec(room, {"E4", NullVariant()});
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_AWAKE_DATE) "
         "VALUES ('E1', '水费', '01', '2024-01-01')");
    // Removed before it is inserted, so the field has just one display name, which the reminder
    // quotes.
    exec("DELETE FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME = 'ROOM_DATE_FIELD2'");
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME) VALUES ('ROOM_DATE_FIELD2', '合同到期')");
    const QDate today(2024, 5, 6);

    // The room reminder is not switched on yet, so only the charge item of E1 is counted.
    EXPECT_EQ(DueDateReminders(today),
              QStringList({"今天日期：2024年05月06日\n有 1 个物业收费项目的 收费提醒日期 到期或超期"}));

    SaveSysOption(SysOption::RoomDateReminder, "是");
    SaveSysOption(SysOption::RoomDateReminderField, "ROOM_DATE_FIELD2");
    EXPECT_EQ(DueDateReminders(today),
              QStringList({"今天日期：2024年05月06日\n有 2 个物业的 合同到期 到期或超期",
                           "今天日期：2024年05月06日\n有 1 个物业收费项目的 收费提醒日期 到期或超期"}));

    // A field the room fields do not define, or that is not a room column, gives no room reminder.
    SaveSysOption(SysOption::RoomDateReminderField, "NOTE) OR (1=1");
    // The stored text is no column name, so the room reminder is left out while the charge item's
    // still comes.
    EXPECT_EQ(DueDateReminders(today).size(), 1);
    exec("DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE");
    // The charge items are gone and the room field is still unusable, so nothing is left to remind
    // of.
    EXPECT_TRUE(DueDateReminders(QDate(2023, 1, 1)).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_ROOM_TABLE"), 4);
}

TEST(MainWindowSettings, ChineseDate)
{
    // Month and day are padded to two digits: 1 and 9 become 01 and 09.
    EXPECT_EQ(ChineseDateText(QDate(2026, 1, 9)), "2026年01月09日");
}

TENEMO_ON_EVERY_ENGINE(MainWindowSettingsTest);

}  // namespace
