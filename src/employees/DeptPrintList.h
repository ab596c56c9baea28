#pragma once
// The printed list of departments: the departments below the chosen node, depth-first in their
// order, each indented two spaces a level and, when the list numbers them, led by its position
// among its siblings. The rows live in memory only.

#include <QString>

class TDataSet;

// What follows "<position>." so that the names of all the siblings start in one column.
QString OutlinePad(int position, int siblingCount);

// Opens `rows` afresh on the columns COMPANY_ID, COMPANY_NAME, COMPANY_PHONE, NOTE and ORDER_ID
// and fills it: for a department, its own row and below it its subtree; for the root
// (kTreeRootId), the first-level departments and their subtrees.
void FillDeptPrintList(TDataSet& rows, const QString& selectedId, bool outlineNumbers);
