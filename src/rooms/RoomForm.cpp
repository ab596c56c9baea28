#include "rooms/RoomForm.h"

#include "component/CodedTreeQueries.h"
#include "component/FindFormDialog.h"
#include "component/FindPopup.h"
#include "component/KX3DLabel.h"
#include "component/KXNDBGrid.h"
#include "component/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SysOptions.h"
#include "framework/ErrorReport.h"
#include "framework/FieldDescriptions.h"
#include "component/SelectRegionForm.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/EditRoomForm.h"
#include "rooms/ProjectTreeEditor.h"
#include "rooms/RoomAudit.h"
#include "component/ChoiceDialogs.h"
#include "component/kind/DesignChange.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomListColumns.h"
#include "rooms/RoomListQuery.h"
#include "rooms/RoomRecordStatements.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// Find fields of rooms with unpaid or paid charges need the charge-item filters of the charge
// catalogue, which are not in the program yet.
constexpr bool kChargeFindsAvailable = false;

}  // namespace

TRoomForm::TRoomForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kRoomFormKey);
    setWindowTitle(GRoomWord + "资料录入编辑窗口");
    if (GMainClientWidth > 10 && GMainClientHeight > 35)
        setFixedSize(GMainClientWidth - 10, GMainClientHeight - 35);
    KXChild->DataBaseName = kMainDatabaseName;
    GroupName = "物业收费管理";
    ProgramName = GRoomProgramName;

    button_save->setText("批处理");
    button_cancel->setText("移动F9");
    Button_Other->setText("设 置");
    button_check->setText("审核");
    button_check->show();
    for (QToolButton* b : {button_First, button_Prior, button_next, button_Last})
        b->show();
    DS->ButtonAdd = DS->ButtonEdit = DS->ButtonDelete = DS->ButtonSave = DS->ButtonCancel = DS->ButtonCheck =
        DS->ButtonPrint = nullptr;
    DisableMissingCommands();

    Query->SetTableName("KX_ROOM_TABLE");
    Query->KEY_FIELD_NAME = "ROOM_RECORD_ID";
    UpdateSQL1 = RoomRecordStatements();
    Query->SetCheckData(std::make_shared<std::vector<TCheckData>>(
        std::vector<TCheckData>{MustNotExistRule("KX_ROOM_TABLE", {"ROOM_RECORD_ID"}, "纪录编号重复")}));

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = GRoomWord + "资料";
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    KXTreeView = named(new TKXTreeView(Panel1), "KXTreeView");
    KXTreeView->setMaximumWidth(220);
    PopupMenu = named(new QMenu(KXTreeView), "PopupMenu");
    KXTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(KXTreeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(KXTreeView->viewport()->mapToGlobal(at)); });
    left->addWidget(KXTreeView, 1);
    Panel8 = named(new QWidget(Panel1), "Panel8");
    auto* projectRow = new QHBoxLayout(Panel8);
    projectRow->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Panel8);
    layout->addLayout(left);
    layout->addWidget(buildListSide(), 1);
    SpeedButtons[7] = addSpeedButton(Panel8, 8, "物业项目录入编辑");
    ProjectTree = new TProjectTreeEditor(this, KXTreeView, PopupMenu, SpeedButtons[7], [this] { return Rights.Add; });
    // The kept move picker would list the projects as they were.
    ProjectTree->OnProjectsChanged = [this] { RoomMove.ProjectPicker.reset(); };
    connect(&DesignRegistry::instance(), &DesignRegistry::designChanged, this, [this](const QString& prefix) {
        if (prefix == RoomKind().prefix)
            RunGuarded([this] { FollowDesignChange(); });
    });
}

void TRoomForm::DisableMissingCommands()
{
    // Deleting, the batch menu and the print open windows the program does not have yet: their
    // buttons stay off whatever the rights say.
    for (QToolButton* b : {button_delete, button_save, button_print})
        b->setEnabled(false);
    // The add right adds and changes rooms.
    button_add->setEnabled(Rights.Add);
    button_edit->setEnabled(Rights.Add);
    // The audit needs the verify right; the move goes with adding, so the add right.
    button_check->setEnabled(Rights.Verify);
    button_cancel->setEnabled(Rights.Add);
}

void TRoomForm::Button_OtherClick()
{
    if (Query->isEditing())
        return;
    // Of the three settings only the field design has its window yet.
    if (ChooseOfThree("设置物业资料字段", "设置物业提醒日期字段", "设置付款结转和滞纳率", "操作选择") != 1)
        return;
    if (RunFieldDesigner(RoomKind(), this))
        ApplyDesignChange(RoomKind());
}

void TRoomForm::FollowDesignChange()
{
    // The stored layouts are gone; the grid neither applies nor saves the one it holds.
    DBGrid1->markLayoutNotLoaded();
    DBGrid1->NoSaveLayout = true;
    RebuildRoomDescriptors();
    LastProjectId.clear();
    RefreshRoomList();
}

void TRoomForm::button_checkClick()
{
    if (!Rights.Verify)
        throw EAbort();
    TKXDForm::button_checkClick();
    AuditCurrentRoom(*Query, StatusNames(Statuses));
}

void TRoomForm::button_addClick()
{
    if (!Rights.Add)
        throw EAbort();
    OpenRoomEditor(true);
}

void TRoomForm::button_editClick()
{
    if (!Rights.Add)
        throw EAbort();
    OpenRoomEditor(false);
}

void TRoomForm::OpenRoomEditor(bool autoAdd)
{
    if (Query->isEditing())
        return;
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
    editor.AutoAdd = autoAdd;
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

QWidget* TRoomForm::buildListSide()
{
    auto* side = new QWidget(Panel1);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    KX3DLabel1 = named(new TKX3DLabel(side), "KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    layout->addWidget(KX3DLabel1);
    DBGrid1 = named(new TKXNDBGrid(side), "DBGrid1");
    DBGrid1->FormName = kRoomFormKey;
    DBGrid1->LayoutTable = "SYS_ROOM_DBGRID_TABLE";
    DBGrid1->DatabaseName = kMainDatabaseName;
    Query->DBNGride = DBGrid1;
    DBGrid1->SetDataSet(Query);
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        DBGrid1ApplyCellAttr(cell, canvas, state);
    };
    DBGrid1->OnMouseDown = [](TKXNDBGrid& grid, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            grid.RestoreDefaultLayout();
    };
    layout->addWidget(DBGrid1, 1);

    // The room's sub-windows, in two centred rows; none of them is in the program yet.
    Panel6 = named(new QWidget(side), "Panel6");
    Panel7 = named(new QWidget(side), "Panel7");
    for (QWidget* panel : {Panel6, Panel7}) {
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        layout->addWidget(panel);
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
    SpeedButtons = QList<QToolButton*>(11, nullptr);  // SpeedButton8 is added with the tree
    for (const auto& [number, caption] : first)
        SpeedButtons[number - 1] = addSpeedButton(Panel6, number, caption);
    for (const auto& [number, caption] : second)
        SpeedButtons[number - 1] = addSpeedButton(Panel7, number, caption);
    for (QWidget* panel : {Panel6, Panel7})
        static_cast<QHBoxLayout*>(panel->layout())->addStretch();
    return side;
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

void TRoomForm::FormCreate()
{
    TKXDForm::FormCreate();
    LoadRoomStatuses();
    Loading = true;
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(RoomKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
    FindFormDialog->ColorOnFocus = GFocusColor;
    FindFormDialog->ColorNotOnFocus = GEditColor;
    FindFormDialog->Color = GEditColor;
    FindFormDialog->SqlType = GSqlType;

    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = GRoomTypeCaption;
    // The root shows an expand button before its projects are read.
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewExpanding(node); }); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->HookEvents();
    ProjectId = kTreeRootId;
    ProjectName = GRoomTypeCaption;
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
    Button_Other->setVisible(GIsSystemUser);
    RebuildRoomDescriptors();

    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        // The list opens empty and stays so until a find is made.
        FindCondition = kNoRoomCondition;
    }
    LastProjectId.clear();
    RefreshRoomList();
}

void TRoomForm::LoadRoomStatuses()
{
    Statuses = ReadRoomListStatuses();
    for (const QString& status : FinalStatusNames(Statuses))
        Query->SetStatusEditEndValue(status);
    GRoomInitialStatus = InitialStatusName(Statuses);
}

void TRoomForm::RebuildRoomDescriptors()
{
    const QList<UserFieldDefinition> rows = ReadUserFieldDefinitions(RoomKind());
    Query->CloseData();
    ListColumns = ArrangedRoomColumns(rows);
    Columns = BuildRoomListColumns(rows, StatusNames(Statuses), kChargeFindsAvailable);
    Query->SetFieldsData(Columns.fields);
    DBGrid1->SetFieldsData(Columns.fields);
    FindFormDialog->SetFieldsData(Columns.fields);
    FindFormDialog->PopupWindow = TextFieldPopup(RoomKind().prefix, Columns.fields);
}

bool TRoomForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TRoomForm::KXTreeViewExpanding(QTreeWidgetItem* node) { SetCodedTreeQueries(*KXTreeView, node, kProjectTree, MaySeeAll()); }

void TRoomForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = GRoomTypeCaption;
        return;
    }
    ProjectFilter.clear();
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!Loading)
        RefreshRoomList();
}

void TRoomForm::RefreshRoomList()
{
    Loading = false;
    if (Query->isEditing())
        return;
    if (Query->GetActive() && LastProjectId == ProjectId)
        return;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const int level = node ? TKXTreeView::Level(node) : 0;
    const RoomListStatement statement =
        BuildRoomListStatement({FindCondition, ProjectId, level, MaySeeAll(), GCurrentUserId, ListColumns},
                               SqlDialect::of(kMainDatabaseName));
    LastProjectId = ProjectId;
    ProjectFilter = statement.projectFilter;
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

bool TRoomForm::RunFind()
{
    if (!FindFormDialog->Execute())
        return false;
    if (FindFormDialog->GetAllData())
        FindCondition.clear();
    else
        FindCondition = "(" + FindFormDialog->GetConditions().join("") + ")";
    QString readable;
    FindFormDialog->GetConditionText(readable);
    KX3DLabel1->SetCaption("查找条件：" + readable);
    return true;
}

void TRoomForm::button_findClick()
{
    if (Query->isEditing() || !RunFind())
        return;
    // A new find always reads the list again.
    LastProjectId.clear();
    RefreshRoomList();
}

void TRoomForm::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const
{
    const int column = Query->fieldIndex("STATUS");
    if (column < 0 || cell.row < 0)
        return;
    const std::optional<QColor> colour = RoomRowColour(Statuses, Query->cellValue(cell.row, column).toString());
    if (!colour)
        return;
    if (state & QStyle::State_Selected) {
        canvas.fontColor = *colour;
        return;
    }
    canvas.brushColor = *colour;
    canvas.fontColor = QPalette().color(QPalette::WindowText);
}
