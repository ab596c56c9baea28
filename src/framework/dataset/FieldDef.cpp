/*
 * Sorts columns into field kinds from the type text a table declares, and tells which number
 * fields hold money. The kind set here decides how the dataset decodes, shows and writes the
 * column's values.
 */
#include "framework/dataset/FieldDef.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <QRegularExpression>

bool IsMoneyField(const FieldDef& def)
{
    // A sum the engine types on its own (no declared scale) is still money by its name.
    const bool number = def.kind == FieldKind::Money || def.kind == FieldKind::Float || def.kind == FieldKind::Integer;
    return number && IsMoneyColumnName(def.name);
}

FieldDef FieldDefFromDeclaredType(const QString& name, const QString& declaredType)
{
    FieldDef def;
    def.name = name.toUpper();
    const QString type = declaredType.trimmed().toUpper();
    static const QRegularExpression sizes(R"(\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))");
    const QRegularExpressionMatch m = sizes.match(type);
    const int first = m.hasMatch() ? m.captured(1).toInt() : 0;
    // The second number is optional: "NUMERIC(20,2)" gives 20 and 2, "VARCHAR(20)" gives 20 and 0.
    const int second = m.hasMatch() && m.lastCapturedIndex() >= 2 ? m.captured(2).toInt() : 0;

    if (type.contains("CHAR") || type.contains("TEXT") || type.contains("CLOB")) {
        def.kind = FieldKind::Text;
        def.width = first;
    } else if (type.startsWith("NUMERIC") || type.startsWith("DECIMAL") || type.startsWith("MONEY")) {
        // A numeric with decimals is kept at its scale; one without is a whole number.
        def.kind = second > 0 ? FieldKind::Money : FieldKind::Integer;
        def.scale = second;
        def.precision = first;
        if (!m.hasMatch())
            def.kind = FieldKind::Float;
    } else if (type.contains("INT")) {
        def.kind = FieldKind::Integer;
    } else if (type.startsWith("REAL") || type.startsWith("FLOAT") || type.startsWith("DOUBLE")) {
        def.kind = FieldKind::Float;
    } else if (type.startsWith("DATE") || type.startsWith("TIME")) {
        def.kind = FieldKind::Date;
    } else if (type.startsWith("BOOL") || type == "BIT") {
        def.kind = FieldKind::Boolean;
    } else if (type.contains("BLOB") || type == "BYTEA" || type == "IMAGE") {
        def.kind = FieldKind::Blob;
    }
    // A type that matched no branch stays Text with width 0, the defaults of FieldDef.
    return def;
}
