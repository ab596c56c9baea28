#pragma once
// The creation script of the schema on each engine and the routine that runs it.

#include "foundation/Dialect.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace schema {

struct SchemaStatement {
    QString sql;
    QVariantList params;  // bound in order; seed rows only
    QString table;        // the table it creates, indexes or seeds; empty for the prelude
};

// Every statement in script order: the prelude, then four groups of tables each followed by its
// indexes and seed rows (with the few exceptions the order names), the schema version last.
QList<SchemaStatement> SchemaStatements(SqlEngine engine);

}  // namespace schema

// Called after each statement with the statements done and their total. An exception it throws
// stops the creation, which is then rolled back, and leaves CreateSchema unchanged.
using SchemaProgress = std::function<void(int step, int total)>;
// The same with the table the statement was for.
using SchemaCreationProgress = std::function<void(int step, int total, const QString& table)>;

// Creates the whole schema on the open connection in one transaction. On a failure nothing is
// left behind and EDatabaseError is thrown.
void CreateSchema(const QString& connectionName, const SchemaCreationProgress& progress = {});
