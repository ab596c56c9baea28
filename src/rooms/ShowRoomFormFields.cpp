/*
 * Builds the field descriptions of the room query and, on the way, updates the program-wide
 * captions. ShowRoomFieldsData puts the position first, then the defined fields in the order
 * given, then the fixed closing columns; for each definition it also calls SetRoomFieldCaption, so
 * calling it changes shared state.
 */
#include "rooms/ShowRoomFormFields.h"

#include "component/kind/UserFieldDescription.h"
#include "foundation/SessionCaptions.h"
#include "framework/FieldDescriptions.h"

#include <QRegularExpression>

namespace {

TFieldsData trailing(const char* name, const char* caption, const char* type, const char* findKind,
                     const char* alias = "")
{
    // Names, types and kinds are plain ASCII, but the caption holds Chinese text and must be
    // decoded as UTF-8, or it would be garbled.
    TFieldsData d = DescribedField(QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(type));
    d.FindKind = QString::fromLatin1(findKind);
    d.Alias = QString::fromLatin1(alias);
    return d;
}

}  // namespace

TFieldsDataArray ShowRoomFieldsData(const QList<UserFieldDefinition>& definitions)
{
    // A new shared array is made on each call, so changing one result does not affect another.
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    TFieldsData address = DescribedField("ROOM_ADD", "物业位置", "C");
    address.DisplayWidth = 30;
    address.Footer = "@Count";
    fields->push_back(address);
    for (const UserFieldDefinition& d : definitions) {
        fields->push_back(DescribeUserField(d));
        SetRoomFieldCaption(d.fieldName, d.displayName);
    }
    for (const TFieldsData& d : {trailing("CLIENT_PAY_SURPLUS", "收费余额", "N", "T"),
                                 trailing("CREATE_NAME", "建档人员", "C", "T"),
                                 trailing("CREATE_DATE", "建档日期", "D", "D"),
                                 trailing("EDIT_NAME", "修改人员", "C", "T", "A"),
                                 trailing("EDIT_DATE", "修改日期", "D", "D", "A"),
                                 trailing("VERIFY_NAME", "审核人员", "C", "T", "A"),
                                 trailing("VERIFY_DATE", "审核日期", "D", "D", "A")})
        fields->push_back(d);
    return fields;
}

void SetRoomFieldCaption(const QString& fieldName, const QString& displayName)
{
    if (fieldName == "ROOM_ID") {
        GRoomIdCaption = displayName;
    } else if (fieldName == "CLIENT_NAME") {
        GClientNameCaption = displayName;
    } else {
        // Only 1 to 12 match, and the anchors keep out longer names: ROOM_TEXT_FIELD12 matches,
        // ROOM_TEXT_FIELD13 and ROOM_TEXT_FIELD01 do not.
        static const QRegularExpression textField("^ROOM_TEXT_FIELD([1-9]|1[0-2])$");
        const QRegularExpressionMatch match = textField.match(fieldName);
        if (!match.hasMatch())
            return;
        // Field numbers start at 1 and list positions at 0. ROOM_TEXT_FIELD5 gives index 4; if the
        // list holds two captions, three empty ones are added before position 4 is written.
        const int index = match.captured(1).toInt() - 1;
        while (GRoomTextFieldCaptions.size() <= index)
            GRoomTextFieldCaptions << QString();
        GRoomTextFieldCaptions[index] = displayName;
    }
}
