#include "charges/ChargeItemForm.h"

#include "charges/ChargeItemRecords.h"
#include "charges/ChargeTypeTree.h"
#include "charges/EditChargeItemForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/grid/GridTableView.h"
#include "component/kind/DesignSeeding.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "framework/ErrorReport.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TChargeItemForm::TChargeItemForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kChargeItemFormKey);
    setWindowTitle("收费项目资料录入编辑窗口");
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = "基本数据录入编辑";
    ProgramName = GChargeItemProgramName;
    button_save->setText("批处理");
    button_cancel->setText("移动");
    for (QToolButton* b : {button_First, button_Prior, button_next, button_Last})
        b->show();
    for (QToolButton* hidden : {button_find, Button_Other})
        hidden->hide();
    // Save and cancel have other jobs here; the batch and the print open windows the program does
    // not have yet.
    DS->ButtonSave = DS->ButtonCancel = DS->ButtonPrint = DS->ButtonFind = nullptr;
    button_save->setEnabled(false);
    button_print->setEnabled(false);

    UpdateSQL1 = ChargeItemStatements();
    SetChargeItemRules(*Query);
    Query->beforePost = [this](TDataSet&) { RefuseRenameInUse(*Query); };

    auto* layout = new QHBoxLayout(Panel1);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    KXTreeView->setMaximumWidth(220);
    layout->addWidget(KXTreeView);
    auto* side = new QVBoxLayout;
    KX3DLabel1 = new TKX3DLabel(Panel1);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetCaption("查找条件：");
    side->addWidget(KX3DLabel1);
    DBGrid1 = new TKXNDBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->FormName = kChargeItemFormKey;
    DBGrid1->LayoutTable = "SYS_CHARGE_ITEM_DBGRID_TABLE";
    DBGrid1->DatabaseName = kMainDatabaseName;
    DBGrid1->SetDataSet(Query);
    DBGrid1->SetFieldsData(Query->FieldsData());
    Query->DBNGride = DBGrid1;
    DBGrid1->OnMouseDown = [](TKXNDBGrid& grid, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            grid.RestoreDefaultLayout();
    };
    connect(DBGrid1->view(), &QAbstractItemView::doubleClicked, this, [this] { RunGuarded([this] { DBGrid1DblClick(); }); });
    side->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The item's pictures, documents and note open windows the program does not have yet.
    for (const QString& what : {QString("图片资料"), QString("电子文档"), QString("说明")}) {
        auto* button = new QPushButton(GChargeItemCaption + what, Panel1);
        button->setObjectName(QString("Button%1").arg(AttachmentButtons.size() + 1));
        button->setEnabled(false);
        AttachmentButtons << button;
        buttons->addWidget(button);
    }
    buttons->addStretch();
    side->addLayout(buttons);
    layout->addLayout(side, 1);
    // "移动" only while no item is being added or edited.
    DS->OnStateChange = [this](QObject*) { button_cancel->setEnabled(Rights.Add && !Query->isEditing()); };
}

TChargeItemForm::~TChargeItemForm() = default;

void TChargeItemForm::FormCreate()
{
    TKXDForm::FormCreate();
    Query->SetActiveControl("KXDBEdit1");
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    // The batch assignment reads the room fields; a window that cannot write them still opens.
    try {
        EnsureDefaultDesign(RoomKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
}

void TChargeItemForm::FormShow()
{
    TKXDForm::FormShow();
    button_cancel->setEnabled(Rights.Add);
    PrepareChargeTypeTree(*KXTreeView);
    KXTreeViewChange(KXTreeView->currentItem());
}

TSelectChargeTypeForm& TChargeItemForm::Picker()
{
    if (!TypePicker)
        TypePicker = std::make_unique<TSelectChargeTypeForm>(this);
    return *TypePicker;
}

void TChargeItemForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    NodeId = node ? KXTreeView->GetNodeId(node) : QString();
    NodeName = node ? KXTreeView->GetNodeName(node) : QString();
    if (Query->isEditing() || !node || (Query->GetActive() && NodeId == m_listedNodeId))
        return;
    m_listedNodeId = NodeId;
    OpenChargeItemList(*Query, NodeId);
}

void TChargeItemForm::OpenEditor(bool autoAdd, bool autoEdit)
{
    if (Query->isEditing())
        return;
    TEditChargeItemForm editor(this);
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.TypePicker = &Picker();
    editor.NodeId = NodeId;
    editor.NodeName = NodeName;
    editor.AutoAdd = autoAdd;
    editor.AutoEdit = autoEdit;
    ForceFocus(&editor);
    editor.ShowModal();
}

void TChargeItemForm::button_addClick()
{
    RequireAddRight();
    OpenEditor(true, false);
}

void TChargeItemForm::button_editClick()
{
    RequireAddRight();
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GChargeItemCaption + "记录");
        return;
    }
    OpenEditor(false, true);
}

void TChargeItemForm::DBGrid1DblClick()
{
    if (Query->GetActive() && !Query->isEmpty())
        OpenEditor(false, false);
}

void TChargeItemForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    if (Query->isEditing())
        return;
    TEditChargeItemForm::DeleteCurrentItem(*Query);
}

void TChargeItemForm::button_cancelClick()
{
    RequireAddRight();
    if (Query->isEditing())
        return;
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个" + GChargeTypeCaption + "(节点)");
        return;
    }
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GChargeItemCaption + "记录");
        return;
    }
    TSelectChargeTypeForm& picker = Picker();
    if (RunModal(picker) != QDialog::Accepted || picker.SelectedTypeId == kTreeRootId)
        return;
    // A move changes only the type: the edit stamps stay as they were.
    Query->NotEdit = true;
    Query->EditRecord();
    Query->fieldByName("CHARGE_TYPE_ID").setAsString(picker.SelectedTypeId);
    Query->fieldByName("CHARGE_TYPE_NAME").setAsString(picker.SelectedTypeName);
    try {
        Query->SaveRecord();
    } catch (...) {
        if (Query->isEditing())
            Query->CancelRecord();
        throw;
    }
    if (Query->isEditing())
        Query->CancelRecord();
}
