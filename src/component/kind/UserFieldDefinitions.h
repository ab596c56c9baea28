#pragma once
// The definition rows of a record kind, read from its definition table.

#include "component/kind/KindDescription.h"
#include "foundation/SqlHelpers.h"

#include <QList>
#include <QString>

struct UserFieldDefinition {
    QString fieldName;
    QString displayName;
    QString fieldType;
    int fieldWidth = 0;
    int displayWidth = 0;
    QString findType;
    QString orderType;
    // The slot as text; the layout reads it as a money text, so an empty one is 0.
    QString order;
};

// Every row in ascending FIELD_ORDER (rows of one slot by FIELD_NAME, so that both engines agree
// which lies on top). A row whose FIELD_NAME is no column of the kind's record table in the schema
// catalogue is left out: field names come from data and later reach statements and bindings.
QList<UserFieldDefinition> ReadUserFieldDefinitions(const KindSpec& kind,
                                                    const QString& databaseName = kMainDatabaseName);
