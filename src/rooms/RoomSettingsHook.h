#pragma once
// The rooms window's choice "设置付款结转和滞纳率" opens the charging settings, a window of the
// charges folder, which is built after rooms and installs the opener at start-up.

#include <functional>

class QWidget;

using ChargingSettingsOpener = std::function<void(QWidget* owner)>;
void SetChargingSettingsOpener(ChargingSettingsOpener opener);

// Runs the installed opener; false when none is installed.
bool OpenChargingSettings(QWidget* owner);
