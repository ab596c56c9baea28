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
    // The key's letter of records added from this list while the numbering is on; the
    // numbering's own when empty.
    QString numberedKeyPrefix;
};

// Whether the kind's numbering option is on, so that new records get their number drawn.
bool KindNumbersDrawn(const KindSpec& kind);
// The generated key's prefix: the letter (the numbering's while it is on) and the workstation.
// A list may give its own letter for numbered records.
QString KindKeyPrefix(const KindSpec& kind, const QString& numberedLetter = {});

void GiveKindStamps(const KindSpec& kind, TKXQuery& records, const QString& numberedLetter = {});

// The record number under the design's caption + "重复" where the columns name one, and the key.
void GiveKindChecks(const KindSpec& kind, const ColumnSet& columns, TKXQuery& records);

// Opens the kind's editor on the list's current record, or adding one when `add`, after the stamps.
void RunKindEditor(const KindSpec& kind, TKXQuery& records, const TRightsRecord& rights,
                   const QList<UserFieldDefinition>& definitions, bool add,
                   const QList<std::pair<QString, QVariant>>& owner = {}, bool allProjects = false,
                   const KindEditorExtras& extras = {});
