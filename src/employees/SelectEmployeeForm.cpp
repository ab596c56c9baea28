/*
 * Lets the user pick an employee, or just a department when DeptSelectMode is set. A change of
 * tree node stores the department and has RefreshEmployeeList read its employees into
 * Query_Select, which the grid shows through a model. The grid's current row moves the query's
 * record, so ChosenRows stands on the chosen employee after OK. ListDeptId remembers what the list
 * was read for and saves reading it twice.
 */
#include "employees/SelectEmployeeForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/dialog/DialogLayout.h"
#include "component/tree/KXTreeView.h"
#include "component/dialog/WindowKeyFilter.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "framework/FieldDescriptions.h"
#include "framework/FormControls.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSetModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The left join keeps employees whose department has no row in the company table; their department
// name is then null. The conditions added in RefreshEmployeeList rely on the alias E.
constexpr const char* kListHead = "SELECT E.COMPANY_ID, E.EMPLOYEE_ID, E.EMPLOYEE_NAME, D.COMPANY_NAME "
                                  "FROM KX_EMPLOYEE_TABLE E LEFT JOIN SYS_COMPANY_TABLE D ON D.COMPANY_ID = E.COMPANY_ID";
constexpr const char* kListOrder = " ORDER BY E.EMPLOYEE_ID";

// A width of 0 hides the field: COMPANY_ID is read with the others but not shown.
TFieldsData shown(const char* name, const QString& caption, int width)
{
    TFieldsData field = DescribedField(name, caption, "C");
    field.DisplayWidth = width;
    field.Visible = width > 0;
    return field;
}

// Placeholders are left out, so a root whose departments have not been read yet counts as 1.
int nodeCount(QTreeWidget& tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!TKXTreeView::IsPlaceholder(*it))
            ++count;
    return count;
}

}  // namespace

TSelectEmployeeForm::TSelectEmployeeForm(QWidget* parent) : TEmployeePicker(parent), DeptId(kTreeRootId), DeptName(GCompanyName)
{
    setObjectName("SelectEmployeeForm");
    setWindowTitle("人员选择窗口");
    setFixedSize(700, 450);

    KXTreeView = new TKXTreeView(this);
    KXTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KXTreeView->setRootIsDecorated(false);
    SetControlColour(KXTreeView, ColourFromTColor(GBrowseColor));
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { SetCodedTreeQueries(*KXTreeView, node, kDepartmentTree); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { KXTreeViewChange(node); };
    KXTreeView->OnCollapsing = [this](QTreeWidgetItem* node) {
        KXTreeView->SetNodeImage(node, TKXTreeView::ImageClosed);
    };
    KXTreeView->HookEvents();

    Query_Select = new TKXQuery(this);
    Query_Select->setObjectName("Query_Select");
    Query_Select->connectionName = kMainDatabaseName;
    Query_Select->SqlType = GSqlType;
    // The number and name captions are copied from the globals here, once, so a picker that
    // already exists keeps its old headings when a design changes them.
    Query_Select->SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        shown("COMPANY_ID", "纪录编号", 0), shown("EMPLOYEE_ID", GEmployeeIdCaption, 10),
        shown("EMPLOYEE_NAME", GEmployeeNameCaption, 20), shown("COMPANY_NAME", "部门名称", 32)}));

    m_model = new TDataSetModel(*Query_Select, this);
    DBGrid = new QTableView(this);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setModel(m_model);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetControlColour(DBGrid, ColourFromTColor(GBrowseColor));
    connect(DBGrid, &QTableView::doubleClicked, this, [this] { Button_OK->click(); });
    // Carries the grid's row over to the query. The comparison skips the move when the query
    // already stands there, as after the selectRow in RefreshEmployeeList.
    connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != Query_Select->recNo())
                    Query_Select->moveTo(current.row());
            });

    CheckBox1 = new QCheckBox("不显示下级部门人员记录", this);
    CheckBox1->setObjectName("CheckBox1");
    connect(CheckBox1, &QCheckBox::clicked, this, &TSelectEmployeeForm::CheckBox1Click);
    Button_OK = DialogButton(this, "Button_OK", "确认[F3]", [this] { Button_OKClick(); });
    Button_OK->setDefault(true);
    Button_Cancel = DialogButton(this, "Button_Cancel", "关闭[F12]", [this] { reject(); });

    auto* content = new QVBoxLayout;
    auto* lists = new QHBoxLayout;
    lists->addWidget(KXTreeView, 1);
    lists->addWidget(DBGrid, 2);
    content->addLayout(lists, 1);
    content->addWidget(CheckBox1);
    LayOutDialog(this, content, {Button_OK, Button_Cancel});
    // The window sees the keys before its controls.
    new WindowKeyFilter(this, [this](QKeyEvent* event) {
        // The keys click the buttons, so F3 and both Enter keys meet the same checks as the mouse.
        switch (event->key()) {
        case Qt::Key_F3:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Button_OK->click();
            return true;
        case Qt::Key_F12:
            Button_Cancel->click();
            return true;
        default:
            return false;
        }
    });
}

// Closes the query while the model and the grid still exist; as children of the window they are
// deleted later, by the base destructor.
TSelectEmployeeForm::~TSelectEmployeeForm() { Query_Select->close(); }

TDataSet& TSelectEmployeeForm::ChosenRows() { return *Query_Select; }

void TSelectEmployeeForm::showEvent(QShowEvent* event)
{
    TEmployeePicker::showEvent(event);
    FormShow();
}

void TSelectEmployeeForm::FormShow()
{
    // Builds the tree on the first showing and again while it holds no more than the root. Once a
    // department has been read, the count is 2 or more and the tree stays as the user left it.
    if (nodeCount(*KXTreeView) < 2) {
        KXTreeView->RootId = kTreeRootId;
        KXTreeView->RootName = GCompanyName;
        KXTreeView->ClearNodeQueries();
        KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
        KXTreeView->CreateRootNode();
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
        // Set here too, so that m_node points into the new tree even if no change was reported for
        // the root.
        m_node = KXTreeView->RootNode();
    }
    // Until now a node change just stored the department. On the first showing the call below does
    // the first read; later it returns at once if the list is open for the same department.
    m_creating = false;
    RefreshEmployeeList();
    DBGrid->viewport()->update();
    DBGrid->setFocus();
}

// Without a node the list is closed and DeptId goes back to the root, since m_node no longer names
// a department.
void TSelectEmployeeForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    m_node = node;
    if (!node) {
        Query_Select->CloseData();
        DeptId = kTreeRootId;
        return;
    }
    DeptId = KXTreeView->GetNodeId(node);
    DeptName = KXTreeView->GetNodeName(node);
    if (!m_creating)
        RefreshEmployeeList();
}

void TSelectEmployeeForm::CheckBox1Click()
{
    // The department is the same but the condition has changed, so the remembered id is cleared;
    // otherwise RefreshEmployeeList would take the open list as current and return.
    ListDeptId.clear();
    RefreshEmployeeList();
}

void TSelectEmployeeForm::RefreshEmployeeList()
{
    if (Query_Select->GetActive() && ListDeptId == DeptId)
        return;
    ListDeptId = DeptId;
    SqlCondition condition;
    // There are three cases. With the tick, just the employees directly in DeptId are read, at the
    // root too. Without it, a node at level 1 or deeper is filtered by its id and level, which
    // takes in the departments below. The root, at level 0, gets no condition and lists all
    // employees.
    if (CheckBox1->isChecked())
        condition = {" E.COMPANY_ID = ?", {DeptId}};
    else if (m_node && TKXTreeView::Level(m_node) > 0)
        condition = CompanyLevelFilter(DeptId, TKXTreeView::Level(m_node), "E");
    Query_Select->CloseData();
    // No blank is added after WHERE, so a condition's text has to begin with one, as the one built
    // above does.
    Query_Select->setSql(kListHead + (condition.isEmpty() ? QString() : " WHERE" + condition.text) + kListOrder);
    Query_Select->setPositionalParams(condition.values);
    Query_Select->OpenData();
    for (int column = 0; column < Query_Select->fieldCount(); ++column)
        DBGrid->setColumnHidden(column, !Query_Select->fieldDisplay(column).visible);
    // Selects the row the query stands on, so that grid and query agree from the start.
    if (!Query_Select->isEmpty())
        DBGrid->selectRow(Query_Select->recNo());
}

// In department mode a tree node is enough and the list may be empty; otherwise an open list with
// at least one employee is needed.
void TSelectEmployeeForm::Button_OKClick()
{
    if (DeptSelectMode) {
        if (!KXTreeView->currentItem()) {
            ShowInfoBox("必须选择一个部门[节点]");
            return;
        }
    } else if (!Query_Select->GetActive() || Query_Select->isEmpty()) {
        ShowInfoBox("必须选择一个人员记录");
        return;
    }
    accept();
}
