#include "cashbook/MoneyTypeTree.h"

namespace {

CodedTreeKind moneyTypes(const QString& rootName)
{
    return {kMoneyTypeTree,
            "收支类别",
            rootName,
            kMoneyTypeDeepestLevel,
            "收支类别只能有五级",
            {{"KX_INTO_OUT_MONEY_TABLE", "有该收支类别的收支记录，该收支类别不能删除"},
             {"KX_MONEY_MONTH_TABLE", "有该收支类别的收支台账记录，该收支类别不能删除"}},
            "KX_MONEY_INTO_OUT_TYPE_TABLE.TREE"};
}

}  // namespace

const CodedTreeKind& MoneyTypeTreeKind()
{
    static const CodedTreeKind kind = moneyTypes("收支类别");
    return kind;
}

const CodedTreeKind& MoneyTypePickerTreeKind()
{
    static const CodedTreeKind kind = moneyTypes("帐款类别");
    return kind;
}
