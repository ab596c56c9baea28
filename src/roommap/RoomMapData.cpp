/*
 * Reads a project's rooms and groups them for the map. One query fetches the direct children,
 * which fixes the segments and their order; a second fetches the rooms of the whole subtree, and
 * each room is assigned by the start of its type id. The status colour is looked up separately
 * from a list the caller supplies.
 */
#include "roommap/RoomMapData.h"

#include "foundation/CodedTree.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/dataset/DataSet.h"
#include "rooms/StatusColourText.h"

#include <QHash>

namespace {

// A null value reads as an empty text.
QString text(const TDataSet& rows, int row, int column)
{
    const CellView cell = rows.storedCell(row, column);
    return cell.null ? QString() : QString::fromUtf8(cell.data, cell.size);
}

}  // namespace

std::vector<RoomMapSegment> ReadRoomMapSegments(const RoomMapRequest& request, const QString& connectionName)
{
    std::vector<RoomMapSegment> segments;
    if (request.level < 1 || request.projectId.isEmpty())
        return segments;
    // Segment 0 is the project itself and exists even without rooms; the children follow from
    // index 1.
    segments.push_back({request.projectName, true, {}});
    QHash<QString, int> childSegment;
    TDataSet children(connectionName);
    children.setSql("SELECT ROOM_TYPE_ID, ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = ? "
                    "ORDER BY ORDER_ID, ROOM_TYPE_ID");
    children.setPositionalParams({request.projectId});
    children.open();
    for (int row = 0; row < children.recordCount(); ++row) {
        childSegment.insert(text(children, row, 0), static_cast<int>(segments.size()));
        segments.push_back({text(children, row, 1), false, {}});
    }

    const SqlCondition subtree = RoomTypeLevelFilter(request.projectId, request.level, "B");
    QString sql = "SELECT B.ROOM_RECORD_ID, B.ROOM_TYPE_ID, B.ROOM_ID, B.CLIENT_NAME, B.STATUS FROM KX_ROOM_TABLE B "
                  "WHERE " + subtree.text;
    if (!request.findCondition.isEmpty())
        sql += " AND " + request.findCondition;
    sql += " ORDER BY B.ROOM_ORDER, B.ROOM_ID";
    TDataSet rooms(connectionName);
    rooms.setSql(sql);
    // The values are bound in the order their placeholders stand in the text: subtree first, then
    // the find condition.
    rooms.setPositionalParams(subtree.values + request.findValues);
    rooms.open();
    // A child's id is its parent's plus three characters. Under project 001 a room of type
    // 001002005 is cut to 001002 and so lands in that child's segment, however deep it lies.
    const int childIdLength = static_cast<int>(request.projectId.size()) + 3;
    for (int row = 0; row < rooms.recordCount(); ++row) {
        const QString project = text(rooms, row, 1);
        int segment = 0;
        if (project != request.projectId) {
            const auto found = childSegment.constFind(project.left(childIdLength));
            // A room whose child was not among those read is left out.
            if (found == childSegment.constEnd())
                continue;
            segment = *found;
        }
        segments[static_cast<std::size_t>(segment)].rooms.push_back(
            {text(rooms, row, 0), text(rooms, row, 2), text(rooms, row, 3), text(rooms, row, 4)});
    }
    return segments;
}

// The first entry with the status's name decides; leaving the loop early falls through to the
// browse colour.
QColor RoomMapStatusColour(const QList<RoomListStatus>& statuses, const QString& status)
{
    for (const RoomListStatus& row : statuses) {
        if (row.name != status)
            continue;
        if (row.colourText.isEmpty())
            break;
        return StatusColourOf(row.colourText).value_or(kRoomMapBackground);
    }
    return ColourFromTColor(GBrowseColor);
}
