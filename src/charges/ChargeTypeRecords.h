#pragma once
// Stored-side steps of the charge-type tree that must see the table as it is now: the delete with
// its checks, and the guard a new type's save runs.

#include <QString>

class SqlTransaction;

enum class ChargeTypeDeleteOutcome { Deletable, Deleted, NotFound, HasChildren, InUse };

struct ChargeTypeDeleteResult {
    ChargeTypeDeleteOutcome outcome = ChargeTypeDeleteOutcome::Deletable;
    QString message;  // the refusal's text; empty when deletable or deleted
};

// What would stop the type's delete now. Deletes nothing.
ChargeTypeDeleteResult ChargeTypeDeleteRefusal(const QString& typeId);

// Deletes the type after checking again, under the tree's lock, that nothing names it.
ChargeTypeDeleteResult DeleteChargeTypeRecord(const QString& typeId);

// Inside the transaction that writes a new type: takes the tree's lock and tells whether its
// parent (the root, or a stored type) is still there.
bool ChargeTypeParentExists(SqlTransaction& transaction, const QString& parentId);

// Whether any charge type is stored.
bool AnyChargeTypeStored();
