/*
 * Checks, guards and deletes rows of the charge-type table. One chain of checks, `refusal`, serves
 * both the plain question and the delete. The delete runs the chain again inside its own
 * transaction, after taking the named tree lock, so an answer given earlier to the window is not
 * relied on. The guard for a new type takes the same lock, which keeps adding and deleting apart.
 */
#include "charges/ChargeTypeRecords.h"

#include "component/kind/KindSql.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"

#include <QSqlQuery>

namespace {

// Held by every writer that adds or deletes a charge type.
constexpr const char* kTreeLock = "KX_CHARGE_TYPE_TABLE.TREE";

struct TypeUser {
    const char* table;
    const char* message;
};
// Checked in this order; the message names the first kind of record found.
constexpr TypeUser kTypeUsers[] = {
    {"KX_CHARGE_ITEM_TABLE", "有该收费类别的收费项目，该收费类别不能删除"},
    {"KX_CLIENT_PAY_DETAIL_TABLE", "有该收费类别的收费记录，该收费类别不能删除"},
    {"KX_CLIENT_OUGHT_MONEY_TABLE", "有该收费类别的应收费用记录，该收费类别不能删除"},
    {"KX_ROOM_CHARGE_ITEM_TABLE", "有该收费类别的物业固定收费项目，该收费类别不能删除"},
};

bool anyRow(const QString& sql, const SqlParams& values) { return ExecBound(kMainDatabaseName, sql, values).next(); }

// The first check that fails decides the message: a vanished type, then sub-types, then the tables
// in `kTypeUsers`. A type with both a sub-type and a charge item therefore gives HasChildren, not
// InUse. The default result at the end means Deletable.
ChargeTypeDeleteResult refusal(const QString& typeId)
{
    if (!anyRow("SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?", {typeId}))
        return {ChargeTypeDeleteOutcome::NotFound, "该" + GChargeTypeCaption + "已经被其他用户删除"};
    if (anyRow("SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE PRIOR_ID = ?", {typeId}))
        return {ChargeTypeDeleteOutcome::HasChildren, "请先删除该" + GChargeTypeCaption + "的下级" + GChargeTypeCaption};
    for (const TypeUser& user : kTypeUsers)
        if (anyRow(QString("SELECT CHARGE_TYPE_ID FROM %1 WHERE CHARGE_TYPE_ID = ?").arg(user.table), {typeId}))
            return {ChargeTypeDeleteOutcome::InUse, QString::fromUtf8(user.message)};
    return {};
}

}  // namespace

ChargeTypeDeleteResult ChargeTypeDeleteRefusal(const QString& typeId) { return refusal(typeId); }

ChargeTypeDeleteResult DeleteChargeTypeRecord(const QString& typeId)
{
    SqlTransaction transaction(kMainDatabaseName);
    transaction.lockName(kTreeLock);
    if (ChargeTypeDeleteResult stop = refusal(typeId); stop.outcome != ChargeTypeDeleteOutcome::Deletable)
        return stop;
    ExecBound(kMainDatabaseName, "DELETE FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?", {typeId});
    transaction.commit();
    return {ChargeTypeDeleteOutcome::Deleted, {}};
}

bool ChargeTypeParentExists(SqlTransaction& transaction, const QString& parentId)
{
    // The lock comes before the look-up; in the other order a delete could remove the parent just
    // after it was found.
    transaction.lockName(kTreeLock);
    if (parentId == kTreeRootId)
        return true;
    return anyRow("SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?", {parentId});
}

bool AnyChargeTypeStored() { return anyRow("SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE", {}); }
