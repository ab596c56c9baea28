/*
 * Writes the given fields as text in one edit-and-save pass; an exception cancels the edit and is
 * rethrown.
 */
#include "framework/QuietChange.h"

#include "framework/KXQuery.h"

void SaveQuietChange(TKXQuery& query, const QList<std::pair<QString, QString>>& values)
{
    query.NotEdit = true;
    try {
        query.EditRecord();
        for (const auto& [field, value] : values)
            query.fieldByName(field).setAsString(value);
        query.SaveRecord();
    } catch (...) {
        if (query.isEditing())
            query.CancelRecord();
        throw;
    }
    // Reached without an exception: an edit still open after SaveRecord is dropped.
    if (query.isEditing())
        query.CancelRecord();
}
