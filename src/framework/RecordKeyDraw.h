#pragma once
// Record keys and running numbers that are never handed out twice: each is drawn inside a
// transaction that locks out other workstations drawing for the same table, field and prefix,
// skips values already stored, and follows the values this workstation (one connection) handed
// out before, so that records added one after the other before any is saved differ too.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

class SqlTransaction;

struct TKeyScope {
    QString connectionName;
    QString table;  // empty: nothing stored to look at (time-stamped keys only)
    QString field;
};

// A value handed out: given back when its record is dropped unsaved, tested again when it is saved.
struct TDrawnKey {
    QString ledgerKey;
    qint64 value = 0;
    TKeyScope scope;
    QString lockName;
    QVariant keyValue;  // as the table holds it
    QString where;
    QVariantList whereValues;
};

// Prefix + "yymmddhhnnss" of the first second not before `now` that is free.
QString DrawTimeKey(const TKeyScope& scope, const QString& prefix, const QDateTime& now, TDrawnKey& drawn);

struct TCounterRequest {
    QString prefix;
    QString period;        // the year, month or day text
    int periodLength = 0;  // its width in the stored key (4, 6 or 8); 0 for running numbers without a period
    int length = 0;        // characters after the prefix; 0: a plain number with no width
    QString where;         // extra condition with "?" placeholders
    QVariantList whereValues;
};

// The select of the largest stored value a counter continues from: for a fixed width the largest
// key of the prefix and period's key range with the key's length, which the key's index answers;
// its number starts at `numberAt`. Values in order of the "?" placeholders.
struct TCounterSelect {
    QString sql;
    QVariantList values;
    int numberAt = 0;
    // For a fixed width: the same select over the keys whose number holds digits only, for when the
    // largest key is a typed one with other characters there. Same values.
    QString digitsOnlySql;
};
TCounterSelect CounterSelect(const TKeyScope& scope, const TCounterRequest& request);

// Prefix + period + the next number after the largest stored under the same prefix, period and
// condition. Empty when no number fits the width.
std::optional<QString> DrawCounter(const TKeyScope& scope, const TCounterRequest& request, TDrawnKey& drawn);

// Gives a value back when it is still the last one handed out for its scope.
void ReleaseDrawnKey(const TDrawnKey& drawn);

// Takes the value's lock in the transaction and tells whether another workstation stored the value
// since it was drawn.
bool IsDrawnKeyTaken(SqlTransaction& transaction, const TDrawnKey& drawn);

// Forgets what was handed out on a connection, for a connection opened afresh (to another database).
void ForgetDrawnKeys(const QString& connectionName);
