#pragma once
// The parking spaces window: the spaces of the first-level project chosen in the tree (or of all
// the user's projects at the root) that match the find, in columns of the office's design. Spaces
// are added and changed in their editor, where the owner's room gives the address, audited,
// deleted with their documents, printed, and their documents kept; a system user designs the fields.

#include "component/kind/ModuleListWindow.h"

inline constexpr const char* kClientParkingSpaceFormKey = "ClientParkingSpaceForm";

class TClientParkingSpaceForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TClientParkingSpaceForm(QWidget* owner = nullptr);
};
