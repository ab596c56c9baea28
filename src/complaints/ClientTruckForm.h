#pragma once
// The complaint module window: the complaints of the chosen project beside the project tree, found
// at the first showing, with the room card and the documents of the current complaint under the
// grid. Everything else is the engine's module list over the complaints' description.

#include "component/kind/ModuleListWindow.h"

class TClientTruckForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TClientTruckForm(QWidget* owner = nullptr);
};

// The window's key in the module table.
inline constexpr const char* kClientTruckFormKey = "ClientTruckForm";
