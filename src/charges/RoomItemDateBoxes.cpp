/*
 * Makes the date boxes of the room charge item editors and wires their picking. A fixed table
 * gives each date its column, its caption and the box that follows it. The button and Enter
 * handlers both run through the caller's guard, act only while the dataset is being edited, and
 * write the chosen date through the same helper.
 */
#include "charges/RoomItemDateBoxes.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "foundation/SessionUser.h"
#include "framework/DataSource.h"
#include "framework/dataset/DataSet.h"

namespace {

struct DateField {
    const char* column;
    const char* caption;
    const char* next;
};

const DateField& FieldOf(RoomItemDate which)
{
    // Indexed by the enum's value, so the rows must stand in the order of RoomItemDate. An empty
    // last entry means the focus has nowhere to move on to.
    static const DateField fields[] = {
        {"CHARGE_START_DATE", "起始日期", "CHARGE_START_DATA"}, {"CHARGE_END_DATE", "终止日期", "CHARGE_END_DATA"},
        {"PRIOR_START_DATE", "前次收费起日", "PRIOR_END_DATE"},  {"PRIOR_END_DATE", "前次收费止日", "CHARGE_AWAKE_DATE"},
        {"CHARGE_AWAKE_DATE", "收费提醒日期", ""},
    };
    return fields[static_cast<int>(which)];
}

// The chosen date written into the field; false when the picker was cancelled.
bool Pick(TDataSet& data, const QString& column)
{
    // Ten characters are the length of a yyyy-MM-dd date, so a time after it does not reach the
    // picker.
    const QString date = PickDate(data.fieldByName(column).asString().left(10), GServerDate);
    if (date.isEmpty())
        return false;
    data.fieldByName(column).setAsString(date);
    return true;
}

TDataSet* Editing(TDataSource* source)
{
    TDataSet* data = source ? source->DataSet() : nullptr;
    return data && data->isEditing() ? data : nullptr;
}

}  // namespace

QString RoomItemDateCaption(RoomItemDate which) { return QString::fromUtf8(FieldOf(which).caption); }

TKXDBComboEdit* MakeRoomItemDateBox(QWidget* window, RoomItemGuard guard, TDataSource* source, RoomItemDate which)
{
    const DateField& field = FieldOf(which);
    auto* box = new TKXDBComboEdit(window);
    box->setObjectName(field.column);
    box->SetDataField(field.column);
    box->SetDataSource(source);
    box->SetGlyphKind(gkEllipsis);
    // Copied into strings that the handlers capture by value, since they run long after this
    // function has returned.
    const QString column = field.column;
    const QString next = field.next;
    QObject::connect(box, &TKXCustomComboEdit::ButtonClick, box, [window, guard, source, column, next] {
        guard([window, source, column, next] {
            TDataSet* data = Editing(source);
            if (!data)
                return;
            Pick(*data, column);
            if (QWidget* following = next.isEmpty() ? nullptr : window->findChild<QWidget*>(next))
                following->setFocus();
        });
    });
    box->OnSelect = [guard, source, column, box](bool& stay) {
        // Set before the guard runs, so a handler that fails or finds no edit lets Enter move on.
        // The guard must run its handler before returning, because stay is captured by reference.
        stay = false;
        guard([source, column, box, &stay] {
            if (TDataSet* data = Editing(source); data && box->text().trimmed().isEmpty())
                stay = !Pick(*data, column);
        });
    };
    return box;
}
