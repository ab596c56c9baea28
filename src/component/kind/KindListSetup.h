#pragma once
// What every list of a kind gives its query before a record is added or saved: the generated key
// and the creation stamps of a new record, the change stamps, evaluated when the add or edit
// starts; and the duplicate checks of the number and the key.

#include "component/kind/DesignedColumns.h"
#include "component/kind/KindDescription.h"

class TKXQuery;

void GiveKindStamps(const KindSpec& kind, TKXQuery& records);

// The record number under the design's caption + "重复" where the columns name one, and the key.
void GiveKindChecks(const KindSpec& kind, const ColumnSet& columns, TKXQuery& records);
