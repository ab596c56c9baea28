#pragma once
// The cash-book record editor: the records window's current record with the fields the office
// designed, under its type's path. A new record takes the type chosen in the records window, or
// asks for one first; its number is generated within the numbering scope when numbering is on,
// and must be unique within that scope. The audit moves the status and the month ledger together.

#include "component/kind/RecordEditor.h"

#include <QString>

class QLabel;
class TDeptPicker;
class TEmployeePicker;
class TSelectMoneyTypeForm;

// The print index of one record's slip.
inline constexpr const char* kEditIntoOutMoneyFormPrintIndex = "EditIntoOutMoneyForm";

class TEditIntoOutMoneyForm : public TRecordEditor {
    Q_OBJECT
public:
    explicit TEditIntoOutMoneyForm(QWidget* owner = nullptr);

    // Set by the records window before showing.
    QString TypeId;
    QString TypeName;
    bool AutoNumbering = false;
    int NumberingMode = 1;
    TSelectMoneyTypeForm* TypePicker = nullptr;
    TDeptPicker* DeptPicker = nullptr;

    QLabel* Label24;  // the type's path
    QLabel* Panel3;   // the status
    QPushButton* Button_Type;

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_cancelClick() override;
    void button_OkClick() override;
    // The record's fields as master fields of the editor's own templates.
    void Button_PrintClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;
    void Button_TypeClick();

protected:
    bool CheckBeforeSave() override;
    void PickerFieldButtonClick(const QString& column) override;

private:
    // The scope of `typeId` given to the query; false (with the message) in mode 0 without a
    // first-level type.
    bool GiveScopeOf(const QString& typeId);
    void ShowType(const QString& typeId);
    void RefreshHeader();
    void RefreshStatus();
    // Runs the type picker; false when cancelled.
    bool PickType();

    QString m_shownTypeId;
};
