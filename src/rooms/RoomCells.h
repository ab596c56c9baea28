#pragma once
// The cells of the room picker's grid: the chosen project's own cell first, then one cell per room,
// row by row, up to a fixed number of rows.

#include "foundation/SessionTypes.h"

#include <QString>
#include <vector>

inline constexpr TColor kRoomCellColour = 0x00FEFCDA;
inline constexpr TColor kProjectCellColour = 0x00F2A6F7;
inline constexpr int kRoomCellWidth = 83;
inline constexpr int kRoomCellHeight = 27;
inline constexpr int kRoomGridRows = 100;

struct RoomCell {
    int row = -1;
    int col = -1;
    QString roomTypeId{};
    QString roomRecordId{};  // empty in the project cell
    QString address{};
    QString roomId{};
    QString clientName{};
    QString text{};
    TColor colour = kRoomCellColour;
    bool locked = false;  // a project cell that may not be chosen
};

// The tip over a cell: the address, the room number, and the occupant after a blank when there is one.
QString RoomCellHint(const RoomCell& cell);

// Whole cells across a grid of that width: width / cell width - 0.5, rounded half to even.
int RoomGridColumnCount(int gridWidth);

struct RoomCellPaint {
    TColor background;
    TColor text;
};
inline constexpr TColor kBlack = 0x00000000;

// How a grid cell is painted: `cell` is its record (null for none), `shownText` what the grid holds.
RoomCellPaint PaintOfRoomCell(const RoomCell* cell, bool chosen, const QString& shownText);

class RoomCellGrid {
public:
    explicit RoomCellGrid(int columns, int maxRows = kRoomGridRows) : m_columns(columns), m_maxRows(maxRows) {}

    void clear() { m_cells.clear(); }
    // Places the cell at the next free position; false when the grid is full.
    bool place(RoomCell cell);
    bool full() const { return int(m_cells.size()) >= m_columns * m_maxRows; }
    // The cell at that position; null for none.
    const RoomCell* at(int col, int row) const;

    int columns() const { return m_columns; }
    const std::vector<RoomCell>& cells() const { return m_cells; }

private:
    int m_columns;
    int m_maxRows;
    std::vector<RoomCell> m_cells;
};
