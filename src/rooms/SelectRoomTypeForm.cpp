/*
 * Turns the region picker into the project picker by allowing the root and recaptioning it.
 */
#include "rooms/SelectRoomTypeForm.h"

#include "foundation/SessionCaptions.h"

TSelectRoomTypeForm::TSelectRoomTypeForm(QWidget* parent) : TSelectRegionForm(parent)
{
    setObjectName("SelectRoomTypeForm");
    RootMayBeChosen = true;
    SetProjectCaption(GRoomTypeCaption);
    resize(363, 405);
}
