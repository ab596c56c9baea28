#pragma once
// Rules "one per" that the database keeps as unique keys: one receivable per room, period and
// item, one user per name, one record per typed number, and so on. A database written before a
// key that already breaks its rule keeps every row: the key stays off and the duplicates are
// listed until users have resolved them, and each start tries again.

#include "foundation/KeyText.h"
#include "foundation/schema/SchemaTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class EDatabaseError;

namespace schema {

// A column of the list of duplicates: an expression over the table's row `O` (and the key's
// join), shown after its caption.
struct ShownColumn {
    QString caption;  // empty: the value alone
    QString expression;
    bool money = false;  // shown at two places
};

struct UniqueKey {
    QString table;
    IndexDef index;  // its columns may be expressions, TrimmedKeySql(...) for the typed ones
    int since = 2;   // the schema version that brought it
    QStringList typedColumns;  // entered by users: stored and compared without outer blanks
    QString records;           // what its rows are, "应收费用"
    QString same;              // what the duplicates share, "同一物业、同一费用年月、同一收费项目"
    QString rule;              // the rule as the user reads it
    QList<ShownColumn> shown;
    QString join;      // joined to O for the shown columns
    QStringList replaces;  // earlier indexes this key covers, dropped once the key is in
    // Whether the key holds under the database's settings; empty: always. A key that does not
    // hold is dropped at the start.
    std::function<bool(const QString& connectionName)> applies;
    bool inNewDatabase = true;  // a new database starts with it
};

inline constexpr const char* kReceivableKey = "KX_CLIENT_OUGHT_MONEY_TABLE_TRIMMED_MONTH_ITEM_KEY";

const QList<UniqueKey>& UniqueKeys();
// Null when no key has that index name.
const UniqueKey* FindUniqueKey(const QString& indexName);

// The keys' typed columns of a table.
QStringList TypedKeyColumns(const QString& table);

}  // namespace schema

// The rows that break the key, each its shown columns' texts, in the key's order.
using DuplicateRows = QList<QStringList>;

bool HasIndex(const QString& connectionName, const QString& indexName);

DuplicateRows DuplicateKeyRows(const QString& connectionName, const schema::UniqueKey& key);

// Adds the key, in a transaction of its own (a savepoint inside another), when no duplicates stand
// in its way; otherwise changes nothing and returns them. Throws EDatabaseError.
DuplicateRows AddUniqueKey(const QString& connectionName, const schema::UniqueKey& key);

// The upgrade step to `version`: adds each key of that version that holds and can be added.
void AddKeysOfVersion(const QString& connectionName, int version);

// At a start: adds every key that holds and is missing, where it can be added, and drops those
// that no longer hold. The sentences to show for the keys duplicates still hold back, empty
// otherwise (also when the database was too busy to try).
QString KeepUniqueKeys(const QString& connectionName);

// What the user is told: the duplicates, and that the key waits until they are resolved.
QString HeldBackKeyText(const schema::UniqueKey& key, const DuplicateRows& duplicates);

// Whether a refused write broke this key (rather than another key of its table).
bool IsUniqueKeyViolation(const EDatabaseError& error, const QString& indexName);
