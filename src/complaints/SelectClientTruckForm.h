#pragma once
// The complaints of one room, opened from the rooms window for its current room: the engine's
// owner list over the complaints' description, whose steps move the rooms window.

#include "component/kind/OwnerListWindow.h"

class TSelectClientTruckForm : public TOwnerListWindow {
    Q_OBJECT
public:
    explicit TSelectClientTruckForm(QWidget* owner = nullptr);
};

// The rooms window's button that opens it.
inline constexpr int kComplaintRoomButton = 10;
