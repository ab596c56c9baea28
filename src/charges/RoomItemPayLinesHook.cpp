/*
 * Lets the charge windows open an item's bill lines through an installed function, without
 * depending on the window that shows them.
 */
#include "charges/RoomItemPayLinesHook.h"

#include "foundation/WidgetOff.h"
#include "framework/dataset/DataSet.h"

#include <QPushButton>

namespace {

RoomItemPayLinesOpener& installed()
{
    // Created on first use, so an opener can be installed even during static initialisation.
    static RoomItemPayLinesOpener opener;
    return opener;
}

}  // namespace

void SetRoomItemPayLinesOpener(RoomItemPayLinesOpener opener) { installed() = std::move(opener); }

bool OpenRoomItemPayLines(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights)
{
    if (!installed())
        return false;
    installed()(owner, room, items, rights);
    return true;
}

void OpenRoomItemPayLinesFrom(QPushButton* button, TDataSet* room, TDataSet* items, const TRightsRecord& rights)
{
    if (!room || !items || !room->isActive() || room->isEmpty() || !items->isActive() || items->isEmpty() ||
        items->isEditing())
        return;
    // Off until the opener returns, so a second press cannot open the lines twice.
    const TWidgetOff off(button);
    OpenRoomItemPayLines(button ? button->window() : nullptr, room, items, rights);
}
