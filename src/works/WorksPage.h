#pragma once
// The works page of the maintenance-works window: the works on the edifices of the window's chosen
// project (or of all the user's projects at the root), in the order they started. Works are added
// with their edifice picked in the editor, changed, audited, deleted while unaudited with their
// documents, printed and designed here; the window's tree and tool bar drive the page.

#include "component/kind/ModuleListWindow.h"

class TWorksPage : public TModuleListWindow {
    Q_OBJECT
public:
    explicit TWorksPage(QWidget* parent = nullptr);

    // A work's documents step through the page's works.
    void SpeedButton4Click() override;
    // Each find starts without the conditions of the last one.
    void button_findClick() override;

protected:
    // A work starts without an edifice: the user picks it in the editor.
    OwnerValues StartOwner() const override;
    void FollowTitle() override;
};
