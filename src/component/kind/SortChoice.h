#pragma once
// The sort dialog of a kind's lists: "按<caption>排序" for each choice, at most twelve.

#include "component/kind/DesignedColumns.h"

#include <QString>

// The ORDER BY list of the chosen entry of the set's sort choices; empty when the set offers fewer
// than two choices or the dialog is left without one. The orders are the description's and the
// pool's own texts, never a user's.
QString ChooseListOrder(const ColumnSet& columns);
