#pragma once
// The record rules of charge items, shared by the charge-items window and the item picker: the
// list's statement, the write statements, generated values, stamps and checks, the guard against
// renaming an item others name, and the delete that takes the item's bands, note, documents and
// pictures with it in one transaction.

#include "framework/dataset/UpdateSql.h"

#include <QString>
#include <QStringList>
#include <functional>

class TKXQuery;

inline constexpr const char* kChargeItemTable = "KX_CHARGE_ITEM_TABLE";

// The items of the type and its whole subtree (every item under the root), in item order, with
// the type's name.
void OpenChargeItemList(TKXQuery& query, const QString& typeId);

TUpdateSql ChargeItemStatements();
// Field descriptions, checks, generated id and order, creation and edit stamps (with the working
// date as it stands now).
void SetChargeItemRules(TKXQuery& query);
// The stamps again, from the working date as it stands now.
void RefreshChargeItemStamps(TKXQuery& query);

// The cycles offered: "1个月" to "12个月".
QStringList ChargeCycles();

// The refusal when records outside the catalogue name the item (room charge items, receivables,
// bill lines, total meters); empty when none does.
QString ChargeItemUseRefusal(const QString& itemName, const QString& action);

// Held while a record that names a charge item is written and while an item is renamed, so that
// no record comes to name an item under the name it is just losing.
inline constexpr const char* kChargeItemNamesLock = "KX_CHARGE_ITEM_TABLE|names";

// Runs a save under that lock; what it wrote is committed only when the record was posted. A
// refusal of the save goes on as ERefused, said once the lock is let go.
void SaveUnderChargeItemNames(TKXQuery& query, const std::function<void()>& save);

// Before a changed item is posted: a rename of an item others name is refused and the save is
// abandoned, since they refer to it by its name. Saves that may rename run under
// SaveUnderChargeItemNames, whose lock is let go before the refusal is said.
void RefuseRenameInUse(TKXQuery& query);

// Deletes the item with its bands, note, documents and pictures in one transaction, after
// checking inside it that nothing names the item. The refusal's text when it is not deleted;
// empty on success.
QString DeleteChargeItemRecord(const QString& recordId);

// The stored count of the item's bands.
int ChargeItemBandCount(const QString& recordId);
