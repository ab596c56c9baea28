// The records that stand under a query's row by its key (TUpdateSql::dependents): the row's
// delete, and an edit of those key fields, are refused while one is stored.
#include "framework/KXQuery.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/CellValue.h"

#include <algorithm>

namespace {

QString keyCondition(const QStringList& columns)
{
    QStringList where;
    for (const QString& column : columns)
        where << column + " = ?";
    return where.join(" AND ");
}

}  // namespace

std::vector<DependentRecords> TKXQuery::DependentsAtStake(bool deleting)
{
    std::vector<DependentRecords> atStake;
    if (!updateObject || state() == DataSetState::Insert || currentIsQueuedInsert())
        return atStake;
    for (const DependentRecords& dependent : updateObject->dependents) {
        if (std::any_of(dependent.columns.begin(), dependent.columns.end(),
                        [this](const QString& column) { return fieldIndex(column) < 0; }))
            throw EInvalidOperation("A dependent's key is not among the dataset's fields");
        bool moved = deleting;
        for (const QString& column : dependent.columns) {
            const TField f = fieldByName(column);
            moved = moved || f.value() != f.oldValue();
        }
        if (moved)
            atStake.push_back(dependent);
    }
    return atStake;
}

QVariantList TKXQuery::StoredKeyOf(const DependentRecords& dependent)
{
    QVariantList keys;
    for (const QString& column : dependent.columns) {
        const TField f = fieldByName(column);
        keys << BindableValue(f.def(), state() == DataSetState::Edit ? f.oldValue() : f.value());
    }
    return keys;
}

QString TKXQuery::DependentRefusal(const std::vector<DependentRecords>& atStake)
{
    for (const DependentRecords& dependent : atStake)
        if (SelectRowExists(connectionName,
                            "SELECT 1 FROM " + dependent.table + " WHERE " + keyCondition(dependent.columns),
                            StoredKeyOf(dependent)))
            return dependent.refusal;
    return {};
}

void TKXQuery::RefuseOverDependents(const std::vector<DependentRecords>& atStake)
{
    if (atStake.empty())
        return;
    if (m_tableName.isEmpty())
        throw EInvalidOperation("A row with dependents is locked through its table's name");
    // The row first: a record being written under it holds the row, so it is waited for and then
    // found below; one written after waits for this transaction.
    for (const DependentRecords& dependent : atStake)
        if (!LockOwnerRow(connectionName, m_tableName, dependent.columns, StoredKeyOf(dependent)))
            throw ERefused("该记录已被其它用户删除或在其它窗口被删除");
    if (const QString refusal = DependentRefusal(atStake); !refusal.isEmpty())
        throw ERefused(refusal);
}
