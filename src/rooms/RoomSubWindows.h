#pragma once
// The buttons of the windows of rooms (below the rooms window's grid, beside the status map's room
// editor) open, for the current room, the windows that hold what belongs to a room. The subsystems
// that own those windows build after the rooms, so each registers its button here when it is
// installed; a button nobody registered stays disabled.

#include "framework/RightsRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QToolButton;
class QWidget;
class TKXBaseForm;
class TKXQuery;

// Objects the rooms window keeps until it closes (pickers made on first use), shared by every
// sub-window that needs the same one.
class RoomKeptObjects {
public:
    template <class T>
    T& Get(const QString& name, const std::function<std::unique_ptr<T>()>& make)
    {
        auto found = objects_.find(name);
        if (found == objects_.end())
            found = objects_.emplace(name, std::shared_ptr<void>(make())).first;
        return *static_cast<T*>(found->second.get());
    }

private:
    std::map<QString, std::shared_ptr<void>> objects_;
};

// What a window of rooms (the rooms window, the status map's room editor) hands to a sub-window
// when its button is pressed.
struct RoomSubWindowContext {
    QWidget& Owner;                // the window whose button was pressed
    TKXQuery& RoomQuery;           // on the current room
    TRightsRecord Rights;          // the rooms window's, or those of the entry's own program
    QToolButton* Button = nullptr;
    RoomKeptObjects& Kept;         // pickers kept by that window
};

struct RoomSubWindow {
    int Button = 0;                          // SpeedButton number: 1 to 7, 9 to 11
    std::function<QString()> Caption;        // read at creation, and again after the window closes
    QString Hint;
    // Shown when the room list is empty; empty: the button then does nothing.
    std::function<QString()> EmptyListMessage;
    // Where set, the button needs the browse right of this program, whose rights are handed on.
    QString Group;
    std::function<QString()> Program;
    std::function<void(RoomSubWindowContext&)> Open;  // shows the window modally
};

// Later registrations replace earlier ones of the same button.
void RegisterRoomSubWindow(RoomSubWindow entry);
void UnregisterRoomSubWindow(int button);
const RoomSubWindow* FindRoomSubWindow(int button);

// The button of a window of rooms: its caption, hint and enabled state from the registered entry,
// and its click running the entry. False when no entry is registered (the button stays off).
struct RoomSubWindowHost {
    QWidget& Owner;
    const TKXBaseForm& Form;  // the same window: its rights, and its rights lookup for a program
    TKXQuery& RoomQuery;
    RoomKeptObjects& Kept;
};
bool ConnectRoomSubWindow(int number, QToolButton& button, const RoomSubWindowHost& host);

// One press of the button: the empty-list message, the rights of the entry's own program, the
// button off while the sub-window is open and its caption read again afterwards.
void RunRoomSubWindow(int number, QToolButton& button, const RoomSubWindowHost& host);
