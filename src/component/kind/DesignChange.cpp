/*
 * Deletes the stored layouts of a changed design, then raises a version counter kept per kind
 * prefix for the whole process and signals the new number.
 */
#include "component/kind/DesignChange.h"

#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"
#include "foundation/UserStanding.h"

DesignRegistry& DesignRegistry::instance()
{
    static DesignRegistry registry;
    return registry;
}

void DesignRegistry::bump(const KindSpec& kind)
{
    // An unknown prefix starts at 0, so its first change is sent as version 1.
    const int next = ++m_versions[kind.prefix];
    emit designChanged(kind.prefix, next);
}

void ResetDesignLayouts(const KindSpec& kind, const QString& databaseName)
{
    // Every user's layouts go, but only on the word of a user who still stands.
    UserWriteTransaction transaction(databaseName);
    for (const QString& table : kind.designLayoutTables)
        ExecBound(databaseName, "DELETE FROM " + CheckedTable(table, "USE_ID"));
    transaction.commit();
}

void ApplyDesignChange(const KindSpec& kind, const QString& databaseName)
{
    // The layouts go first: if deleting throws, the version stays and no window is told to
    // rebuild.
    ResetDesignLayouts(kind, databaseName);
    DesignRegistry::instance().bump(kind);
}
