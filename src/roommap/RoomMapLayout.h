#pragma once
// The cells of the room status map: segments laid out one after another, each starting on a row of
// its own with a header cell naming its project, its rooms following in the next cells and rows.
// The selected project's own rooms come first, then the rooms of each child's subtree; a child
// without rooms leaves one empty row. Pure: the window reads the rooms and paints the cells.

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

struct RoomMapRoom {
    QString recordId;
    QString roomId;
    QString clientName;
    QString status;
};

struct RoomMapSegment {
    QString header;  // the project's name
    bool own = false;  // the selected project's own rooms: no row at all when it has none
    QList<RoomMapRoom> rooms;
};

struct TRoomMapCell {
    int row = 0;
    int column = 0;
    QString recordId;
    QString caption;  // the room number, or the project's name of a header
    QString clientName;
    QColor colour;
    bool isHeader = false;
};

struct RoomMapCells {
    std::vector<TRoomMapCell> cells;  // in row and column order
    int rows = 0;                     // at least kRoomMapMinRows
    bool truncated = false;           // rooms beyond the last row were left out
};

inline constexpr int kRoomMapMinRows = 100;
inline constexpr int kRoomMapMaxRows = 10001;
inline const QColor kRoomMapBackground(218, 252, 254);  // $FEFCDA
inline const QColor kRoomMapHeader(247, 166, 242);      // $F2A6F7

// `colourOf` gives a room's cell colour from its status.
RoomMapCells LayOutRoomMap(const std::vector<RoomMapSegment>& segments, int columns,
                           const std::function<QColor(const QString& status)>& colourOf,
                           int maxRows = kRoomMapMaxRows);
