#pragma once
// The format commands over the selected cells, in selection order: borders, diagonals, font,
// colours, alignment, text and number format.

#include "report/ReportLogFont.h"

#include <QString>

class TCellSelection;
class TReportTemplate;

struct TCellBorders {
    bool left = true, top = true, right = true, bottom = true;
    int leftWidth = 1, topWidth = 1, rightWidth = 1, bottomWidth = 1;
};

void SetCellsBorder(TReportTemplate& model, const TCellSelection& selection, const TCellBorders& borders);
void SetCellsDiagonal(const TCellSelection& selection, int diagonal);
void SetCellsFont(TReportTemplate& model, const TCellSelection& selection, const TLogFont& font);
void SetCellsTextColor(const TCellSelection& selection, int colour);
void SetCellsColor(const TCellSelection& selection, int textColour, int backColour);
void SetCellsAlign(TReportTemplate& model, const TCellSelection& selection, int horizontal, int vertical);
// The caller lays the template out afterwards.
void SetCellsText(const TCellSelection& selection, const QString& text);
void SetCellsDisplayFormat(const TCellSelection& selection, const QString& format);
