#pragma once
// The rooms window's "物业固定收费项目" button: the current room's fixed charge items.
void RegisterRoomChargeItemButton();
