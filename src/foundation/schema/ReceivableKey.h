#pragma once
// One receivable per room, period and item is a unique key of the database. A database written
// before the key that already breaks the rule keeps every row: the key stays off and the
// duplicates are listed until users have resolved them, and each start tries again.

#include "foundation/schema/SchemaTypes.h"

#include <QList>
#include <QString>

class EDatabaseError;

struct DuplicateReceivable {
    QString room;  // address and number, or the room's key when the room is gone
    QString month;
    QString item;
    QString id;
    QString amount;  // CHARGE_MONEY and CHARGE_OWE_MONEY at two places
    QString owed;
    QString status;
};

// The key as the catalogue declares it on KX_CLIENT_OUGHT_MONEY_TABLE.
schema::IndexDef ReceivableKeyIndex();

bool HasReceivableKey(const QString& connectionName);

// The receivables that share their room, period and item with another, in that order.
QList<DuplicateReceivable> DuplicateReceivables(const QString& connectionName);

// Adds the key, in a transaction of its own (a savepoint inside another), when no duplicates stand
// in its way; otherwise changes nothing and returns them. Throws EDatabaseError.
QList<DuplicateReceivable> AddReceivableKey(const QString& connectionName);

// At a start: adds the key when it is missing and can be added. The sentence to show when
// duplicates still hold it back, empty otherwise (also when the database was too busy to try).
QString KeepReceivableKey(const QString& connectionName);

// What the user is told: the duplicates, and that the key waits until they are resolved.
QString HeldBackReceivableKeyText(const QList<DuplicateReceivable>& duplicates);

// Whether a refused write broke this key (rather than the record's own key).
bool IsReceivableKeyViolation(const EDatabaseError& error);
