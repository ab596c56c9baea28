/*
 * Hands the security kind and its titled list spec to the shared list window.
 */
#include "security/ClientSecurityForm.h"

#include "security/SecurityKind.h"

TClientSecurityForm::TClientSecurityForm(QWidget* owner)
    : TModuleListWindow(SecurityKind(), TitledModuleListSpec(SecurityKind(), "物业日常管理"), owner)
{
}
