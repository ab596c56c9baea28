#pragma once
// What follows a confirmed change of a kind's design: every user's stored layouts of the grids whose
// columns follow the design are dropped in one transaction, and the kind's design version moves on,
// so that every open window of the kind rebuilds its columns (now, or when it is next activated).

#include "component/kind/KindDescription.h"
#include "foundation/SqlHelpers.h"

#include <QHash>
#include <QObject>

class DesignRegistry : public QObject {
    Q_OBJECT
public:
    static DesignRegistry& instance();

    // 0 until the kind's design first changes in this process.
    int version(const QString& prefix) const { return m_versions.value(prefix); }
    void bump(const KindSpec& kind);

signals:
    void designChanged(const QString& prefix, int version);

private:
    QHash<QString, int> m_versions;
};

// Deletes every row of the kind's design layout tables, all or none; a failure throws, and so does
// a user deleted or stopped meanwhile (EUserRefused, nothing deleted).
void ResetDesignLayouts(const KindSpec& kind, const QString& databaseName = kMainDatabaseName);

// Both steps: the layouts, then the version.
void ApplyDesignChange(const KindSpec& kind, const QString& databaseName = kMainDatabaseName);
