#pragma once
// The record rules of total meters (KX_TOTAL_METER_TABLE, one per project and metered item): the
// list with the project's and type's names, the write statements, the field descriptions with the
// check against a second meter of an item in a project, and the stamps; and those of their monthly
// readings (KX_MONTH_TOTAL_METER_TABLE), which keep their meter from its delete and move.

#include "foundation/SqlHelpers.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

class TKXQuery;

// The meters under the alias B, `where` over it (may be empty), by item name.
void OpenTotalMeters(TKXQuery& query, const QString& where, const SqlParams& values);
// A meter with months is neither deleted nor moved to another project or item.
inline constexpr const char* kMeterHasMonthsRefusal =
    "该总表有总表历史数据，不能删除，也不能修改其物业项目或收费项目；请先在总表历史数据窗口删除这些历史数据";
TUpdateSql TotalMeterStatements();
void SetTotalMeterRules(TKXQuery& query);

// A meter's monthly readings: the statements, and the field descriptions under the history's
// aliases with the check against a second reading of a month, the status kept.
TUpdateSql MonthReadingStatements();
void SetMonthReadingRules(TKXQuery& query);
