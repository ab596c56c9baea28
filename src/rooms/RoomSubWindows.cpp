/*
 * Keeps one registry of sub-window entries by button number and runs them for the buttons of any
 * window of rooms. Connecting sets up a button from its entry, and a click looks the entry up
 * again by number, so a later registration takes effect without reconnecting. A run checks the
 * entry, the room list and the rights in that order before it opens anything.
 */
#include "rooms/RoomSubWindows.h"

#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "framework/KXBaseForm.h"
#include "framework/KXChild.h"
#include "framework/KXQuery.h"
#include "shell/ModuleTable.h"

#include <QToolButton>

namespace {

std::map<int, RoomSubWindow>& registry()
{
    static std::map<int, RoomSubWindow> entries;
    return entries;
}

}  // namespace

void RegisterRoomSubWindow(RoomSubWindow entry)
{
    // Copied out first, so that the key does not depend on an entry being moved from.
    const int button = entry.Button;
    registry().insert_or_assign(button, std::move(entry));
}

void UnregisterRoomSubWindow(int button)
{
    registry().erase(button);
}

// The pointer leads into the registry: replacing the entry changes what it points to, and
// unregistering leaves it dangling.
const RoomSubWindow* FindRoomSubWindow(int button)
{
    const auto found = registry().find(button);
    return found == registry().end() ? nullptr : &found->second;
}

bool ConnectRoomSubWindow(int number, QToolButton& button, const RoomSubWindowHost& host)
{
    const RoomSubWindow* entry = FindRoomSubWindow(number);
    if (!entry || !entry->Open)
        return false;
    if (entry->Caption)
        button.setText(entry->Caption());
    button.setToolTip(entry->Hint);
    button.setEnabled(true);
    // `host` is copied, but its members are references, so the form, query and kept objects must
    // outlive the connection. Owner as context ends it when that window is destroyed.
    QObject::connect(&button, &QToolButton::clicked, &host.Owner, [number, &button, host] {
        host.Form.RunGuarded([&] { RunRoomSubWindow(number, button, host); });
    });
    return true;
}

void RunRoomSubWindow(int number, QToolButton& button, const RoomSubWindowHost& host)
{
    const RoomSubWindow* registered = FindRoomSubWindow(number);
    // The enabled test also stops a second run while the sub-window is open, since the button is
    // off for that time.
    if (!registered || !registered->Open || !button.isEnabled())
        return;
    const RoomSubWindow entry = *registered;  // the sub-window may register again while open
    if (!host.RoomQuery.GetActive() || host.RoomQuery.isEmpty()) {
        if (entry.EmptyListMessage)
            ShowInfoBox(entry.EmptyListMessage());
        return;
    }
    TRightsRecord rights = host.Form.Rights;
    if (entry.Program) {
        const QString program = entry.Program();
        // Cleared first, so that no right of the rooms window carries over into the program's own.
        rights = {};
        host.Form.KXChild->GetRights(entry.Group, program, rights, GCurrentUserId);
        if (!rights.Browse) {
            ShowInfoBoxOwned(nullptr, NoProgramRightText(program));
            return;
        }
    }
    button.setEnabled(false);
    // A destructor does this, so the button comes back on even when Open throws.
    struct Reenable {
        QToolButton& button;
        ~Reenable() { button.setEnabled(true); }
    } reenable{button};
    RoomSubWindowContext context{host.Owner, host.RoomQuery, rights, &button, host.Kept};
    entry.Open(context);
    if (entry.Caption)
        button.setText(entry.Caption());
}
