/*
 * Makes two edifice windows reachable from the rest of the program: the works window under its
 * module key, and the edifice picker as the owner picker for OwnerKind::Edifice.
 */
#include "edifices/EdificeWindows.h"

#include "component/kind/OwnerPicker.h"
#include "edifices/RoomProjectForm.h"
#include "edifices/SelectEdifictForm.h"
#include "shell/ModuleTable.h"

#include <QDialog>

namespace {

// A work's edifice, among the user's projects unless he may see all.
std::optional<OwnerValues> pickEdifice(const OwnerPickRequest& request)
{
    TSelectEdifictForm picker(request.parent);
    picker.AllProjects = request.allProjects;
    if (picker.ShowModal() != int(QDialog::Accepted))
        return std::nullopt;
    // Accepting over an empty list gives an engaged optional with no values, while cancelling
    // gives nullopt.
    return picker.Chosen();
}

}  // namespace

void InstallEdificeWindows()
{
    RegisterModuleWindow(kRoomProjectFormKey, [](QWidget* owner) { return new TRoomProjectForm(owner); });
    SetOwnerPicker(OwnerKind::Edifice, pickEdifice);
}
