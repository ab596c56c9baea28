/*
 * Binds the generic owner list to the complaint kind's room window.
 */
#include "complaints/SelectClientTruckForm.h"

#include "complaints/ComplaintKind.h"

TSelectClientTruckForm::TSelectClientTruckForm(QWidget* owner)
    : TOwnerListWindow(ComplaintKind(), ComplaintRoomWindow, owner)
{
}
