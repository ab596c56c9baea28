#pragma once
// What every list of a kind gives its query before a record is added or saved: the generated key
// and the creation stamps of a new record, the change stamps, evaluated when the add or edit
// starts; and the duplicate checks of the number and the key.

#include "component/kind/DesignedColumns.h"
#include "component/kind/KindDescription.h"

#include "framework/RightsRecord.h"

#include <QList>
#include <QVariant>
#include <utility>

class TKXQuery;

void GiveKindStamps(const KindSpec& kind, TKXQuery& records);

// The record number under the design's caption + "重复" where the columns name one, and the key.
void GiveKindChecks(const KindSpec& kind, const ColumnSet& columns, TKXQuery& records);

// Opens the kind's editor on the list's current record, or adding one when `add`, after the stamps;
// `owner` presets the owner of an added record (columns and values); without one the editor's owner
// button picks it, among every project when `allProjects`.
void RunKindEditor(const KindSpec& kind, TKXQuery& records, const TRightsRecord& rights,
                   const QList<UserFieldDefinition>& definitions, bool add,
                   const QList<std::pair<QString, QVariant>>& owner = {}, bool allProjects = false);
