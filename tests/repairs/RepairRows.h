#pragma once
// Repair requests as the tests look at them: a list's cursor put on a number, a stored column read.

#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "support/ListWindowScript.h"

inline void GoToRepair(TKXQuery& query, const QString& number) { MoveToRow(query, "DEMAND_ID", number); }

inline QString StoredRepairValue(const QString& number, const QString& field)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT " + field + " FROM KX_CLIENT_DEMAND_TABLE WHERE DEMAND_ID = ?",
                            {number})
        .toString();
}
