#pragma once
// The charge item as the owner of the records that name it (room charge items, receivables, total
// meters): each write of one holds the item's row by the name it stores, which no
// rename changes while records name it, and is refused with its message when another workstation
// deleted the item meanwhile. The item's delete locks its row before it looks for them.

#include "charges/ChargeItemRecords.h"
#include "foundation/OwnerHold.h"
#include "framework/dataset/UpdateSql.h"

// The hold of a record's item, named by its CHARGE_ITEM_NAME.
inline OwnerHoldSpec ChargeItemOwnerHold(const QString& goneMessage)
{
    return {"CHARGE_ITEM_NAME", kChargeItemTable, "CHARGE_ITEM_NAME", goneMessage};
}

// The same for a run over one item outside a dataset (batch generation): once, inside its open
// transaction.
inline void HoldChargeItem(const QString& connection, const QString& itemName, const QString& goneMessage)
{
    HoldOwner(connection, kChargeItemTable, "CHARGE_ITEM_NAME", itemName, goneMessage);
}
