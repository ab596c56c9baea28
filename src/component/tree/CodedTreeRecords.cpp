/*
 * Builds the rules that number a new tree node among its siblings, or give a field a fixed value.
 */
#include "component/tree/CodedTreeRecords.h"

#include "foundation/CodedTree.h"

namespace {

TInsertData siblingCounter(const char* field, const QString& parentId)
{
    TInsertData rule;
    rule.FieldName = field;
    rule.Caption = "纪录编号";
    rule.Kind = "C";
    rule.Where = "PRIOR_ID = ?";
    rule.WhereValues = {parentId};
    return rule;
}

}  // namespace

std::vector<TInsertData> CodedTreeChildRules(const char* idColumn, const char* orderColumn, const QString& parentId)
{
    TInsertData id = siblingCounter(idColumn, parentId);
    id.Length = 3;
    // Under parent 002 a next free code of 005 gives 002005; under the root there is no prefix, so
    // the id is 005 alone.
    id.Prefix = parentId == kTreeRootId ? QString() : parentId;
    return {id, siblingCounter(orderColumn, parentId)};
}

TInsertData FixedInsertRule(const char* field, const QString& value)
{
    TInsertData rule;
    rule.FieldName = field;
    rule.Caption = "纪录编号";
    rule.Kind = "A";
    rule.Value = value;
    return rule;
}
