#pragma once
// The charge item and the charge type of a find, chosen through their pickers: the item's name is
// compared as picked (or typed), the type selects its whole subtree. The windows keep the pickers;
// they are asked for only when a find needs one.

#include "component/find/FindPopup.h"

#include <functional>
#include <memory>
#include <vector>

class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;

// Each gives the window's picker, made on first use; none: the field is typed.
struct ChargeFindPickers {
    std::function<TSelectChargeItemEditForm*()> item;
    std::function<TSelectChargeTypeForm*()> type;
};

// Pickers a window makes on the first find that needs one and frees with itself.
struct OwnedChargeFindPickers {
    OwnedChargeFindPickers();
    ~OwnedChargeFindPickers();
    std::unique_ptr<TSelectChargeItemEditForm> item;
    std::unique_ptr<TSelectChargeTypeForm> type;
    // Valid while this lives.
    ChargeFindPickers Lazy();
};

// Handles CHARGE_ITEM_NAME and CHARGE_TYPE_NAME; `alias` names the table whose CHARGE_TYPE_ID the
// type's condition reads.
TPopupWindowEvent ChargeFindPopup(ChargeFindPickers pickers, const QString& alias);

// Gives the two fields, where present, the find kinds the pop-up serves.
void UseChargeFindPickers(std::vector<TFieldsData>& fields);
