/*
 * Edits the company and its departments, which are records of one table shown as a tree: the root
 * node stands for the company, the nodes below it for departments. Choosing a node sets CompanyId,
 * brings up the matching panel and reads that one record into Query, to which the boxes of both
 * panels are bound. Adding and editing set m_parentId and CompanyEditing as needed, and the save
 * and the check before posting rely on them. While a record is being edited the tree is disabled,
 * so the selected node still belongs to the edit when it is saved. Adding, editing, saving and
 * deleting all require the add right.
 */
#include "employees/DeptForm.h"

#include "component/pick/ChoiceDialogs.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/edit/KXDBEdit.h"
#include "component/tree/KXTreeView.h"
#include "employees/DeptListReport.h"
#include "employees/DeptPrintList.h"
#include "employees/DeptRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoNode = "必须选择一个节点";
constexpr const char* kHasChildren = "请先删除该部门的下级部门";
constexpr const char* kHasEmployees = "员工数据库中有对该记录的引用,记录不能删除";

}  // namespace

TDeptForm::TDeptForm(QWidget* owner) : TKXDForm(owner), CompanyId(kTreeRootId)
{
    setObjectName(kDeptFormKey);
    setWindowTitle("单位部门资料录入编辑窗口");
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = "基本数据录入编辑";
    ProgramName = "单位部门资料录入编辑";
    for (QToolButton* b : {button_find, button_First, button_Prior, button_next, button_Last, Button_Other})
        b->hide();

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    KXTreeView = named(new TKXTreeView(Panel1), "KXTreeView");
    KXTreeView->setMaximumWidth(260);
    layout->addWidget(KXTreeView, 1);

    auto* right = new QVBoxLayout;
    Panels = named(new QStackedWidget(Panel1), "Panels");
    CompanyPanel = buildCompanyPanel();
    DeptPanel = buildDeptPanel();
    Panels->addWidget(CompanyPanel);
    Panels->addWidget(DeptPanel);
    right->addWidget(Panels);
    auto* stamps = new QFormLayout;
    addRows(Panel1, stamps, {{&EditName, "EditName", "EDIT_NAME", "修改人员", 0},
                             {&EditDate, "EditDate", "EDIT_DATE", "修改日期", 0},
                             {&CreateName, "CreateName", "CREATE_NAME", "建档人员", 0},
                             {&CreateDate, "CreateDate", "CREATE_DATE", "建档日期", 0}});
    // Valid only after addRows, which fills these members through the box pointers of its rows.
    for (TKXDBEdit* edit : {EditName, EditDate, CreateName, CreateDate})
        edit->setProperty("tag", 2);  // always read-only
    right->addLayout(stamps);
    right->addStretch();
    layout->addLayout(right, 2);

    Query->SetTableName(kCompanyTable);
    Query->KEY_FIELD_NAME = "COMPANY_ID";
    UpdateSQL1 = DeptRecordStatements();
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };
    // Both panels bind the name: the one in view takes the focus.
    Query->fieldControlLookup = [this](TKXQuery&, const QString& fieldName) -> QWidget* {
        for (TKXDBEdit* edit : findChildren<TKXDBEdit*>())
            if (edit->DataField().compare(fieldName, Qt::CaseInsensitive) == 0 && edit->isVisibleTo(this))
                return edit;
        return nullptr;
    };
    DS->OnStateChange = [this](QObject*) { DSStateChange(); };
}

// The query's handlers capture this form, so they are detached before its parts are destroyed; a
// late event would otherwise call into a form that is half gone.
TDeptForm::~TDeptForm() { Query->DetachWindowHandlers(); }

// Makes one labelled, data-bound box per row and stores it in the form member the row points to.
// Those members are therefore unusable until their panel has been built.
void TDeptForm::addRows(QWidget* parent, QFormLayout* form, std::initializer_list<TBoxRow> rows)
{
    for (const TBoxRow& row : rows) {
        auto* edit = named(new TKXDBEdit(parent), row.name);
        edit->SetMaxLength(row.maxLength);
        edit->SetDataField(row.field);
        edit->SetDataSource(DS);
        form->addRow(row.caption, edit);
        *row.box = edit;
    }
}

QGroupBox* TDeptForm::buildDeptPanel()
{
    auto* panel = named(new QGroupBox("部门资料", Panels), "DeptPanel");
    addRows(panel, new QFormLayout(panel), {{&DeptOrder, "DeptOrder", "ORDER_ID", "序号", 9},
                                            {&DeptName, "DeptName", "COMPANY_NAME", "部门名称", 20},
                                            {&DeptPhone, "DeptPhone", "COMPANY_PHONE", "部门电话", 40},
                                            {&DeptNote, "DeptNote", "NOTE", "备注", 40}});
    DeptOrder->SetEditType(etInteger);
    return panel;
}

QGroupBox* TDeptForm::buildCompanyPanel()
{
    auto* panel = named(new QGroupBox("单位资料", Panels), "CompanyPanel");
    addRows(panel, new QFormLayout(panel), {{&CompanyName, "CompanyName", "COMPANY_NAME", "单位名称", 50},
                                            {&CompanyPostcode, "CompanyPostcode", "COMPANY_POSTCODE", "邮编", 10},
                                            {&CompanyFax, "CompanyFax", "COMPANY_FAX", "传真", 20},
                                            {&CompanyPhone, "CompanyPhone", "COMPANY_PHONE", "电话", 40},
                                            {&CompanyAddress, "CompanyAddress", "COMPANY_ADDRESS", "单位地址", 60},
                                            {&CompanyEmail, "CompanyEmail", "COMPANY_EMAIL", "E_MAIL", 30},
                                            {&CompanyBank, "CompanyBank", "COMPANY_BANK", "开户银行", 40},
                                            {&CompanyAccount, "CompanyAccount", "ACCOUNT_NUMBER", "公司帐号", 26},
                                            {&CompanyNote, "CompanyNote", "NOTE", "备注", 40}});
    return panel;
}

void TDeptForm::FormCreate()
{
    TKXDForm::FormCreate();
    Query->SetFieldsData(DeptRecordFields());
    // The checks are given the DeptOrder box, which the constructor has already made.
    Query->SetCheckData(DeptRecordChecks(DeptOrder));

    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewExpanding(node); }); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->OnCollapsing = [this](QTreeWidgetItem* node) {
        KXTreeView->SetNodeImage(node, TKXTreeView::ImageClosed);
    };
    KXTreeView->HookEvents();
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = GCompanyName.isEmpty() ? QString("单位名称") : GCompanyName;
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->CreateRootNode();
    // Comes last because selecting the root can raise a change event; by now the handlers, the
    // root id and the database name are in place for reading the company record.
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
}

void TDeptForm::FormShow()
{
    TKXDForm::FormShow();
    // New records are stamped with the user and working date of this showing.
    Query->SetAuditStamps();
    // Kept apart because each add replaces the query's insert data with rules built from these
    // stamps. Without the copy, a second add would have only the previous record's rules to start
    // from.
    m_stamps = Query->InsertData();
    KXTreeView->setFocus();
}

void TDeptForm::KXTreeViewExpanding(QTreeWidgetItem* node) { SetCodedTreeQueries(*KXTreeView, node, kDepartmentTree); }

void TDeptForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    // With no node chosen the record is closed, so the boxes do not go on showing a department
    // that is no longer selected.
    if (!node) {
        Query->CloseData();
        CompanyId = kTreeRootId;
        return;
    }
    ShowPanelOf(node);
    // Set before the read, which uses CompanyId as its parameter.
    CompanyId = KXTreeView->GetNodeId(node);
    ReadSelectedRecord();
}

void TDeptForm::ShowPanelOf(QTreeWidgetItem* node)
{
    // Only the root shows the company panel; a null node falls to the department panel.
    Panels->setCurrentWidget(node && node == KXTreeView->RootNode() ? static_cast<QWidget*>(CompanyPanel) : DeptPanel);
}

// Brings the query to the record of CompanyId and does nothing if it is already there. After
// department B is saved under A with A still selected, the query holds B while CompanyId is A, so
// A is read back. After a plain edit the ids agree and no read is made.
void TDeptForm::ReadSelectedRecord()
{
    // Closing the query now would discard the user's unsaved input.
    if (Query->isEditing())
        return;
    if (Query->GetActive() && !Query->isEmpty() && Query->fieldByName("COMPANY_ID").asString() == CompanyId)
        return;
    Query->CloseData();
    Query->setSql(DeptRecordSelect());
    Query->setPositionalParams({CompanyId});
    Query->OpenData();
}

// Locks the tree during an edit. When the edit ends, the panel is matched to the node again:
// adding a department under the root shows the department panel, and cancelling must bring the
// company panel back.
void TDeptForm::DSStateChange()
{
    const bool editing = DS->Editing();
    KXTreeView->setEnabled(!editing);
    if (!editing)
        ShowPanelOf(KXTreeView->currentItem());
}

// Shows the message itself, so a caller that gets null just returns.
QTreeWidgetItem* TDeptForm::RequireSelectedNode()
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node)
        ShowInfoBox(kNoNode);
    return node;
}

void TDeptForm::QueryBeforePost()
{
    if (Query->state() != DataSetState::Insert)
        return;
    // Under the tree's lock until the new row is written: a parent deleted meanwhile would leave
    // the new department outside the tree.
    SqlTransaction transaction(kMainDatabaseName);
    if (!DeptParentExists(transaction, m_parentId))
        throw EDatabaseError(kRowChangedCode, "上级部门已被删除");
    transaction.commit();
}

void TDeptForm::button_addClick()
{
    RequireAddRight();
    QTreeWidgetItem* node = RequireSelectedNode();
    if (!node)
        return;
    // The new department would lie one level below the chosen node, so a node already at the
    // deepest level is refused.
    if (TKXTreeView::Level(node) >= kDeepestDeptLevel) {
        ShowInfoBox("部门只能有四级");
        return;
    }
    // Copied because the post needs the parent as it was when the add began, whatever CompanyId
    // becomes later.
    m_parentId = CompanyId;
    // The rules must be in place before the base class starts the insert that uses them.
    Query->SetInsertData(DeptInsertRules(m_parentId, m_stamps));
    CompanyEditing = false;
    TKXDForm::button_addClick();
    // The base class may have declined to start the insert, and the lines below would then write
    // to a record that is not being added.
    if (Query->state() != DataSetState::Insert)
        return;
    Query->fieldByName("PRIOR_ID").setAsString(m_parentId);
    // Needed when adding under the root, where the company panel is in view.
    Panels->setCurrentWidget(DeptPanel);
    DeptName->setFocus();
}

void TDeptForm::button_editClick()
{
    RequireAddRight();
    QTreeWidgetItem* node = RequireSelectedNode();
    if (!node)
        return;
    if (node != KXTreeView->RootNode()) {
        // Tells the save that this is a department, so it does not write the company's fixed keys.
        CompanyEditing = false;
        TKXDForm::button_editClick();
        DeptName->setFocus();
        return;
    }
    CompanyEditing = true;
    // The root has three steps of its own. If the company record exists it is edited like any
    // other; if the table has none yet, the edit turns into an insert with the company's rules,
    // and the root id is stored as the parent that the check before posting looks up.
    if (!Query->isEmpty()) {
        TKXDForm::button_editClick();
        CompanyName->setFocus();
        return;
    }
    m_parentId = kTreeRootId;
    Query->SetInsertData(CompanyInsertRules(m_stamps));
    TKXDForm::button_addClick();
    Panels->setCurrentWidget(CompanyPanel);
    CompanyName->setFocus();
}

void TDeptForm::button_saveClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    if (!Query->isEditing())
        return;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // Taken before the base save, after which the query is no longer in the insert state.
    const bool inserting = Query->state() == DataSetState::Insert;
    // The root being selected is not enough: a department added under the company also has the
    // root as its node. There CompanyEditing is false, so the record is saved as a department.
    const bool company = CompanyEditing && node && node == KXTreeView->RootNode();
    if (company) {
        // The company always gets the same id and parent, which lets the root node find its record
        // by kTreeRootId.
        Query->fieldByName("COMPANY_ID").setAsString(kTreeRootId);
        Query->fieldByName("PRIOR_ID").setAsString(kCompanyParentId);
        // The company record has no order box; a record stored without one would never save.
        if (Query->fieldByName("ORDER_ID").isNull())
            Query->fieldByName("ORDER_ID").setValue(1);
    }
    TKXDForm::button_saveClick();
    // Still editing means the record was not saved, so the tree, the captions and the company
    // globals are left as they were.
    if (Query->isEditing())
        return;
    // The name and id, like the company globals below, must be read before ReadSelectedRecord,
    // which may move the query to another record.
    const QString name = Query->fieldByName("COMPANY_NAME").asString();
    const QString savedId = Query->fieldByName("COMPANY_ID").asString();
    if (company)
        RenewCompanyGlobals();
    if (node) {
        // A new department becomes a child of the selected node. Otherwise that node is renamed,
        // which also covers the first save of the company, as its root node already exists.
        if (inserting && !company) {
            KXTreeView->AddNode(node, name, savedId);
        } else {
            node->setText(0, name);
            KXTreeView->SetNodeName(node, name);
        }
    }
    ShowPanelOf(node);
    ReadSelectedRecord();
    if (company) {
        GCompanyName = name;
        KXTreeView->RootName = name;
        // The main window owns the module windows.
        if (QWidget* main = parentWidget())
            main->window()->setWindowTitle(GCompanyName + "物业管理系统");
    }
}

void TDeptForm::RenewCompanyGlobals()
{
    GCompanyPhone = Query->fieldByName("COMPANY_PHONE").asString();
    GCompanyFax = Query->fieldByName("COMPANY_FAX").asString();
    GCompanyAddress = Query->fieldByName("COMPANY_ADDRESS").asString();
}

void TDeptForm::button_deleteClick()
{
    RequireAddRight();
    QTreeWidgetItem* node = RequireSelectedNode();
    if (!node)
        return;
    if (node == KXTreeView->RootNode()) {
        ShowInfoBox("根节点不能删除");
        return;
    }
    // An unread node with departments below it has its placeholder child.
    if (node->childCount() > 0) {
        ShowInfoBox(kHasChildren);
        return;
    }
    RequireEditQueryOpen();
    if (Query->isEmpty() || Query->isEditing())
        return;
    const QString id = Query->fieldByName("COMPANY_ID").asString();
    // Counted before the question, so the user is not asked to confirm a deletion that would be
    // refused anyway.
    if (SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(COMPANY_ID) FROM KX_EMPLOYEE_TABLE WHERE COMPANY_ID = ?", {id})
            .toDouble() > 0) {
        ShowInfoBox(kHasEmployees);
        return;
    }
    if (!AskYesNo("请确认是否删除"))
        return;
    // Checked again with the delete: another workstation may have added to it meanwhile.
    switch (DeleteDeptRecord(id)) {
    case DeptDeleteOutcome::HasChildren:
        ShowInfoBox(kHasChildren);
        return;
    case DeptDeleteOutcome::HasEmployees:
        ShowInfoBox(kHasEmployees);
        return;
    case DeptDeleteOutcome::NotFound:
        // Another workstation deleted the department first. The exception leaves before the node
        // is removed from the tree.
        throw EDatabaseError(kRowChangedCode, "部门已被删除");
    case DeptDeleteOutcome::Deleted:
        break;
    }
    // Reached only after DeleteDeptRecord reported the row deleted, so the open record and the
    // tree node are dropped last and a refused deletion leaves both in place.
    Query->deleteAsStored();
    KXTreeView->DeleteNode(node, true);
}

void TDeptForm::button_printClick()
{
    if (!Rights.Print)
        throw EAbort();
    if (!KXTreeView->currentItem())
        return;
    const int choice = ChooseOfTwo("不打印序号", "打印序号", "打印选择窗口");
    // 0 means no choice was made, and 2 is the second caption, the list with numbers.
    if (choice == 0)
        return;
    const bool numbered = choice == 2;
    auto rows = std::make_unique<TDataSet>();
    FillDeptPrintList(*rows, CompanyId, !numbered);
    // Only the numbered list is refused when empty. The test must come before the preview, which
    // takes ownership of the rows and leaves this pointer null.
    if (numbered && rows->isEmpty()) {
        ShowInfoBox("没有数据，不能打印");
        return;
    }
    PreviewDeptList(std::move(rows), numbered, this);
}
