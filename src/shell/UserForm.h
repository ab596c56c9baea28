#pragma once
// The user administration window: the users, their rights per program, and the first-level
// projects each user may see. Every write goes through the user, rights and project-rights
// routines; the user list never reads the password column.

#include "component/GridCellAttr.h"
#include "framework/KXAppForm.h"
#include "shell/RightTicks.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class TDataSet;
class TFindSimpleFormDialog;
class TKXNDBGrid;
class TKXQuery;
class TKXTreeView;

inline constexpr const char* kUserFormKey = "UserForm";

class TUserForm : public TKXAppForm {
    Q_OBJECT
public:
    explicit TUserForm(QWidget* owner = nullptr);
    ~TUserForm() override;

    QTabWidget* PageControl1;
    QWidget* SheetUser;
    QWidget* SheetUserRight;
    QWidget* SheetCompanyRight;
    QLineEdit* KXDBEdit1;  // user number
    QLineEdit* KXDBEdit2;  // user name
    QComboBox* KXDBComboBox1;  // state
    QLineEdit* KXDBEdit3;  // note
    QLineEdit* KXEditPassword1;  // initial password, typed twice when adding
    QLineEdit* KXEditPassword2;
    TKXNDBGrid* DBGrid1;
    QListWidget* KXDBListBoxUser;
    QComboBox* KXDBComboBoxCompose;
    QListWidget* KXDBListBoxProgram;
    QWidget* Panel6;
    std::array<QCheckBox*, kRightBoxCount> CB{};
    TKXTreeView* KXTreeView;  // the root and the first-level projects
    QLineEdit* KXEdit61;  // the chosen project's name
    TKXNDBGrid* DBGrid2;  // users who may see the chosen project
    QComboBox* KXComboEdit2;  // user to give the chosen project
    QLineEdit* KXDBEdit9;  // note of a project right
    QToolButton* Button_Excel;  // the user list as a workbook
    TFindSimpleFormDialog* FindSimpleFormDialog;

    TDataSet& Query() const;

    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button_findClick() override;
    void Button_ExcelClick();
    void button_FirstClick() override;
    void Button_PriorClick() override;
    void Button_NextClick() override;
    void button_LastClick() override;
    void FormClose() override;
    bool FormCloseQuery() override;

private:
    QWidget* buildUserPage();
    QWidget* buildRightsPage();
    QWidget* buildProjectPage();
    void OpenUsers(const QString& currentId = {});
    void ShowCurrentUser();
    void SetEditing(bool editing, bool adding);
    void PageControl1Change(int page);
    void SetButtons();
    void FillUserLists();
    void KXDBComboBoxComposeClick();
    void CheckSelect();
    void ShowTicks();
    void CBClick(TRightBox box);
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void ShowProjectUsers();
    // System users' rows stand out in the user grid.
    void DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const;
    QString CurrentProjectId() const;

    std::unique_ptr<TKXQuery> m_query;
    std::unique_ptr<TKXQuery> m_rights;  // the rows of the chosen project
    std::unique_ptr<TRightTicks> m_ticks;
    bool m_editing = false;
    bool m_adding = false;
    bool m_updating = false;
    int m_page = 0;
};
