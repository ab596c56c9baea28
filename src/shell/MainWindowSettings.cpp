/*
 * Fills the session's globals from the main database at start-up, with built-in texts where a
 * module title or field caption is not stored. LoadMainWindowSettings calls the loaders in turn,
 * among them the one that gives this computer its workstation number. UnappliedOptionsNote and
 * DueDateReminders are called separately and return texts for the caller to show, and
 * StoreChargeItemPickMode writes one setting back.
 */
#include "shell/MainWindowSettings.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/SystemHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "framework/ErrorReport.h"

#include <cmath>

namespace {

constexpr int kModuleTitleGroup = 3;
constexpr int kMaxWorkstationDraws = 5;

QString titleOr(int programId, const char* marker, const char* fallback)
{
    const QString title = GetProgramName(kModuleTitleGroup, programId, QString::fromUtf8(marker));
    // Menu captions are a title plus a suffix, so without the fallback a missing title would leave
    // just the suffix, such as 管理.
    return title.isEmpty() ? QString::fromUtf8(fallback) : title;
}

QString fieldCaption(const char* table, const char* field, const char* fallback)
{
    const QString caption = SelectFirstValue(kMainDatabaseName,
                                             QString("SELECT FIELD_DISPLAY_NAME FROM %1 WHERE FIELD_NAME = ?").arg(table),
                                             {QString(field)})
                                .toString();
    return caption.isEmpty() ? QString::fromUtf8(fallback) : caption;
}

int storedNumber(const QString& computerName)
{
    const QVariant id = SelectFirstValue(kMainDatabaseName,
                                         "SELECT COMPUTER_ID FROM KX_COMPUTER_ID_TABLE WHERE COMPUTER_NAME = ?",
                                         {computerName});
    // Zero stands for no number stored, which works because drawNewNumber gives out numbers from 1
    // upwards.
    return id.toString().isEmpty() ? 0 : id.toInt();
}

// The number drawn, or 0 when another computer took it (or this name) meanwhile; any other failure
// (a database that may not be written, a busy file) is thrown, with nothing written.
int drawNewNumber(const QString& computerName)
{
    SqlTransaction transaction(kMainDatabaseName);
    // The lock has to come before the largest number is read, because reading it and inserting the
    // next one belong together. On an empty table MAX is null, toInt() gives 0 and the first
    // number is 1.
    transaction.lockName(kWorkstationNumberLock);
    const int largest = SelectFirstValue(kMainDatabaseName, "SELECT MAX(COMPUTER_ID) FROM KX_COMPUTER_ID_TABLE").toInt();
    int next = largest + 1;
    try {
        // Numbers run from 1 to 99. When 99 is the largest, next becomes 100, so the table is
        // emptied and this computer takes 1; the others then find no stored number and draw again
        // when they next ask.
        if (next > 99) {
            ExecBound(kMainDatabaseName, "DELETE FROM KX_COMPUTER_ID_TABLE");
            next = 1;
        }
        ExecBound(kMainDatabaseName, "INSERT INTO KX_COMPUTER_ID_TABLE (COMPUTER_NAME, COMPUTER_ID) VALUES (?, ?)",
                  {computerName, next});
    } catch (const EDatabaseError& error) {
        // Only a duplicate key is worth another attempt. Both ways out of this handler skip
        // commit(), so an emptied table is not kept either.
        if (ClassifyDatabaseError(error.nativeCode()) != DatabaseErrorKind::DuplicateKey)
            throw;
        return 0;
    }
    transaction.commit();
    return next;
}

// Both sides pass through the dialect's date function, so the time of day does not matter: a value
// of 15:00 on the work date itself already counts. Table and column enter the statement as text
// and must be known names.
int countOnOrBefore(const QString& table, const QString& column, const QDate& workDate)
{
    const SqlDialect dialect = SqlDialect::of(kMainDatabaseName);
    return SelectFirstValue(kMainDatabaseName,
                            QString("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL AND %3 <= %4")
                                .arg(table, column, dialect.dateOnly(column), dialect.dateOnly("?")),
                            {workDate.toString("yyyy-MM-dd")})
        .toInt();
}

}  // namespace

void SetLocalDataFolders()
{
    GDataDrive = DefaultSqliteFolder();
    GReportFileFolder = GDataDrive;
}

QString LoadCompanyName()
{
    return SelectFirstValue(kMainDatabaseName, "SELECT COMPANY_NAME FROM SYS_COMPANY_TABLE WHERE COMPANY_ID = ?",
                            {QString("G001")})
        .toString();
}

void LoadCompanyContacts()
{
    const QVariantList row = SelectFirstRow(kMainDatabaseName,
                                            "SELECT COMPANY_PHONE, COMPANY_FAX, COMPANY_ADDRESS FROM SYS_COMPANY_TABLE "
                                            "WHERE COMPANY_ID = ?",
                                            {QString("G001")})
                                 .toList();
    // value() gives an empty QVariant for an index outside the list, so an empty row clears the
    // three contacts instead of failing.
    GCompanyPhone = row.value(0).toString();
    GCompanyFax = row.value(1).toString();
    GCompanyAddress = row.value(2).toString();
}

QString DrawWorkstationNumber(const QString& computerName)
{
    for (int attempt = 0; attempt < kMaxWorkstationDraws; ++attempt) {
        // Looking the name up again on each pass finds the number when the draw was lost to an
        // entry for this same name. After five lost draws the caller gets an exception.
        if (const int stored = storedNumber(computerName))
            return QString::number(stored);
        // A failed insert means another computer took the number (or this name) meanwhile.
        if (const int drawn = drawNewNumber(computerName))
            return QString::number(drawn);
    }
    throw EDatabaseError(kRowChangedCode, "工作站编号分配失败");
}

void LoadModuleTitles()
{
    GFamilyTitle = titleOr(0, "查询", "家庭成员");
    GDemandTitle = titleOr(1, "管理", "物业报修");
    GTruckTitle = titleOr(2, "管理", "物业投诉");
    GSecurityTitle = titleOr(5, "管理", "小区保安事件");
    GParkingSpaceTitle = titleOr(6, "管理", "小区停车位");
    GProjectTitle = titleOr(7, "管理", "维修工程");
    DeriveModuleTitleNames();
}

void LoadFieldCaptions()
{
    GEmployeeIdCaption = fieldCaption("SYS_EMPLOYEE_FIELD_TABLE", "EMPLOYEE_ID", "员工编号");
    GEmployeeNameCaption = fieldCaption("SYS_EMPLOYEE_FIELD_TABLE", "EMPLOYEE_NAME", "员工姓名");
    GRoomIdCaption = fieldCaption("SYS_ROOM_FIELD_TABLE", "ROOM_ID", "房号");
    GClientNameCaption = fieldCaption("SYS_ROOM_FIELD_TABLE", "CLIENT_NAME", "住户名称");
}

void LoadChargingOptions()
{
    GAutoLateFee = IsSysOptionOn(SysOption::AutoLateFee);
    GCarryJiao = IsSysOptionOn(SysOption::CarryJiao);
    GCarryFen = IsSysOptionOn(SysOption::CarryFen);
    // A stored rate that LateFeeRateRefusal turns down is not used and counts as zero;
    // UnappliedOptionsNote tells the user so.
    GLateFeeRate = LateFeeRateOf(ReadSysOption(SysOption::LateFeeRate));
}

QString UnappliedOptionsNote()
{
    // The option is read again because GLateFeeRate alone cannot tell a refused rate from one that
    // was set to zero.
    const QString stored = ReadSysOption(SysOption::LateFeeRate);
    const QString refusal = LateFeeRateRefusal(stored);
    if (refusal.isEmpty())
        return {};
    return refusal + "：保存的滞纳率“" + stored.trimmed() + "”没有使用，滞纳率按零计算。\n请在设置窗口里改正滞纳率";
}

void LoadMainWindowSettings()
{
    GCompanyName = LoadCompanyName();
    LoadCompanyContacts();
    GComputerId = DrawWorkstationNumber(GetComputerNameText());
    bool isNumber = false;
    const int pickMode = ReadSysOption(SysOption::ChargeItemPickMode).trimmed().toInt(&isNumber);
    // Text that is not a number and a stored 0 both fall back to mode 1: "2" gives 2, while "0"
    // and "x" give 1.
    GChargeItemPickMode = isNumber && pickMode != 0 ? pickMode : 1;
    LoadModuleTitles();
    // The option is stored the other way round, so the financial format applies while
    // NotFinancialFormat is off.
    GFinancialFormat = !IsSysOptionOn(SysOption::NotFinancialFormat);
    LoadFieldCaptions();
    LoadChargingOptions();
}

QString ChineseDateText(const QDate& date)
{
    return date.toString("yyyy年MM月dd日");
}

QStringList DueDateReminders(const QDate& workDate)
{
    QStringList texts;
    const QString today = "今天日期：" + ChineseDateText(workDate) + "\n";
    if (IsSysOptionOn(SysOption::RoomDateReminder)) {
        // The field name is also left in a session global, which is set here only while the room
        // reminder is switched on.
        GRoomRemindField = ReadSysOption(SysOption::RoomDateReminderField).trimmed();
        const QString caption = GRoomRemindField.isEmpty()
                                    ? QString()
                                    : SelectFirstValue(kMainDatabaseName,
                                                       "SELECT FIELD_DISPLAY_NAME FROM SYS_ROOM_FIELD_TABLE WHERE "
                                                       "FIELD_NAME = ?",
                                                       {GRoomRemindField})
                                          .toString();
        // Counted apart from the caption, because a listed field with an empty display name gives
        // the same empty caption as a field that is not listed.
        const bool defined = !GRoomRemindField.isEmpty() &&
                             SelectFirstValue(kMainDatabaseName,
                                              "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME = ?",
                                              {GRoomRemindField})
                                     .toInt() > 0;
        // The field name comes from an option: it enters the statement only as a known column.
        if (defined && IsKnownColumn("KX_ROOM_TABLE", GRoomRemindField.toUpper())) {
            const int count = countOnOrBefore("KX_ROOM_TABLE", GRoomRemindField.toUpper(), workDate);
            if (count > 0)
                texts << today + "有 " + QString::number(count) + " 个物业的 " + caption + " 到期或超期";
        }
    }
    // This reminder depends on no option, and its table and column are literals, so it needs none
    // of the checks made above. With nothing due the list stays empty and the caller shows no box.
    const int charges = countOnOrBefore("KX_ROOM_CHARGE_ITEM_TABLE", "CHARGE_AWAKE_DATE", workDate);
    if (charges > 0)
        texts << today + "有 " + QString::number(charges) + " 个物业收费项目的 收费提醒日期 到期或超期";
    return texts;
}

void StoreChargeItemPickMode()
{
    // LoadMainWindowSettings reads this value back at the next start.
    SaveSysOption(SysOption::ChargeItemPickMode, QString::number(GChargeItemPickMode));
}
