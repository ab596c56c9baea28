#pragma once
// The definition rows of a record kind, read from its definition table.

#include "component/kind/DefinitionRow.h"
#include "component/kind/KindDescription.h"
#include "foundation/SqlHelpers.h"

#include <QList>
#include <QString>

// Every row in ascending FIELD_ORDER (rows of one slot by FIELD_NAME, so that both engines agree
// which lies on top). A row whose FIELD_NAME is neither a pool entry nor a column of the kind's record
// table in the schema catalogue is left out: field names come from data and later reach statements
// and bindings.
QList<UserFieldDefinition> ReadUserFieldDefinitions(const KindSpec& kind,
                                                    const QString& databaseName = kMainDatabaseName);
