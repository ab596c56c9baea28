#pragma once
// What the room card and the room editor show around the slot grid: the title bar with the room's
// address, the panel the slot controls go on, the order and balance boxes below the grid and the
// status strip at the foot of the window.

#include "component/kind/LayoutPlan.h"

class QLabel;
class QVBoxLayout;
class QWidget;
class TDataSource;
class TKX3DLabel;
class TKXDBEdit;
class TKXPanel;

struct RoomCardFrame {
    TKXPanel* TitleBar = nullptr;
    TKX3DLabel* Label24 = nullptr;  // the address
    QWidget* FieldPanel = nullptr;
    QLabel* Label22 = nullptr;
    TKXDBEdit* KXDBEdit1 = nullptr;  // ROOM_ORDER
    QLabel* Label23 = nullptr;
    TKXDBEdit* KXDBEdit2 = nullptr;  // CLIENT_PAY_SURPLUS
    QLabel* Panel3 = nullptr;        // the status
};

// Builds the frame into the window's client area and, for the status strip, its outer layout.
// `fixedRowTop` is the top of the order and balance boxes, which are bound to `source`.
RoomCardFrame BuildRoomCardFrame(QWidget* clientArea, QVBoxLayout* windowLayout, TDataSource* source,
                                 LayoutMode mode, int fixedRowTop);
