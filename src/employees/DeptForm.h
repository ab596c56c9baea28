#pragma once
// The departments window: the company record at the root of the department tree and up to four
// levels of departments below it. The selected node's record shows on the right, the company's
// or a department's panel by the node's level; saving the company record also renews the
// company globals and the main window's caption. Prints the indented list below the selected node.

#include "framework/KXDForm.h"
#include "framework/KXQueryTypes.h"

#include <QString>
#include <initializer_list>

class QFormLayout;
class QGroupBox;
class QStackedWidget;
class QTreeWidgetItem;
class TKXDBEdit;
class TKXTreeView;

inline constexpr const char* kDeptFormKey = "DeptForm";

class TDeptForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TDeptForm(QWidget* owner = nullptr);
    ~TDeptForm() override;

    TKXTreeView* KXTreeView;
    QStackedWidget* Panels;
    QGroupBox* DeptPanel;     // "部门资料"
    QGroupBox* CompanyPanel;  // "单位资料"
    TKXDBEdit* DeptOrder;
    TKXDBEdit* DeptName;
    TKXDBEdit* DeptPhone;
    TKXDBEdit* DeptNote;
    TKXDBEdit* CompanyName;
    TKXDBEdit* CompanyPostcode;
    TKXDBEdit* CompanyFax;
    TKXDBEdit* CompanyPhone;
    TKXDBEdit* CompanyAddress;
    TKXDBEdit* CompanyEmail;
    TKXDBEdit* CompanyBank;
    TKXDBEdit* CompanyAccount;
    TKXDBEdit* CompanyNote;
    TKXDBEdit* EditName;
    TKXDBEdit* EditDate;
    TKXDBEdit* CreateName;
    TKXDBEdit* CreateDate;

    // The selected node's id, kTreeRootId when nothing is selected.
    QString CompanyId;
    // The company record itself is being edited or created.
    bool CompanyEditing = false;

    void FormCreate() override;
    void FormShow() override;

    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_printClick() override;

private:
    QGroupBox* buildDeptPanel();
    QGroupBox* buildCompanyPanel();
    // One bound box a row: where it is kept, its name, field, caption and length (0: no limit).
    struct TBoxRow {
        TKXDBEdit** box;
        const char* name;
        const char* field;
        const char* caption;
        int maxLength;
    };
    void addRows(QWidget* parent, QFormLayout* form, std::initializer_list<TBoxRow> rows);
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void ShowPanelOf(QTreeWidgetItem* node);
    void ReadSelectedRecord();
    void DSStateChange();
    void QueryBeforePost();
    // The selected node; null, after the refusal, when there is none.
    QTreeWidgetItem* RequireSelectedNode();
    void RenewCompanyGlobals();

    QString m_parentId;  // of the department being added
    TInsertDataArray m_stamps;  // the creation stamps of this showing
};
