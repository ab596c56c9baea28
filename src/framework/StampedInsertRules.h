#pragma once
// A window's own insert rules followed by the audit stamps, set on its query with the edit stamps,
// from the session's user and working date as they stand now.

#include "framework/KXQueryTypes.h"

#include <vector>

class TKXQuery;

void SetInsertRulesWithStamps(TKXQuery& query, std::vector<TInsertData> rules);
