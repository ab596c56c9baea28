#pragma once
// The maintenance works of one edifice, opened from the maintenance-works window for its current
// edifice: the engine's owner list over the works' description, headed by the edifice's project
// and name, newest work first; its steps move the window's edifices, and a work's documents step
// through the works.

#include "component/kind/OwnerListWindow.h"

class TSelectEdificeProjectForm : public TOwnerListWindow {
    Q_OBJECT
public:
    explicit TSelectEdificeProjectForm(QWidget* owner = nullptr);

    void button_FileClick() override;
};
