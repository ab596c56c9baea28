/*
 * Reads and writes named options as text in SYS_ID_TABLE and turns some of them into typed
 * settings. The yes/no test, the late-fee rate and the category numbering interpret the text
 * themselves, so the store does no checking beyond the width.
 */
#include "foundation/SysOptions.h"

#include "foundation/SessionOptions.h"
#include "foundation/MessageBoxes.h"
#include "foundation/DecimalText.h"
#include "foundation/ValueCheck.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

#include <cmath>

namespace {
// Twenty Chinese characters of two bytes each just fit.
constexpr int kValueWidth = 40;  // AUTO_ID, in GBK bytes
}

QString ReadSysOption(const QString& name) { return ReadSysOptionOn(kMainDatabaseName, name); }

QString ReadSysOptionOn(const QString& connectionName, const QString& name)
{
    return SelectFirstValue(connectionName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {name}).toString();
}

QString ReadSysOption2(const QString& name) { return ReadSysOption(name); }

bool IsSysOptionOn(const QString& name) { return ReadSysOption(name) == kYes; }

bool SaveSysOption(const QString& name, const QString& value)
{
    // Every engine refuses an over-long value alike, whether or not it keeps widths itself.
    const bool stored = GbkByteLength(value) <= kValueWidth &&
                        ExecSqlText(kMainDatabaseName,
                                    "INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?) "
                                    "ON CONFLICT (NAME_ID) DO UPDATE SET AUTO_ID = excluded.AUTO_ID",
                                    {name, value});
    // An over-long value never reaches the database, yet ends in the same message as a failed
    // statement.
    if (!stored)
        ShowInfoBoxOwned(nullptr, "参数保存过程发生错误");
    return stored;
}

QString LateFeeRateRefusal(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const NumberReading rate = ReadNumber(text, {}, "滞纳率");
    if (!rate.refusal.isEmpty())
        return rate.refusal;
    return rate.value.isNegative() ? QString("滞纳率不能是负数") : QString();
}

double LateFeeRateOf(const QString& stored)
{
    // An empty text is not refused, so it goes on to the line below, where value_or stands in when
    // no number is read.
    if (!LateFeeRateRefusal(stored).isEmpty())
        return 0;
    return ReadTypedNumber(stored).value_or(Decimal()).toDouble();
}

void LoadCategoryNumbering()
{
    const QString text = ReadSysOption(SysOption::CategoryNumbering).trimmed();
    // lround takes halves away from zero, so 2.5 becomes mode 3.
    GMoneyNumberingMode = text.isEmpty() ? 1 : static_cast<int>(std::lround(MoneyTextToFloat(text)));
}
