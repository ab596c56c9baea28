/*
 * Runs the employee list beside the department tree and opens the windows that work on its current
 * row: the editor, the department picker for a move, the print dialog and the attachment lists.
 * The handlers look at rights, stored departments and rows first and return without opening a
 * window when something is lacking. The windows are given the list's own query, not a copy, so the
 * editor, the move and the print do not start while that query is being edited.
 */
#include "employees/EmployeeForm.h"

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListSetup.h"
#include "component/pick/StaffPickers.h"
#include "component/tree/KXTreeView.h"
#include "employees/EditEmployeeForm.h"
#include "employees/EmployeeAttachmentForms.h"
#include "employees/EmployeeKind.h"
#include "employees/EmployeeListColumns.h"
#include "employees/EmployeeNumbering.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "report/ListPrintDialog.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoDeptsOnAdd = "必须先关闭这个窗口，然后打开“单位部门资料录入编辑”窗口输入部门名称资料";
constexpr const char* kNoDeptsOnEdit = "必须先在“基本数据录入编辑”菜单下打开“单位部门资料录入编辑”窗口输入部门名称资料";
constexpr const char* kChooseDept = "必须选择一个部门名称节点";

ModuleListSpec employeeListSpec()
{
    ModuleListSpec spec;
    spec.caption = "单位员工资料录入编辑窗口";
    spec.findCaption = "单位员工资料";
    spec.groupName = "基本数据录入编辑";
    spec.programName = "单位员工资料录入编辑";
    spec.tree = kDepartmentTree;
    // The root falls back to a general word as long as the company has no name, so that it never
    // shows blank.
    spec.treeRootName = GCompanyName.isEmpty() ? QString("单位名称") : GCompanyName;
    spec.findAtFirstShow = false;
    return spec;
}

QToolButton* listButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

TEmployeeForm::TEmployeeForm(QWidget* owner) : TModuleListWindow(EmployeeKind(), employeeListSpec(), owner)
{
    button_check->setText("移动");
    // The move goes with adding, not with the audit the data source enables it for.
    DS->ButtonCheck = nullptr;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SpeedButton3 = listButton(Panel1, "SpeedButton3", "相关图片资料");
    SpeedButton2 = listButton(Panel1, "SpeedButton2", "相关电子文档资料");
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    ListSide->addLayout(buttons);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton3Click(); }); });
}

TEmployeeForm::~TEmployeeForm() = default;

void TEmployeeForm::FormShow()
{
    TModuleListWindow::FormShow();
    // With ButtonCheck cleared the data source leaves this button alone, so its state is set here,
    // after the base class has had its turn.
    button_check->setEnabled(Rights.Add);
}

ColumnSet TEmployeeForm::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    return BuildEmployeeColumns(rows);
}

// Asks the database, not the tree, so departments stored since the tree was read count too. The
// company record alone is not enough: a row must have the root as its parent.
bool TEmployeeForm::HasDepartments() const
{
    return SelectRowExists(kMainDatabaseName, "SELECT COMPANY_ID FROM SYS_COMPANY_TABLE WHERE PRIOR_ID = ?",
                           {QString(kTreeRootId)});
}

void TEmployeeForm::button_addClick()
{
    RequireAddRight();
    if (!HasDepartments()) {
        ShowInfoBox(kNoDeptsOnAdd);
        return;
    }
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // The root is refused along with no selection, because a new employee must belong to a
    // department.
    if (!node || node == KXTreeView->RootNode()) {
        ShowInfoBox(kChooseDept);
        return;
    }
    OpenEmployeeEditor(true, false);
}

void TEmployeeForm::button_editClick()
{
    RequireAddRight();
    if (!HasDepartments()) {
        ShowInfoBox(kNoDeptsOnEdit);
        return;
    }
    // Unlike for an add, the root will do here: the employee to be edited already exists and
    // brings its own department.
    if (!KXTreeView->currentItem()) {
        ShowInfoBox(kChooseDept);
        return;
    }
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox(Kind.messages.emptyListEdit);
        return;
    }
    OpenEmployeeEditor(false, true);
}

// Opens the editor for browsing, neither adding nor editing, which is why no right is asked for
// first.
void TEmployeeForm::DBGrid1DblClick()
{
    if (!HasDepartments()) {
        ShowInfoBox(kNoDeptsOnEdit);
        return;
    }
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const bool empty = !Query->GetActive() || Query->isEmpty();
    if (!node || empty) {
        ShowInfoBox(kChooseDept);
        return;
    }
    OpenEmployeeEditor(false, false);
}

// Whatever is not an add is opened as an edit here; plain browsing is reached through the double
// click alone.
void TEmployeeForm::OpenEditor(bool add) { OpenEmployeeEditor(add, !add); }

// The common end of add, edit and double click: (true, false) starts a new employee, (false, true)
// edits the current one, (false, false) just shows it. It returns silently if the query is closed
// or already being edited.
void TEmployeeForm::OpenEmployeeEditor(bool add, bool edit)
{
    if (Query->isEditing() || !Query->GetActive())
        return;
    // The editor saves through the list's query, so stamps and numbering must be on that query
    // before the editor opens.
    GiveKindStamps(Kind, *Query);
    GiveEmployeeNumbering(*Query);
    // The editor can live on the stack since ShowModal returns only after it has closed; the query
    // and definitions it is lent stay with this window.
    TEditEmployeeForm editor;
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.FieldQuery = Definitions;
    editor.AddOnShow = add;
    editor.EditOnShow = edit;
    editor.DeptId = ProjectId;
    CompanyNamePath(ProjectId, editor.DeptName);
    ForceFocus(&editor);
    editor.ShowModal();
}

void TEmployeeForm::button_checkClick()
{
    RequireAddRight();
    if (Query->isEditing())
        return;
    // The empty EMPLOYEE_ID is tested as well, so a row that has no employee id is treated like an
    // empty list.
    if (!Query->GetActive() || Query->isEmpty() || Query->fieldByName("EMPLOYEE_ID").asString().isEmpty()) {
        ShowInfoBox("没有员工记录");
        return;
    }
    // Created at the first move and kept for later ones. Creation can yield null, and the move
    // then ends without a message.
    if (!DeptPicker)
        DeptPicker = CreateDeptPicker();
    if (!DeptPicker)
        return;
    ForceFocus(DeptPicker.get());
    if (RunModal(*DeptPicker) != QDialog::Accepted)
        return;
    const QString chosen = DeptPicker->SelectedId;
    // No choice, or the department the employee is already in, means nothing to write, so the
    // record is not touched.
    if (chosen.isEmpty() || chosen == Query->fieldByName("COMPANY_ID").asString())
        return;
    // Only the department changes: no stamps, no checks of the rest of the record.
    Query->QuietEdit = true;
    try {
        Query->EditRecord();
        Query->fieldByName("COMPANY_ID").setAsString(chosen);
        // The name column is written together with the id, so that the row in the list does not
        // pair the new department's id with the old one's name.
        Query->fieldByName(kEmployeeDeptColumn).setAsString(DeptPicker->SelectedName);
        Query->SaveRecord();
    } catch (...) {
        Query->QuietEdit = false;
        // A failed save must not leave the query in edit: the editor, the move and the print all
        // return at once in that state. The exception is then passed on, so the failure is still
        // reported.
        if (Query->isEditing())
            Query->CancelRecord();
        throw;
    }
}

void TEmployeeForm::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    // The window takes no input while the dialog runs. It is enabled again on both ways out;
    // without the catch, an exception would leave it locked.
    setEnabled(false);
    try {
        RunListPrintDialog({this, "设置员工资料报表(报表模版)", Window().printIndex, Window().printTable, Query,
                            Columns.printFields, "员工资料", Rights.Add});
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
}

// Takes over a list already built by the caller and deletes it on return, whether it was refused
// for want of employees or shown and closed. The query is lent to it, so the attachments belong to
// the employee that is current at that moment.
void TEmployeeForm::OpenAttachments(std::unique_ptr<TEmployeeAttachmentListForm> list, const QString& emptyText)
{
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox(emptyText);
        return;
    }
    // Adding, changing and deleting follow this window's edit right.
    list->OwnerDataSet = Query;
    list->Rights = Rights;
    ForceFocus(list.get());
    list->ShowModal();
}

void TEmployeeForm::SpeedButton2Click() { OpenAttachments(CreateEmployeeFileList(), "没有员工记录，不能有员工电子文档"); }

void TEmployeeForm::SpeedButton3Click() { OpenAttachments(CreateEmployeePictureList(), "没有员工记录,不能有员工图片资料"); }
