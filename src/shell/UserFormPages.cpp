/*
 * Builds the widgets of the users window and ties them to their data and handlers. The user page
 * works on Query through DS and the project page on QyRight through DSRight, while the rights page
 * has no data source and shows what m_ticks holds. These objects are used here but not created, so
 * they must exist before the pages are built, and Query must already have its field descriptions.
 * Clicks and tree changes are passed through RunGuarded to the form's own methods, which do the
 * work.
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
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The three pages of the users window: the user list, the user's rights, the project rights.

namespace {
constexpr const char* kLayoutTable = "SYS_EMPLOYEE_DBGRID_TABLE";
// The boxes from top to bottom.
constexpr TRightBox kBoxOrder[] = {CB1, CB2, CB3, CB4, CB6, CB5};

// Both grids keep their layout under the same form name and table. That table is also on the list
// in UserLayoutTables, so the clean-up there removes the layout rows of deleted users.
void keepLayoutOf(TKXNDBGrid& grid)
{
    grid.FormName = kUserFormKey;
    grid.LayoutTable = kLayoutTable;
}
}  // namespace

QWidget* TUserForm::buildUserPage()
{
    auto* page = named(new QWidget, "SheetUser");
    auto* layout = new QVBoxLayout(page);
    auto* record = new QFormLayout;
    KXDBEdit1 = named(new TKXDBEdit(page), "KXDBEdit1");
    KXDBEdit1->SetMaxLength(6);
    KXDBEdit2 = named(new TKXDBEdit(page), "KXDBEdit2");
    KXDBEdit2->SetMaxLength(20);
    KXDBComboBox1 = named(new TKXDBComboBox(page), "KXDBComboBox1");
    // The same two constants make up the choices in the STOP_RIGHT field description, so the box
    // and the find dialog offer the same texts.
    KXDBComboBox1->addItems({kUserActive, kUserStopped});
    KXDBEdit3 = named(new TKXDBEdit(page), "KXDBEdit3");
    KXDBEdit3->SetMaxLength(30);
    const std::pair<TKXDBEdit*, const char*> bound[] = {
        {KXDBEdit1, "USE_ID"}, {KXDBEdit2, "USE_NAME"}, {KXDBEdit3, "NOTE"}};
    for (auto [edit, fieldName] : bound) {
        edit->SetDataField(fieldName);
        edit->SetDataSource(DS);
    }
    KXDBComboBox1->SetDataField("STOP_RIGHT");
    KXDBComboBox1->SetDataSource(DS);
    // Plain boxes: the data source leaves them alone, and they are open only while adding. They
    // cut nothing: a password too long is refused when the user is saved.
    KXEditPassword1 = named(new QLineEdit(page), "KXEditPassword1");
    KXEditPassword2 = named(new QLineEdit(page), "KXEditPassword2");
    for (QLineEdit* box : {KXEditPassword1, KXEditPassword2}) {
        box->setEchoMode(QLineEdit::Password);
        box->setEnabled(false);
    }
    record->addRow("用户编号", KXDBEdit1);
    record->addRow("用户姓名", KXDBEdit2);
    record->addRow("用户状态", KXDBComboBox1);
    record->addRow("备注", KXDBEdit3);
    record->addRow("初始口令", KXEditPassword1);
    record->addRow("确认口令", KXEditPassword2);
    layout->addLayout(record);
    DBGrid1 = named(new TKXNDBGrid(page), "DBGrid1");
    keepLayoutOf(*DBGrid1);
    // Query and grid are linked both ways. The grid takes its descriptions from Query at this
    // point, so they have to be set on Query before this page is built.
    Query->DBNGride = DBGrid1;
    DBGrid1->SetFieldsData(Query->FieldsData());
    DBGrid1->SetDataSet(Query);
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        DBGrid1ApplyCellAttr(cell, canvas, state);
    };
    layout->addWidget(DBGrid1, 1);
    return page;
}

QWidget* TUserForm::buildRightsPage()
{
    auto* page = named(new QWidget, "SheetUserRight");
    auto* outer = new QVBoxLayout(page);
    auto* layout = new QHBoxLayout;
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
        // The name follows the box's value, not its place on the screen: CB6 stands above CB5 and
        // still keeps its own name, so reordering kBoxOrder renames nothing.
        CB[box]->setObjectName(QString("CB%1").arg(int(box) + 1));
        boxes->addWidget(CB[box]);
        // The clicked signal is not sent by setChecked, so ticks set by the program do not come
        // back through here as if the user had made them. The box is captured by value because the
        // loop variable is gone by the time of a click.
        connect(CB[box], &QCheckBox::clicked, this, [this, box] { RunGuarded([this, box] { CBClick(box); }); });
    }
    boxes->addStretch();
    layout->addWidget(KXDBListBoxUser);
    layout->addLayout(programs);
    layout->addWidget(Panel6);
    outer->addLayout(layout, 1);
    for (const char* note :
         {"1. 有审核权限的可以修改记录的状态，状态是已审核的单据不能修改和删除。有管理权限的可以打开全部物业项目的资料。",
          "2 .有收款权限的操作人员可以进行物业收费单据的收款操作",
          "3. 授权方法： 先用鼠标点击一个用户(该用户名称上必须出现蓝道)，再在程序组下拉框中选择一个程序组，在程序列表中用鼠标点击",
          "一个程序名称(该程序名称上必须出现蓝道)，最后再用鼠标点击旁边的操作权限，"}) {
        auto* label = new QLabel(note, page);
        label->setStyleSheet("color: red");
        label->setWordWrap(true);
        outer->addWidget(label);
    }

    auto query = OpenSelectQuery(kMainDatabaseName, "SELECT COMPOSE_ID, COMPOSE_NAME FROM SYS_COMPOSE_TABLE ORDER BY COMPOSE_ID");
    // The query is expected to stand on its first row already, so the row is read before next is
    // called; calling next first would lose the first group. With two groups, the first is added,
    // next moves on, the second is added, and next fails and ends the loop. A query that is not
    // active or has no row leaves the box empty.
    while (query->isActive() && query->isValid()) {
        // The name is what the user sees; the group's id travels with the item as its data.
        KXDBComboBoxCompose->addItem(query->value(1).toString(), query->value(0));
        if (!query->next())
            break;
    }
    // Qt selects the first item added to an empty combo box, so the choice is taken back here.
    // This comes before the connect below, otherwise the reset would run KXDBComboBoxComposeClick
    // while the page is still being built.
    KXDBComboBoxCompose->setCurrentIndex(-1);
    connect(KXDBComboBoxCompose, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded([this] { KXDBComboBoxComposeClick(); }); });
    connect(KXDBListBoxUser, &QListWidget::itemClicked, this, [this] { RunGuarded([this] { KXDBListBoxUserClick(); }); });
    connect(KXDBListBoxProgram, &QListWidget::itemClicked, this, [this] {
        // Set ahead of the guarded call, so the click counts even when CheckSelect does not get
        // through.
        m_programClicked = true;
        RunGuarded([this] { CheckSelect(); });
    });
    connect(all, &QPushButton::clicked, this, [this] {
        // The button changes m_ticks first, and ShowTicks then brings the boxes into line with it;
        // the boxes are not ticked directly.
        RunGuarded([this] { m_ticks->SelectAll(); });
        ShowTicks();
    });
    connect(invert, &QPushButton::clicked, this, [this] {
        RunGuarded([this] { m_ticks->Invert(); });
        ShowTicks();
    });
    // Has to stay below the loop that fills CB, so the boxes are there when the empty state is
    // shown.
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
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = "物业项目";
    // The root shows an expand button before its projects are read.
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    KXTreeView->OnChange = [this](QTreeWidgetItem*) {
        // Filling the tree can move its current node. The flag is read at each change, not when
        // the handler is set, so rights are not queried for nodes passed over during building.
        if (!m_buildingTree)
            RunGuarded([this] { ShowProjectRights(); });
    };
    KXTreeView->HookEvents();

    auto* right = new QVBoxLayout;
    auto* record = new QFormLayout;
    KXEdit61 = named(new TKXEdit(page), "KXEdit61");
    KXEdit61->setReadOnly(true);
    KXEdit61->setProperty("tag", 4);  // shown only, whatever the data source's state
    KXComboEdit2 = named(new TKXDBComboEdit(page), "KXComboEdit2");
    KXComboEdit2->setStyleSheet("color: blue");
    KXComboEdit2->SetGlyphKind(gkEllipsis);
    KXComboEdit2->SetDataField("USE_NAME");
    KXComboEdit2->SetDataSource(DSRight);
    connect(KXComboEdit2, &TKXCustomComboEdit::ButtonClick, this,
            [this] { RunGuarded([this] { ChooseProjectUser(false); }); });
    KXComboEdit2->OnSelect = [this](bool& selected) {
        // Set before the guarded call, so the caller gets true whatever comes of the choice. The
        // button and this handler share ChooseProjectUser and differ in its argument: false from
        // the button, true from here.
        selected = true;
        RunGuarded([this] { ChooseProjectUser(true); });
    };
    KXDBEdit8 = named(new TKXDBEdit(page), "KXDBEdit8");
    // Same tag as KXEdit61: the number is shown beside the chosen user's name and is not typed.
    KXDBEdit8->setProperty("tag", 4);
    KXDBEdit8->SetDataField("USE_ID");
    KXDBEdit8->SetDataSource(DSRight);
    KXDBEdit9 = named(new TKXDBEdit(page), "KXDBEdit9");
    KXDBEdit9->SetMaxLength(40);
    KXDBEdit9->SetDataField("NOTE");
    KXDBEdit9->SetDataSource(DSRight);
    auto* user = new QHBoxLayout;
    user->addWidget(KXComboEdit2, 1);
    user->addWidget(KXDBEdit8);
    record->addRow("物业项目", KXEdit61);
    record->addRow("用户名称", user);
    record->addRow("备注", KXDBEdit9);

    DBGrid2 = named(new TKXNDBGrid(page), "DBGrid2");
    keepLayoutOf(*DBGrid2);
    // The descriptions and the check both point at KXComboEdit2, so that box must have been
    // created by now. They go to QyRight before DBGrid2 takes its field descriptions from it
    // below.
    QyRight->SetFieldsData(ProjectRightFields(KXComboEdit2));
    QyRight->SetCheckData(ProjectRightChecks(KXComboEdit2));
    QyRight->DBNGride = DBGrid2;
    DBGrid2->SetFieldsData(QyRight->FieldsData());
    DBGrid2->SetDataSet(QyRight);
    right->addLayout(record);
    right->addWidget(DBGrid2, 1);
    right->addWidget(new QLabel("权限使用说明", page));
    right->addWidget(new QLabel("如果用户没有某个物业项目权限,该物业项目就不显示,有管理权限的有全部物业项目权限。", page));
    layout->addWidget(KXTreeView);
    layout->addLayout(right, 1);
    return page;
}
