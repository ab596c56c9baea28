#include "rooms/RoomForm.h"

#include "component/find/FindFormDialog.h"
#include "component/dialog/KXThread.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/tree/KXTreeView.h"
#include "component/pick/SelectRegionForm.h"
#include "component/kind/DesignChange.h"
#include "component/kind/FieldDesigner.h"
#include "foundation/CodedTree.h"
#include "foundation/Errors.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SysOptions.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "report/ListPrintDialog.h"
#include "rooms/EditRoomForm.h"
#include "rooms/ProjectTreeEditor.h"
#include "rooms/RoomAudit.h"
#include "rooms/RoomChargeFinds.h"
#include "rooms/RoomBatch.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomSettingsHook.h"
#include "rooms/SetRoomAwokeDateForm.h"
#include "rooms/RoomListColumns.h"
#include "rooms/RoomListQuery.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomRecordStatements.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ModuleListSpec roomListSpec()
{
    ModuleListSpec spec;
    spec.caption = GRoomWord + "资料录入编辑窗口";
    spec.findCaption = GRoomWord + "资料";
    spec.groupName = "物业收费管理";
    spec.programName = GRoomProgramName;
    spec.treeRootName = GRoomTypeCaption;
    spec.cancelledFindCaption = "查找条件：";
    return spec;
}

}  // namespace

TRoomForm::TRoomForm(QWidget* owner) : TModuleListWindow(RoomKind(), roomListSpec(), owner)
{
    KXChild->DataBaseName = kMainDatabaseName;
    button_save->setText("批处理");
    button_cancel->setText("移动F9");
    for (QToolButton* b : {button_save, button_cancel})
        b->show();
    DS->ButtonAdd = DS->ButtonEdit = DS->ButtonDelete = DS->ButtonSave = DS->ButtonCancel = DS->ButtonCheck =
        DS->ButtonPrint = nullptr;
    DisableMissingCommands();
    UpdateSQL1 = RoomRecordStatements();
    KXThread = new TKXThread(this);
    KXThread->setObjectName("KXThread");

    PopupMenu = new QMenu(KXTreeView);
    PopupMenu->setObjectName("PopupMenu");
    KXTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(KXTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(KXTreeView->viewport()->mapToGlobal(at)); });
    buildRoomPanels();
    connectSubWindows();
    FindFormDialog->PopupCondition = [this](QString& value, SqlCondition& condition, const QString& field) {
        const RoomChargeFindPicker& picker = InstalledRoomChargeFindPicker();
        const bool chargeFind = field == kRoomOweItemField || field == kRoomPayItemField;
        return chargeFind && picker && picker(*this, field, value, condition);
    };
    ProjectTree = new TProjectTreeEditor(this, KXTreeView, PopupMenu, SpeedButtons[7], [this] { return Rights.Add; });
    // The kept move picker would list the projects as they were.
    ProjectTree->OnProjectsChanged = [this] { RoomMove.ProjectPicker.reset(); };
}

void TRoomForm::DisableMissingCommands()
{
    // The batch commands check their own rights.
    button_save->setEnabled(true);
    button_print->setEnabled(Rights.Print);
    // The add right adds, changes and deletes rooms.
    button_add->setEnabled(Rights.Add);
    button_edit->setEnabled(Rights.Add);
    button_delete->setEnabled(Rights.Add);
    // The audit needs the verify right; the move goes with adding, so the add right.
    button_check->setEnabled(Rights.Verify);
    button_cancel->setEnabled(Rights.Add);
}

void TRoomForm::button_saveClick() { RunRoomBatchMenu(*this); }

void TRoomForm::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    RunListPrintDialog({this, "设置" + GRoomWord + "资料报表(报表模版)", "RoomForm", "SYS_PRINT_ROOM_TABLE", Query,
                        Columns.printFields, GRoomWord + "资料报表", Rights.Add});
}

void TRoomForm::Button_OtherClick()
{
    if (Query->isEditing())
        return;
    const int choice = ChooseOfThree("设置物业资料字段", "设置物业提醒日期字段", "设置付款结转和滞纳率", "操作选择");
    if (choice == 2)
        ChooseRoomReminderField();
    if (choice == 3)
        OpenChargingSettings(this);
    if (choice != 1)
        return;
    if (RunFieldDesigner(RoomKind(), this))
        ApplyDesignChange(RoomKind());
}

void TRoomForm::AuditCurrent() { AuditCurrentRoom(*Query, StatusNames(Statuses)); }

void TRoomForm::OpenEditor(bool add)
{
    if (Query->isEditing())
        return;
    if (add && !TreeHasProjects()) {
        // The only node is the root: the new project goes under it.
        ShowInfoBox("必须先录入物业项目资料");
        ProjectTree->MenuItem1Click();
        return;
    }
    // A full project is refused before the editor opens; at the root the editor asks for the project.
    if (add && ProjectId != kTreeRootId && !ProjectId.isEmpty() && RoomProjectIsFull(ProjectId)) {
        ShowInfoBox(kRoomOrderRefusal);
        return;
    }
    if (!RoomMove.ProjectPicker)
        RoomMove.ProjectPicker = std::make_unique<TSelectRegionForm>();
    RoomMove.ProjectPicker->AllProjects = MaySeeAll();
    TEditRoomForm editor;
    editor.SourceQuery = Query;
    editor.Rights = Rights;
    editor.FieldQuery = ReadUserFieldDefinitions(RoomKind());
    editor.StatusQuery = Statuses;
    editor.ProjectId = ProjectId;
    editor.ProjectPicker = RoomMove.ProjectPicker.get();
    editor.AutoAdd = add;
    ForceFocus(&editor);
    editor.ShowModal();
}

void TRoomForm::button_cancelClick()
{
    if (!Rights.Add)
        throw EAbort();
    TKXDForm::button_cancelClick();
    RoomMove.MoveCurrentRoom(*Query, MaySeeAll());
}

TRoomForm::~TRoomForm()
{
    SaveSysOption(SysOption::ChargeItemPickMode, QString::number(GChargeItemPickMode));
}

void TRoomForm::buildRoomPanels()
{
    Panel8 = new QWidget(Panel1);
    Panel8->setObjectName("Panel8");
    auto* projectRow = new QHBoxLayout(Panel8);
    projectRow->setContentsMargins(0, 0, 0, 0);
    TreeSide->addWidget(Panel8);

    // The room's sub-windows, in two centred rows; none of them is in the program yet.
    Panel6 = new QWidget(Panel1);
    Panel6->setObjectName("Panel6");
    Panel7 = new QWidget(Panel1);
    Panel7->setObjectName("Panel7");
    for (QWidget* panel : {Panel6, Panel7}) {
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        ListSide->addWidget(panel);
    }
    const std::pair<int, QString> first[] = {{1, GRoomWord + "图片资料"},
                                             {2, GRoomWord + "说明"},
                                             {3, "物业固定收费项目"},
                                             {4, GRoomWord + "电子文档"},
                                             {5, "物业收费单据录入编辑"},
                                             {6, "物业收费单据收费明细"},
                                             {7, "物业应收费用录入编辑"}};
    const std::pair<int, QString> second[] = {
        {9, GDemandTitle + "录入编辑"}, {10, GTruckTitle + "录入编辑"}, {11, GFamilyTitle + "录入编辑"}};
    SpeedButtons = QList<QToolButton*>(11, nullptr);
    for (const auto& [number, caption] : first)
        SpeedButtons[number - 1] = addSpeedButton(Panel6, number, caption);
    for (const auto& [number, caption] : second)
        SpeedButtons[number - 1] = addSpeedButton(Panel7, number, caption);
    for (QWidget* panel : {Panel6, Panel7})
        static_cast<QHBoxLayout*>(panel->layout())->addStretch();
    SpeedButtons[7] = addSpeedButton(Panel8, 8, "物业项目录入编辑");
}

QToolButton* TRoomForm::addSpeedButton(QWidget* panel, int number, const QString& caption)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QString("SpeedButton%1").arg(number));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setEnabled(false);
    panel->layout()->addWidget(button);
    return button;
}

void TRoomForm::connectSubWindows()
{
    const RoomSubWindowHost host{*this, *this, *Query, Kept};
    for (int number = 1; number <= SpeedButtons.size(); ++number) {
        if (number != 8)
            ConnectRoomSubWindow(number, *SpeedButtons[number - 1], host);
    }
}

void TRoomForm::RunSubWindow(int number)
{
    if (number >= 1 && number <= SpeedButtons.size() && number != 8)
        RunRoomSubWindow(number, *SpeedButtons[number - 1], {*this, *this, *Query, Kept});
}

void TRoomForm::FormCreate()
{
    TModuleListWindow::FormCreate();
    LoadRoomStatuses();
}

void TRoomForm::FormShow()
{
    TKXDForm::FormShow();
    // Changing a room stamps who changed it and on which working day.
    Query->SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
    DisableMissingCommands();
    PrepareQuery(*ProjectTree->QyRoomType);
    ProjectTree->EnableByAddRight(Rights.Add);
    ShowList();
}

void TRoomForm::LoadRoomStatuses()
{
    Statuses = ReadRoomListStatuses();
    // A room in a completed status is refused at the edit, by the data set's own rule.
    Query->ActiveStatus = true;
    for (const QString& status : FinalStatusNames(Statuses))
        Query->SetStatusEditEndValue(status);
    GRoomInitialStatus = InitialStatusName(Statuses);
    // The statuses may have changed since they were read: a new room is written in the initial
    // one as it stands, which the save then holds, and an edited room's status is held and its
    // kind read as it stands.
    Query->beforeSaveHolds = HoldStatusOfRoomSave;
}

ColumnSet TRoomForm::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    ListColumns = ArrangedRoomColumns(rows);
    // Rooms with unpaid or paid charges are found through the charges folder's picker.
    return BuildRoomListColumns(rows, StatusNames(Statuses), static_cast<bool>(InstalledRoomChargeFindPicker()));
}

KindListStatement TRoomForm::BuildListStatement(const KindListRequest& request)
{
    const RoomListStatement statement = BuildRoomListStatement(
        {request.findCondition, request.scope.projectId, request.scope.level, request.scope.maySeeAll,
         request.scope.userId, ListColumns, request.findValues},
        SqlDialect::of(kMainDatabaseName));
    return {statement.sql, statement.values, statement.projectFilter};
}

std::optional<QColor> TRoomForm::RowColour(const QString& status) const { return RoomRowColour(Statuses, status); }
