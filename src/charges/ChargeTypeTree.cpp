/*
 * Describes the charge-type tree in one static object whose words are set again on every call, so
 * references handed out earlier show the current caption too.
 */
#include "charges/ChargeTypeTree.h"

#include "component/tree/KXTreeView.h"
#include "foundation/SessionCaptions.h"

const CodedTreeKind& ChargeTypeTreeKind()
{
    static CodedTreeKind kind{kChargeTypeTree, {}, {}, kChargeTypeDeepestLevel, {}, "KX_CHARGE_TYPE_TABLE.TREE"};
    // The word may be renamed at start-up.
    kind.word = kind.rootName = GChargeTypeCaption;
    kind.tooDeepMessage = GChargeTypeCaption + "只能有四级";
    return kind;
}

void PrepareChargeTypeTree(TKXTreeView& tree) { PrepareCodedTree(tree, ChargeTypeTreeKind()); }
