#pragma once
// The employee list window: the company's department tree on the left and, on the right, the
// employees of the chosen department and of every department below it that match the find
// condition, with the columns the office designed. Employees are added, changed and browsed in the
// employee editor, deleted with their documents and pictures, moved to another department, printed
// and exported; their documents and pictures open from the buttons below the list.

#include "component/kind/ModuleListWindow.h"

#include <memory>

class QToolButton;
class TDeptPicker;
class TEmployeeAttachmentListForm;

inline constexpr const char* kEmployeeFormKey = "EmployeeForm";

class TEmployeeForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TEmployeeForm(QWidget* owner = nullptr);
    ~TEmployeeForm() override;

    QToolButton* SpeedButton2;  // "相关电子文档资料"
    QToolButton* SpeedButton3;  // "相关图片资料"
    // Made on the first move and kept while the window lives.
    std::unique_ptr<TDeptPicker> DeptPicker;

    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    // "移动": the current employee to the department chosen in the department picker.
    void button_checkClick() override;
    void button_printClick() override;
    void DBGrid1DblClick() override;
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Whether the company has any department below it.
    bool HasDepartments() const;

protected:
    ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows) override;
    void OpenEditor(bool add) override;

private:
    void OpenEmployeeEditor(bool add, bool edit);
    // The current employee's documents or pictures; `emptyText` when the list has none.
    void OpenAttachments(std::unique_ptr<TEmployeeAttachmentListForm> list, const QString& emptyText);
};
