#pragma once
// The rooms window: the rooms' module list (the project tree on the left and, on the right, the
// rooms of the chosen project and of every project below it that match the find condition, with
// columns from the room field definitions), with rows in their status colours. The project tree is
// edited through its pop-up menu; rooms are added and changed in the room editor, deleted under
// the rules of what still needs them, and handled many at once through the batch menu; the buttons
// below the grid open the sub-windows other subsystems registered (RoomSubWindows.h).

#include "component/kind/ModuleListWindow.h"
#include "rooms/RoomListStatuses.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomSubWindows.h"

#include <QList>
#include <QString>

class QMenu;
class TKXThread;
class QToolButton;
class TProjectTreeEditor;

inline constexpr const char* kRoomFormKey = "RoomForm";

class TRoomForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TRoomForm(QWidget* owner = nullptr);
    ~TRoomForm() override;

    QMenu* PopupMenu;
    QWidget* Panel6;
    QWidget* Panel7;
    QWidget* Panel8;  // SpeedButton8, the project menu
    QList<QToolButton*> SpeedButtons;  // SpeedButton1 to SpeedButton11, in number order
    TProjectTreeEditor* ProjectTree;  // the tree's pop-up menu and SpeedButton8

    QStringList ListColumns;  // the room query's columns in list order
    QList<RoomListStatus> Statuses;

    void FormCreate() override;
    void FormShow() override;

    // The move to another project.
    void button_cancelClick() override;
    // "批处理": the batch menu.
    void button_saveClick() override;
    TKXThread* KXThread;  // the progress window of the batch commands
    // "设 置": of the three settings, the room field designer.
    void Button_OtherClick() override;
    // The list through the print dialog, under the print index "RoomForm".
    void button_printClick() override;
    TRoomMove RoomMove;  // keeps ProjectPicker
    // Pickers the sub-windows share, made on first use (without a parent) and kept until the window
    // closes.
    RoomKeptObjects Kept;

    // A button below the grid: the sub-window registered for it, on the current room.
    void RunSubWindow(int number);

protected:
    ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows) override;
    KindListStatement BuildListStatement(const KindListRequest& request) override;
    // The room editor: a new room in the selected project, or the current room.
    void OpenEditor(bool add) override;
    std::optional<QColor> RowColour(const QString& status) const override;
    // The room audit, among the room statuses.
    void AuditCurrent() override;

private:
    void buildRoomPanels();
    void DisableMissingCommands();
    void connectSubWindows();
    QToolButton* addSpeedButton(QWidget* panel, int number, const QString& caption);
    void LoadRoomStatuses();
};
