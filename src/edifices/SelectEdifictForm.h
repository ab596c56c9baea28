#pragma once
// The edifice picker: the edifices of the user's projects in columns of the office's design, in the
// order of their numbers and names; OK takes the chosen one. Kept by its opener and shown again,
// each showing reads the edifices afresh; a change of the edifice design rebuilds its columns.

#include "component/kind/DesignedColumns.h"
#include "component/kind/OwnerPicker.h"
#include "component/window/KXAppPopForm.h"

inline constexpr const char* kSelectEdifictFormName = "SelectEdifictForm";

class TSelectEdifictForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectEdifictForm(QWidget* owner = nullptr);

    // Set by the opener: the user may pick among every project's edifices.
    bool AllProjects = false;
    ColumnSet Columns;

    void FormCreate() override;
    void FormShow() override;

    // The chosen edifice as the columns a work takes over: its project, its id and its name.
    OwnerValues Chosen() const;

protected:
    // Every showing after the first reads the edifices afresh; the first is FormShow's.
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void RebuildColumns();
    void OpenEdifices();
    bool m_columnsStale = true;
    bool m_shown = false;
};
