#include "rooms/RoomListColumns.h"

#include "foundation/schema/SchemaCatalogue.h"
#include "framework/FieldDescriptions.h"
#include "rooms/ShowRoomFormFields.h"

namespace {

constexpr const char* kRoomTable = "KX_ROOM_TABLE";

TFieldsData entry(const QString& name, const QString& caption, const QString& type, const QString& findKind)
{
    TFieldsData d = DescribedField(name, caption, type);
    d.FindKind = findKind;
    d.Alias = "A";
    return d;
}

void appendShown(ColumnSet& set, const TFieldsData& field, bool master = true, bool detail = true)
{
    set.fields->push_back(field);
    set.printFields.push_back(PrintFieldOf(field, master, detail));
}

}  // namespace

ColumnSet BuildRoomListColumns(const QList<UserFieldDefinition>& rows, const QStringList& statuses,
                               bool withChargeFinds)
{
    ColumnSet set;
    TFieldsData status = entry("STATUS", "状态", "C", "B");
    status.DisplayWidth = 8;
    status.SecondName = statuses.join(';');
    status.Footer = "合计";
    appendShown(set, status);
    TFieldsData place = DescribedField("ROOM_ADD", "物业位置", {});
    place.DisplayWidth = 30;
    place.Footer = "@Count";
    appendShown(set, place);
    TFieldsData address = DescribedField(kClientRoomAddField, "物业地址", {});
    address.Visible = false;  // printed, not shown
    appendShown(set, address);

    bool noteDesigned = false;
    for (const UserFieldDefinition& row : rows) {
        appendShown(set, DesignedColumn(row));
        SetRoomFieldCaption(row.fieldName, row.displayName);
        noteDesigned = noteDesigned || row.fieldName == "ROOM_TEXT_NOTE";
        if (withChargeFinds && row.fieldName == "ROOM_ID") {
            for (const auto& [name, caption] : {std::pair{kRoomOweItemField, "未收费住户"}, {kRoomPayItemField, "已收费住户"}}) {
                TFieldsData find = entry(name, caption, "N", "BS");
                find.Visible = false;
                set.fields->push_back(find);  // find only: no print field
            }
        }
    }

    appendShown(set, entry("CLIENT_PAY_SURPLUS", "收费余额", "N", "T"));
    // A designed note has its own caption already; a second "备注" would be offered twice.
    if (!noteDesigned)
        appendShown(set, entry("ROOM_TEXT_NOTE", "备注", "C", "T"), true, false);
    const std::pair<const char*, const char*> stamps[] = {{"CREATE_NAME", "建档人员"}, {"CREATE_DATE", "建档日期"},
                                                          {"EDIT_NAME", "修改人员"},   {"EDIT_DATE", "修改日期"},
                                                          {"VERIFY_NAME", "审核人员"}, {"VERIFY_DATE", "审核日期"}};
    for (const auto& [name, caption] : stamps) {
        const bool date = QString(name).endsWith("_DATE");
        appendShown(set, entry(name, caption, date ? "D" : "C", date ? "D" : "T"));
    }
    return set;
}

QStringList ArrangedRoomColumns(const QList<UserFieldDefinition>& rows)
{
    QStringList columns{"STATUS", "ROOM_ADD"};
    for (const UserFieldDefinition& row : rows) {
        const QString name = row.fieldName.toUpper();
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
