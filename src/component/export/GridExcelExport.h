#pragma once
// The export of a list as its grid shows it: the shown columns in their order with their
// captions and widths, the rows of the grid's dataset, and the footers as footer items, each under
// its own column with or without the numbering column.

#include "component/export/KXExcel.h"

class TKXNDBGrid;

TExcelFieldArray ExcelColumnsOfGrid(const TKXNDBGrid& grid);
TExcelFieldArray ExcelFootersOfGrid(const TKXNDBGrid& grid);

// Exports the grid's dataset through `excel`, whose ReportName and ID the caller sets.
void ExportGridToExcel(TKXExcel& excel, const TKXNDBGrid& grid, const TExcelFieldArray& titles = {});
