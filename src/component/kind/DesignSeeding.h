#pragma once
// The one seed of a kind's design: written in one transaction when the definition table has no
// row. Every window and the first-run setup seed through here.

#include "component/kind/KindDescription.h"
#include "foundation/SqlHelpers.h"

// Writes `rows` when the kind's definition table is empty, all rows or none; false when it had
// rows. A failed write throws and leaves the table as it was. An empty FIELD_ORDER_TYPE is NULL.
bool WriteDesignIfEmpty(const KindSpec& kind, const QList<UserFieldDefinition>& rows,
                        const QString& databaseName = kMainDatabaseName);
bool EnsureDefaultDesign(const KindSpec& kind, const QString& databaseName = kMainDatabaseName);
