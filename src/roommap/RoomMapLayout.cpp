/*
 * Places segments cell by cell on a grid with a running row and column. One local function does
 * the placing, wraps at the last column and reports when the rows are used up.
 */
#include "roommap/RoomMapLayout.h"

#include <algorithm>

RoomMapCells LayOutRoomMap(const std::vector<RoomMapSegment>& segments, int columns,
                           const std::function<QColor(const QString& status)>& colourOf, int maxRows)
{
    RoomMapCells map;
    // With fewer than one column the wrap below would never happen.
    columns = std::max(columns, 1);
    // One more per segment for its header.
    std::size_t total = 0;
    for (const RoomMapSegment& segment : segments)
        total += static_cast<std::size_t>(segment.rooms.size()) + 1;
    map.cells.reserve(total);
    int row = 0;
    int column = 0;
    const auto place = [&](TRoomMapCell cell) {
        if (row >= maxRows) {
            map.truncated = true;
            return false;
        }
        cell.row = row;
        cell.column = column;
        map.cells.push_back(std::move(cell));
        if (++column == columns) {
            column = 0;
            ++row;
        }
        return true;
    };
    for (const RoomMapSegment& segment : segments) {
        // Cells that no longer fit are noted as truncated only if this segment has rooms.
        if (row >= maxRows) {
            map.truncated = map.truncated || !segment.rooms.isEmpty();
            break;
        }
        if (segment.rooms.isEmpty()) {
            if (!segment.own)
                ++row;  // an empty child keeps its row
            continue;
        }
        TRoomMapCell header;
        header.caption = segment.header;
        header.colour = kRoomMapHeader;
        header.isHeader = true;
        if (!place(header))
            break;
        for (const RoomMapRoom& room : segment.rooms) {
            TRoomMapCell cell;
            cell.recordId = room.recordId;
            cell.caption = room.roomId;
            cell.clientName = room.clientName;
            cell.colour = colourOf(room.status);
            // Leaves the room loop; the row test at the top then ends the layout when a further
            // segment follows.
            if (!place(cell))
                break;
        }
        // A segment that exactly fills its row has already wrapped, so no blank row follows. In 5
        // columns, a header with 4 rooms takes one row and with 7 rooms takes two.
        if (column != 0) {
            column = 0;
            ++row;
        }
    }
    // The upper bound is raised to the minimum when needed, because clamp requires ordered bounds.
    map.rows = std::clamp(row, kRoomMapMinRows, std::max(maxRows, kRoomMapMinRows));
    return map;
}
