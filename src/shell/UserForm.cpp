/*
 * Runs the three-page window for users, their program rights and their project rights. Query holds
 * the user list and QyRight the project rows; changing the page points EditQuery and NavQuery at
 * one of them, so that the toolbar works on the list in view. The rights page edits no record: the
 * user, group and program chosen there go to TRightTicks, which stores each tick at once, and
 * ShowTicks copies its state back to the boxes. OpenUsers and the find both end in FillUserLists,
 * which keeps the name list in step with Query.
 */
#include "shell/UserForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/find/FindSimpleFormDialog.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/edit/KXPageControl.h"
#include "component/tree/KXTreeView.h"
#include "component/dialog/QueryWithProgress.h"
#include "component/pick/SelectForm.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "shell/UserFormFields.h"
#include "shell/UserListReport.h"
#include "shell/UserRecords.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The leading blank lets this be appended straight to the select or to a find condition.
constexpr const char* kUsersOrder = " ORDER BY USE_ID";

// An empty dataset has no current row to read, so it yields an empty text.
QString fieldText(TDataSet& data, const char* name)
{
    return data.isEmpty() ? QString() : data.fieldByName(name).asString();
}

TInsertData fixedValue(const char* field, const char* value)
{
    TInsertData entry;
    entry.FieldName = field;
    entry.Kind = "A";
    entry.Value = value;
    return entry;
}
}  // namespace

TUserForm::TUserForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kUserFormKey);
    setWindowTitle("用户管理窗口");
    setFixedHeight(460);
    // Whoever may open the window may use all of it.
    Rights.Add = Rights.Edit = Rights.Delete = Rights.Browse = Rights.Print = true;
    KXChild->DataBaseName = kMainDatabaseName;
    // TRightTicks keeps a reference to *KXChild and not a copy, so KXChild has to exist before it
    // and stay while it is used.
    m_ticks = std::make_unique<TRightTicks>(*KXChild);
    Button_Other->hide();
    ShowMoveButtons();

    Query->SetTableName("SYS_USER_TABLE");
    Query->setSql(UserListSelect() + kUsersOrder);
    UpdateSQL1 = UserListStatements();
    Query->SetFieldsData(UserListFields());
    Query->SetCheckData(UserListChecks());
    Query->SetActiveControl("KXDBEdit1");
    // Throwing EAbort from this hook is how QueryBeforePost stops a new user from being stored.
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };

    QyRight = new TKXQuery(this);
    QyRight->setObjectName("QyRight");
    QyRight->setSql(ProjectRightsSelect());
    QyRight->cachedUpdates = true;
    UpRight = ProjectRightStatements();
    // The query is given the address of UpRight, which is why the statements are a member and not
    // a local of the constructor.
    QyRight->updateObject = &UpRight;
    QyRight->SetActiveControl("KXComboEdit2");
    DSRight = new TKXDataSource(this);
    DSRight->setObjectName("DSRight");
    DSRight->SetDataSet(QyRight);
    DSRight->ActiveColor = true;
    QyRight->KXDS = DSRight;

    FindSimpleFormDialog = new TFindSimpleFormDialog(this);
    PageControl1 = named(new TKXPageControl(Panel1), "PageControl1");
    SheetUser = buildUserPage();
    SheetUserRight = buildRightsPage();
    SheetCompanyRight = buildProjectPage();
    // CurrentPage casts the tab index to Page, so the tabs must be added in the order of that
    // enumeration.
    PageControl1->addTab(SheetUser, "用户列表");
    PageControl1->addTab(SheetUserRight, "用户权限");
    PageControl1->addTab(SheetCompanyRight, "物业项目权限");
    PageControl1->SetDataSource(1, DS);
    PageControl1->SetDataSource(2, DSRight);
    PageControl1->HookChanging();
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    // Connected only after the tabs are in: QTabWidget reports a change of page when its first tab
    // is added, and PageControl1Change should not run on a half-built form.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { RunGuarded([this] { PageControl1Change(); }); });
    FindSimpleFormDialog->SetFieldsData(Query->FieldsData());
    // The user list offers its find "全部数据".
    FindSimpleFormDialog->TableName = "SYS_USER_TABLE";

    DS->OnStateChange = [this](QObject*) { DSStateChange(); };
    DSRight->OnStateChange = [this](QObject*) {
        // The project cannot change under a record in work.
        KXTreeView->setEnabled(!DSRight->Editing());
        SetButtons();
    };
}

TUserForm::~TUserForm() = default;


// QyRight gets its connection here but stays closed until ShowProjectRights opens it for a
// project; the user list is read at once.
void TUserForm::FormCreate()
{
    TKXDForm::FormCreate();
    QyRight->SqlType = GSqlType;
    QyRight->connectionName = kMainDatabaseName;
    OpenUsers();
}

void TUserForm::FormShow()
{
    TKXDForm::FormShow();
    FindSimpleFormDialog->ColorOnFocus = GFocusColor;
    FindSimpleFormDialog->Color = GEditColor;
    Query->SetAuditStamps();
    // A new user starts as active and as no system user unless the form is told otherwise.
    Query->InsertData()->push_back(fixedValue("STOP_RIGHT", kUserActive));
    Query->InsertData()->push_back(fixedValue("SYS_USER", "否"));
    QyRight->SetAuditStamps();
    PrepareQuery(*QyRight);
    PrepareDataSource(*DSRight);
    SetButtons();
}

void TUserForm::FormClose()
{
    TKXDForm::FormClose();
    DeleteStaleLayoutRows();
}

TUserForm::Page TUserForm::CurrentPage() const { return Page(PageControl1->currentIndex()); }

// Reads the list again and returns to the user with currentId. With an empty id, or one no longer
// in the list, the cursor stays where opening left it.
void TUserForm::OpenUsers(const QString& currentId)
{
    Query->CloseData();
    Query->OpenData();
    for (int row = 0; !currentId.isEmpty() && row < Query->recordCount(); ++row) {
        if (Query->cellValue(row, Query->fieldIndex("USE_ID")).toString() == currentId) {
            Query->moveTo(row);
            break;
        }
    }
    FillUserLists();
}

// Adds one item per row in the order of Query, so an item's row number is also its record number;
// KXDBListBoxUserClick relies on that. The id travels in Qt::UserRole for CheckSelect. Clearing
// the list drops the chosen user, so the ticks are cleared with it.
void TUserForm::FillUserLists()
{
    KXDBListBoxUser->clear();
    for (int row = 0; row < Query->recordCount(); ++row) {
        auto* item = new QListWidgetItem(Query->cellValue(row, Query->fieldIndex("USE_NAME")).toString(), KXDBListBoxUser);
        item->setData(Qt::UserRole, Query->cellValue(row, Query->fieldIndex("USE_ID")));
    }
    m_ticks->Clear();
    ShowTicks();
}

// " ab01 " becomes "AB01"; the name loses its outer blanks but keeps its case. It runs before the
// duplicate checks and again before the post, and a second run changes nothing.
void TUserForm::TrimUserKeys()
{
    TField id = Query->fieldByName("USE_ID");
    id.setAsString(id.asString().trimmed().toUpper());
    TField name = Query->fieldByName("USE_NAME");
    name.setAsString(name.asString().trimmed());
}

void TUserForm::QueryBeforePost()
{
    TrimUserKeys();
    // Only a new user gets a verifier from the two password boxes; saving an edited user leaves
    // the stored password alone.
    if (Query->state() != DataSetState::Insert)
        return;
    const QString verifier = InitialPasswordVerifier(KXEditPassword1->text(), KXEditPassword2->text());
    // An empty verifier means the typed passwords were not accepted. The exception ends the post,
    // and the record stays open for another try.
    if (verifier.isEmpty()) {
        KXEditPassword1->setFocus();
        throw EAbort();
    }
    Query->fieldByName(kVerifierField).setAsString(verifier);
}

void TUserForm::DSStateChange()
{
    // While a user is added or edited the arrow keys stay in the controls.
    KXChild->Options = DS->Editing() ? moEnter : moEnter | moUpDn;
    const bool adding = Query->state() == DataSetState::Insert;
    // The password boxes serve only while a user is being added. Leaving that state empties them,
    // so nothing typed for one user is still there for the next.
    for (QLineEdit* box : {KXEditPassword1, KXEditPassword2}) {
        box->setEnabled(adding);
        if (!adding)
            box->clear();
    }
    SetButtons();
}

void TUserForm::SetButtons()
{
    const Page page = CurrentPage();
    const bool list = page != RightsPage;
    // EditQuery still points at the previous page's query while the rights page is shown, so the
    // page is tested first. On the rights page every button set here is therefore disabled.
    const bool editing = list && EditQuery->isEditing();
    for (QToolButton* b : {button_add, button_edit, button_delete, button_find, button_First, button_Prior, button_next,
                           button_Last})
        b->setEnabled(list && !editing);
    button_save->setEnabled(editing);
    button_cancel->setEnabled(editing);
    button_print->setEnabled(page == UserPage && !editing);
}

void TUserForm::PageControl1Change()
{
    switch (CurrentPage()) {
    case UserPage:
        EditQuery = NavQuery = Query;
        break;
    // Both pointers keep the query of the page left before; SetButtons switches off the buttons
    // that would use it.
    case RightsPage:
        break;
    case ProjectPage:
        // The tree is built on the first visit to this page and kept afterwards. m_buildingTree is
        // up while the root is created and selected; the rights are then shown once by the call
        // below.
        if (!KXTreeView->RootNode()) {
            m_buildingTree = true;
            KXTreeView->CreateRootNode();
            KXTreeView->setCurrentItem(KXTreeView->RootNode());
            m_buildingTree = false;
        }
        EditQuery = NavQuery = QyRight;
        ShowProjectRights();
        break;
    }
    SetButtons();
}

void TUserForm::button_addClick()
{
    if (CurrentPage() == ProjectPage && CurrentProjectId().isEmpty()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    TKXDForm::button_addClick();
    // Set after the inherited click, which starts the new record; the project comes from the tree
    // and not from typing.
    if (CurrentPage() == ProjectPage)
        QyRight->fieldByName("ROOM_TYPE_ID").setAsString(CurrentProjectId());
}

void TUserForm::button_editClick()
{
    TKXDForm::button_editClick();
    // Editing tells whether the inherited click really began an edit; if not, the number box is
    // left as it is.
    if (CurrentPage() != UserPage || !Editing)
        return;
    // A saved user keeps his number.
    KXDBEdit1->SetReadOnly(true);
    KXDBEdit1->setControlColours(ColourFromTColor(GBrowseColor), ColourFromTColor(GBrowseColor));
}

void TUserForm::button_saveClick()
{
    // The box being typed in hands its text to the record first.
    ToolBar1->setFocus();
    const bool userPage = CurrentPage() == UserPage;
    // Noted before the save, because a completed post takes the query out of the Insert state.
    const bool newUser = userPage && Query->state() == DataSetState::Insert;
    if (userPage && Query->isEditing()) {
        // A system user marked as stopped does not end the save: the mark is set back to active,
        // and the record is stored that way.
        if (fieldText(*Query, "SYS_USER") == "是" && fieldText(*Query, "STOP_RIGHT") == kUserStopped) {
            ShowInfoBox("该用户是系统管理员,不能被停用");
            Query->fieldByName("STOP_RIGHT").setAsString(kUserActive);
        }
        // The duplicate checks compare the values as they will be stored.
        TrimUserKeys();
    }
    TKXDForm::button_saveClick();
    Adding = false;
    if (!newUser)
        return;
    // Read again, so that the list holds no verifier.
    OpenUsers(fieldText(*Query, "USE_ID"));
    ShowSuccessBox("新用户已保存。请把增加时输入的初始口令告诉该用户，由他登录后修改。");
}

void TUserForm::button_cancelClick()
{
    TKXDForm::button_cancelClick();
    Adding = false;
}

// The project page uses the inherited delete on its own rows. The user page goes through
// DeleteUser and reads the list again only if that reports success; the rights page deletes
// nothing.
void TUserForm::button_deleteClick()
{
    if (Query->isEmpty())
        return;
    if (CurrentPage() == ProjectPage) {
        TKXDForm::button_deleteClick();
        return;
    }
    if (CurrentPage() == UserPage && DeleteUser(fieldText(*Query, "USE_ID")))
        OpenUsers();
}

void TUserForm::button_findClick()
{
    if (Query->isEditing() || !FindSimpleFormDialog->Execute())
        return;
    QString condition;
    FindSimpleFormDialog->GetCondition(condition);
    // A find for all data drops the WHERE part, since there may be no condition to put after it.
    // The order is appended last in both cases.
    const QString sql = FindSimpleFormDialog->GetAllData() ? UserListSelect() : UserListSelect() + " WHERE " + condition;
    RunQueryWithProgress(*Query, sql + kUsersOrder);
    FillUserLists();
}

void TUserForm::button_printClick() { PreviewUserList(*Query, this); }

void TUserForm::KXDBListBoxUserClick()
{
    // Remembers that a user was picked by hand, which CheckSelect asks for before it loads any
    // rights.
    m_userClicked = true;
    // The clicked name becomes the current user of the list.
    if (QListWidgetItem* item = KXDBListBoxUser->currentItem())
        Query->moveTo(KXDBListBoxUser->row(item));
    CheckSelect();
}

void TUserForm::KXDBComboBoxComposeClick()
{
    KXDBListBoxProgram->clear();
    // Without a group there are no programs to list, and ticks from an earlier choice must not
    // stay in view.
    if (KXDBComboBoxCompose->currentIndex() < 0) {
        m_ticks->Clear();
        ShowTicks();
        return;
    }
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT PROGRAM_ID, PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? ORDER BY PROGRAM_ID",
                                 {KXDBComboBoxCompose->currentData().toInt()});
    while (query->isActive() && query->isValid()) {
        auto* item = new QListWidgetItem(query->value(1).toString(), KXDBListBoxProgram);
        item->setData(Qt::UserRole, query->value(0));
        if (!query->next())
            break;
    }
    // The reopened list stands on its first program, and the boxes follow it.
    if (KXDBListBoxProgram->count() > 0)
        KXDBListBoxProgram->setCurrentRow(0);
    CheckSelect();
}

// Loads the boxes once a user and a program have both been clicked. A current item alone is no
// proof of a choice, as KXDBComboBoxComposeClick makes the first program current by itself. In
// every other case the boxes are cleared.
void TUserForm::CheckSelect()
{
    if (!m_userClicked || !m_programClicked) {
        m_ticks->Clear();
        ShowTicks();
        return;
    }
    QListWidgetItem* user = KXDBListBoxUser->currentItem();
    QListWidgetItem* program = KXDBListBoxProgram->currentItem();
    if (!user || !program) {
        m_ticks->Clear();
    } else {
        m_ticks->Load(user->data(Qt::UserRole).toString(), KXDBComboBoxCompose->currentData().toString(),
                      program->data(Qt::UserRole).toString());
    }
    ShowTicks();
}

void TUserForm::ShowTicks()
{
    // setChecked can signal like a click. The flag makes CBClick ignore it, so showing the rights
    // does not write them back.
    m_updating = true;
    Panel6->setEnabled(m_ticks->Loaded());
    for (int box = 0; box < kRightBoxCount; ++box) {
        // With nothing loaded the single boxes count as enabled, and Panel6 blocks them as a
        // whole.
        CB[box]->setEnabled(!m_ticks->Loaded() || m_ticks->Enabled(TRightBox(box)));
        CB[box]->setChecked(m_ticks->Ticked(TRightBox(box)));
    }
    m_updating = false;
}

void TUserForm::CBClick(TRightBox box)
{
    if (m_updating)
        return;
    m_ticks->SetTicked(box, CB[box]->isChecked());
    // Shown again because one click can change more than its own box: ticking CB1 also ticks CB2,
    // and unticking CB2 while CB1 is ticked puts the tick back.
    ShowTicks();
}

// The root has level 0 and is no project, so it gives an empty id just as no selection does. A
// deeper node gives the id of the first-level project above it.
QString TUserForm::CurrentProjectId() const
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    return node && TKXTreeView::Level(node) > 0 ? KXTreeView->GetLevel1NodeId(node) : QString();
}

void TUserForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    // Only the root has children here: its projects, which get no expand button.
    KXTreeView->ClearNodeQueries();
    if (node == KXTreeView->RootNode())
        SetFirstLevelQuery(*KXTreeView, kProjectTree);
}

void TUserForm::ShowProjectRights()
{
    const QString project = CurrentProjectId();
    KXEdit61->setText(project.isEmpty() ? QString() : KXTreeView->GetLevel1NodeName(KXTreeView->currentItem()));
    // Without a project the query runs with the root's id in place of a project id.
    const QString shown = project.isEmpty() ? QString(kTreeRootId) : project;
    // Rows of this project already in view are not read again. An empty result names no project,
    // so it is always reopened.
    if (QyRight->isActive() && !QyRight->isEmpty() && fieldText(*QyRight, "ROOM_TYPE_ID") == shown)
        return;
    QyRight->CloseData();
    QyRight->setPositionalParams({shown});
    QyRight->OpenData();
}

// Fills the user of the project right being edited; outside an edit it does nothing. The users
// dataset belongs to the local picker, so its values are copied before the function returns.
void TUserForm::ChooseProjectUser(bool fromSelect)
{
    if (!QyRight->isEditing())
        return;
    TSelectForm picker(this);
    SetControlColour(picker.DBGrid(), ColourFromTColor(GEditColor));
    TDataSet& users = picker.Query_Select;
    users.connectionName = kMainDatabaseName;
    users.setSql("SELECT USE_ID,USE_NAME FROM SYS_USER_TABLE ORDER BY " +
                 SqlDialect::of(kMainDatabaseName).pinyinOrder("USE_NAME"));
    users.open();
    users.fieldDisplay(0).label = "用户编号";
    users.fieldDisplay(1).label = "用户姓名";
    if (users.isEmpty()) {
        ShowInfoBox("用户资料数据库不能找不到符合条件的用户记录");
        return;
    }
    users.first();
    // With fromSelect set and a single user in the table, that user is taken without a dialog;
    // with two users, or without fromSelect, the picker opens, and cancelling it leaves the record
    // unchanged.
    if (!(fromSelect && users.recordCount() == 1)) {
        ForceFocus(&picker);
        if (RunModal(picker) != QDialog::Accepted)
            return;
    }
    // Name and id are taken from the same row, so the name shown and the id stored belong
    // together.
    QyRight->fieldByName("USE_NAME").setAsString(users.fieldByName("USE_NAME").asString());
    QyRight->fieldByName("USE_ID").setAsString(users.fieldByName("USE_ID").asString());
    KXDBEdit9->setFocus();
}

// Marks the rows of system users in green. A selected row gets only a lighter font and keeps its
// selection background; other users' rows, and a query without the SYS_USER field, keep the grid's
// own colours.
void TUserForm::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const
{
    const int column = Query->fieldIndex("SYS_USER");
    if (column < 0 || Query->cellValue(cell.row, column).toString() != "是")
        return;
    if (state & QStyle::State_Selected) {
        canvas.fontColor = QColor(230, 255, 230);
        return;
    }
    canvas.brushColor = QColor(200, 255, 214);
    canvas.fontColor = Qt::black;
}
