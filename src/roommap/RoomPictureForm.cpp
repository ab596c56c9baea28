/*
 * Shows the rooms of the chosen project as a coloured grid and opens a room's editor from it.
 * FormCreate reads the statuses and the user's settings, then FormShow fixes the column count from
 * the laid-out grid and loads the map for the first time. After that a change of tree node, a
 * search or new settings leads to RefreshRoomMap, which reads the rooms with the current project
 * and condition and hands the laid-out cells to the model. Hovering places one shared button over
 * a room cell, and its click works on the hover position remembered then.
 */
#include "roommap/RoomPictureForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXEdit.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPopup.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/UserFieldDefinitions.h"
#include "component/kind/UserFieldDescription.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/BoundedSetting.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "foundation/ModalRunner.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"
#include "roommap/RoomMapData.h"
#include "roommap/RoomMapModel.h"
#include "roommap/RoomMapSettings.h"
#include "roommap/ShowEditRoomForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

TFieldsData described(const QString& field, const QString& caption, const QString& type, const QString& find)
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.FindKind = find;
    d.Visible = true;
    return d;
}

// Leaving the grid for another part of the window hides the room button.
class HideOnLeave : public QObject {
public:
    HideOnLeave(QObject* parent, QWidget* button) : QObject(parent), m_button(button) {}
    // Watches the widgets around the grid, not the grid itself. It returns false so that the
    // watched widget still gets the event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave || event->type() == QEvent::Enter)
            m_button->hide();
        return false;
    }

private:
    QWidget* m_button;
};

}  // namespace

TRoomPictureForm::TRoomPictureForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kRoomPictureFormKey);
    setWindowTitle("物业状态图表显示窗口");
    FitToMainClientArea();
    GroupName = "物业收费管理";
    ProgramName = "物业状态图表显示";
    for (QToolButton* button : {button_add, button_edit, button_delete, button_save, button_cancel, button_check,
                                button_print, button_First, button_Prior, button_next, button_Last})
        button->hide();
    // The map's own settings: rooms per row and cell width.
    Button_Other->setText("设置");
    Button_Other->show();

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = "房产";
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    KXTreeView = named(new TKXTreeView(Panel1), "KXTreeView");
    KXTreeView->setMaximumWidth(220);
    layout->addWidget(KXTreeView);
    auto* right = new QVBoxLayout;
    KX3DLabel1 = named(new TKX3DLabel(Panel1), "KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    right->addWidget(KX3DLabel1);
    KXStrGrid1 = named(new QTableView(Panel1), "KXStrGrid1");
    Map = new TRoomMapModel(this);
    Map->SetColumns(ColumnCount);
    KXStrGrid1->setModel(Map);
    KXStrGrid1->horizontalHeader()->hide();
    KXStrGrid1->verticalHeader()->hide();
    KXStrGrid1->verticalHeader()->setDefaultSectionSize(27);
    KXStrGrid1->horizontalHeader()->setDefaultSectionSize(kRoomMapDefaultWidth);
    KXStrGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    KXStrGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view emits entered for a mere hover only while mouse tracking is on; without it the room
    // button would not follow the pointer.
    KXStrGrid1->setMouseTracking(true);
    KXStrGrid1->setFont(QFont("宋体", 9));
    KXStrGrid1->setStyleSheet(QString("QTableView { background: %1; }").arg(kRoomMapBackground.name()));
    right->addWidget(KXStrGrid1, 1);
    layout->addLayout(right, 1);

    // The button is a child of the viewport because visualRect gives viewport coordinates, which
    // can then be used as its geometry unchanged.
    RoomButton = named(new QPushButton(KXStrGrid1->viewport()), "RoomButton");
    RoomButton->hide();
    connect(RoomButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { RoomButtonClick(); }); });
    // The index is passed on as column first, then row, the reverse of the order the model's own
    // methods take.
    connect(KXStrGrid1, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { KXStrGrid1MouseEnterCell(index.column(), index.row()); });
    auto* hide = new HideOnLeave(this, RoomButton);
    // The cast gives the list's elements one common type, which the braces need in order to be
    // deduced.
    for (QWidget* widget : {static_cast<QWidget*>(KXTreeView), static_cast<QWidget*>(KX3DLabel1), ToolBar1})
        widget->installEventFilter(hide);
    // A vertical scroll shifts the rows, so the button is hidden until the pointer enters a cell
    // again.
    connect(KXStrGrid1->verticalScrollBar(), &QScrollBar::valueChanged, RoomButton, &QWidget::hide);
}

bool TRoomPictureForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TRoomPictureForm::FormCreate()
{
    TKXDForm::FormCreate();
    // While this is set, a change of tree node records the project but reads no rooms. It stays
    // set until the end of FormShow, when the column count is known.
    m_loading = true;
    Statuses = ReadRoomListStatuses();
    if (GRoomInitialStatus.isEmpty())
        GRoomInitialStatus = "未审核";
    const RoomMapSettings stored = ReadRoomMapSettings(GCurrentUserId);
    // Stays 0 when no width was stored, and the header then keeps the default section size set in
    // the constructor.
    ColumnWidth = stored.width;
    if (ColumnWidth > 0)
        KXStrGrid1->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    // Only kept here: a missing count is worked out from the viewport's width, which is not final
    // until FormShow.
    m_storedColumns = stored.columns;
    // A failure to set up the default design is reported but does not stop the window from
    // opening.
    try {
        EnsureDefaultDesign(RoomKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
    BuildRoomFieldsData();
    FindFormDialog->TakeSessionSettings();

    SetUpProjectTree(*KXTreeView, "物业项目", *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { KXTreeViewChange(node); });
    ProjectId = kTreeRootId;
    ProjectName = "物业项目";
}

// Builds the list of searchable fields: fixed ones at both ends, the user-defined ones between. It
// runs at creation and again before each search, so definitions changed while the window is open
// take effect. It also renews the session's captions for the room number and the client name.
void TRoomPictureForm::BuildRoomFieldsData()
{
    // One list shared by the find dialog and its popup, both of which are given the same pointer
    // below.
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    TFieldsData place = described("ROOM_ADD", "物业位置", "C", {});
    place.DisplayWidth = 30;
    place.Footer = "@Count";
    fields->push_back(place);
    fields->push_back(described("CLIENT_ROOM_ADD", "物业地址", "C", {}));
    for (const UserFieldDefinition& row : ReadUserFieldDefinitions(RoomKind())) {
        TFieldsData d = DescribeUserField(row);
        d.Alias.clear();
        if (d.FieldType == "N")
            d.Footer = "@Sum";
        fields->push_back(d);
        if (row.fieldName == "ROOM_ID")
            GRoomIdCaption = row.displayName;
        else if (row.fieldName == "CLIENT_NAME")
            GClientNameCaption = row.displayName;
    }
    fields->push_back(described("CLIENT_PAY_SURPLUS", "收费余额", "N", "T"));
    fields->push_back(described("CREATE_NAME", "建档人员", "C", "T"));
    fields->push_back(described("CREATE_DATE", "建档日期", "D", "D"));
    fields->push_back(described("EDIT_NAME", "修改人员", "C", "T"));
    fields->push_back(described("EDIT_DATE", "修改日期", "D", "D"));
    fields->push_back(described("VERIFY_NAME", "审核人员", "C", "T"));
    fields->push_back(described("VERIFY_DATE", "审核日期", "D", "D"));
    FindFormDialog->SetFieldsData(fields);
    FindFormDialog->PopupWindow = TextFieldPopup("ROOM", fields);
}

void TRoomPictureForm::FormShow()
{
    // The order matters. Activating the layout gives the viewport its real width, the column count
    // is derived from that, and the map is filled last.
    TKXDForm::FormShow();
    // Without a stored count, as many cells as the laid-out grid holds.
    layout()->activate();
    ColumnCount = RoomMapColumns(m_storedColumns, KXStrGrid1->horizontalHeader()->defaultSectionSize(),
                                 KXStrGrid1->viewport()->width());
    Map->SetColumns(ColumnCount);
    FindText.clear();
    ShowCaption();
    button_find->setEnabled(true);
    KXTreeView->CreateRootNode();
    // Selecting the root may call KXTreeViewChange; with m_loading still set, that does not read
    // the rooms, so the refresh at the end is the first one.
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    m_loading = false;
    RefreshRoomMap();
}

void TRoomPictureForm::ShowCaption()
{
    QString caption = "查找条件：" + FindText;
    if (m_truncated)
        caption += QString("（只显示前%1行）").arg(kRoomMapMaxRows);
    KX3DLabel1->SetCaption(caption);
}

void TRoomPictureForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    // With no node the project falls back to the root, and the map on show is left as it is.
    if (!node) {
        ProjectId = kTreeRootId;
        ProjectName = "物业项目";
        return;
    }
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!m_loading)
        RefreshRoomMap();
}

// Reads and lays out the map anew from the project, the condition and the column count held in the
// form, so callers set those first.
void TRoomPictureForm::RefreshRoomMap()
{
    RoomButton->hide();
    // The remembered position refers to the old cells and would point at another room after the
    // reload.
    m_hoverRow = m_hoverColumn = -1;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const RoomMapRequest request{ProjectId, ProjectName, node ? TKXTreeView::Level(node) : 0, FindCondition, FindValues};
    RoomMapCells cells = LayOutRoomMap(ReadRoomMapSegments(request, kMainDatabaseName), ColumnCount,
                                       [this](const QString& status) { return RoomMapStatusColour(Statuses, status); });
    // Taken before the cells are moved into the model, and before ShowCaption, which adds the row
    // limit notice when it is set.
    m_truncated = cells.truncated;
    Map->SetCells(std::move(cells), ColumnCount);
    ShowCaption();
}

void TRoomPictureForm::button_findClick()
{
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个物业项目(节点)");
        return;
    }
    BuildRoomFieldsData();
    TFindOutcome outcome;
    // Cancelling leaves the previous condition, its values and the map untouched.
    if (!FindFormDialog->ExecuteInto(outcome))
        return;
    FindCondition = outcome.condition;
    FindValues = outcome.values;
    // The dialog's caption starts with the same prefix that ShowCaption adds, so its five
    // characters are cut off here to keep it from appearing twice.
    FindText = outcome.caption.mid(QString("查找条件：").size());
    RefreshRoomMap();
}

void TRoomPictureForm::Button_OtherClick()
{
    TSetRoomPictureForm settings(this);
    // This is the count in force, which may have been computed. If none was stored and 12 cells
    // fit, the box shows 12, and confirming it stores 12 as a fixed count.
    settings.KXEdit1->setText(QString::number(ColumnCount));
    settings.KXEdit2->setText(QString::number(ColumnWidth));
    if (RunModal(settings) != QDialog::Accepted)
        return;
    // The dialog has refused values out of range.
    ApplySettings(BoundedSetting(settings.KXEdit1->text(), 0, kRoomMapMaxColumns, 0),
                  BoundedSetting(settings.KXEdit2->text(), 0, kRoomMapMaxWidth, 0));
}

void TRoomPictureForm::ApplySettings(int count, int width)
{
    // Unchanged values cause no new read of the rooms.
    if (count == ColumnCount && width == ColumnWidth)
        return;
    ColumnWidth = width;
    // The width goes to the header first because the next statement reads it back as the section
    // size. A width below 1 selects the default there, while ColumnWidth keeps the value given.
    KXStrGrid1->horizontalHeader()->setDefaultSectionSize(width < 1 ? kRoomMapDefaultWidth : width);
    ColumnCount = RoomMapColumns(count, KXStrGrid1->horizontalHeader()->defaultSectionSize(),
                                 KXStrGrid1->viewport()->width());
    RefreshRoomMap();
}

// Hides the button first, so an empty cell or a header shows none. A header's position is still
// remembered, which is why RoomButtonClick tests for headers again.
void TRoomPictureForm::KXStrGrid1MouseEnterCell(int column, int row)
{
    RoomButton->hide();
    const TRoomMapCell* cell = Map->CellAt(row, column);
    if (!cell || cell->caption.trimmed().isEmpty())
        return;
    m_hoverRow = row;
    m_hoverColumn = column;
    if (cell->isHeader)
        return;
    const QRect rect = KXStrGrid1->visualRect(Map->index(row, column));
    // Two pixels are taken off each side, so a cell rectangle 82 wide gets a button 78 wide and
    // the cell's edge stays visible around it.
    RoomButton->setGeometry(rect.adjusted(2, 2, -2, -2));
    RoomButton->setText(cell->caption);
    RoomButton->setToolTip(cell->clientName);
    RoomButton->setStyleSheet(QString("QPushButton { background: %1; color: black; }").arg(cell->colour.name()));
    RoomButton->show();
    RoomButton->raise();
}

void TRoomPictureForm::RoomButtonClick()
{
    const TRoomMapCell* cell = Map->CellAt(m_hoverRow, m_hoverColumn);
    if (!cell || cell->isHeader)
        return;
    // Copied because the hover position can change while the editor is open; the colour set at the
    // end must go to the cell that was clicked.
    const int row = m_hoverRow;
    const int column = m_hoverColumn;
    Map->SetSelected(row, column);
    TShowEditRoomForm editor(this);
    // The record id has to be set before OpenRoom, whose failure ends the click with a message and
    // leaves the cell marked as selected.
    editor.RoomRecordId = cell->recordId;
    if (!editor.OpenRoom()) {
        ShowInfoBox("该记录已被其它用户删除或在其它窗口被删除");
        return;
    }
    // The editor works with this form's statuses and rights, and through a pointer with its Kept,
    // which therefore outlives the single editor.
    editor.FieldQuery = ReadUserFieldDefinitions(RoomKind());
    editor.StatusQuery = Statuses;
    editor.Rights = Rights;
    editor.Kept = &Kept;
    ForceFocus(&editor);
    editor.ShowModal();
    // The cell follows the room's status as the editor left it, by the map's own colours.
    Map->SetCellColour(row, column, RoomMapStatusColour(Statuses, editor.RoomStatus()));
}
