#include "component/kind/ModuleListWindow.h"

#include "component/find/FindFormDialog.h"
#include "component/find/FindPicks.h"
#include "component/find/FindPopup.h"
#include "component/pick/StaffPickers.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "component/kind/ButtonHeld.h"
#include "component/kind/DesignChange.h"
#include "component/kind/DesignFollow.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/KindAudit.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/KindRecordStatements.h"
#include "component/kind/ListPrint.h"
#include "component/kind/RecordDocumentsForm.h"
#include "component/kind/SortChoice.h"
#include "foundation/Errors.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "framework/ErrorReport.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "foundation/ModalRunner.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <array>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TModuleListWindow::TModuleListWindow(const KindSpec& kind, ModuleListSpec spec, QWidget* owner)
    : TKXDForm(owner), Kind(kind), Spec(std::move(spec))
{
    setObjectName(Window().formName);
    setWindowTitle(Spec.caption);
    if (Spec.embedded) {
        setWindowFlags(Qt::Widget);
        setAttribute(Qt::WA_DeleteOnClose, false);
        CoolBar1->hide();
    } else if (GMainClientWidth > 10 && GMainClientHeight > 35) {
        setFixedSize(GMainClientWidth - 10, GMainClientHeight - 35);
    }
    GroupName = Spec.groupName;
    ProgramName = Spec.programName;
    button_save->hide();
    button_cancel->hide();
    Button_Other->setText("设 置");
    button_check->setText("审核");
    button_check->show();
    // The list is stepped through from the tool bar; an embedded page is stepped by its host's.
    for (QToolButton* step : {button_First, button_Prior, button_next, button_Last})
        step->setVisible(!Spec.embedded);

    Query->SetTableName(Kind.recordTable);
    Query->KEY_FIELD_NAME = Kind.keyColumns.value(0);
    // Only unaudited records are changed and deleted.
    Query->ActiveStatus = Kind.hasStatus;
    UpdateSQL1 = KindRecordStatements(Kind);

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = Spec.findCaption;
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    TreeSide = new QVBoxLayout;
    KXTreeView = named(new TKXTreeView(Panel1), "KXTreeView");
    KXTreeView->setMaximumWidth(220);
    KXTreeView->setVisible(!Spec.embedded);
    TreeSide->addWidget(KXTreeView, 1);
    layout->addLayout(TreeSide);

    ListSide = new QVBoxLayout;
    KX3DLabel1 = named(new TKX3DLabel(Panel1), "KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    ListSide->addWidget(KX3DLabel1);
    DBGrid1 = named(new TKXNDBGrid(Panel1), "DBGrid1");
    DBGrid1->FormName = Window().formName;
    DBGrid1->LayoutTable = Window().layoutTable;
    DBGrid1->DatabaseName = kMainDatabaseName;
    DBGrid1->OrderByDescriptions = Spec.columnsInDesignOrder;
    // A user's moves of the columns are kept with the widths.
    DBGrid1->UseFieldOrder = true;
    Query->DBNGride = DBGrid1;
    DBGrid1->SetDataSet(Query);
    DBGrid1->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        DBGrid1ApplyCellAttr(cell, canvas, state);
    };
    DBGrid1->OnMouseDown = [](TKXNDBGrid& grid, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            grid.RestoreDefaultLayout();
    };
    DBGrid1->view()->viewport()->installEventFilter(this);
    ListSide->addWidget(DBGrid1, 1);
    PanelShow = named(new QLabel("正在处理数据......", Panel1), "PanelShow");
    PanelShow->setAlignment(Qt::AlignCenter);
    PanelShow->hide();
    ListSide->addWidget(PanelShow);
    const auto stripButton = [this](const char* name, const QString& caption, void (TModuleListWindow::*click)()) {
        QToolButton* button = named(new QToolButton(Panel1), name);
        button->setText(caption);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, click] { RunGuarded([this, click] { (this->*click)(); }); });
        return button;
    };
    if (!Spec.ownerCardCaption.isEmpty())
        SpeedButton1 = stripButton("SpeedButton1", Spec.ownerCardCaption, &TModuleListWindow::SpeedButton1Click);
    const bool records = !Spec.recordsButtonCaption.isEmpty();
    if (records)
        SpeedButton4 = stripButton("SpeedButton4", Spec.recordsButtonCaption, &TModuleListWindow::SpeedButton4Click);
    else if (Spec.documentsButton && !Kind.attachments.isEmpty())
        SpeedButton4 = stripButton("SpeedButton4", "相关电子文档资料", &TModuleListWindow::SpeedButton4Click);
    if (SpeedButton1 || SpeedButton4) {
        auto* strip = new QHBoxLayout;
        strip->addStretch();
        const auto order = records ? std::array{SpeedButton4, SpeedButton1} : std::array{SpeedButton1, SpeedButton4};
        for (QToolButton* button : order) {
            if (button)
                strip->addWidget(button);
        }
        strip->addStretch();
        ListSide->addLayout(strip);
    }
    layout->addLayout(ListSide, 1);

    connect(&DesignRegistry::instance(), &DesignRegistry::designChanged, this, [this](const QString& prefix) {
        if (prefix != Kind.prefix)
            return;
        RunGuarded([this] {
            FollowTitle();
            FollowDesignChange();
        });
    });
}

void TModuleListWindow::button_printClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    const QString title = KindTitle(Kind);
    ShowListPrint({this, "设置" + title + "报表(报表模版)", Window().printIndex, Window().printTable, Query,
                   Columns.printFields, title + "报表", Rights.Add});
}

void TModuleListWindow::SpeedButton4Click()
{
    ShowRecordDocuments(Kind, Definitions, *Query, Rights, SpeedButton4, this);
}

void TakeKindTitle(ModuleListSpec& spec, const KindSpec& kind)
{
    if (kind.followTitle)
        kind.followTitle();
    const QString title = KindTitle(kind);
    spec.caption = title + spec.captionTail;
    spec.findCaption = title;
    spec.programName = title + spec.programTail;
    spec.titledCaptions = true;
}

ModuleListSpec TitledModuleListSpec(const KindSpec& kind, const QString& group)
{
    ModuleListSpec spec;
    TakeKindTitle(spec, kind);
    spec.groupName = group;
    spec.firstLevelOnly = true;
    spec.documentsButton = true;
    return spec;
}

TModuleListWindow::~TModuleListWindow() = default;

void TModuleListWindow::FollowTitle()
{
    if (!Spec.titledCaptions)
        return;
    if (Kind.followTitle)
        Kind.followTitle();
    const QString title = KindTitle(Kind);
    setWindowTitle(title + Spec.captionTail);
    FindFormDialog->Caption = title + Spec.findCaptionTail;
    // The rights stay those of the renamed program.
    ProgramName = title + Spec.programTail;
    if (SpeedButton4 && !Spec.recordsButtonCaption.isEmpty())
        SpeedButton4->setText("相关" + title + "资料");
}

const KindWindow& TModuleListWindow::Window() const
{
    static const KindWindow none;
    return Spec.window < Kind.windows.size() ? Kind.windows.at(Spec.window) : none;
}

void TModuleListWindow::FormCreate()
{
    TKXDForm::FormCreate();
    Loading = true;
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(Kind);
    } catch (...) {
        SetUpFailed = true;
        ReportException(this, std::current_exception());
    }
    FindFormDialog->TakeSessionSettings();

    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = Spec.treeRootName;
    // The root shows an expand button before its nodes are read.
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewExpanding(node); }); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->HookEvents();
    ProjectId = kTreeRootId;
    ProjectName = Spec.treeRootName;
}

void TModuleListWindow::FormShow()
{
    TKXDForm::FormShow();
    if (SetUpFailed && Spec.closeOnFailedSetUp) {
        // Reported already; the window goes once its showing is over.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    ShowList();
}

void TModuleListWindow::ShowList()
{
    Button_Other->setVisible(GIsSystemUser && !Spec.readOnly);
    if (Spec.readOnly) {
        for (QToolButton* button : {button_add, button_edit, button_delete, button_check})
            button->hide();
    }
    RebuildColumns();
    if (!Spec.embedded) {
        KXTreeView->CreateRootNode();
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
    }
    if (Spec.findAtFirstShow && !RunFind()) {
        // The list opens empty and stays so until a find is made.
        KX3DLabel1->SetCaption(Spec.cancelledFindCaption);
        FindCondition = NoRecordCondition(Kind);
        // Nothing to order: the order is asked with the first find that lists.
        SortOrder = Window().defaultOrder;
    }
    LastProjectId.clear();
    RefreshList();
}

bool TModuleListWindow::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

bool TModuleListWindow::TreeHasProjects()
{
    QTreeWidgetItem* root = KXTreeView->RootNode();
    if (!root)
        return false;
    KXTreeView->expandItem(root);
    for (int n = 0; n < root->childCount(); ++n) {
        if (!TKXTreeView::IsPlaceholder(root->child(n)))
            return true;
    }
    return false;
}

void TModuleListWindow::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    if (Spec.firstLevelOnly) {
        KXTreeView->ClearNodeQueries();
        if (TKXTreeView::Level(node) == 0)
            SetFirstLevelQuery(*KXTreeView, Spec.tree, MaySeeAll());
        return;
    }
    SetCodedTreeQueries(*KXTreeView, node, Spec.tree, MaySeeAll());
}

void TModuleListWindow::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = Spec.treeRootName;
        return;
    }
    ProjectFilter.clear();
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!Loading)
        RefreshList();
}

ColumnSet TModuleListWindow::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    return BuildColumns(Kind, rows, ColumnVariant::Module, ReadRoomCaptions(), Window());
}

void TModuleListWindow::RebuildColumns()
{
    Definitions = ReadUserFieldDefinitions(Kind);
    Query->CloseData();
    Columns = BuildListColumns(Definitions);
    Query->SetFieldsData(Columns.fields);
    DBGrid1->SetFieldsData(Columns.fields);
    FindFormDialog->SetFieldsData(Columns.fields);
    FindFormDialog->PopupWindow = FindPopup(Columns.fields);
    // The record number and the key may be stored once only.
    GiveKindChecks(Kind, Columns, *Query);
}

KindListStatement TModuleListWindow::BuildListStatement(const KindListRequest& request)
{
    return BuildKindListStatement(Kind, request, SqlDialect::of(kMainDatabaseName), ColumnOrder(Columns));
}

void TModuleListWindow::RefreshList()
{
    Loading = false;
    if (Query->isEditing())
        return;
    if (Query->GetActive() && LastProjectId == ProjectId)
        return;
    if (SortOrder.isEmpty())
        SortOrder = ChooseListOrder(Columns);
    if (SortOrder.isEmpty())
        SortOrder = Window().defaultOrder;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const int level = Spec.embedded ? HostLevel : node ? TKXTreeView::Level(node) : 0;
    const KindListStatement statement =
        BuildListStatement({FindCondition, {ProjectId, level, MaySeeAll(), GCurrentUserId}, SortOrder, {}, FindValues});
    LastProjectId = ProjectId;
    ProjectFilter = statement.projectFilter;
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TModuleListWindow::ListProject(const QString& id, const QString& name, int level)
{
    ProjectId = id;
    ProjectName = name;
    HostLevel = level;
    if (!Loading)
        RefreshList();
}

bool TModuleListWindow::RunFind()
{
    TFindOutcome found;
    if (!FindFormDialog->ExecuteInto(found))
        return false;
    FindCondition = found.condition;
    FindValues = found.values;
    KX3DLabel1->SetCaption(found.caption);
    return true;
}

void TModuleListWindow::button_findClick()
{
    if (Query->isEditing() || !RunFind())
        return;
    // A new find reads the list again and asks for its order again.
    LastProjectId.clear();
    SortOrder.clear();
    RefreshList();
}

bool TModuleListWindow::MayOpenEditor(bool add)
{
    if (Spec.readOnly || Query->isEditing() || !Query->GetActive())
        return false;
    if (!add && Query->isEmpty()) {
        ShowInfoBox(KindText(Kind, Kind.messages.emptyListEdit));
        return false;
    }
    return true;
}

void TModuleListWindow::OpenEditor(bool add)
{
    if (!MayOpenEditor(add))
        return;
    RunKindEditor(Kind, *Query, Rights, Definitions, add, {}, MaySeeAll(),
                  {StartOwner(), &EmployeePicker, Window().numberedKeyPrefix});
}

OwnerValues TModuleListWindow::StartOwner() const
{
    if (Kind.owner.column.isEmpty())
        return {};
    // A chosen project owns what is added under it; otherwise the current record's owner is the start.
    if (Kind.owner.kind == OwnerKind::FirstLevelProject && ProjectId != kTreeRootId)
        return {{Kind.owner.column, ProjectId}, {"ROOM_TYPE_NAME", ProjectName}};
    OwnerValues owner;
    if (!Query->GetActive() || Query->isEmpty())
        return owner;
    owner.append({Kind.owner.column, Query->fieldByName(Kind.owner.column).asString()});
    for (const QString& column : Kind.owner.joinedColumns) {
        if (column != Kind.owner.column && Query->fieldIndex(column) >= 0)
            owner.append({column, Query->fieldByName(column).asString()});
    }
    return owner;
}

void TModuleListWindow::button_addClick()
{
    RequireAddRight();
    OpenEditor(true);
}

void TModuleListWindow::button_editClick()
{
    RequireAddRight();
    OpenEditor(false);
}

void TModuleListWindow::DBGrid1DblClick()
{
    if (Query->GetActive() && !Query->isEmpty())
        OpenEditor(false);
}

bool TModuleListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->view()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex at = DBGrid1->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid()) {
            // The editor opens on the row clicked.
            if (Query->GetActive() && !Query->isEditing())
                Query->moveTo(at.row());
            RunGuarded([this] { DBGrid1DblClick(); });
            return true;
        }
    }
    return TKXDForm::eventFilter(watched, event);
}

void TModuleListWindow::button_deleteClick()
{
    if (Spec.readOnly)
        return;
    RequireAddRight();
    RequireEditQueryOpen();
    DeleteCurrentRecord(Kind, *Query);
}

void TModuleListWindow::AuditCurrent() { AuditCurrentRecord(Kind, *Query, {kUncheckedStatus, kCheckedStatus}); }

void TModuleListWindow::button_checkClick()
{
    if (Spec.readOnly)
        return;
    if (!Rights.Verify)
        throw EAbort();
    TKXDForm::button_checkClick();
    AuditCurrent();
}

void TModuleListWindow::SpeedButton1Click()
{
    const OwnerCard card = OwnerCardOf(Kind.owner.kind);
    if (!card || !Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    WithButtonHeld(SpeedButton1, [&] { card(this, *Query); });
}

void TModuleListWindow::Button_OtherClick()
{
    if (Spec.readOnly)
        return;
    if (Query->isEditing())
        return;
    if (RunFieldDesigner(Kind, this))
        ApplyDesignChange(Kind);
}

void TModuleListWindow::FollowDesignChange()
{
    RebuildUnderBusyPanel(*PanelShow, *DBGrid1, [this] {
        RebuildColumns();
        LastProjectId.clear();
        RefreshList();
    });
}

TPopupWindowEvent TModuleListWindow::FindPopup(TFieldsDataArray fields)
{
    // Value lists of the texts; the employee of a picker column through the kept employee picker.
    const TPopupWindowEvent texts = TextFieldPopup(Kind.prefix, fields);
    return [this, texts](QString& value, QString& id, QString& fieldName) {
        const PoolEntry* e = Kind.entry(fieldName.toUpper());
        if (!e || e->role != UserFieldRole::EmployeePicker) {
            texts(value, id, fieldName);
            return;
        }
        if (!EmployeePicker)
            EmployeePicker = CreateEmployeePicker();
        if (EmployeePicker)
            PickEmployeeForFind(EmployeeFindPicker(*EmployeePicker), value, id);
    };
}

std::optional<QColor> TModuleListWindow::RowColour(const QString& status) const
{
    if (Kind.hasStatus && status == kUncheckedStatus)
        return kUncheckedRowColour;
    return std::nullopt;
}

namespace {

void paintRow(const QColor& colour, TCellCanvas& canvas, QStyle::State state)
{
    if (state & QStyle::State_Selected) {
        canvas.fontColor = colour;
        return;
    }
    canvas.brushColor = colour;
    canvas.fontColor = QPalette().color(QPalette::WindowText);
}

}  // namespace

void PaintUncheckedRow(TDataSet& records, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state)
{
    const int column = records.fieldIndex("STATUS");
    if (column >= 0 && cell.row >= 0 && records.cellValue(cell.row, column).toString() == kUncheckedStatus)
        paintRow(kUncheckedRowColour, canvas, state);
}

void TModuleListWindow::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const
{
    const int column = Query->fieldIndex("STATUS");
    if (column < 0 || cell.row < 0)
        return;
    if (const std::optional<QColor> colour = RowColour(Query->cellValue(cell.row, column).toString()))
        paintRow(*colour, canvas, state);
}
