#pragma once
// The site-wide option store SYS_ID_TABLE: named options with a text value, shared by all
// workstations. Yes/no options hold "是" or "否"; a missing row counts as no.

#include <QString>

namespace SysOption {
inline constexpr const char* BillNumbering = "物业收费单据";
inline constexpr const char* ComplaintNumbering = "物业投诉编号";
inline constexpr const char* RepairNumbering = "物业报修编号";
inline constexpr const char* BillAllowArrears = "物业收费单据允许欠费";
inline constexpr const char* NotFinancialFormat = "非财务格式";
inline constexpr const char* MoneyNumbering = "收支编号";
inline constexpr const char* EmployeeNumbering = "员工编号";
inline constexpr const char* BillNumberByYear = "物业单据按年编号";
inline constexpr const char* BillDateNumberLocked = "收费日期编号修改";
inline constexpr const char* CategoryNumbering = "分类编号";
inline constexpr const char* VisitNumbering = "客户回访编号";
inline constexpr const char* SecurityNumbering = "保安事件编号";
inline constexpr const char* FullPagePrint = "整页打印";
inline constexpr const char* EdificeWord = "维修工程";
inline constexpr const char* ChargeItemPickMode = "物业收费项目选择";
inline constexpr const char* RoomDateReminder = "物业日期提醒";
inline constexpr const char* RoomDateReminderField = "物业日期提醒字段";
inline constexpr const char* LateFeeRate = "滞纳率";
inline constexpr const char* AutoLateFee = "自动计算滞纳金";
inline constexpr const char* CarryJiao = "角零钱自动结转";
inline constexpr const char* CarryFen = "分零钱自动结转";
inline constexpr const char* LedgerShowMeterReadings = "显示计量仪表数";
inline constexpr const char* LedgerShowMeterUsage = "显示计量仪表走表量";
inline constexpr const char* LedgerPrintMeterReadings = "打印计量仪表表数";
inline constexpr const char* LedgerPrintMeterUsage = "打印计量仪表用量";
inline constexpr const char* LedgerPrintMeterAmount = "打印计量仪表收费金额";
inline constexpr const char* AccountDay = "GACCOUNT_DAY";
}  // namespace SysOption

inline constexpr const char* kYes = "是";
inline constexpr const char* kNo = "否";

QString ReadSysOption(const QString& name);
// The same read on another connection (a transaction's own).
QString ReadSysOptionOn(const QString& connectionName, const QString& name);
QString ReadSysOption2(const QString& name);
bool IsSysOptionOn(const QString& name);
// Stores the value in one statement that inserts or updates, so two workstations saving a new
// option at once cannot collide. Shows "参数保存过程发生错误" and returns false on failure.
bool SaveSysOption(const QString& name, const QString& value);
// Why a late-fee rate's text is not taken: it is no exact number, or it is negative (a fee that
// takes money off a bill). Empty for a rate that is taken, and for an empty text (no rate).
QString LateFeeRateRefusal(const QString& text);
// The late-fee rate of its stored text, read whole as the settings window checks it; 0 for an
// empty text and for one LateFeeRateRefusal refuses.
double LateFeeRateOf(const QString& stored);
// Sets GMoneyNumberingMode from "分类编号": the stored number rounded, 1 when missing or empty.
void LoadCategoryNumbering();
