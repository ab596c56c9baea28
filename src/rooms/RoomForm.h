#pragma once
// The rooms window: the project tree on the left and, on the right, the rooms of the chosen project
// and of every project below it that match the find condition, with columns from the room field
// definitions and rows in their status colours. The project tree is edited through its pop-up
// menu; rooms are added and changed in the room editor. Deleting, the batch commands, the room
// sub-windows and the print stay disabled until the windows they open exist.

#include "component/GridCellAttr.h"
#include "component/kind/DesignedColumns.h"
#include "framework/KXDForm.h"
#include "rooms/RoomListStatuses.h"
#include "rooms/RoomMove.h"

#include <QList>
#include <QString>

class QMenu;
class QToolButton;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;
class TProjectTreeEditor;

inline constexpr const char* kRoomFormKey = "RoomForm";

class TRoomForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TRoomForm(QWidget* owner = nullptr);
    ~TRoomForm() override;

    TKXNDBGrid* DBGrid1;
    TKXTreeView* KXTreeView;
    QMenu* PopupMenu;
    TFindFormDialog* FindFormDialog;
    TKX3DLabel* KX3DLabel1;
    QWidget* Panel6;
    QWidget* Panel7;
    QWidget* Panel8;  // SpeedButton8, the project menu
    QList<QToolButton*> SpeedButtons;  // SpeedButton1 to SpeedButton11, in number order
    TProjectTreeEditor* ProjectTree;  // the tree's pop-up menu and SpeedButton8

    // State of the list.
    QString FindCondition;
    QString ProjectId;
    QString ProjectName;
    QString LastProjectId;
    QString ProjectFilter;
    bool Loading = true;

    ColumnSet Columns;  // FieldsData and PrintFields
    QStringList ListColumns;  // the room query's columns in list order
    QList<RoomListStatus> Statuses;

    void FormCreate() override;
    void FormShow() override;

    void button_findClick() override;
    // The room editor: a new room in the selected project, or the current room.
    void button_addClick() override;
    void button_editClick() override;
    // The room audit and the move to another project.
    void button_checkClick() override;
    void button_cancelClick() override;
    // "设 置": the room field designer, after which the window follows the new design.
    void Button_OtherClick() override;
    void FollowDesignChange();
    TRoomMove RoomMove;  // keeps ProjectPicker
    void RefreshRoomList();
    void RebuildRoomDescriptors();

private:
    QWidget* buildListSide();
    void DisableMissingCommands();
    QToolButton* addSpeedButton(QWidget* panel, int number, const QString& caption);
    void LoadRoomStatuses();
    // Runs the find dialog; false when it was cancelled. On OK sets FindCondition and the label.
    bool RunFind();
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const;
    bool MaySeeAll() const;
    void OpenRoomEditor(bool autoAdd);
};
