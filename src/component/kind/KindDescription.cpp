#include "component/kind/KindDescription.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <QStringList>

const PoolEntry* KindSpec::entry(const QString& column) const
{
    for (const PoolEntry& e : pool) {
        if (e.column == column)
            return &e;
    }
    return nullptr;
}

const PoolEntry* KindSpec::entryWithRole(UserFieldRole role) const
{
    for (const PoolEntry& e : pool) {
        if (e.role == role)
            return &e;
    }
    return nullptr;
}

PoolEntry TextPoolEntry(const QString& word, int n, int firstSlot, int lastSlot)
{
    return {QString("%1_TEXT_FIELD%2").arg(word).arg(n), QString("%1字符字段").arg(n), UserFieldRole::Text,
            "String", 50, 20, firstSlot, lastSlot};
}

PoolEntry DatePoolEntry(const QString& word, int n, int firstSlot, int lastSlot)
{
    return {QString("%1_DATE_FIELD%2").arg(word).arg(n), QString("%1日期字段").arg(n), UserFieldRole::Date,
            "Date", 0, 10, firstSlot, lastSlot};
}

PoolEntry NumberPoolEntry(const QString& word, int n, int firstSlot, int lastSlot)
{
    return {QString("%1_NUMBER_FIELD%2").arg(word).arg(n), QString("%1数据字段").arg(n), UserFieldRole::Number,
            "Float", 0, 10, firstSlot, lastSlot};
}

UserFieldValueList ValueListOf(const KindSpec& kind, const QString& column)
{
    const PoolEntry* e = kind.entry(column);
    if (!e || e->role != UserFieldRole::Text)
        return {};
    const QString table = "KX_" + column + "_TABLE";
    // Only lists the schema has; the caller puts both names into statements.
    if (!IsKnownColumn(table, column))
        return {};
    return {table, column};
}

QStringList KindSpecProblems(const KindSpec& kind)
{
    QStringList problems;
    if (!IsKnownColumn(kind.definitionTable, "FIELD_NAME"))
        problems << "no definition table " + kind.definitionTable;
    for (const PoolEntry& e : kind.pool) {
        if (!IsKnownColumn(kind.recordTable, e.column))
            problems << "no column " + kind.recordTable + "." + e.column;
        if (e.role == UserFieldRole::Text && ValueListOf(kind, e.column).isNull())
            problems << "no value list for " + e.column;
    }
    return problems;
}
