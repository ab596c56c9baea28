/*
 * Writes the same values to each selected cell. The commands for borders, font and alignment call
 * the model's UpdateLines() once, after the last cell; the others change the cells only and do no
 * layout. With nothing selected no cell changes, though UpdateLines() still runs in those three.
 */
#include "report/design/CellFormatting.h"

#include "report/ReportTemplate.h"
#include "report/design/CellSelection.h"

// A side switched off still gets its width, so the number is stored even where no line is wanted.
void SetCellsBorder(TReportTemplate& model, const TCellSelection& selection, const TCellBorders& b)
{
    for (TReportCell* cell : selection.Cells()) {
        cell->SetLeftLine(b.left);
        cell->SetLeftLineWidth(b.leftWidth);
        cell->SetTopLine(b.top);
        cell->SetTopLineWidth(b.topWidth);
        cell->SetRightLine(b.right);
        cell->SetRightLineWidth(b.rightWidth);
        cell->SetBottomLine(b.bottom);
        cell->SetBottomLineWidth(b.bottomWidth);
    }
    model.UpdateLines();
}

// Replaces the whole set of flags instead of adding to it, so 0 clears every diagonal.
void SetCellsDiagonal(const TCellSelection& selection, int diagonal)
{
    for (TReportCell* cell : selection.Cells())
        cell->Diagonal = diagonal;
}

void SetCellsFont(TReportTemplate& model, const TCellSelection& selection, const TLogFont& font)
{
    for (TReportCell* cell : selection.Cells())
        cell->SetLogFont(font);
    model.UpdateLines();
}

void SetCellsTextColor(const TCellSelection& selection, int colour)
{
    for (TReportCell* cell : selection.Cells())
        cell->SetTextColor(colour);
}

void SetCellsColor(const TCellSelection& selection, int textColour, int backColour)
{
    for (TReportCell* cell : selection.Cells())
        cell->SetBackColor(backColour);
    SetCellsTextColor(selection, textColour);
}

void SetCellsAlign(TReportTemplate& model, const TCellSelection& selection, int horizontal, int vertical)
{
    for (TReportCell* cell : selection.Cells()) {
        cell->HorzAlign = horizontal;
        cell->VertAlign = vertical;
    }
    model.UpdateLines();
}

void SetCellsText(const TCellSelection& selection, const QString& text)
{
    for (TReportCell* cell : selection.Cells())
        cell->SetCellText(text);
}

void SetCellsDisplayFormat(const TCellSelection& selection, const QString& format)
{
    for (TReportCell* cell : selection.Cells())
        cell->SetDisplayFormat(format);
}
