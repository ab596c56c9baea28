#pragma once
// The charge item as the owner of the records that name it (room charge items, receivables, total
// meters): each write of one holds the item's row by the name it stores, and is refused with its
// message when another workstation deleted the item meanwhile. The name is no key, so the hold is
// a share lock that a rename waits for too; the item's delete and rename lock its row before they
// look for the records.

#include "charges/ChargeItemRecords.h"
#include "foundation/OwnerHold.h"
#include "framework/dataset/UpdateSql.h"

// The hold of the item a row of `childTable` names, as the schema catalogue declares it.
inline OwnerHoldSpec ChargeItemOwnerHold(const QString& childTable, const QString& goneMessage)
{
    OwnerHoldSpec hold = DeclaredOwnerHold(childTable, kChargeItemTable, goneMessage);
    hold.strength = OwnerHoldStrength::Share;
    return hold;
}
