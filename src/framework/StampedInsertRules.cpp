/*
 * Appends the audit stamps to the caller's rules; SetAuditStamps must run first, because
 * InsertData is read after it.
 */
#include "framework/StampedInsertRules.h"

#include "framework/KXQuery.h"

void SetInsertRulesWithStamps(TKXQuery& query, std::vector<TInsertData> rules)
{
    query.SetAuditStamps();
    if (const TInsertDataArray& stamps = query.InsertData())
        rules.insert(rules.end(), stamps->begin(), stamps->end());
    query.SetInsertData(std::make_shared<std::vector<TInsertData>>(std::move(rules)));
}
