#pragma once
// Filling a page cell from its template cell: the format is copied, then the text is the master or
// detail field's value, a function's or variable's value, or the template's text; page numbers
// and sums are left for the page writer. Vertical merges are rebuilt through a cell map.

#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TDataSet;
class TField;
class TReportBindings;
class TReportCell;

struct TReportFillContext {
    const TReportBindings& bindings;
    std::function<QDateTime()> now;
};

// Template owner cell and the page cell that stands for it, for the lines filled together.
using TReportCellMap = std::vector<std::pair<const TReportCell*, TReportCell*>>;

// `pageCell` belongs to its new line already. With `blank` only the format is taken. A field that
// its data set does not have raises EDatabaseError.
void FillCell(const TReportFillContext& context, bool blank, TReportCell& pageCell, TDataSet* detail,
              const TReportCell& templateCell, TReportCellMap& cellMap);

// "`DATE", "`TIME", "`DATETIME" and variables; an empty text for anything else.
QString EvaluateFunction(const TReportFillContext& context, const QString& text);

// The value a field or function gives a cell, with the label and unit its template writes around
// it; a figure among them is kept whole.
void SetFilledValue(TReportCell& cell, const QString& value, bool figure);

// The text a field gives a cell with the format picture; a picture field fills the cell's picture.
void FillFromField(TReportCell& cell, TField field, const QString& displayFormat);
