// How a record editor fills a described field from its picker: a room's address, an employee,
// a date, a value of a pick list, and the wiring of their boxes. The editor's record, owner,
// number and save are in RecordEditor.cpp.
#include "component/kind/RecordEditor.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/kind/OwnerPicker.h"
#include "component/pick/SelectEditForm.h"
#include "component/pick/StaffPickers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"

#include <QLineEdit>

// Writes to the field only while the query is being edited and the picker came back with values;
// leaving the picker without a choice keeps the old text. Of the returned name and value pairs
// just the address and the client are read, in whatever order they come: "3-201" and "Li" give
// "3-201 Li".
void TRecordEditor::PickRoomAddress(const QString& column)
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return;
    const OwnerPicker picker = OwnerPickerOf(OwnerKind::Room);
    if (!picker)
        return;
    const std::optional<OwnerValues> chosen = picker({this, OwnerAllProjects});
    if (!chosen)
        return;
    QString address, client;
    for (const auto& [name, value] : *chosen) {
        if (name == "ROOM_ADD")
            address = value.toString();
        else if (name == "CLIENT_NAME")
            client = value.toString();
    }
    // A room without an occupant gives its address alone.
    SourceQuery->fieldByName(column).setAsString((address + " " + client).trimmed());
}

void TRecordEditor::PickerFieldButtonClick(const QString& column)
{
    const PoolEntry* e = Kind.entry(column);
    if (!e)
        return;
    // The employee or the room is picked by the button; Enter moves on.
    if (e->role == UserFieldRole::EmployeePicker)
        PickEmployeeField(column);
    else if (e->role == UserFieldRole::RoomAddress)
        PickRoomAddress(column);
}

void TRecordEditor::PickEmployeeField(const QString& column)
{
    // Bound by reference, since a unique_ptr cannot be copied: the shared holder is used when one
    // was set, this editor's own otherwise.
    std::unique_ptr<TEmployeePicker>& picker = EmployeePicker ? *EmployeePicker : m_employeePicker;
    PickEmployeeName(picker, *SourceQuery, column);
}

// Relies on the controls of the layout existing already, because each box is found by its object
// name. A control that is missing or of another class is skipped.
void TRecordEditor::ConnectPickers(const LayoutPlan& layout)
{
    // Boxes remembered from an earlier layout must not be looked up again by column.
    m_dateBoxes.clear();
    for (const UserFieldControlPlan& plan : layout.controls) {
        auto* box = qobject_cast<TKXCustomComboEdit*>(FieldControl(plan.objectName));
        if (!box)
            continue;
        // The handlers run long after the loop, so they capture their own copy of the column, not
        // the plan.
        const QString column = plan.column;
        if (plan.part == UserFieldControlPart::Date) {
            m_dateBoxes.insert(column, box);
            connect(box, &TKXCustomComboEdit::ButtonClick, this,
                    [this, column] { RunGuarded([this, column] { DateFieldButtonClick(column); }); });
            box->OnSelect = [this, column](bool& stay) {
                RunGuarded([this, column, &stay] { DateFieldSelect(column, stay); });
            };
        } else if (plan.part == UserFieldControlPart::Picker) {
            connect(box, &TKXCustomComboEdit::ButtonClick, this,
                    [this, column] { RunGuarded([this, column] { PickerFieldButtonClick(column); }); });
        } else if (plan.part == UserFieldControlPart::PickList) {
            connect(box, &TKXCustomComboEdit::ButtonClick, this,
                    [this, column] { RunGuarded([this, column] { PickTextFieldValue(column); }); });
            box->OnSelect = [this, column](bool& stay) {
                RunGuarded([this, column, &stay] { stay = PickTextFieldValue(column); });
            };
        }
    }
}

// Returns true when a date was written. An empty answer from the picker leaves the field alone,
// and a column without a remembered box starts the picker from an empty text. Callers check first
// that the query is being edited.
bool TRecordEditor::PickDateField(const QString& column)
{
    QLineEdit* box = m_dateBoxes.value(column);
    const QString date = PickDate(box ? box->text() : QString(), GServerDate);
    if (date.isEmpty())
        return false;
    SourceQuery->fieldByName(column).setAsString(date);
    return true;
}

void TRecordEditor::DateFieldButtonClick(const QString& column)
{
    if (SourceQuery->isEditing())
        PickDateField(column);
}

void TRecordEditor::DateFieldSelect(const QString& column, bool& stay)
{
    // Set before the early return, so a filled box or a query not being edited lets Enter move on.
    // With an empty box, picking a date also gives false; only leaving the picker without one
    // gives true.
    stay = false;
    QLineEdit* box = m_dateBoxes.value(column);
    if (!SourceQuery->isEditing() || !box || !box->text().trimmed().isEmpty())
        return;
    stay = !PickDateField(column);
}

// The result is the "stay" answer of the box: true when the list was offered and nothing was
// taken, false after a value was written or when there was nothing to offer. The button's handler
// ignores it.
bool TRecordEditor::PickTextFieldValue(const QString& column)
{
    if (!SourceQuery->isEditing())
        return false;
    const UserFieldValueList list = ValueListOf(Kind, column);
    if (list.isNull())
        return false;
    QString chosen;
    // The values are edited with the opener's rights.
    if (!PickCodeValue(list.valueColumn, CaptionOf(column), list.table, chosen, Rights.Add))
        return true;
    SourceQuery->fieldByName(column).setAsString(chosen);
    return false;
}
