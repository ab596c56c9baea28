#pragma once
// What every list of a kind gives its query before a record is added or saved: the generated key
// and the creation stamps of a new record, the change stamps, evaluated when the add or edit
// starts; and the duplicate checks of the number and the key.

#include "component/kind/DesignedColumns.h"
#include "component/kind/KindDescription.h"
#include "component/kind/OwnerPicker.h"

#include "framework/RightsRecord.h"

#include <QList>
#include <QVariant>
#include <memory>
#include <utility>

class TEmployeePicker;
class TKXQuery;

// What a list may hand its kind's editor beyond the record: the owner a new record starts with
// (changeable there) and the employee picker the list keeps between editors.
struct KindEditorExtras {
    OwnerValues startOwner;
    std::unique_ptr<TEmployeePicker>* employeePicker = nullptr;
};

// Whether the kind's numbering option is on, so that new records get their number drawn.
bool KindNumbersDrawn(const KindSpec& kind);
// The generated key's prefix: the letter (the numbering's while it is on) and the workstation.
QString KindKeyPrefix(const KindSpec& kind);

void GiveKindStamps(const KindSpec& kind, TKXQuery& records);

// The record number under the design's caption + "重复" where the columns name one, and the key.
void GiveKindChecks(const KindSpec& kind, const ColumnSet& columns, TKXQuery& records);

// Opens the kind's editor on the list's current record, or adding one when `add`, after the stamps;
// `owner` presets the owner of an added record (columns and values); without one the editor's owner
// button picks it, among every project when `allProjects`.
void RunKindEditor(const KindSpec& kind, TKXQuery& records, const TRightsRecord& rights,
                   const QList<UserFieldDefinition>& definitions, bool add,
                   const QList<std::pair<QString, QVariant>>& owner = {}, bool allProjects = false,
                   const KindEditorExtras& extras = {});
