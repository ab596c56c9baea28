/*
 * Keeps one replaceable opener for the whole program and runs it on request.
 */
#include "rooms/RoomSettingsHook.h"

namespace {

ChargingSettingsOpener& opener()
{
    // Built on first use, so an installer may run before this file's other statics would exist.
    static ChargingSettingsOpener installed;
    return installed;
}

}  // namespace

void SetChargingSettingsOpener(ChargingSettingsOpener installed) { opener() = std::move(installed); }

bool OpenChargingSettings(QWidget* owner)
{
    if (!opener())
        return false;
    opener()(owner);
    return true;
}
