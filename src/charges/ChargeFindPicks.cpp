/*
 * Connects the two picker windows to the find dialog. A find field's pop-up event is matched by
 * field name, the matching picker is fetched through a function, and the shared find helpers run
 * it with the value and id to be filled in. The function may make the window on its first call, so
 * a find that never asks for one costs nothing.
 */
#include "charges/ChargeFindPicks.h"

#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/find/FindPicks.h"
#include "framework/KXQuery.h"

OwnedChargeFindPickers::OwnedChargeFindPickers() = default;
OwnedChargeFindPickers::~OwnedChargeFindPickers() = default;

ChargeFindPickers OwnedChargeFindPickers::Lazy()
{
    // The lambdas hold this, not a window: the first call makes the picker and later calls return
    // the same one.
    return {[this] {
                if (!item)
                    item = std::make_unique<TSelectChargeItemEditForm>();
                return item.get();
            },
            [this] {
                if (!type)
                    type = std::make_unique<TSelectChargeTypeForm>();
                return type.get();
            }};
}

TPopupWindowEvent ChargeFindPopup(ChargeFindPickers pickers, const QString& alias)
{
    return [pickers = std::move(pickers), alias](QString& value, QString& id, QString& fieldName) {
        if (fieldName.compare("CHARGE_ITEM_NAME", Qt::CaseInsensitive) == 0 && pickers.item) {
            if (TSelectChargeItemEditForm* picker = pickers.item())
                PickChargeItemForFind({picker, picker->Query}, value, id, alias);
        } else if (fieldName.compare("CHARGE_TYPE_NAME", Qt::CaseInsensitive) == 0 && pickers.type) {
            TSelectChargeTypeForm* picker = pickers.type();
            if (!picker)
                return;
            // The selection is passed as getters, so it is read when the helper calls them and not
            // when this call is made.
            PickChargeTypeForFind({picker, [picker] { return picker->SelectedLevel; },
                                   [picker] { return picker->SelectedTypeId; },
                                   [picker] { return picker->SelectedTypeName; }},
                                  value, id, alias);
        }
    };
}

void UseChargeFindPickers(std::vector<TFieldsData>& fields)
{
    for (TFieldsData& field : fields) {
        if (field.FieldName == "CHARGE_ITEM_NAME")
            field.FindKind = "DT";
        else if (field.FieldName == "CHARGE_TYPE_NAME")
            field.FindKind = "BS";
    }
}
