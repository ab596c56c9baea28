#pragma once
// The charge-type tree as every charge window shows it: the root "G001" captioned with the charge
// type word, children read when a node is first expanded, and no expand mark on the fourth level.

#include "component/tree/CodedTreeKind.h"

class QTreeWidgetItem;
class TKXTreeView;

inline constexpr int kChargeTypeDeepestLevel = 4;

// The charge types as a coded tree, named with the charge type word as it stands now.
const CodedTreeKind& ChargeTypeTreeKind();

// Connects the expanding and collapsing handlers (keeping `onChange` of the window) and makes the
// root, which it selects.
void PrepareChargeTypeTree(TKXTreeView& tree);
