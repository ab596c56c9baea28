#include "rooms/RoomCells.h"

#include <cmath>

QString RoomCellHint(const RoomCell& cell)
{
    QString hint = cell.address + cell.roomId;
    if (!cell.clientName.isEmpty())
        hint += " " + cell.clientName;
    return hint;
}

int RoomGridColumnCount(int gridWidth)
{
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(double(gridWidth) / kRoomCellWidth - 0.5));
}

RoomCellPaint PaintOfRoomCell(const RoomCell* cell, bool chosen, const QString& shownText)
{
    if (!cell)
        return {kRoomCellColour, kBlack};
    if (chosen)
        return {kBlack, cell->colour};
    return {shownText.isEmpty() ? kRoomCellColour : cell->colour, kBlack};
}

bool RoomCellGrid::place(RoomCell cell)
{
    if (full() || m_columns <= 0)
        return false;
    const int index = static_cast<int>(m_cells.size());
    cell.row = index / m_columns;
    cell.col = index % m_columns;
    m_cells.push_back(std::move(cell));
    return true;
}

const RoomCell* RoomCellGrid::at(int col, int row) const
{
    if (col < 0 || col >= m_columns || row < 0)
        return nullptr;
    const size_t index = size_t(row) * size_t(m_columns) + size_t(col);
    return index < m_cells.size() ? &m_cells[index] : nullptr;
}
