#pragma once
// The commands that change the structure of a template: a new table, lines and cells added,
// inserted and deleted, merging and the two splits. Each acts on the selection only when its
// condition holds and does nothing otherwise; each ends with the template's layout.

#include "report/design/CellSelection.h"

class TReportTemplate;

inline constexpr const char* kCloseBeforeNewTable = "关闭正在编辑的报表后，才能建立新表格。";

// A table of `columns` cells by `rows` lines filling the page between its left and right
// margins; refused with a message while the template holds lines.
bool NewTable(TReportTemplate& model, int columns, int rows);

bool CanAddLine(const TCellSelection& selection);    // at most one cell
bool HasSelection(const TCellSelection& selection);  // at least one
bool CanSplitCell(const TCellSelection& selection);  // exactly one, owning cells

// A copy of the last line's format below it; merges that reach the last line grow by one line.
bool AddLine(TReportTemplate& model, const TCellSelection& selection);
// A copy of the first selected cell's line above it.
bool InsertLine(TReportTemplate& model, const TCellSelection& selection);
// Every line holding a selected cell, with the merges its cells take part in.
bool DeleteLine(TReportTemplate& model, TCellSelection& selection);
// A copy of the line's last cell at the end of the selected cell's line.
bool AddCell(TReportTemplate& model, const TCellSelection& selection);
// A copy of the selected cell before it.
bool InsertCell(TReportTemplate& model, const TCellSelection& selection);
// The selected cells and the cells they cover; lines left empty go too.
bool DeleteCell(TReportTemplate& model, TCellSelection& selection);
// One cell over the selection, when every line of it spans the same left and right edges; the
// texts of the first cells of the lines are joined from the top, the others' texts are lost.
bool CombineCells(TReportTemplate& model, TCellSelection& selection);
// Undoes the selected cell's vertical merge; the joined text stays in it.
bool SplitCell(TReportTemplate& model, const TCellSelection& selection);
// The selected cell side by side into at most `parts` parts of about 12 pixels or more each.
bool VSplitCell(TReportTemplate& model, const TCellSelection& selection, int parts);
