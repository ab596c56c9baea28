#include "framework/dataset/UpdateSql.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <stdexcept>

OwnerHoldSpec DeclaredOwnerHold(const QString& childTable, const QString& ownerTable, const QString& goneMessage)
{
    const schema::OwnerDef& owner = schema::DeclaredOwner(childTable, ownerTable);
    // A dataset names the rest of a key of several columns by the owner's own names.
    if (owner.columns.mid(1) != owner.keyColumns.mid(1))
        throw std::logic_error(("owner " + ownerTable + " of " + childTable + " is keyed by other names").toStdString());
    return {owner.columns.first(), owner.table, owner.keyColumns.first(), goneMessage, owner.keyColumns.mid(1)};
}

DependentRecords DeclaredDependents(const QString& ownerTable, const QString& childTable, const QString& refusal)
{
    const schema::OwnerDef& owner = schema::DeclaredOwner(childTable, ownerTable);
    // The owner's fields are named as the child's columns.
    if (owner.columns != owner.keyColumns)
        throw std::logic_error(("owner " + ownerTable + " of " + childTable + " is keyed by other names").toStdString());
    return {childTable, owner.columns, refusal};
}
