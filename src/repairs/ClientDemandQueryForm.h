#pragma once
// The repair statistics: the engine's statistics over the repairs' description, the requests of a
// line in the columns of the requests of one room. Its tool bar keeps "审核", enabled by the verify
// right, which changes nothing here.

#include "component/kind/StatisticsWindow.h"

class TClientDemandQueryForm : public TStatisticsWindow {
    Q_OBJECT
public:
    explicit TClientDemandQueryForm(QWidget* owner = nullptr);

    void FormShow() override;
};

// The window's key in the module table.
inline constexpr const char* kClientDemandQueryFormKey = "ClientDemandQueryForm";
