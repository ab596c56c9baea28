/*
 * Builds a table on a page with fixed margins and checks the geometry an editing command leaves
 * behind. Picking cells replaces the earlier selection, widths and texts read one line back in
 * cell order, and the layout check walks the model once, adding up heights and widths as it goes.
 */
#include "DesignFixture.h"

#include "report/design/TableEditing.h"

#include <algorithm>

DesignTable::DesignTable(int columns, int rows)
{
    model.LeftMargin = 72;
    model.RightMargin = 36;
    model.TopMargin = 36;
    EXPECT_TRUE(NewTable(model, columns, rows));
}

void DesignTable::select(std::initializer_list<std::pair<int, int>> places)
{
    selection.Clear();
    for (const auto& [line, cell] : places)
        selection.Select(at(line, cell));
}

std::vector<int> DesignTable::widths(int line) const
{
    std::vector<int> result;
    for (const auto& cell : model.Line(line)->Cells)
        result.push_back(cell->CellWidth);
    return result;
}

QStringList DesignTable::texts(int line) const
{
    QStringList result;
    for (const auto& cell : model.Line(line)->Cells)
        result << cell->Text();
    return result;
}

void DesignTable::nameCells()
{
    // The text keeps the place a cell had when named, so after an edit it shows which cell went
    // where.
    for (int l = 0; l < model.LineCount(); ++l)
        for (int c = 0; c < model.Line(l)->CellCount(); ++c)
            at(l, c)->SetCellText(QString("r%1c%2").arg(l).arg(c));
    model.UpdateLines();
}

void ExpectLaidOut(const TReportTemplate& model)
{
    int top = model.TopMargin;
    for (int l = 0; l < model.LineCount(); ++l) {
        const TReportLine& line = *model.Line(l);
        EXPECT_EQ(line.LineIndex, l);
        EXPECT_EQ(line.LineTop, top) << "line " << l;
        EXPECT_GT(line.CellCount(), 0) << "line " << l;
        top += line.LineHeight();
        int left = model.LeftMargin;
        for (int c = 0; c < line.CellCount(); ++c) {
            const TReportCell& cell = *line.Cell(c);
            EXPECT_EQ(cell.CellIndex, c);
            EXPECT_EQ(cell.OwnerLine, &line);
            EXPECT_EQ(cell.CellLeft, left) << "line " << l << " cell " << c;
            EXPECT_GE(cell.CellWidth, 10);
            left += cell.CellWidth;
            // Checks the link from owned cell to owner; the loop below checks the way back, so a
            // link cut on one side only fails.
            if (cell.OwnerCell) {
                EXPECT_TRUE(cell.OwnedCells.empty()) << "an owned cell owns nothing";
                const auto& list = cell.OwnerCell->OwnedCells;
                EXPECT_NE(std::find(list.begin(), list.end(), &cell), list.end());
                EXPECT_LT(cell.OwnerCell->OwnerLine->LineIndex, l);
            }
            for (const TReportCell* inner : cell.OwnedCells)
                EXPECT_EQ(inner->OwnerCell, &cell);
        }
    }
}
