/*
 * Answers the pick requests of a find dialog: Attach installs a callback, the callback calls Pick,
 * and Pick chooses a picker by field name and lets it fill the value and id. Pickers handed in by
 * the opener win over the object's own, which are created on first use and then kept for later
 * requests.
 */
#include "payments/PayFindPopups.h"

#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPicks.h"
#include "component/pick/StaffPickers.h"
#include "foundation/TextValuePicker.h"
#include "framework/KXQuery.h"

// Constructor and destructor are defined here because the unique_ptr members need the complete
// picker classes, which the header only forward-declares.
TPayFindPopups::TPayFindPopups() = default;
TPayFindPopups::~TPayFindPopups() = default;

void TPayFindPopups::Attach(TFindFormDialog& dialog, const QString& lineAlias)
{
    // The callback captures `this`, so this object must still exist whenever the dialog calls it;
    // the alias is copied and needs no such care.
    dialog.PopupWindow = [this, lineAlias](QString& value, QString& id, QString& fieldName) {
        Pick(value, id, fieldName, lineAlias);
    };
}

TSelectChargeItemEditForm& TPayFindPopups::itemPicker()
{
    if (GivenItemPicker)
        return *GivenItemPicker;
    if (!m_itemPicker)
        m_itemPicker = std::make_unique<TSelectChargeItemEditForm>();
    return *m_itemPicker;
}

TSelectChargeTypeForm& TPayFindPopups::typePicker()
{
    if (GivenTypePicker)
        return *GivenTypePicker;
    if (!m_typePicker)
        m_typePicker = std::make_unique<TSelectChargeTypeForm>();
    return *m_typePicker;
}

// Field names are compared without regard to case. A name with no branch here leaves value and id
// as they came.
void TPayFindPopups::Pick(QString& value, QString& id, const QString& fieldName, const QString& lineAlias)
{
    const auto is = [&](const char* name) { return fieldName.compare(name, Qt::CaseInsensitive) == 0; };
    if (is("CHARGE_ITEM_NAME")) {
        TSelectChargeItemEditForm& picker = itemPicker();
        PickChargeItemForFind({&picker, picker.Query}, value, id, lineAlias);
    } else if (is("CHARGE_TYPE_NAME")) {
        // The lambdas read level, id and name when they are called, not now, so they can return
        // what the user chose after the picker was opened.
        TSelectChargeTypeForm* picker = &typePicker();
        PickChargeTypeForFind({picker, [picker] { return picker->SelectedLevel; },
                               [picker] { return picker->SelectedTypeId; },
                               [picker] { return picker->SelectedTypeName; }},
                              value, id, lineAlias);
    } else if (is("CLIENT_PAY_MODEL")) {
        PickPayModel(value, id);
    } else if (is("EMPLOYEE_NAME_PAY")) {
        // This is a reference to the holder, not to a picker: when the opener's holder is empty,
        // the new picker is stored there and stays with the opener.
        std::unique_ptr<TEmployeePicker>& picker = GivenEmployeePicker ? *GivenEmployeePicker : m_employeePicker;
        if (!picker)
            picker = CreateEmployeePicker();
        if (picker)
            PickEmployeeForFind(EmployeeFindPicker(*picker), value, id);
    } else if (is("CHARGE_OUGHT_MONEY")) {
        PickOughtLinkForFind(value, id);
    }
}
