#include "shell/UserForm.h"

#include "component/FindSimpleFormDialog.h"
#include "component/GridExcelExport.h"
#include "component/CodedTreeQueries.h"
#include "component/KXNDBGrid.h"
#include "component/KXTreeView.h"
#include "component/QueryWithProgress.h"
#include "foundation/Globals.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"
#include "shell/ProjectRights.h"
#include "shell/UserFormFields.h"
#include "shell/UserRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kUsersSelect = QString("SELECT %1 FROM SYS_USER_TABLE").arg(kUserListColumns);
constexpr const char* kUsersOrder = " ORDER BY USE_ID";
constexpr const char* kPageLocked = "必须先保存或取消新增的数据或修改后的数据";
constexpr const char* kProjectUsersSql =
    "SELECT U.USE_NAME, R.USE_ID, R.NOTE, R.CREATE_NAME, R.CREATE_DATE, R.EDIT_NAME, R.EDIT_DATE "
    "FROM SYS_USER_REGION_RIGHT_TABLE R LEFT JOIN SYS_USER_TABLE U ON U.USE_ID = R.USE_ID "
    "WHERE R.ROOM_TYPE_ID = ? ORDER BY R.USE_ID";
// The boxes from top to bottom.
constexpr TRightBox kBoxOrder[] = {CB1, CB2, CB3, CB4, CB6, CB5};

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

QString fieldText(TDataSet& data, const char* name)
{
    return data.isEmpty() ? QString() : data.fieldByName(name).asString();
}
}  // namespace

TUserForm::TUserForm(QWidget* owner)
    : TKXAppForm(owner), m_query(std::make_unique<TKXQuery>(this)), m_rights(std::make_unique<TKXQuery>(this))
{
    setObjectName("UserForm");
    setWindowTitle("用户管理窗口");
    setFixedHeight(460);
    KXChild->setObjectName("KXChild");
    KXChild->DataBaseName = kMainDatabaseName;
    m_ticks = std::make_unique<TRightTicks>(*KXChild);
    button_check->hide();
    Button_Other->hide();
    Button_Excel = AddToolButton("Button_Excel", "导到Excel", true, button_close);
    connect(Button_Excel, &QToolButton::clicked, this, [this] { Button_ExcelClick(); });
    FindSimpleFormDialog = new TFindSimpleFormDialog(this);
    FindSimpleFormDialog->ColorOnFocus = GFocusColor;
    FindSimpleFormDialog->Color = GEditColor;
    for (QToolButton* b : {button_First, button_Prior, button_next, button_Last})
        b->show();

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    SheetUser = buildUserPage();
    SheetUserRight = buildRightsPage();
    SheetCompanyRight = buildProjectPage();
    PageControl1->addTab(SheetUser, "用户列表");
    PageControl1->addTab(SheetUserRight, "用户权限");
    PageControl1->addTab(SheetCompanyRight, "物业项目权限");
    FormLayout()->addWidget(PageControl1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { PageControl1Change(page); });

    FindSimpleFormDialog->SetFieldsData(DBGrid1->FieldsData());
    m_query->setSql(kUsersSelect + kUsersOrder);
    OpenUsers();
    SetEditing(false, false);
}

TUserForm::~TUserForm()
{
    if (KXChild)
        KXChild->FormDestroy();
}

TDataSet& TUserForm::Query() const { return *m_query; }

QWidget* TUserForm::buildUserPage()
{
    auto* page = named(new QWidget, "SheetUser");
    auto* layout = new QVBoxLayout(page);
    auto* record = new QFormLayout;
    KXDBEdit1 = named(new QLineEdit(page), "KXDBEdit1");
    KXDBEdit1->setMaxLength(6);
    KXDBEdit2 = named(new QLineEdit(page), "KXDBEdit2");
    KXDBComboBox1 = named(new QComboBox(page), "KXDBComboBox1");
    KXDBComboBox1->addItems({kUserActive, kUserStopped});
    KXDBEdit3 = named(new QLineEdit(page), "KXDBEdit3");
    KXEditPassword1 = named(new QLineEdit(page), "KXEditPassword1");
    KXEditPassword2 = named(new QLineEdit(page), "KXEditPassword2");
    for (QLineEdit* box : {KXEditPassword1, KXEditPassword2})
        box->setEchoMode(QLineEdit::Password);
    record->addRow("用户编号", KXDBEdit1);
    record->addRow("用户姓名", KXDBEdit2);
    record->addRow("用户状态", KXDBComboBox1);
    record->addRow("备注", KXDBEdit3);
    record->addRow("初始口令", KXEditPassword1);
    record->addRow("确认口令", KXEditPassword2);
    layout->addLayout(record);
    DBGrid1 = named(new TKXNDBGrid(page), "DBGrid1");
    DBGrid1->NoSaveLayout = true;  // no stored layout: the grid shows the descriptions as they are
    const TFieldsDataArray fields = UserListFields();
    m_query->SetFieldsData(fields);
    m_query->DBNGride = DBGrid1;
    DBGrid1->SetFieldsData(fields);
    DBGrid1->SetDataSet(m_query.get());
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        DBGrid1ApplyCellAttr(cell, canvas, state);
    };
    layout->addWidget(DBGrid1, 1);
    return page;
}

QWidget* TUserForm::buildRightsPage()
{
    auto* page = named(new QWidget, "SheetUserRight");
    auto* layout = new QHBoxLayout(page);
    KXDBListBoxUser = named(new QListWidget(page), "KXDBListBoxUser");
    auto* programs = new QVBoxLayout;
    KXDBComboBoxCompose = named(new QComboBox(page), "KXDBComboBoxCompose");
    KXDBListBoxProgram = named(new QListWidget(page), "KXDBListBoxProgram");
    programs->addWidget(KXDBComboBoxCompose);
    programs->addWidget(KXDBListBoxProgram);
    Panel6 = named(new QWidget(page), "Panel6");
    auto* boxes = new QVBoxLayout(Panel6);
    auto* all = named(new QPushButton("全选", Panel6), "SpeedButton3");
    auto* invert = named(new QPushButton("反选", Panel6), "SpeedButton4");
    boxes->addWidget(all);
    boxes->addWidget(invert);
    boxes->addWidget(new QLabel("权限", Panel6));
    for (TRightBox box : kBoxOrder) {
        CB[box] = new QCheckBox(TRightTicks::Caption(box), Panel6);
        CB[box]->setObjectName(QString("CB%1").arg(int(box) + 1));
        boxes->addWidget(CB[box]);
        connect(CB[box], &QCheckBox::clicked, this, [this, box] { CBClick(box); });
    }
    boxes->addStretch();
    layout->addWidget(KXDBListBoxUser);
    layout->addLayout(programs);
    layout->addWidget(Panel6);

    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT COMPOSE_ID, COMPOSE_NAME FROM SYS_COMPOSE_TABLE ORDER BY COMPOSE_ID");
    while (query->isActive() && query->isValid()) {
        KXDBComboBoxCompose->addItem(query->value(1).toString(), query->value(0));
        if (!query->next())
            break;
    }
    KXDBComboBoxCompose->setCurrentIndex(-1);
    connect(KXDBComboBoxCompose, &QComboBox::currentIndexChanged, this, [this] { KXDBComboBoxComposeClick(); });
    connect(KXDBListBoxUser, &QListWidget::itemClicked, this, [this] { CheckSelect(); });
    connect(KXDBListBoxProgram, &QListWidget::itemClicked, this, [this] { CheckSelect(); });
    connect(all, &QPushButton::clicked, this, [this] {
        m_ticks->SelectAll();
        ShowTicks();
    });
    connect(invert, &QPushButton::clicked, this, [this] {
        m_ticks->Invert();
        ShowTicks();
    });
    m_ticks->Clear();
    ShowTicks();
    return page;
}

QWidget* TUserForm::buildProjectPage()
{
    auto* page = named(new QWidget, "SheetCompanyRight");
    auto* layout = new QHBoxLayout(page);
    KXTreeView = named(new TKXTreeView(page), "KXTreeView");
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kProjectRootId;
    KXTreeView->RootName = "物业项目";
    // The root shows an expand button before its projects are read.
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    KXTreeView->OnChange = [this](QTreeWidgetItem*) { ShowProjectUsers(); };
    KXTreeView->HookEvents();
    auto* right = new QVBoxLayout;
    auto* record = new QFormLayout;
    KXEdit61 = named(new QLineEdit(page), "KXEdit61");
    KXEdit61->setReadOnly(true);
    KXComboEdit2 = named(new QComboBox(page), "KXComboEdit2");
    KXDBEdit9 = named(new QLineEdit(page), "KXDBEdit9");
    record->addRow("物业项目", KXEdit61);
    record->addRow("用户名称", KXComboEdit2);
    record->addRow("备注", KXDBEdit9);
    DBGrid2 = named(new TKXNDBGrid(page), "DBGrid2");
    DBGrid2->NoSaveLayout = true;
    const TFieldsDataArray fields = ProjectRightFields();
    m_rights->SetFieldsData(fields);
    m_rights->DBNGride = DBGrid2;
    DBGrid2->SetFieldsData(fields);
    m_rights->setSql(kProjectUsersSql);
    DBGrid2->SetDataSet(m_rights.get());
    right->addLayout(record);
    right->addWidget(DBGrid2, 1);
    right->addWidget(new QLabel("权限使用说明", page));
    right->addWidget(new QLabel("如果用户没有某个物业项目权限,该物业项目就不显示,有管理权限的有全部物业项目权限。", page));
    layout->addWidget(KXTreeView);
    layout->addLayout(right, 1);
    return page;
}

void TUserForm::OpenUsers(const QString& currentId)
{
    m_query->CloseData();
    m_query->OpenData();
    for (m_query->first(); !currentId.isEmpty() && !m_query->eof(); m_query->next())
        if (fieldText(*m_query, "USE_ID") == currentId)
            break;
    if (m_query->eof() && !m_query->isEmpty())
        m_query->first();
    FillUserLists();
    ShowCurrentUser();
}

void TUserForm::FillUserLists()
{
    KXDBListBoxUser->clear();
    KXComboEdit2->clear();
    for (int row = 0; row < m_query->recordCount(); ++row) {
        const QString id = m_query->cellValue(row, m_query->fieldIndex("USE_ID")).toString();
        const QString name = m_query->cellValue(row, m_query->fieldIndex("USE_NAME")).toString();
        auto* item = new QListWidgetItem(name, KXDBListBoxUser);
        item->setData(Qt::UserRole, id);
        KXComboEdit2->addItem(name, id);
    }
    KXComboEdit2->setCurrentIndex(-1);
}

void TUserForm::ShowCurrentUser()
{
    KXDBEdit1->setText(fieldText(*m_query, "USE_ID"));
    KXDBEdit2->setText(fieldText(*m_query, "USE_NAME"));
    KXDBComboBox1->setCurrentText(m_query->isEmpty() ? QString(kUserActive) : fieldText(*m_query, "STOP_RIGHT"));
    KXDBEdit3->setText(fieldText(*m_query, "NOTE"));
    KXEditPassword1->clear();
    KXEditPassword2->clear();
}

void TUserForm::SetEditing(bool editing, bool adding)
{
    m_editing = editing;
    m_adding = adding;
    const bool userPage = m_page == 0;
    KXDBEdit1->setReadOnly(!adding);
    for (QLineEdit* box : {KXDBEdit2, KXDBEdit3})
        box->setReadOnly(!editing);
    KXDBComboBox1->setEnabled(editing);
    KXEditPassword1->setEnabled(adding);
    KXEditPassword2->setEnabled(adding);
    KXComboEdit2->setEnabled(editing && m_page == 2);
    KXDBEdit9->setReadOnly(!(editing && m_page == 2));
    KXTreeView->setEnabled(!editing);
    const bool listPage = m_page != 1;
    button_add->setEnabled(listPage && !editing);
    button_edit->setEnabled(userPage && !editing && !m_query->isEmpty());
    button_delete->setEnabled(listPage && !editing);
    button_save->setEnabled(editing);
    button_cancel->setEnabled(editing);
    button_find->setEnabled(listPage && !editing);
    Button_Excel->setEnabled(userPage && !editing);
    button_print->setEnabled(false);  // the user list report is not part of this window yet
    for (QToolButton* b : {button_First, button_Prior, button_next, button_Last})
        b->setEnabled(userPage && !editing);
}

void TUserForm::PageControl1Change(int page)
{
    if (m_editing && page != m_page) {
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentIndex(m_page);
        ShowInfoBox(kPageLocked);
        return;
    }
    m_page = page;
    SetEditing(false, false);
    if (page == 2 && !KXTreeView->RootNode()) {
        KXTreeView->CreateRootNode();
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
    }
}

void TUserForm::button_addClick()
{
    if (m_page == 2 && CurrentProjectId().isEmpty()) {
        ShowInfoBox("必须选择一个物业项目节点");
        return;
    }
    if (m_page == 0) {
        KXDBEdit1->clear();
        KXDBEdit2->clear();
        KXDBComboBox1->setCurrentText(kUserActive);
        KXDBEdit3->clear();
        KXEditPassword1->clear();
        KXEditPassword2->clear();
    } else {
        KXComboEdit2->setCurrentIndex(-1);
        KXDBEdit9->clear();
    }
    SetEditing(true, m_page == 0);
    (m_page == 0 ? KXDBEdit1 : static_cast<QWidget*>(KXComboEdit2))->setFocus();
}

void TUserForm::button_editClick()
{
    if (m_page != 0 || m_query->isEmpty())
        return;
    SetEditing(true, false);
    KXDBEdit2->setFocus();
}

void TUserForm::button_saveClick()
{
    if (!m_editing)
        return;
    if (m_page == 2) {
        if (!AddProjectRight(KXComboEdit2->currentData().toString(), CurrentProjectId(), KXDBEdit9->text())) {
            KXComboEdit2->setFocus();
            return;
        }
        SetEditing(false, false);
        ShowProjectUsers();
        return;
    }
    TUserRecord user{KXDBEdit1->text(), KXDBEdit2->text(), KXDBComboBox1->currentText(), KXDBEdit3->text()};
    if (m_adding) {
        if (!AddUser(user, KXEditPassword1->text(), KXEditPassword2->text()))
            return;
        user = NormalisedUser(user);
        SetEditing(false, false);
        OpenUsers(user.id);
        ShowInfoBox("新用户已保存,登录口令是增加时输入的初始口令");
        return;
    }
    const bool changed = ChangeUser(user);
    KXDBComboBox1->setCurrentText(user.state);
    if (!changed)
        return;
    SetEditing(false, false);
    OpenUsers(user.id);
}

void TUserForm::button_cancelClick()
{
    SetEditing(false, false);
    ShowCurrentUser();
    ShowProjectUsers();
}

void TUserForm::button_findClick()
{
    if (m_editing || !FindSimpleFormDialog->Execute())
        return;
    QString condition;
    FindSimpleFormDialog->GetCondition(condition);
    const QString sql = FindSimpleFormDialog->GetAllData() ? kUsersSelect : kUsersSelect + " WHERE " + condition;
    RunQueryWithProgress(*m_query, sql + kUsersOrder);
    FillUserLists();
    ShowCurrentUser();
    SetEditing(false, false);
}

void TUserForm::Button_ExcelClick()
{
    TKXExcel excel;
    excel.ReportName = "用户列表";
    ExportGridToExcel(excel, *DBGrid1);
}

void TUserForm::button_deleteClick()
{
    if (m_query->isEmpty() || m_editing)
        return;
    if (m_page == 0) {
        if (DeleteUser(fieldText(*m_query, "USE_ID")))
            OpenUsers();
        SetEditing(false, false);
    } else if (m_page == 2) {
        if (!m_rights->isEmpty() && DeleteProjectRight(fieldText(*m_rights, "USE_ID"), CurrentProjectId()))
            ShowProjectUsers();
    }
}

void TUserForm::button_FirstClick()
{
    m_query->first();
    ShowCurrentUser();
}
void TUserForm::Button_PriorClick()
{
    m_query->prior();
    ShowCurrentUser();
}
void TUserForm::Button_NextClick()
{
    m_query->next();
    ShowCurrentUser();
}
void TUserForm::button_LastClick()
{
    m_query->last();
    ShowCurrentUser();
}

void TUserForm::KXDBComboBoxComposeClick()
{
    KXDBListBoxProgram->clear();
    m_ticks->Clear();
    ShowTicks();
    if (KXDBComboBoxCompose->currentIndex() < 0)
        return;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT PROGRAM_ID, PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? ORDER BY PROGRAM_ID",
                                 {KXDBComboBoxCompose->currentData().toInt()});
    while (query->isActive() && query->isValid()) {
        auto* item = new QListWidgetItem(query->value(1).toString(), KXDBListBoxProgram);
        item->setData(Qt::UserRole, query->value(0));
        if (!query->next())
            break;
    }
}

void TUserForm::CheckSelect()
{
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
    m_updating = true;
    Panel6->setEnabled(m_ticks->Loaded());
    for (int box = 0; box < kRightBoxCount; ++box) {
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
    ShowTicks();
}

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

void TUserForm::ShowProjectUsers()
{
    const QString project = CurrentProjectId();
    QTreeWidgetItem* node = KXTreeView->currentItem();
    KXEdit61->setText(project.isEmpty() ? QString() : KXTreeView->GetLevel1NodeName(node));
    m_rights->CloseData();
    m_rights->setPositionalParams({project.isEmpty() ? QString(kProjectRootId) : project});
    m_rights->OpenData();
}

void TUserForm::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const
{
    const int column = m_query->fieldIndex("SYS_USER");
    if (column < 0 || m_query->cellValue(cell.row, column).toString() != "是")
        return;
    if (state & QStyle::State_Selected) {
        canvas.fontColor = QColor(230, 255, 230);
        return;
    }
    canvas.brushColor = QColor(200, 255, 214);
    canvas.fontColor = Qt::black;
}

bool TUserForm::FormCloseQuery()
{
    if (m_editing)
        ShowInfoBox(kPageLocked);
    return !m_editing;
}

void TUserForm::FormClose()
{
    TKXAppForm::FormClose();
    DeleteStaleLayoutRows();
}
