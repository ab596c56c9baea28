/*
 * Binds the general attachment list to the rooms' document specification and supplies the window
 * that edits one room document.
 */
#include "rooms/SelectRoomFileForm.h"

#include "rooms/EditRoomFileForm.h"
#include "rooms/RoomAttachmentKinds.h"

TSelectRoomFileForm::TSelectRoomFileForm(QWidget* owner)
    : TAttachmentListForm(RoomDocumentSpec(), RoomAttachmentHeaderText, owner)
{
}

std::unique_ptr<TAttachmentEditForm> TSelectRoomFileForm::CreateEditWindow()
{
    return std::make_unique<TEditRoomFileForm>(Spec(), PendingBody(), this);
}
