#pragma once
// The repair requests of one room, opened from the rooms window for its current room: the engine's
// owner list over the repairs' description, whose steps move the rooms window.

#include "component/kind/OwnerListWindow.h"

class TSelectClientDemandForm : public TOwnerListWindow {
    Q_OBJECT
public:
    explicit TSelectClientDemandForm(QWidget* owner = nullptr);
};

// The rooms window's button that opens it.
inline constexpr int kRepairRoomButton = 9;
