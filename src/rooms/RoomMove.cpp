/*
 * Moves the current room into a project the user picks, then writes the change in one transaction.
 * The project is held first, its name path and a new order are read under that hold, and the three
 * columns are saved together. A failure from the edit to the commit gives the drawn order back,
 * drops the pending edit and passes the exception on.
 */
#include "rooms/RoomMove.h"

#include "component/pick/SelectRegionForm.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/RoomAuditWrites.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomProjectHold.h"

TRoomMove::TRoomMove() = default;
TRoomMove::~TRoomMove() = default;

void TRoomMove::MoveCurrentRoom(TKXQuery& rooms, bool allProjects)
{
    // Empty for a closed query, an empty one and a room without a project, so all three end in the
    // same message.
    const QString ownProject =
        rooms.GetActive() && !rooms.isEmpty() ? rooms.fieldByName("ROOM_TYPE_ID").asString() : QString();
    if (ownProject.isEmpty()) {
        ShowInfoBox("没有要移动的物业记录");
        return;
    }
    if (!ProjectPicker)
        ProjectPicker = std::make_unique<TSelectRegionForm>();
    // Set on each call, because the picker is reused and would otherwise keep the scope of the
    // previous move.
    ProjectPicker->AllProjects = allProjects;
    ForceFocus(ProjectPicker.get());
    if (RunModal(*ProjectPicker) != QDialog::Accepted || ProjectPicker->RegionId == ownProject)
        return;
    MoveRoomToProject(rooms, ProjectPicker->RegionId);
}

void MoveRoomToProject(TKXQuery& rooms, const QString& projectId)
{
    UserWriteTransaction transaction(rooms.connectionName);
    HoldRoomProject(rooms.connectionName, projectId);
    QString namePath;
    RoomTypeNamePath(projectId, namePath);
    TDrawnKey drawn;
    const QString order = DrawRoomOrder(transaction, projectId, drawn, rooms.connectionName);
    ScopedRoomColumnsWrite write(rooms, {"ROOM_TYPE_ID", "ROOM_ORDER", "ROOM_ADD"});
    try {
        rooms.QuietEdit = true;
        rooms.NotFieldCheck = true;
        rooms.EditRecord();
        rooms.fieldByName("ROOM_ORDER").setAsString(order);
        rooms.fieldByName("ROOM_TYPE_ID").setAsString(projectId);
        rooms.fieldByName("ROOM_ADD").setAsString(namePath);
        rooms.SaveRecord();
        // Inside the try, so that a failed commit is cleaned up like a failed save.
        transaction.commit();
    } catch (...) {
        ReleaseDrawnKey(drawn);
        rooms.NotFieldCheck = false;
        // A record still in edit is cancelled as an edit; one already posted but not applied needs
        // its cached updates dropped instead.
        if (rooms.isEditing())
            rooms.CancelRecord();
        else if (rooms.updatesPending())
            rooms.cancelUpdates();
        throw;
    }
}
