/*
 * Works out which accounting month a date falls in, and climbs the money type tree to the ancestor
 * just below the root. LedgerMonthOf reads the closing day from the options and parses the date,
 * then leaves the arithmetic to LedgerMonthFor; GetLedgerMonth only unpacks that result into
 * strings. The tree climb is separate and reads one parent per query from the main database.
 */
#include "foundation/MoneyLedger.h"

#include "foundation/CodedTree.h"
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// The day is cut to the month's length: closing day 30 gives 29 February in 2024.
QDate dayOfMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

LedgerMonth make(const QDate& labelMonth, const QDate& start, const QDate& end)
{
    return {QString("%1年%2月").arg(labelMonth.year(), 4, 10, QChar('0')).arg(labelMonth.month(), 2, 10, QChar('0')),
            start.toString("MM/dd/yyyy"), end.toString("MM/dd/yyyy"), start, end};
}

}  // namespace

LedgerMonth LedgerMonthFor(const QDate& date, int closingDay)
{
    const int y = date.year();
    const int m = date.month();
    if (closingDay < 1 || closingDay > 30)
        return make(date, QDate(y, m, 1), QDate(y, m, date.daysInMonth()));
    if (date.day() <= closingDay) {
        // With closing day 25, 10 May 2024 gives 26 April to 25 May, labelled May.
        const QDate previous = QDate(y, m, 1).addDays(-1);
        const QDate start = dayOfMonth(previous.year(), previous.month(), closingDay).addDays(1);
        return make(date, start, dayOfMonth(y, m, closingDay));
    }
    // Past the closing day the date belongs to the next month's label: 26 May gives 26 May to 25
    // June, labelled June. The start needs no clamping, since a later day exists in this month.
    const QDate next = QDate(y, m, 1).addMonths(1);
    return make(next, QDate(y, m, closingDay).addDays(1), dayOfMonth(next.year(), next.month(), closingDay));
}

LedgerMonth LedgerMonthOf(const QString& dateText, const QString& connectionName)
{
    const int closingDay =
        static_cast<int>(std::lround(MoneyTextToFloat(ReadSysOptionOn(connectionName, SysOption::AccountDay))));
    // Set before the date is parsed, so a text that throws below has still refreshed it.
    if (connectionName == kMainDatabaseName)
        GAccountDay = closingDay;
    // Ten characters are enough for the date, so a time behind it is ignored.
    const QDate date = QDate::fromString(dateText.trimmed().left(10), "yyyy-MM-dd");
    if (!date.isValid())
        throw EConvertError(QString("'%1' is not a valid date").arg(dateText));
    return LedgerMonthFor(date, closingDay);
}

bool GetLedgerMonth(const QString& dateText, QString& monthLabel, QString& startDate, QString& endDate)
{
    const LedgerMonth month = LedgerMonthOf(dateText);
    monthLabel = month.label;
    startDate = month.startDate;
    endDate = month.endDate;
    return true;
}

void GetMoneyTypeTopLevel(const QString& moneyTypeId, QString& topLevelId)
{
    // Cleared first, so that each early return leaves the result empty.
    topLevelId.clear();
    if (moneyTypeId == kTreeRootId)
        return;
    QSet<QString> seen;
    QString current = moneyTypeId;
    QString previous;
    // Each step goes one level up; a chain that never reaches the root is cut by the loop check.
    while (current != kTreeRootId) {
        if (seen.contains(current))
            return;
        seen.insert(current);
        previous = current;
        current = SelectFirstValue(kMainDatabaseName,
                                   "SELECT PRIOR_ID FROM KX_MONEY_INTO_OUT_TYPE_TABLE WHERE MONEY_TYPE_ID = ?",
                                   {previous})
                      .toString();
        // "G002" stops the climb only when met as a parent; passed in as the type itself, it is
        // looked up like other ids.
        if (current == previous || current == "G002" || current.isEmpty())
            return;
    }
    topLevelId = previous;
}
