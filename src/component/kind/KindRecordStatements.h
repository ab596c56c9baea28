#pragma once
// A kind's insert, modify and delete statements over every column of its record table, bound, keyed
// on the old key; a status kind's modify and delete hold only while the stored status is the one
// read, so that a record audited meanwhile on another workstation is not overwritten.

#include "component/kind/KindDescription.h"
#include "framework/dataset/UpdateSql.h"

// `notWritten` are left out of the modify (columns other routines keep).
TUpdateSql KindRecordStatements(const KindSpec& kind, const QStringList& notWritten = {});
