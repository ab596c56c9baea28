#pragma once
// Copies of option-store values the windows read often, and the state the modules keep for one
// another, read at start-up and renewed by the windows that store the options.

#include <QString>

// Cached options
extern bool GFinancialFormat;
extern int GMoneyNumberingMode;
extern int GAccountDay;
extern bool GAutoLateFee;
extern double GLateFeeRate;
extern bool GCarryJiao;
extern bool GCarryFen;
extern int GChargeItemPickMode;
extern QString GRoomRemindField;

// Kept by the modules themselves
extern QString GRoomInitialStatus;
