/*
 * Turns the user's field definitions into the columns of the room statistics, together with the
 * lists for sorting, printing and charting. The status and the room count come first, and each
 * defined field that can be summed is added to the values. Those values then supply the sort and
 * print entries, so the three lists agree in order. Building also updates the session's captions
 * as a side effect.
 */
#include "roommap/RoomSumColumns.h"

#include "component/kind/UserFieldDescription.h"
#include "foundation/SessionCaptions.h"

namespace {

const QStringList& areaColumnNames()
{
    static const QStringList names{"ROOM_BUILD_AREA", "ROOM_INSIDE_AREA", "ROOM_PUBLIC_AREA"};
    return names;
}

// The summed columns a design row may name; only these are charted and sorted on.
bool isSummed(const QString& field)
{
    // The prefix has 17 characters, so a size of 18 leaves exactly one digit: ROOM_NUMBER_FIELD3
    // passes, ROOM_NUMBER_FIELD7 and ROOM_NUMBER_FIELD12 do not.
    return (field.startsWith("ROOM_NUMBER_FIELD") && field.size() == 18 && field.back() >= '1' &&
            field.back() <= '6') ||
           field == "CLIENT_PAY_SURPLUS" || areaColumnNames().contains(field);
}

TFieldsData entry(const QString& field, const QString& caption, const QString& type, const QString& find,
                  bool visible = true)
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.FindKind = find;
    d.Alias = "B";
    d.Visible = visible;
    return d;
}

void storeCaption(const UserFieldDefinition& row)
{
    if (row.fieldName == "ROOM_ID")
        GRoomIdCaption = row.displayName;
    else if (row.fieldName == "CLIENT_NAME")
        GClientNameCaption = row.displayName;
    else if (row.fieldName.startsWith("ROOM_TEXT_FIELD")) {
        bool ok = false;
        // The number starts after the 15 characters of the prefix and counts from 1, the list from
        // 0: ROOM_TEXT_FIELD2 sets element 1. A suffix that is no number, or one beyond the list,
        // is ignored.
        const int n = row.fieldName.mid(15).toInt(&ok);
        if (ok && n >= 1 && n <= GRoomTextFieldCaptions.size())
            GRoomTextFieldCaptions[n - 1] = row.displayName;
    }
}

}  // namespace

RoomSumColumns BuildRoomSumColumns(const QList<UserFieldDefinition>& rows)
{
    RoomSumColumns result;
    std::vector<TFieldsData>& fields = *result.columns.fields;
    TFieldsData status = entry("STATUS", "状态", "C", {});
    // The status and the count go without the alias "B" that entry() gives the other columns.
    status.Alias.clear();
    status.DisplayWidth = 8;
    status.Footer = "合计";
    fields.push_back(status);
    TFieldsData count = entry(kRoomCountField, kRoomCountCaption, "C", {});
    count.Alias.clear();
    count.Footer = "@Sum";
    fields.push_back(count);
    fields.push_back(entry("ROOM_ADD", "物业位置", "C", "T"));

    // Captions and orders are added in pairs here and in the loop below, so the same position in
    // both lists means the same sort.
    result.columns.sortCaptions << "状态";
    result.columns.sortOrders << "STATUS";
    result.columns.printFields.push_back({"STATUS", "状态", "M", true, true});
    // The count is the first value whatever the definitions hold, so the list of values is never
    // empty.
    result.values << RoomSumValue{kRoomCountField, kRoomCountCaption};
    for (const UserFieldDefinition& row : rows) {
        TFieldsData d = DescribeUserField(row);
        d.Alias = "B";
        if (d.FieldType == "N")
            d.Footer = "@Sum";
        fields.push_back(d);
        storeCaption(row);
        if (isSummed(row.fieldName)) {
            result.values << RoomSumValue{row.fieldName, row.displayName};
            // Only the area columns that the definitions name are collected, in their order.
            if (areaColumnNames().contains(row.fieldName))
                result.areaColumns << row.fieldName;
        }
    }
    for (const RoomSumValue& value : result.values) {
        result.columns.sortCaptions << value.caption;
        result.columns.sortOrders << value.field;
        result.columns.printFields.push_back({value.field, value.caption, "M", true, true});
    }
    fields.push_back(entry("VERIFY_NAME", "审核人员", "C", "T"));
    fields.push_back(entry("VERIFY_DATE", "审核日期", "D", "D"));
    fields.push_back(entry("CREATE_NAME", "建档人员", "C", "T"));
    fields.push_back(entry("CREATE_DATE", "建档日期", "D", "D"));
    fields.push_back(entry("EDIT_NAME", "修改人员", "C", "T"));
    fields.push_back(entry("EDIT_DATE", "修改日期", "D", "D"));
    fields.push_back(entry("ROOM_RECORD_ID", "纪录编号", "C", {}, false));
    fields.push_back(entry("ROOM_TYPE_ID", "ROOM_TYPE_ID", "C", {}, false));
    return result;
}

// Lists the six number fields and the surplus in any case, but an area only if it was passed in.
// Areas come out in the fixed order of areaColumnNames, not the caller's, and an unknown name is
// dropped.
QStringList RoomSumSummedColumns(const QStringList& areaColumns)
{
    QStringList columns;
    for (int n = 1; n <= 6; ++n)
        columns << QString("ROOM_NUMBER_FIELD%1").arg(n);
    columns << "CLIENT_PAY_SURPLUS";
    for (const QString& area : areaColumnNames())
        if (areaColumns.contains(area))
            columns << area;
    return columns;
}

QString RoomSumChartTitle(const QString& valueCaption)
{
    // The choice goes by caption, not by field name. Any other caption is placed between the fixed
    // parts, so "面积" gives "物业面积数据分析图".
    if (valueCaption == kRoomCountCaption)
        return "物业数量数据分析图";
    return "物业" + valueCaption + "数据分析图";
}
