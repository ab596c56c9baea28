/*
 * Supplies the shared attachment list window with the pictures' spec and heading, and creates the
 * picture editor it opens.
 */
#include "rooms/SelectRoomPictureForm.h"

#include "rooms/EditRoomPictureForm.h"
#include "rooms/RoomAttachmentKinds.h"

TSelectRoomPictureForm::TSelectRoomPictureForm(QWidget* owner)
    : TAttachmentListForm(RoomPictureSpec(), RoomAttachmentHeaderText, owner)
{
}

std::unique_ptr<TAttachmentEditForm> TSelectRoomPictureForm::CreateEditWindow()
{
    return std::make_unique<TEditRoomPictureForm>(Spec(), PendingBody(), this);
}
