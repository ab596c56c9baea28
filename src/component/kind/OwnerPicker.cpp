/*
 * Keeps one process-wide table per hook type, keyed by owner kind. Setting a hook hands back the
 * one it displaces; asking for a kind that has none gives an empty function, which the caller must
 * test before calling.
 */
#include "component/kind/OwnerPicker.h"

#include <QHash>

namespace {

// One hook of each type per owner kind.
template <class Hook>
QHash<int, Hook>& installed()
{
    static QHash<int, Hook> hooks;
    return hooks;
}

template <class Hook>
Hook install(OwnerKind kind, Hook hook)
{
    Hook before = installed<Hook>().value(int(kind));
    // An empty hook clears the entry, so putting back an empty predecessor uninstalls.
    if (hook)
        installed<Hook>().insert(int(kind), std::move(hook));
    else
        installed<Hook>().remove(int(kind));
    return before;
}

}  // namespace

OwnerPicker SetOwnerPicker(OwnerKind kind, OwnerPicker picker) { return install(kind, std::move(picker)); }
OwnerPicker OwnerPickerOf(OwnerKind kind) { return installed<OwnerPicker>().value(int(kind)); }

OwnerCard SetOwnerCard(OwnerKind kind, OwnerCard card) { return install(kind, std::move(card)); }
OwnerCard OwnerCardOf(OwnerKind kind) { return installed<OwnerCard>().value(int(kind)); }
