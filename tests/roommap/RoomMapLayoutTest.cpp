/*
 * Checks how LayOutRoomMap places segments of rooms on a grid with a given number of columns: a
 * header cell, its rooms after it, and the next segment from the first column of a new row. The
 * first test reduces the cells to short marks and compares those; the others check the row limits
 * and what a cell carries.
 */
#include "roommap/RoomMapLayout.h"

#include <gtest/gtest.h>

namespace {

// Rooms are numbered from 1: segment("A", 2) has the ids A1 and A2, the captions 1 and 2, and no
// client names.
RoomMapSegment segment(const QString& header, int rooms, bool own = false)
{
    RoomMapSegment s{header, own, {}};
    for (int i = 1; i <= rooms; ++i)
        s.rooms.push_back({header + QString::number(i), QString::number(i), {}, "未审核"});
    return s;
}

QColor anyColour(const QString&) { return Qt::green; }

// "H(r,c)" for a header, "r,c" for the last room of each segment.
QStringList marks(const RoomMapCells& map)
{
    QStringList out;
    for (std::size_t i = 0; i < map.cells.size(); ++i) {
        const TRoomMapCell& cell = map.cells[i];
        // A segment ends where the next cell is a header or where there is none. The size is
        // tested first, so cell i + 1 is not read past the end.
        const bool lastOfSegment = i + 1 == map.cells.size() || map.cells[i + 1].isHeader;
        if (cell.isHeader)
            out << QString("H(%1,%2)").arg(cell.row).arg(cell.column);
        else if (lastOfSegment)
            out << QString("%1,%2").arg(cell.row).arg(cell.column);
    }
    return out;
}

TEST(RoomMapLayout, SegmentsStartOnRowsOfTheirOwn)
{
    const struct {
        const char* what;
        std::vector<RoomMapSegment> segments;
        int columns;
        QStringList expected;
    } cases[] = {
        {"20 own rooms on 9 columns", {segment("甲", 20, true)}, 9, {"H(0,0)", "2,2"}},
        {"a child follows on the next row", {segment("甲", 3, true), segment("A", 2)}, 9,
         {"H(0,0)", "0,3", "H(1,0)", "1,2"}},
        {"an empty child keeps one row", {segment("甲", 2, true), segment("A", 0), segment("B", 1)}, 9,
         {"H(0,0)", "0,2", "H(2,0)", "2,1"}},
        {"a segment ending on the last column leaves no row", {segment("甲", 8, true), segment("A", 1)}, 9,
         {"H(0,0)", "0,8", "H(1,0)", "1,1"}},
        {"no own rooms: the first child opens row 0", {segment("甲", 0, true), segment("A", 1)}, 9,
         {"H(0,0)", "0,1"}},
        {"one cell a row: rooms on the next rows", {segment("甲", 2, true), segment("A", 1)}, 1,
         {"H(0,0)", "2,0", "H(3,0)", "4,0"}},
    };
    // On 9 columns, 20 rooms and their header take cells 0 to 20, and cell 20 lies in row 2,
    // column 2. A segment without rooms gets no header: as a child it still uses up a row, as the
    // project's own segment it does not.
    for (const auto& c : cases) {
        const RoomMapCells map = LayOutRoomMap(c.segments, c.columns, anyColour);
        EXPECT_EQ(marks(map), c.expected) << c.what;
        // These maps need only a few rows, so the count is the minimum and not the rows in use.
        EXPECT_EQ(map.rows, kRoomMapMinRows) << c.what;
        EXPECT_FALSE(map.truncated) << c.what;
    }
}

TEST(RoomMapLayout, TheRootAndAMapBeyondItsRowsStopAtTheirLimits)
{
    const RoomMapCells root = LayOutRoomMap({}, 9, anyColour);
    EXPECT_TRUE(root.cells.empty());
    EXPECT_EQ(root.rows, 100);

    // 1350 rooms and a header make 1351 cells, one more than 150 rows of 9 can hold.
    const RoomMapCells grown = LayOutRoomMap({segment("甲", 9 * 150, true)}, 9, anyColour);
    EXPECT_EQ(grown.rows, 151) << "the grid grows past 100 rows as rooms need";

    // The last argument limits the map to 2 rows. Of the 31 cells of the first segment 18 fit, and
    // the second segment does not appear at all.
    const RoomMapCells cut = LayOutRoomMap({segment("甲", 30, true), segment("A", 5)}, 9, anyColour, 2);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.cells.size(), 18u) << "two full rows";
    EXPECT_EQ(cut.cells.back().row, 1);
}

TEST(RoomMapLayout, RoomCellsCarryTheirRoomAndHeadersTheirProject)
{
    RoomMapSegment own{"甲苑", true, {{"R1", "101", "张三", "已出租"}}};
    // A room's colour comes from its status through this callback, while a header has a fixed
    // colour. Two different answers show that the status is what gets passed.
    const RoomMapCells map = LayOutRoomMap({own}, 9, [](const QString& status) {
        return status == "已出租" ? QColor(Qt::red) : QColor(Qt::blue);
    });
    ASSERT_EQ(map.cells.size(), 2u);
    EXPECT_TRUE(map.cells[0].isHeader);
    EXPECT_EQ(map.cells[0].caption, "甲苑");
    EXPECT_EQ(map.cells[0].colour, kRoomMapHeader);
    EXPECT_EQ(map.cells[1].recordId, "R1");
    EXPECT_EQ(map.cells[1].caption, "101");
    EXPECT_EQ(map.cells[1].clientName, "张三");
    EXPECT_EQ(map.cells[1].colour, QColor(Qt::red));
}

}  // namespace
