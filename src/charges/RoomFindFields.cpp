/*
 * Builds the field list for a find over rooms: two fixed place fields, then the user-defined
 * fields of the room kind, then the balance, note and stamps. While it walks the user-defined
 * fields it also copies their display names into the global captions, so a call changes
 * program-wide state as well as returning a list.
 */
#include "charges/RoomFindFields.h"

#include "component/kind/UserFieldDefinitions.h"
#include "component/kind/UserFieldDescription.h"
#include "foundation/SessionCaptions.h"
#include "rooms/RoomKind.h"

namespace {

TFieldsData field(const QString& name, const QString& caption, const char* type, const char* find)
{
    TFieldsData d;
    d.FieldName = name;
    d.Caption = caption;
    d.FieldType = type;
    d.FindKind = find;
    d.Visible = true;
    return d;
}

}  // namespace

TFieldsDataArray RoomFindFields()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    fields->push_back(field("ROOM_ADD", "物业位置", "C", "BS"));
    fields->push_back(field("CLIENT_ROOM_ADD", "物业地址", "C", ""));
    for (const UserFieldDefinition& row : ReadUserFieldDefinitions(RoomKind())) {
        TFieldsData d = DescribeUserField(row);
        // The find reads the rooms table without an alias, so a prefix from the description would
        // name a table the statement does not have.
        d.Alias.clear();
        if (d.FieldType == "N")
            d.Footer = "@Sum";
        fields->push_back(d);
        if (row.fieldName == "ROOM_ID")
            GRoomIdCaption = row.displayName;
        else if (row.fieldName == "CLIENT_NAME")
            GClientNameCaption = row.displayName;
        else if (row.fieldName.startsWith("ROOM_TEXT_FIELD")) {
            bool ok = false;
            // The prefix is 15 characters long, so ROOM_TEXT_FIELD3 gives 3 and sets the caption
            // at index 2. A suffix that is no number, or lies outside the caption list, sets no
            // caption, though its field is still listed.
            const int n = row.fieldName.mid(15).toInt(&ok);
            if (ok && n >= 1 && n <= GRoomTextFieldCaptions.size())
                GRoomTextFieldCaptions[n - 1] = row.displayName;
        }
    }
    const struct {
        const char *name, *caption, *type, *find;
    } stamps[] = {{"CLIENT_PAY_SURPLUS", "收费余额", "N", "T"}, {"ROOM_TEXT_NOTE", "备注", "C", "T"},
                  {"CREATE_NAME", "建档人员", "C", "T"},        {"CREATE_DATE", "建档日期", "D", "D"},
                  {"EDIT_NAME", "修改人员", "C", "T"},          {"EDIT_DATE", "修改日期", "D", "D"},
                  {"VERIFY_NAME", "审核人员", "C", "T"},        {"VERIFY_DATE", "审核日期", "D", "D"}};
    for (const auto& s : stamps)
        fields->push_back(field(s.name, s.caption, s.type, s.find));
    return fields;
}
