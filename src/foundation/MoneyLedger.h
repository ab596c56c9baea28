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

// The accounting month that holds a date; reads the closing day "GACCOUNT_DAY" and sets
// GAccountDay on every call. Throws EConvertError for a text that is not a date.
LedgerMonth LedgerMonthOf(const QString& dateText);
bool GetLedgerMonth(const QString& dateText, QString& monthLabel, QString& startDate, QString& endDate);

// The accounting month for a given closing day (1 to 30; anything else means calendar months).
LedgerMonth LedgerMonthFor(const QDate& date, int closingDay);

// The type directly under the root above (or equal to) the type; empty when there is none.
void GetMoneyTypeTopLevel(const QString& moneyTypeId, QString& topLevelId);

// Applies one cash-book record to its month's ledger row and shifts every later month of the type
// by the record's net amount; withdrawing (auditing false) takes the same amounts off again. Runs
// in one transaction (a savepoint when the caller has one open) under the lock of the type's
// ledger, so two postings into one type's months take turns and a refusal or a failed statement
// changes nothing. Refusals and failures have been shown when it returns false.
bool UpdateMoneyMonthLedger(const QString& dateText, const QString& moneyTypeId, const QString& moneyTypeName,
                            const QString& inText, const QString& outText, bool auditing,
                            const QString& connectionName = kMainDatabaseName);
