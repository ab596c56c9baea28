/*
 * Describes one coded tree twice, differing only in the root's name; both descriptions are built
 * on first use and live until the program ends, so callers may keep the references.
 */
#include "cashbook/MoneyTypeTree.h"

namespace {

CodedTreeKind moneyTypes(const QString& rootName)
{
    return {kMoneyTypeTree,
            "收支类别",
            rootName,
            kMoneyTypeDeepestLevel,
            "收支类别只能有五级",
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
