#pragma once
// What the dataset knows of one column of a result: its upper-case name, the kind of value it holds
// and, for numbers and texts, the precision, scale and width its declared type gives.

#include <QString>

enum class FieldKind { Text, Integer, Float, Money, Date, Boolean, Blob };

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
    int scale = 0;      // Money: decimals kept on reading
    int width = 0;      // Text: declared width, 0 when unknown
    int precision = 0;  // Money, Integer: all digits the declared type allows, 0 when unknown
    QString caption;    // the name users know the field by, for messages; empty: none given
};

// A number whose column the schema catalogue marks as money, known by the field's name (a result
// does not say which table a column came from). Areas, readings and prices are not.
bool IsMoneyField(const FieldDef& def);

// Reads a declared SQL type ("VARCHAR(20)", "NUMERIC(20,2)", "TIMESTAMP", "BYTEA" ...) on either engine.
FieldDef FieldDefFromDeclaredType(const QString& name, const QString& declaredType);
