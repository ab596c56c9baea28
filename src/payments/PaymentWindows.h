#pragma once

// The button of the windows of rooms that opens the bills of the current room.
inline constexpr int kRoomBillsButton = 5;

// Registers the bills window, the bills of one room and the cash desk.
void InstallPaymentWindows();
