/*
 * Binds the general owner list to the repair kind's one-room window.
 */
#include "repairs/SelectClientDemandForm.h"

#include "repairs/RepairKind.h"

TSelectClientDemandForm::TSelectClientDemandForm(QWidget* owner)
    : TOwnerListWindow(RepairKind(), RepairRoomWindow, owner)
{
}
