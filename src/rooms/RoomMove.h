#pragma once
// The move of the current room of the room query into another property project: a new ROOM_ORDER
// among that project's rooms, its id and its name path as ROOM_ADD, written in one transaction.

#include <QString>
#include <memory>

class TKXQuery;
class TSelectRegionForm;

class TRoomMove {
public:
    TRoomMove();
    ~TRoomMove();

    // Made on first use and kept until the window closes.
    std::unique_ptr<TSelectRegionForm> ProjectPicker;

    // `allProjects`: the picker lists every project, not only the user's.
    void MoveCurrentRoom(TKXQuery& rooms, bool allProjects);
};

// Writes the move into `projectId`: ROOM_ORDER is the project's order key followed by the next free
// three digits among its rooms. The counter is drawn and the room written under the counter's lock,
// so that two workstations moving rooms into the same project do not draw the same order.
void MoveRoomToProject(TKXQuery& rooms, const QString& projectId);
