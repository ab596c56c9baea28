#pragma once
// The pick inputs of the payment windows' find dialogs: the charge item and charge type (with the
// lines' alias), the pay mode, the collector and whether a line pays a receivable. Pickers an
// opener hands in are used; the others are made on first use and freed with this object.

#include <QString>
#include <memory>

class TEmployeePicker;
class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;
class TFindFormDialog;

class TPayFindPopups {
public:
    TPayFindPopups();
    ~TPayFindPopups();

    TSelectChargeItemEditForm* GivenItemPicker = nullptr;
    TSelectChargeTypeForm* GivenTypePicker = nullptr;
    std::unique_ptr<TEmployeePicker>* GivenEmployeePicker = nullptr;  // made there on first use

    // Routes the dialog's pick requests here; `lineAlias` qualifies the item and the type.
    void Attach(TFindFormDialog& dialog, const QString& lineAlias);
    void Pick(QString& value, QString& id, const QString& fieldName, const QString& lineAlias);

private:
    TSelectChargeItemEditForm& itemPicker();
    TSelectChargeTypeForm& typePicker();
    std::unique_ptr<TSelectChargeItemEditForm> m_itemPicker;
    std::unique_ptr<TSelectChargeTypeForm> m_typePicker;
    std::unique_ptr<TEmployeePicker> m_employeePicker;
};
