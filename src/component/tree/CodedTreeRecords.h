#pragma once
// The insert rules of a new node of a coded tree (projects, charge types, departments): its id is
// its parent's id (none under the root) followed by the next free three-digit code among its
// siblings, and its order the next number among them. Siblings are the rows whose PRIOR_ID is the
// parent.

#include "framework/KXQueryTypes.h"

#include <QString>
#include <vector>

// The id rule and the order rule, in that order.
std::vector<TInsertData> CodedTreeChildRules(const char* idColumn, const char* orderColumn, const QString& parentId);

// A rule that writes `value` into the new row.
TInsertData FixedInsertRule(const char* field, const QString& value);
