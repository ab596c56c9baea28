#pragma once
// The record rules of total meters (KX_TOTAL_METER_TABLE, one per project and metered item): the
// list with the project's and type's names, the write statements, the field descriptions with the
// check against a second meter of an item in a project, and the stamps; and those of their monthly
// readings (KX_MONTH_TOTAL_METER_TABLE).

#include "foundation/SqlHelpers.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

class TKXQuery;

// The meters under the alias B, `where` over it (may be empty), by item name.
void OpenTotalMeters(TKXQuery& query, const QString& where, const SqlParams& values);
TUpdateSql TotalMeterStatements();
void SetTotalMeterRules(TKXQuery& query);

// A meter's monthly readings: the statements, and the field descriptions under the history's
// aliases with the check against a second reading of a month, the status kept.
TUpdateSql MonthReadingStatements();
void SetMonthReadingRules(TKXQuery& query);
