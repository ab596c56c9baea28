#pragma once
// A new row saved through a dataset over a table's write statements, as its editor saves it: the
// owners the statements name are held in the save's transaction. Throws what the save throws
// (ERefused when an owner is gone), the row then cancelled.

#include "framework/KXQuery.h"

#include <QVariantMap>

inline void SaveNewRow(const TUpdateSql& statements, const QString& table, const QVariantMap& values)
{
    TKXQuery rows(nullptr);
    rows.updateObject = &statements;
    rows.setSql("SELECT * FROM " + table + " WHERE 1 = 0");
    rows.OpenData();
    rows.append();
    for (auto value = values.begin(); value != values.end(); ++value)
        rows.fieldByName(value.key()).setAsString(value.value().toString());
    try {
        rows.SaveRecord();
    } catch (...) {
        rows.CancelRecord();
        throw;
    }
}
