/*
 * Decides which columns the rooms list has and in what order. BuildRoomListColumns fills a
 * ColumnPlan around the designed fields and leaves the assembly to BuildKindColumns, while
 * ArrangedRoomColumns gives the plain names for the query's SELECT. Both start from the same field
 * definitions, so they should be called with the same rows.
 */
#include "rooms/RoomListColumns.h"

#include "foundation/schema/SchemaCatalogue.h"
#include "framework/FieldDescriptions.h"
#include "rooms/RoomKind.h"
#include "rooms/ShowRoomFormFields.h"

namespace {
constexpr const char* kRoomTable = "KX_ROOM_TABLE";
}  // namespace

ColumnSet BuildRoomListColumns(const QList<UserFieldDefinition>& rows, const QStringList& statuses,
                               bool withChargeFinds)
{
    ColumnPlan plan;
    plan.leading << StatusColumn(statuses);
    TFieldsData place = DescribedField("ROOM_ADD", "物业位置", {});
    place.DisplayWidth = 30;
    place.Footer = "@Count";
    plan.leading << ColumnEntry{place};
    // This is no column of the room table: BuildRoomListStatement computes it under the same alias
    // from ROOM_ADD, ROOM_ID, a space and CLIENT_NAME, as in 1栋101 followed by the tenant's name.
    TFieldsData address = DescribedField(kClientRoomAddField, "物业地址", {});
    address.Visible = false;  // printed, not shown
    plan.leading << ColumnEntry{address};
    // The rooms list counts its places, not its numbers.
    plan.countOnNumber = false;
    plan.storeCaption = SetRoomFieldCaption;
    if (withChargeFinds) {
        // The two finds are hung on the ROOM_ID row, so a design without that row does not get
        // them.
        plan.afterRow = [](ColumnSet& set, const UserFieldDefinition& row) {
            if (row.fieldName != "ROOM_ID")
                return;
            for (const auto& [name, caption] : {std::pair{kRoomOweItemField, "未收费住户"}, {kRoomPayItemField, "已收费住户"}}) {
                TFieldsData find = KindColumn(name, caption, "N", "BS");
                find.Visible = false;
                set.fields->push_back(find);  // find only: no print field
            }
        };
    }

    plan.trailing << ColumnEntry{KindColumn("CLIENT_PAY_SURPLUS", "收费余额", "N", "T")};
    // A designed note has its own caption already; a second "备注" would be offered twice.
    const bool noteDesigned = std::any_of(rows.begin(), rows.end(),
                                          [](const UserFieldDefinition& r) { return r.fieldName == "ROOM_TEXT_NOTE"; });
    if (!noteDesigned)
        plan.trailing << ColumnEntry{KindColumn("ROOM_TEXT_NOTE", "备注", "C", "T"), true, true, false};
    // The rooms list keeps its own order of the stamps.
    const QList<ColumnEntry> audit = AuditColumns();
    // Puts the entries from the third on first and the first two last: a, b, c, d becomes c, d, a,
    // b.
    plan.trailing << audit.mid(2) << audit.mid(0, 2);
    return BuildKindColumns(RoomKind(), rows, plan);
}

// With ROOM_ID and CLIENT_NAME designed, the list begins STATUS, ROOM_ADD, ROOM_ID, CLIENT_NAME,
// ROOM_RECORD_ID, ROOM_TYPE_ID; the contains tests keep a designed column from coming again among
// the declared ones.
QStringList ArrangedRoomColumns(const QList<UserFieldDefinition>& rows)
{
    QStringList columns{"STATUS", "ROOM_ADD"};
    for (const UserFieldDefinition& row : rows) {
        const QString name = row.fieldName.toUpper();
        // The names go into the SELECT as text, so one the table lacks would make the whole query
        // fail.
        if (IsKnownColumn(kRoomTable, name) && !columns.contains(name))
            columns << name;
    }
    QStringList declared{"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ID", "CLIENT_NAME", "ROOM_BUILD_AREA",
                         "ROOM_INSIDE_AREA", "ROOM_PUBLIC_AREA"};
    for (int n = 1; n <= 4; ++n)
        declared << QString("ROOM_DATE_FIELD%1").arg(n);
    for (int n = 1; n <= 12; ++n)
        declared << QString("ROOM_TEXT_FIELD%1").arg(n);
    declared << "ROOM_TEXT_NOTE";
    for (int n = 1; n <= 6; ++n)
        declared << QString("ROOM_NUMBER_FIELD%1").arg(n);
    declared << "CLIENT_PAY_SURPLUS" << "ROOM_ORDER" << "VERIFY_NAME" << "VERIFY_DATE" << "EDIT_NAME" << "EDIT_DATE"
             << "CREATE_NAME" << "CREATE_DATE";
    // Columns the schema has beyond these follow, so that the list reads every column of a room.
    if (const schema::TableDef* table = schema::FindTable(kRoomTable))
        for (const schema::ColumnDef& column : table->columns)
            if (!declared.contains(column.name, Qt::CaseInsensitive))
                declared << column.name.toUpper();
    for (const QString& name : declared)
        if (IsKnownColumn(kRoomTable, name) && !columns.contains(name))
            columns << name;
    return columns;
}
