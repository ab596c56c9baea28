#pragma once
// The description shared by the kinds that keep records about one room on the 33-slot grid (the
// repair requests, the complaints): the room as owner, a number in slot 1 drawn by the year while
// the kind's numbering option is on, the note in slot 33, two date-and-time pairs, an audit status,
// and tables and windows named after the kind's prefix and form word.

#include "component/kind/KindDescription.h"

#include <array>

struct RoomRecordNames {
    // DEMAND: KX_CLIENT_DEMAND_TABLE, DEMAND_ID, SYS_CLIENT_DEMAND_FIELD_TABLE, ...
    Required<QString> prefix;
    // Demand: TClientDemandForm, SelectClientDemandForm, ClientDemandQueryForm.
    Required<QString> formWord;
    Required<QString> title;
    Required<QString> numberingOption;
    // The title editor's target behind "修改标题".
    Required<QString> titleTarget;
    // The designer's hint, placed under the grid.
    Required<QPoint> hintAt;
    // The two pairs: the definition name, its date and time columns.
    std::array<std::array<QString, 3>, 2> pairs{};
};

// The kind's windows, as indexes into its windows.
enum RoomRecordWindow { RoomRecordModuleWindow = 0, RoomRecordRoomWindow = 1, RoomRecordStatisticsWindow = 2 };

// Everything but the kind's own seed, required columns and attachments.
KindSpec RoomRecordKind(const RoomRecordNames& names);
