#pragma once
// What the charges hand the rooms window: its "物业固定收费项目" button, which opens the current
// room's fixed charge items, and the picker of its finds of rooms with unpaid or paid charges.
// Both keep their pickers with the rooms window.

class RoomKeptObjects;
class TSelectChargeItemEditForm;

void RegisterRoomChargeItemButton();
void InstallRoomPaymentFinds();

// The charge-item picker a window of rooms keeps, shared by its button and its finds.
TSelectChargeItemEditForm& KeptChargeItemPicker(RoomKeptObjects& kept);
