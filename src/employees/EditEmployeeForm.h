#pragma once
// The employee editor: adds, changes, browses and deletes the employees of the employee list's
// query in place, with the fields the office designed laid out in the 21-slot grid and the
// department's full name above them. Every employee added here belongs to the department the
// list gave; the number and the name must be given before a save.

#include "component/kind/RecordEditor.h"
#include "framework/KXNavigation.h"

class TKX3DLabel;
class TKXDBEdit;
class TKXPanel;
class QLabel;

class TEditEmployeeForm : public TRecordEditor {
    Q_OBJECT
public:
    explicit TEditEmployeeForm(QWidget* owner = nullptr);

    // Set by the creator before showing: the department of added employees and its full name, and
    // whether to start editing the current employee.
    QString DeptId;
    QString DeptName;
    bool EditOnShow = false;

    TKXPanel* TitleBar;
    TKX3DLabel* Label24;  // the department's full name
    QLabel* Label22;
    TKXDBEdit* KXDBEdit1;  // EMPLOYEE_ORDER_ID

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    // The list's delete: the employee with its documents and pictures, in one transaction.
    void button_deleteClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

    QWidget* NameControl() const;

protected:
    bool CheckBeforeSave() override;
    QString RecordNumberCaption() const override;

private:
    void ShowBanner(const QString& text);
    // The full name of the current record's own department; empty without one.
    QString OwnDeptPath() const;
    void Step(TNavMove move);
};
