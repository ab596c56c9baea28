/*
 * Names the schema template and supplies the builder that fills it through CreateSchema.
 */
#include "support/SchemaDatabase.h"

#include "foundation/schema/SchemaScript.h"

QString SchemaDatabaseTest::templateKey() const { return "schema"; }

TemplateBuilder SchemaDatabaseTest::templateBuilder() const
{
    return [](const QString& connectionName) { CreateSchema(connectionName); };
}
