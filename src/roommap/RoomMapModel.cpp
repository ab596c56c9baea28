/*
 * Serves the laid-out room map to a Qt view. SetCells takes over the cells and builds a lookup
 * from grid position to cell, which the later reads go through by way of CellAt. Colour and
 * selection changes afterwards announce just the affected cells instead of resetting the view.
 */
#include "roommap/RoomMapModel.h"

#include <QBrush>

void TRoomMapModel::SetCells(RoomMapCells cells, int columns)
{
    beginResetModel();
    m_cells = std::move(cells);
    m_columns = std::max(columns, 1);
    // The old selection may point outside the new grid.
    m_selectedRow = m_selectedColumn = -1;
    // One slot per grid position, row by row, with -1 for no cell: in 5 columns, row 2 and column
    // 3 use slot 13. The row minimum matches rowCount.
    m_index.assign(static_cast<std::size_t>(std::max(m_cells.rows, kRoomMapMinRows)) * static_cast<std::size_t>(m_columns), -1);
    for (std::size_t i = 0; i < m_cells.cells.size(); ++i) {
        const TRoomMapCell& cell = m_cells.cells[i];
        const std::size_t at = static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(m_columns) +
                               static_cast<std::size_t>(cell.column);
        // A cell beyond the last column would otherwise land in a slot of the next row.
        if (cell.column < m_columns && at < m_index.size())
            m_index[at] = static_cast<int>(i);
    }
    endResetModel();
}

// Also drops the cells shown so far; they have to be laid out again for the new width.
void TRoomMapModel::SetColumns(int columns)
{
    RoomMapCells empty;
    empty.rows = kRoomMapMinRows;
    SetCells(empty, columns);
}

// Null for positions outside the grid or without a cell. The pointer leads into the model's own
// list and holds until the next SetCells.
const TRoomMapCell* TRoomMapModel::CellAt(int row, int column) const
{
    // Negative values are refused before the casts, which would turn them into huge indexes.
    if (row < 0 || column < 0 || column >= m_columns)
        return nullptr;
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
                           static_cast<std::size_t>(column);
    if (at >= m_index.size() || m_index[at] < 0)
        return nullptr;
    return &m_cells.cells[static_cast<std::size_t>(m_index[at])];
}

void TRoomMapModel::SetCellColour(int row, int column, const QColor& colour)
{
    const TRoomMapCell* cell = CellAt(row, column);
    if (!cell)
        return;
    // The cell belongs to this model, and this method is not const, so writing through the pointer
    // is allowed.
    const_cast<TRoomMapCell*>(cell)->colour = colour;
    emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

// A negative row clears the selection. The new position is stored before the signals, so a view
// that asks at once gets the new state for both cells.
void TRoomMapModel::SetSelected(int row, int column)
{
    const int oldRow = m_selectedRow;
    const int oldColumn = m_selectedColumn;
    m_selectedRow = row;
    m_selectedColumn = column;
    if (oldRow >= 0)
        emit dataChanged(index(oldRow, oldColumn), index(oldRow, oldColumn), {Qt::BackgroundRole});
    if (row >= 0)
        emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

int TRoomMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_cells.rows, kRoomMapMinRows);
}

int TRoomMapModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant TRoomMapModel::data(const QModelIndex& index, int role) const
{
    const TRoomMapCell* cell = CellAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell ? QVariant(cell->caption) : QVariant();
    case Qt::BackgroundRole: {
        const bool selected = index.row() == m_selectedRow && index.column() == m_selectedColumn;
        // A cell without a caption shows its own colour only while it is selected; positions
        // without a cell keep the map's background.
        if (cell && (!cell->caption.isEmpty() || selected))
            return QBrush(cell->colour);
        return QBrush(kRoomMapBackground);
    }
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return cell && !cell->clientName.isEmpty() ? QVariant(cell->clientName) : QVariant();
    default:
        return {};
    }
}
