#include "component/kind/OwnerPicker.h"

#include <QHash>

namespace {

QHash<int, OwnerPicker>& pickers()
{
    static QHash<int, OwnerPicker> installed;
    return installed;
}

}  // namespace

OwnerPicker SetOwnerPicker(OwnerKind kind, OwnerPicker picker)
{
    OwnerPicker before = pickers().value(int(kind));
    if (picker)
        pickers().insert(int(kind), std::move(picker));
    else
        pickers().remove(int(kind));
    return before;
}

OwnerPicker OwnerPickerOf(OwnerKind kind) { return pickers().value(int(kind)); }
