#pragma once
// The status map's cells as a table model: each cell's text and colour, looked up by position.

#include "roommap/RoomMapLayout.h"

#include <QAbstractTableModel>
#include <vector>

class TRoomMapModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetCells(RoomMapCells cells, int columns);
    void SetColumns(int columns);
    const RoomMapCells& Cells() const { return m_cells; }
    // Null for an empty cell.
    const TRoomMapCell* CellAt(int row, int column) const;
    void SetCellColour(int row, int column, const QColor& colour);
    void SetSelected(int row, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    RoomMapCells m_cells;
    int m_columns = 9;
    std::vector<int> m_index;  // row * columns + column -> cell, -1 for none
    int m_selectedRow = -1;
    int m_selectedColumn = -1;
};
