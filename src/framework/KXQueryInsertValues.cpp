// Values generated for a new record from the window's insert array. The running-number kinds
// (C, Y, M, D) are read from the stored keys and join this file with the record-key rules.
#include "framework/KXQuery.h"

#include "foundation/MessageBoxes.h"

#include <QDateTime>

bool TKXQuery::GenerateInsertValues()
{
    if (!m_insertData)
        return true;
    for (int i = 0; i < static_cast<int>(m_insertData->size()); ++i)
        if (!GenerateInsertValue(i, false))
            return false;
    return true;
}

bool TKXQuery::RegenerateInsertValue(const QString& fieldName)
{
    if (!m_insertData)
        return false;
    for (int i = 0; i < static_cast<int>(m_insertData->size()); ++i)
        if ((*m_insertData)[static_cast<size_t>(i)].FieldName == fieldName && GenerateInsertValue(i, true))
            return true;
    return false;
}

bool TKXQuery::GenerateInsertValue(int index, bool keyKindsOnly)
{
    const TInsertData& entry = m_insertData->at(static_cast<size_t>(index));
    const QString kind = entry.Kind.toUpper();
    const bool keyKind = kind == "T" || kind == "C" || kind == "Y" || kind == "M" || kind == "D";
    if (keyKindsOnly && !keyKind)
        return false;
    if (kind == "A" || kind == "L") {
        if (entry.Value.isEmpty()) {
            ShowInfoBox(entry.Caption + "字段需插入的值是空的");
            CancelRecord();
            return false;
        }
        if (kind == "A")
            fieldByName(entry.FieldName).setAsString(entry.Value);
        else
            fieldByName(entry.FieldName).setValue(entry.Value == "是");
        return true;
    }
    if (kind == "B") {
        const QString text = entry.Source ? entry.Source->fieldByName(entry.Value).asString() : QString();
        fieldByName(entry.FieldName).setAsString(text);
        return true;
    }
    if (kind == "T") {
        fieldByName(entry.FieldName).setAsString(entry.Prefix + QDateTime::currentDateTime().toString("yyMMddhhmmss"));
        return true;
    }
    return false;
}
