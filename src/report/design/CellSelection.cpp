/*
 * Keeps plain pointers in a vector and searches it from the front, so a lookup costs up to the
 * selection's length.
 */
#include "report/design/CellSelection.h"

#include "report/ReportCell.h"

#include <algorithm>

bool TCellSelection::Select(TReportCell* cell)
{
    if (!cell || Contains(cell))
        return false;
    m_cells.push_back(cell);
    LastSelectedCell = cell;
    LastSelectedFont = cell->LogFont;
    return true;
}

void TCellSelection::Unselect(TReportCell* cell) { std::erase(m_cells, cell); }

void TCellSelection::Clear() { m_cells.clear(); }

bool TCellSelection::Contains(const TReportCell* cell) const
{
    return cell && std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
}

// Compares addresses only and leaves LastSelectedFont alone, a copy that outlives the cell.
void TCellSelection::Forget(const TReportCell* cell)
{
    std::erase(m_cells, cell);
    if (LastSelectedCell == cell)
        LastSelectedCell = nullptr;
}
