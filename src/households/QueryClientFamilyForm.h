#pragma once
// The members of every room the user may see, read-only: found by the design's fields and by the
// room's status and place, listed by project and ordered by room, following the design.

#include "component/kind/ModuleListWindow.h"

inline constexpr const char* kQueryClientFamilyFormKey = "QueryClientFamilyForm";

class TQueryClientFamilyForm : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TQueryClientFamilyForm(QWidget* owner = nullptr);

    void FormCreate() override;

protected:
    ColumnSet BuildListColumns(const QList<UserFieldDefinition>& rows) override;
};
