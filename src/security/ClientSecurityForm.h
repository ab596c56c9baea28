#pragma once
// The security events window: the events of the first-level project chosen in the tree (or of all
// the user's projects at the root) that match the find, in columns of the office's design. Events
// are added and changed in the event editor, audited, deleted with their documents, printed, and
// their documents kept; a system user designs the fields.

#include "component/kind/ModuleListWindow.h"

inline constexpr const char* kClientSecurityFormKey = "ClientSecurityForm";

class TClientSecurityForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TClientSecurityForm(QWidget* owner = nullptr);
};
