#pragma once
// The room status map: the rooms of the chosen project as cells in the colour of their status,
// grouped under header cells of the project and of each child project. Hovering over a room shows
// its number on a button, the client's name as its tip; pressing it opens the room's editor, after
// which the cell takes the colour of the room's status. Each user sets how many cells a row holds
// and how wide they are.

#include "framework/KXDForm.h"
#include "rooms/RoomListStatuses.h"
#include "rooms/RoomSubWindows.h"
#include "roommap/RoomMapLayout.h"

class QPushButton;
class QTableView;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXTreeView;
class TRoomMapModel;

inline constexpr const char* kRoomPictureFormKey = "RoomPictureForm";

class TRoomPictureForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TRoomPictureForm(QWidget* owner = nullptr);

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    QTableView* KXStrGrid1;
    QPushButton* RoomButton;
    TFindFormDialog* FindFormDialog;
    TRoomMapModel* Map;

    QString ProjectId;
    QString ProjectName;
    QString FindCondition;
    QVariantList FindValues;
    QString FindText;
    int ColumnCount = 9;
    int ColumnWidth = 0;
    QList<RoomListStatus> Statuses;
    RoomKeptObjects Kept;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void Button_OtherClick() override;

    void RefreshRoomMap();
    // The mouse entered the cell: a room shows its button there.
    void KXStrGrid1MouseEnterCell(int column, int row);
    void RoomButtonClick();

private:
    void KXTreeViewChange(QTreeWidgetItem* node);
    void BuildRoomFieldsData();
    void ApplySettings(int count, int width);
    void ShowCaption();
    bool MaySeeAll() const;

    int m_storedColumns = 0;
    int m_hoverRow = -1;
    int m_hoverColumn = -1;
    bool m_loading = true;
    bool m_truncated = false;
};
