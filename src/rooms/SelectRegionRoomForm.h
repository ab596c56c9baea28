#pragma once
// The room picker: the project tree on the left; choosing a project fills the grid with its own
// cell and one cell per room of it and of every project below it. The mouse over a cell raises a
// button with the room number and, as its tip, the address and occupant; clicking it chooses.

#include "rooms/RoomCells.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidgetItem;
class TKXButton;
class TKXQuery;
class TKXStrGrid;
class TKXTreeView;

class TSelectRegionRoomForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectRegionRoomForm(QWidget* parent = nullptr);
    ~TSelectRegionRoomForm() override;

    static constexpr int kGridWidth = 706;

    // Set by the caller: the project cell cannot be chosen.
    bool HeaderLocked = false;
    // Set by the caller: the tree shows every first-level project.
    bool AllProjects = false;

    // The chosen cell, read after OK. A chosen project cell gives its id and name path and an
    // empty room key.
    QString ResultRoomRecordId;
    QString ResultRoomTypeId;
    QString ResultRoomAdd;
    QString ResultRoomId;
    QString ResultClientName;

    const QString& NodeId() const { return m_nodeId; }
    const QString& NodeName() const { return m_nodeName; }
    const QString& LoadedNodeId() const { return m_loadedNodeId; }
    const RoomCellGrid& Cells() const { return m_cells; }
    int HoverCol() const { return m_hoverCol; }
    int HoverRow() const { return m_hoverRow; }
    int ChosenCol() const { return m_chosenCol; }
    int ChosenRow() const { return m_chosenRow; }

    TKXTreeView* KXTreeView() const { return m_tree; }
    TKXStrGrid* KXStrGrid1() const { return m_grid; }
    TKXButton* RoomButton() const { return m_roomButton; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void KXTreeViewChange(QTreeWidgetItem* node);
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXStrGrid1MouseEnterCell(int col, int row);
    void RoomButtonClick();
    void LoadRoomsForNode();
    void FillRoomGrid();
    void placeRooms(const QString& projectName);
    void hideRoomButton();

    TKXTreeView* m_tree;
    TKXStrGrid* m_grid;
    TKXButton* m_roomButton;
    QPushButton* m_closeButton;
    TKXQuery* QyRoom;

    RoomCellGrid m_cells;
    int m_hoverCol = -1;
    int m_hoverRow = -1;
    int m_chosenCol = -1;
    int m_chosenRow = -1;
    QString m_nodeId = "G001";
    QString m_nodeName;
    QString m_loadedNodeId;
    QString m_orderSuffix = " ORDER BY ROOM_ORDER,ROOM_ID";
    // No loading from tree changes until the first showing has loaded.
    bool m_suppress = true;
};

// Runs the picker from an editor's room button, its header locked and the button off meanwhile;
// true when a room was chosen (its values in the picker's results).
bool PickRoomFrom(TSelectRegionRoomForm& picker, QWidget& button);
