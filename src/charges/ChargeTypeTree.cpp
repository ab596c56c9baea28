#include "charges/ChargeTypeTree.h"

#include "component/tree/KXTreeView.h"
#include "foundation/SessionCaptions.h"

const CodedTreeKind& ChargeTypeTreeKind()
{
    static CodedTreeKind kind{kChargeTypeTree, {}, {}, kChargeTypeDeepestLevel, {},
                              {{"KX_CHARGE_ITEM_TABLE", "有该收费类别的收费项目，该收费类别不能删除"},
                               {"KX_CLIENT_PAY_DETAIL_TABLE", "有该收费类别的收费记录，该收费类别不能删除"},
                               {"KX_CLIENT_OUGHT_MONEY_TABLE", "有该收费类别的应收费用记录，该收费类别不能删除"},
                               {"KX_ROOM_CHARGE_ITEM_TABLE", "有该收费类别的物业固定收费项目，该收费类别不能删除"}},
                              "KX_CHARGE_TYPE_TABLE.TREE"};
    // The word may be renamed at start-up.
    kind.word = kind.rootName = GChargeTypeCaption;
    kind.tooDeepMessage = GChargeTypeCaption + "只能有四级";
    return kind;
}

void PrepareChargeTypeTree(TKXTreeView& tree) { PrepareCodedTree(tree, ChargeTypeTreeKind()); }
