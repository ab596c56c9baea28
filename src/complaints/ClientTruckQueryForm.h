#pragma once
// The complaint statistics: the engine's statistics over the complaints' description, the
// complaints of a line in the columns of the complaints of one room.

#include "component/kind/StatisticsWindow.h"

class TClientTruckQueryForm : public TStatisticsWindow {
    Q_OBJECT
public:
    explicit TClientTruckQueryForm(QWidget* owner = nullptr);
};

// The window's key in the module table.
inline constexpr const char* kClientTruckQueryFormKey = "ClientTruckQueryForm";
