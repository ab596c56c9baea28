#include "charges/RoomItemDateBoxes.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"

namespace {

struct DateField {
    const char* column;
    const char* caption;
    const char* next;
};

const DateField& FieldOf(RoomItemDate which)
{
    static const DateField fields[] = {
        {"CHARGE_START_DATE", "起始日期", "CHARGE_START_DATA"}, {"CHARGE_END_DATE", "终止日期", "CHARGE_END_DATA"},
        {"PRIOR_START_DATE", "前次收费起日", "PRIOR_END_DATE"},  {"PRIOR_END_DATE", "前次收费止日", "CHARGE_AWAKE_DATE"},
        {"CHARGE_AWAKE_DATE", "收费提醒日期", ""},
    };
    return fields[static_cast<int>(which)];
}

// The chosen date written into the field; false when the picker was cancelled.
bool Pick(TKXQuery& query, const QString& column)
{
    const QString date = PickDate(query.fieldByName(column).asString().left(10), GServerDate);
    if (date.isEmpty())
        return false;
    query.fieldByName(column).setAsString(date);
    return true;
}

}  // namespace

QString RoomItemDateCaption(RoomItemDate which) { return QString::fromUtf8(FieldOf(which).caption); }

TKXDBComboEdit* MakeRoomItemDateBox(QWidget* window, RoomItemGuard guard, TDataSource* source, TKXQuery& query,
                                    RoomItemDate which)
{
    const DateField& field = FieldOf(which);
    auto* box = new TKXDBComboEdit(window);
    box->setObjectName(field.column);
    box->SetDataField(field.column);
    box->SetDataSource(source);
    box->SetGlyphKind(gkEllipsis);
    const QString column = field.column;
    const QString next = field.next;
    QObject::connect(box, &TKXCustomComboEdit::ButtonClick, box, [window, guard, &query, column, next] {
        guard([window, &query, column, next] {
            if (!query.isEditing())
                return;
            Pick(query, column);
            if (QWidget* following = next.isEmpty() ? nullptr : window->findChild<QWidget*>(next))
                following->setFocus();
        });
    });
    box->OnSelect = [guard, &query, column, box](bool& stay) {
        stay = false;
        guard([&query, column, box, &stay] {
            if (query.isEditing() && box->text().trimmed().isEmpty())
                stay = !Pick(query, column);
        });
    };
    return box;
}
