/*
 * Runs the catalogue window: a tree of charge types on the left, the items of the selected type in
 * a grid, and the buttons acting on the current item. Selecting a node reloads the shared Query,
 * and the editor, attachment lists, note and print dialog are all handed that same Query. The
 * inherited save and cancel buttons serve here as batch assignment and move. Handlers that would
 * disturb a row being edited return early while Query is editing.
 */
#include "charges/ChargeItemForm.h"

#include "charges/ChargeItemAssignment.h"
#include "charges/ChargeItemAttachments.h"
#include "charges/ChargeItemRecords.h"
#include "charges/RoomFindFields.h"
#include "charges/ChargeTypeTree.h"
#include "charges/EditChargeItemForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SetChargeItemNoteForm.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPicks.h"
#include "component/find/FindPopup.h"
#include "component/grid/GridTableView.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/pick/SelectRegionForm.h"
#include "component/kind/DesignSeeding.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/FormDecimals.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/TaskProgress.h"
#include "foundation/WidgetOff.h"
#include "framework/ErrorReport.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/QuietChange.h"
#include "report/ListPrintDialog.h"
#include "rooms/RoomKind.h"

#include <QHBoxLayout>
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
    ShowMoveButtons();
    for (QToolButton* hidden : {button_find, Button_Other})
        hidden->hide();
    // Save and cancel have other jobs here.
    DS->ButtonSave = DS->ButtonCancel = DS->ButtonFind = nullptr;
    RoomFind = new TFindFormDialog(this);
    RoomFind->Caption = "物业资料";
    RoomFind->TableName = "ARCHIVE_RECORD_TABLE";

    UpdateSQL1 = ChargeItemStatements();
    SetChargeItemRules(*Query);
    // The check hangs on the query and not on a button, so it runs before a post whichever window
    // starts it.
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
    BindGridToQuery(*DBGrid1, *Query, kChargeItemFormKey, "SYS_CHARGE_ITEM_DBGRID_TABLE");
    DBGrid1->SetFieldsData(Query->FieldsData());
    RestoreLayoutOnRightClick(*DBGrid1);
    // The slot's work runs inside RunGuarded, as do the tree and attachment handlers.
    connect(DBGrid1->view(), &QAbstractItemView::doubleClicked, this, [this] { RunGuarded([this] { DBGrid1DblClick(); }); });
    side->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The item's pictures, documents and note.
    for (const QString& what : {QString("图片资料"), QString("电子文档"), QString("说明")}) {
        auto* button = new QPushButton(GChargeItemCaption + what, Panel1);
        // The index is the list's size before the button is added: 0 pictures, 1 documents, 2
        // note. OpenAttachments relies on this order for its captions and its branches, while the
        // object names count from 1.
        const int which = static_cast<int>(AttachmentButtons.size());
        button->setObjectName(QString("Button%1").arg(which + 1));
        connect(button, &QPushButton::clicked, this, [this, which] { RunGuarded([this, which] { OpenAttachments(which); }); });
        AttachmentButtons << button;
        buttons->addWidget(button);
    }
    buttons->addStretch();
    side->addLayout(buttons);
    layout->addLayout(side, 1);
    // "移动" only while no item is being added or edited.
    DS->OnStateChange = [this](QObject*) { button_cancel->setEnabled(Rights.Add && !Query->isEditing()); };
}

// Defined here, where the picker classes are complete types, as their unique_ptr members need in
// order to delete them.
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
    // The batch asks for the edit right when it runs.
    button_save->setEnabled(true);
    PrepareChargeTypeTree(*KXTreeView);
    // Called directly so that the list is filled even if preparing the tree raised no change. If
    // it did raise one, the node is already listed and this call does not open the list again.
    KXTreeViewChange(KXTreeView->currentItem());
}

void TChargeItemForm::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置" + GChargeItemCaption + "资料报表(报表模版)";
    request.printIndex = kChargeItemFormKey;
    request.printTable = "SYS_PRINT_EMPLOYEE_TABLE";
    // The print dialog is given the live query, not a copy of its rows.
    request.list = Query;
    // The fields that carry a caption.
    request.fields = PrintFieldsOf(Query->FieldsData(), {"CHARGE_TYPE_ID", "CALCULATE_EXP"});
    request.reportName = GChargeItemCaption + "资料报表";
    request.canEditTemplates = Rights.Add;
    // The list stays as it is while its rows are printed.
    const TWidgetOff off(DBGrid1);
    RunListPrintDialog(request);
}

// One picker serves both the move and the editor. It is made on first use and stays until the
// window is destroyed, so the returned reference outlives any editor opened from here.
TSelectChargeTypeForm& TChargeItemForm::Picker()
{
    if (!TypePicker)
        TypePicker = std::make_unique<TSelectChargeTypeForm>(this);
    return *TypePicker;
}

void TChargeItemForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    // Set before the early return, so NodeId and NodeName follow the tree even when the list is
    // not reloaded.
    NodeId = node ? KXTreeView->GetNodeId(node) : QString();
    NodeName = node ? KXTreeView->GetNodeName(node) : QString();
    // Reopening the query would disturb a row being edited, so the list stays. It is also left
    // alone when it is open on this node already; a closed query is opened even for the same node.
    if (Query->isEditing() || !node || (Query->GetActive() && NodeId == m_listedNodeId))
        return;
    m_listedNodeId = NodeId;
    OpenChargeItemList(*Query, NodeId);
}

void TChargeItemForm::OpenEditor(bool autoAdd, bool autoEdit)
{
    if (Query->isEditing())
        return;
    // A fresh editor for each opening, working on this window's own Query, so it starts on the
    // grid's current item. The selected node goes along with it. With both flags false, as from a
    // double click, it opens without starting an add or an edit.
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
    // Editing is tied to the add right, like adding, deleting, moving and the batch runs in this
    // window.
    RequireAddRight();
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GChargeItemCaption + "记录");
        return;
    }
    OpenEditor(false, true);
}

void TChargeItemForm::DBGrid1DblClick()
{
    // No right is required to open the editor this way; it receives the window's rights with the
    // other settings. An empty list is ignored without a message.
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
    // Both a selected node and a current item are needed, and each missing one has its own
    // message.
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个" + GChargeTypeCaption + "(节点)");
        return;
    }
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GChargeItemCaption + "记录");
        return;
    }
    TSelectChargeTypeForm& picker = Picker();
    // The tree's root is not a charge type an item can be moved to, so choosing it ends the move
    // just as cancelling does.
    if (RunModal(picker) != QDialog::Accepted || picker.SelectedTypeId == kTreeRootId)
        return;
    // A move changes only the type: the edit stamps stay as they were.
    SaveQuietChange(*Query, {{"CHARGE_TYPE_ID", picker.SelectedTypeId}, {"CHARGE_TYPE_NAME", picker.SelectedTypeName}});
}

void TChargeItemForm::OpenAttachments(int which)
{
    static const char* const names[] = {"图片资料", "电子文档", "说明资料"};
    if (!Query->GetActive() || Query->isEmpty()) {
        ShowInfoBox("没有" + GChargeItemCaption + "记录,不能有" + GChargeItemCaption + names[which]);
        return;
    }
    if (Query->isEditing())
        return;
    // Keeps the pressed button off until the function returns. It is declared before the list, so
    // it is released after the list window has been destroyed.
    const TWidgetOff off(AttachmentButtons[which]);
    if (which == 2) {
        // The note takes the window's whole rights record.
        TSetChargeItemNoteForm note(this);
        note.OwnerDataSet = Query;
        note.Rights = Rights;
        ForceFocus(&note);
        RunModal(note);
        return;
    }
    // The base pointer lets pictures and documents share the setup below; only the class made
    // differs.
    std::unique_ptr<TAttachmentListForm> list;
    if (which == 0)
        list = std::make_unique<TSelectChargeItemPictureForm>(this);
    else
        list = std::make_unique<TSelectChargeItemFileForm>(this);
    list->OwnerDataSet = Query;
    // The lists follow the window's edit right.
    list->Rights = {};
    // The rights are cleared first, so those not named here stay at their defaults. The add right
    // alone decides about adding, changing and deleting attachments, and browsing is always
    // allowed.
    list->Rights.Add = list->Rights.Edit = list->Rights.Delete = Rights.Add;
    list->Rights.Browse = true;
    ForceFocus(list.get());
    list->ShowModal();
}

void TChargeItemForm::button_saveClick()
{
    // Without a current item, or during an edit, the button does nothing and shows no message.
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    RequireAddRight();
    const QString name = Query->fieldByName("CHARGE_ITEM_NAME").asString();
    const int choice = ChooseItemOfTwo(1, "批量添加物业固定收费项目的" + name + "收费项目",
                                       "批量删除物业固定收费项目的" + name + "收费项目", "操作选择窗口");
    // 1 adds and 2 deletes; anything else ends the run before the find is shown.
    if (choice != 1 && choice != 2)
        return;
    const TFieldsDataArray fields = RoomFindFields();
    RoomFind->SetFieldsData(fields);
    // RoomFind keeps this function after the click has been handled, so the fields are captured by
    // value. A reference to the local list would dangle. Each new run replaces the function.
    RoomFind->PopupWindow = [this, fields](QString& value, QString& id, QString& fieldName) {
        if (fieldName.compare("ROOM_ADD", Qt::CaseInsensitive) == 0) {
            // The project picker is made the first time ROOM_ADD is used and then kept. The user's
            // right to see all projects is read at that moment and is not asked for again while
            // this window lives.
            if (!ProjectPicker) {
                ProjectPicker = std::make_unique<TSelectRegionForm>();
                TRightsRecord rooms;
                KXChild->GetRights("物业收费管理", GRoomProgramName, rooms, GCurrentUserId);
                ProjectPicker->AllProjects = MaySeeAllProjects(rooms.Currency);
            }
            TSelectRegionForm* picker = ProjectPicker.get();
            // The level follows from the id's length, three characters a level: an id of 6
            // characters is level 2. The root is level 0 whatever its id looks like.
            PickRoomTypeForFind({picker, [picker] { return picker->RegionId == kTreeRootId ? 0 : int(picker->RegionId.size() / 3); },
                                 [picker] { return picker->RegionId; }, [picker] { return picker->RegionName; }},
                                value, id, {});
            return;
        }
        // Every field other than ROOM_ADD goes to the general text pop-up.
        TextFieldPopup("ROOM", fields)(value, id, fieldName);
    };
    TFindOutcome outcome;
    // A cancelled find changes nothing, for adding and deleting alike.
    if (!RoomFind->ExecuteInto(outcome))
        return;
    // The item is passed by record id. The run reads its name again inside its own transaction, so
    // a rename made since this list was loaded does not matter. The find's condition and values
    // travel together; an empty condition means every room.
    const ChargeItemAssignment assignment{Query->fieldByName("CHARGE_ITEM_RECORD_ID").asString(),
                                          {outcome.condition, outcome.values}};
    if (choice == 2) {
        TBusyIndicator busy("正在删除数据......");
        RemoveChargeItemFromRooms(assignment, kMainDatabaseName);
        ShowSuccessBox(GRoomWord + "收费项目删除完成");
        return;
    }
    // Declared outside the block so that the busy indicator is gone before the result is shown.
    int added = 0;
    {
        TBusyIndicator busy("正在添加" + GRoomWord + "的收费项目......", true);
        // The progress function refers to the local indicator, which is valid because the run
        // calls it only before returning. The result counts rooms, whether their rows were
        // inserted or updated, so 0 means that the find matched no room.
        added = AddChargeItemToRooms(assignment, RoundingOf(GetFormDecimals(kChargeDecimalsName)), kMainDatabaseName,
                                     [&busy](int done, int total) { busy.step(done, total); });
    }
    if (added == 0)
        ShowInfoBox("没有找到符合条件的" + GRoomWord + "记录");
    else
        ShowSuccessBox(GRoomWord + "收费项目添加完成");
}
