#pragma once
// The repair module window: the requests of the chosen project beside the project tree, found at
// the first showing, with the room card of the current request under the grid. Everything else is
// the engine's module list over the repairs' description.

#include "component/kind/ModuleListWindow.h"

class TClientDemandForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TClientDemandForm(QWidget* owner = nullptr);
};

// The window's key in the module table.
inline constexpr const char* kClientDemandFormKey = "ClientDemandForm";
