#pragma once
// The user administration window: the users, their rights per program, and the first-level
// projects each user may see. The user list never reads the password column; a new user's
// verifier is written by the insert alone.

#include "component/grid/GridCellAttr.h"
#include "framework/KXDForm.h"
#include "shell/RightTicks.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTreeWidgetItem;
class TFindSimpleFormDialog;
class TKXDBComboBox;
class TKXDBComboEdit;
class TKXDBEdit;
class TKXEdit;
class TKXNDBGrid;
class TKXPageControl;
class TKXTreeView;

inline constexpr const char* kUserFormKey = "UserForm";

class TUserForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TUserForm(QWidget* owner = nullptr);
    ~TUserForm() override;

    enum Page { UserPage, RightsPage, ProjectPage };

    TKXPageControl* PageControl1;
    QWidget* SheetUser;
    QWidget* SheetUserRight;
    QWidget* SheetCompanyRight;
    TKXDBEdit* KXDBEdit1;  // user number
    TKXDBEdit* KXDBEdit2;  // user name
    TKXDBComboBox* KXDBComboBox1;  // state
    TKXDBEdit* KXDBEdit3;  // note
    QLineEdit* KXEditPassword1;  // initial password, typed twice when adding
    QLineEdit* KXEditPassword2;
    TKXNDBGrid* DBGrid1;
    QListWidget* KXDBListBoxUser;
    QComboBox* KXDBComboBoxCompose;
    QListWidget* KXDBListBoxProgram;
    QWidget* Panel6;
    std::array<QCheckBox*, kRightBoxCount> CB{};
    TKXTreeView* KXTreeView;  // the root and the first-level projects
    TKXEdit* KXEdit61;  // the chosen project's name
    TKXDBComboEdit* KXComboEdit2;  // user of the project right, with the user picker
    TKXDBEdit* KXDBEdit8;  // that user's number
    TKXDBEdit* KXDBEdit9;  // note of the project right
    TKXNDBGrid* DBGrid2;  // users who may see the chosen project
    TKXQuery* QyRight;
    TKXDataSource* DSRight;
    TUpdateSql UpRight;
    TFindSimpleFormDialog* FindSimpleFormDialog;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button_findClick() override;
    void button_printClick() override;

private:
    QWidget* buildUserPage();
    QWidget* buildRightsPage();
    QWidget* buildProjectPage();
    Page CurrentPage() const;
    void OpenUsers(const QString& currentId = {});
    void QueryBeforePost();
    void TrimUserKeys();
    void DSStateChange();
    void SetButtons();
    void PageControl1Change();
    void FillUserLists();
    void KXDBListBoxUserClick();
    void KXDBComboBoxComposeClick();
    void CheckSelect();
    void ShowTicks();
    void CBClick(TRightBox box);
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void ShowProjectRights();
    void ChooseProjectUser(bool fromSelect);
    // System users' rows stand out in the user grid.
    void DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const;
    QString CurrentProjectId() const;

    std::unique_ptr<TRightTicks> m_ticks;
    bool m_updating = false;  // the program is setting the right boxes
    bool m_buildingTree = false;
    // Rights show only after both lists have been clicked once.
    bool m_userClicked = false;
    bool m_programClicked = false;
};
