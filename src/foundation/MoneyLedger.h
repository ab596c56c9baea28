#pragma once
// The cash book's month ledger: accounting months that close on a configurable day, and the
// top-level income and expense type of a type.

#include "foundation/SqlHelpers.h"

#include <QDate>
#include <QString>

struct LedgerMonth {
    QString label;      // "2024年05月"
    QString startDate;  // "MM/DD/YYYY"
    QString endDate;
    QDate start;
    QDate end;
};

// The accounting month that holds a date; reads the closing day "GACCOUNT_DAY" on the connection
// and, on the program's own, sets GAccountDay on every call. Throws EConvertError for a text that
// is not a date.
LedgerMonth LedgerMonthOf(const QString& dateText, const QString& connectionName = kMainDatabaseName);
bool GetLedgerMonth(const QString& dateText, QString& monthLabel, QString& startDate, QString& endDate);

// The accounting month for a given closing day (1 to 30; anything else means calendar months).
LedgerMonth LedgerMonthFor(const QDate& date, int closingDay);

// The type directly under the root above (or equal to) the type; empty when there is none.
void GetMoneyTypeTopLevel(const QString& moneyTypeId, QString& topLevelId);

// The named lock of a first-level type's month ledger: every posting into its months, and the
// audit and delete of one of its month rows, hold it for their transaction.
QString MoneyLedgerLockName(const QString& moneyTypeId);

// Applies one cash-book record to its month's ledger row and shifts every later month of the type
// by the record's net amount; withdrawing (auditing false) takes the same amounts off again. Runs
// in one transaction (a savepoint when the caller has one open) under the lock of the type's
// ledger, so two postings into one type's months take turns and a refusal or a failed statement
// changes nothing. Shows nothing: a refusal or failure throws ERefused with its message, for the
// caller to show once its transaction is rolled back.
void UpdateMoneyMonthLedger(const QString& dateText, const QString& moneyTypeId, const QString& moneyTypeName,
                            const QString& inText, const QString& outText, bool auditing,
                            const QString& connectionName = kMainDatabaseName);
