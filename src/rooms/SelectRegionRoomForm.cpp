/*
 * Turns the current tree node into a grid of rooms, and a click on a room into the Result fields.
 * A node change stores the node's id and goes through LoadRoomsForNode, which skips an id already
 * loaded, to FillRoomGrid, which queries the database. m_cells holds the full records by column
 * and row, while the grid widget holds just their text. Entering a filled cell records it as the
 * hover cell and lays the one shared button over it; the button's click turns hover into chosen,
 * copies the record out and accepts the dialog.
 */
#include "rooms/SelectRegionRoomForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/edit/KXButton.h"
#include "component/grid/KXStrGrid.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ModalRunner.h"
#include "foundation/MessageBoxes.h"
#include "framework/FormControls.h"
#include "framework/KXQuery.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>

namespace {

constexpr int kTreeWidth = 210;
constexpr int kClientWidth = 918;
constexpr int kClientHeight = 505;
constexpr int kButtonBarHeight = 40;
constexpr TColor kGridFontColour = 0x00400040;
// Where the button goes over a project cell that may not be chosen.

}  // namespace

TSelectRegionRoomForm::TSelectRegionRoomForm(QWidget* parent)
    : QDialog(parent), m_cells(RoomGridColumnCount(kGridWidth))
{
    setObjectName("SelectRegionRoomForm");
    setWindowTitle("物业选择窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kClientWidth, kClientHeight);

    m_tree = new TKXTreeView(this);
    m_tree->setGeometry(0, 0, kTreeWidth, kClientHeight - kButtonBarHeight);
    m_tree->setCursor(Qt::PointingHandCursor);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter would
    // miss the pointer passing over the tree.
    m_tree->viewport()->setMouseTracking(true);
    m_tree->viewport()->installEventFilter(this);
    m_tree->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    m_tree->OnChange = [this](QTreeWidgetItem* node) { KXTreeViewChange(node); };
    m_tree->OnCollapsing = [this](QTreeWidgetItem* node) { m_tree->SetNodeImage(node, TKXTreeView::ImageClosed); };
    m_tree->HookEvents();

    m_grid = new TKXStrGrid(this);
    m_grid->setObjectName("KXStrGrid1");
    // 918 - 706 puts the grid's left edge at 212, two pixels past the 210 wide tree; both end at
    // 505 - 40 = 465, above the button bar.
    m_grid->setGeometry(kClientWidth - kGridWidth, 0, kGridWidth, kClientHeight - kButtonBarHeight);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Qt's own minimum section size could otherwise override the default cell sizes set below.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setDefaultSectionSize(kRoomCellWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(kRoomCellHeight);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setShowGrid(true);
    m_grid->setDefaultCellsAlignment(caCenter);
    m_grid->setDefaultMultiLineCells(false);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Base, ColourFromTColor(kRoomCellColour));
    palette.setColor(QPalette::Text, ColourFromTColor(kGridFontColour));
    m_grid->setPalette(palette);
    m_grid->setColumnCount(m_cells.columns());
    m_grid->setRowCount(kRoomGridRows);
    m_grid->OnMouseEnterCell = [this](TKXStrGrid*, int col, int row) { KXStrGrid1MouseEnterCell(col, row); };
    // This callback gets row before column, while m_cells and Cells take column first. The chosen
    // cell is compared at painting time, so a new choice shows as soon as the old and new cells
    // are redrawn.
    m_grid->OnGetCellColor = [this](TKXStrGrid*, int row, int col, TGridDrawState, TCellAlignment&, bool&,
                                    QBrush& brush, QFont&, QColor& fontColour) {
        const RoomCellPaint paint = PaintOfRoomCell(m_cells.at(col, row), col == m_chosenCol && row == m_chosenRow,
                                                    m_grid->Cells(col, row));
        brush = ColourFromTColor(paint.background);
        fontColour = ColourFromTColor(paint.text);
    };
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->verticalHeader(), &QHeaderView::sectionMoved, this, [this] { hideRoomButton(); });

    // A child of the form, not of the grid, so its position has to be mapped from the grid's
    // viewport.
    m_roomButton = new TKXButton(this);
    m_roomButton->setObjectName("RoomButton");
    m_roomButton->resize(kRoomCellWidth, kRoomCellHeight);
    m_roomButton->setCursor(Qt::PointingHandCursor);
    m_roomButton->hide();
    connect(m_roomButton, &QAbstractButton::clicked, this, &TSelectRegionRoomForm::RoomButtonClick);

    m_closeButton = new QPushButton("关闭", this);
    m_closeButton->setObjectName("Button_Close");
    m_closeButton->setGeometry(kClientWidth - 90, kClientHeight - kButtonBarHeight + 8, 80, 25);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    QyRoom = new TKXQuery(this);
    QyRoom->setObjectName("QyRoom");
    QyRoom->SqlType = GSqlType;
    QyRoom->connectionName = kMainDatabaseName;

    m_tree->RootName = GRoomTypeCaption;
    m_tree->RootId = kTreeRootId;
    m_tree->DataBaseName = kMainDatabaseName;
    m_tree->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
}

TSelectRegionRoomForm::~TSelectRegionRoomForm() { QyRoom->close(); }

void TSelectRegionRoomForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Every showing starts from the root alone, with an empty grid.
void TSelectRegionRoomForm::FormShow()
{
    m_chosenCol = m_chosenRow = -1;
    m_tree->ClearNodeQueries();
    m_tree->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    m_tree->CreateRootNode();
    m_tree->setCurrentItem(m_tree->RootNode());
    // On the first showing m_suppress still holds back the change handler, so this call does the
    // loading and lifts the suppression. On later showings the change of node may have loaded the
    // root already, and the id check then returns at once.
    LoadRoomsForNode();
    m_tree->setFocus();
}

void TSelectRegionRoomForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    SetProjectPickerQueries(*m_tree, node, AllProjects);
}

// Without a current node the id falls back to the root but nothing is loaded: the grid and
// m_loadedNodeId stay as they are until a node becomes current or FormShow loads.
void TSelectRegionRoomForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        QyRoom->close();
        m_nodeId = kTreeRootId;
        m_tree->RootName = GRoomTypeCaption;
        m_tree->RootId = kTreeRootId;
        return;
    }
    m_nodeId = m_tree->GetNodeId(node);
    m_nodeName = m_tree->GetNodeName(node);
    if (!m_suppress)
        LoadRoomsForNode();
}

void TSelectRegionRoomForm::LoadRoomsForNode()
{
    m_suppress = false;
    // Choosing the loaded project again does not query again, so rooms changed in the database
    // meanwhile appear only after another node has been loaded in between.
    if (m_nodeId == m_loadedNodeId)
        return;  // the grid shows it already
    m_loadedNodeId = m_nodeId;
    FillRoomGrid();
}

void TSelectRegionRoomForm::FillRoomGrid()
{
    // The button and the coordinates refer to cells about to vanish, so they are reset before the
    // records and texts are cleared.
    hideRoomButton();
    m_hoverCol = m_hoverRow = m_chosenCol = m_chosenRow = -1;
    m_cells.clear();
    m_grid->clearContents();
    m_grid->setRowCount(kRoomGridRows);
    QyRoom->close();
    // The root stands for no single project and keeps the grid empty instead of listing all rooms.
    if (m_nodeId != kTreeRootId) {
        const QVariant project = SelectFirstRow(
            kMainDatabaseName,
            "SELECT ROOM_TYPE_ID,ROOM_TYPE_NAME,ORDER_ID FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = ? ORDER BY ORDER_ID",
            {m_nodeId});
        // The row comes back as a list in SELECT order, so index 1 is ROOM_TYPE_NAME. A null
        // result, as for a project no longer in the table, leaves the grid empty.
        if (!IsNullResult(project))
            placeRooms(project.toList().value(1).toString());
    }
    m_grid->viewport()->update();
}

// The project's cell, then its subtree's rooms; a project without rooms leaves the grid empty.
void TSelectRegionRoomForm::placeRooms(const QString& projectName)
{
    const SqlCondition subtree = RoomTypeSubtreeFilter(m_nodeId);
    // The condition is joined directly to WHERE, so its text has to begin with a blank;
    // m_orderSuffix brings its own as well.
    QyRoom->setSql("SELECT ROOM_TYPE_ID,ROOM_RECORD_ID,ROOM_ADD,ROOM_ID,CLIENT_NAME,ROOM_ORDER,STATUS "
                   "FROM KX_ROOM_TABLE WHERE" + subtree.text + m_orderSuffix);
    QyRoom->setPositionalParams(subtree.values);
    QyRoom->open();
    // Tested before the project cell is placed, because that cell must not stand alone.
    if (QyRoom->isEmpty()) {
        QyRoom->close();
        return;
    }
    // The record key and room number stay empty here; the empty key is how PickRoomFrom tells a
    // project from a room.
    RoomCell project;
    project.roomTypeId = m_nodeId;
    RoomTypeNamePath(m_nodeId, project.address);
    project.text = projectName;
    project.colour = kProjectCellColour;
    // HeaderLocked is copied at filling time, so a later change takes effect with the next fill.
    project.locked = HeaderLocked;
    m_cells.place(project);
    // Ends with the records or with a full grid. The project cell went in first, so a grid of N
    // places shows at most N - 1 rooms, the first ones by m_orderSuffix.
    for (QyRoom->first(); !QyRoom->eof() && !m_cells.full(); QyRoom->next()) {
        RoomCell room;
        room.roomTypeId = QyRoom->fieldByName("ROOM_TYPE_ID").asString();
        room.roomRecordId = QyRoom->fieldByName("ROOM_RECORD_ID").asString();
        room.address = QyRoom->fieldByName("ROOM_ADD").asString();
        room.roomId = QyRoom->fieldByName("ROOM_ID").asString();
        room.clientName = QyRoom->fieldByName("CLIENT_NAME").asString();
        room.text = room.roomId;
        m_cells.place(room);
    }
    QyRoom->close();
    // The texts go out after placing, when each record carries the column and row it was given.
    for (const RoomCell& cell : m_cells.cells())
        m_grid->setCells(cell.col, cell.row, cell.text);
}

void TSelectRegionRoomForm::KXStrGrid1MouseEnterCell(int col, int row)
{
    hideRoomButton();
    // A blank cell gets no button, and that includes a room whose number is blank, since the
    // number is the cell's text.
    if (m_grid->Cells(col, row).trimmed().isEmpty())
        return;
    m_grid->RedrawCell(row, col);
    m_grid->setCurrentCell(row, col);
    m_hoverCol = col;
    m_hoverRow = row;
    const RoomCell* cell = m_cells.at(col, row);
    // A locked project cell gets no button to press.
    if (!cell || cell->locked)
        return;
    // visualRect answers in viewport coordinates, whereas the button is positioned in the form's,
    // hence the mapping of the corner; the size carries over unchanged.
    const QRect rect = m_grid->visualRect(m_grid->model()->index(row, col));
    m_roomButton->setGeometry(QRect(m_grid->viewport()->mapTo(this, rect.topLeft()), rect.size()));
    m_roomButton->SetColor(ColourFromTColor(cell->colour));
    QPalette palette = m_roomButton->palette();
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::WindowText));
    m_roomButton->setPalette(palette);
    m_roomButton->setText(cell->text);
    m_roomButton->setToolTip(RoomCellHint(*cell));
    m_roomButton->show();
}

void TSelectRegionRoomForm::RoomButtonClick()
{
    // A locked project cell shows no button; keys or a stray click must not choose it either.
    const RoomCell* hovered = m_cells.at(m_hoverCol, m_hoverRow);
    if (hovered && hovered->locked)
        return;
    // The cell chosen before needs a repaint too, or it would keep the chosen colours.
    if (m_chosenCol >= 0 && m_chosenRow >= 0)
        m_grid->RedrawCell(m_chosenRow, m_chosenCol);
    m_chosenCol = m_hoverCol;
    m_chosenRow = m_hoverRow;
    if (m_chosenCol >= 0 && m_chosenRow >= 0) {
        m_grid->RedrawCell(m_chosenRow, m_chosenCol);
        m_grid->setCurrentCell(m_chosenRow, m_chosenCol);
    }
    // Cleared before the lookup, so that a click that finds no record leaves nothing of an earlier
    // choice behind; the dialog then stays open.
    ResultRoomRecordId.clear();
    ResultRoomTypeId.clear();
    ResultRoomAdd.clear();
    ResultRoomId.clear();
    ResultClientName.clear();
    const RoomCell* cell = m_cells.at(m_chosenCol, m_chosenRow);
    if (!cell)
        return;
    ResultRoomRecordId = cell->roomRecordId;
    ResultRoomTypeId = cell->roomTypeId;
    ResultRoomAdd = cell->address;
    ResultRoomId = cell->roomId;
    ResultClientName = cell->clientName;
    accept();
}

void TSelectRegionRoomForm::hideRoomButton() { m_roomButton->hide(); }

// Hides the button when the pointer moves over the tree or the bare grid is pressed. The event
// itself is not consumed here: the base class decides, so the tree and grid go on handling their
// mouse events.
bool TSelectRegionRoomForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool overTree = watched == m_tree->viewport() && event->type() == QEvent::MouseMove;
    const bool gridPressed = watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress;
    if (overTree || gridPressed)
        hideRoomButton();
    return QDialog::eventFilter(watched, event);
}

bool PickRoomFrom(TSelectRegionRoomForm& picker, QWidget& button)
{
    button.setEnabled(false);
    // Set before the run, because the project cell takes its lock when the grid is filled during
    // the showing. It stays set on the picker afterwards.
    picker.HeaderLocked = true;
    ForceFocus(&picker);
    // The dialog result has to be tested along with the key: closing the picker does not clear the
    // Result fields, so after a cancelled run they may still hold the room of an earlier one.
    const bool chosen = RunModal(picker) == QDialog::Accepted && !picker.ResultRoomRecordId.isEmpty();
    button.setEnabled(true);
    return chosen;
}
