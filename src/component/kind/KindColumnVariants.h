#pragma once
// The columns of each list a kind has, built over BuildKindColumns: the module list with its find
// dialog, the list of one owner's records, the rows behind a statistics line, and the statistics
// themselves, and the read-only query of every owner's records. Each variant adds the leading,
// owner and trailing entries its list shows.

#include "component/kind/KindColumns.h"
#include "foundation/SqlHelpers.h"

// Picker: the kept picker of a kind's records (the edifice picker), with the owner out of sight.
enum class ColumnVariant { Module, OwnerList, StatisticsRowList, Statistics, Query, Picker };

// The captions of the room's number and occupant, as the room design names them.
struct RoomCaptions {
    QString roomId = "房号";
    QString clientName = "住户名称";
    // The room statuses the query variant's find dialog offers, in their order; read by its window.
    QStringList roomStatuses;
};

// From SYS_ROOM_FIELD_TABLE; a missing or empty row keeps the default caption.
RoomCaptions ReadRoomCaptions(const QString& databaseName = kMainDatabaseName);

// The entries that name the owner in the kind's lists: a room's address, place, number and
// occupant; a project's name. Empty for other owners.
QList<ColumnEntry> OwnerColumns(const KindSpec& kind, const RoomCaptions& captions);

// The plan of a variant; `window` is the list's entry in the kind's windows (its first sort choice).
ColumnPlan KindColumnPlan(const KindSpec& kind, ColumnVariant variant, const RoomCaptions& captions,
                          const KindWindow& window = KindWindow());

// The variant's columns. The module list also shows the number, the owner's number and occupant
// and the audit stamps whatever their entries say, and names a duplicate number by its caption.
ColumnSet BuildColumns(const KindSpec& kind, const QList<UserFieldDefinition>& rows, ColumnVariant variant,
                       const RoomCaptions& captions, const KindWindow& window = KindWindow());

// The caption of the design's record-number row + "重复"; empty without such a row.
QString DuplicateNumberMessage(const KindSpec& kind, const QList<UserFieldDefinition>& rows);

// The statistics line's count column "次数", named after the kind: DEMAND_NUMBER, TRUCK_NUMBER.
QString StatisticsCountField(const KindSpec& kind);
