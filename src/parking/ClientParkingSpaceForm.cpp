/*
 * Runs the shared module list on the parking description, adding nothing.
 */
#include "parking/ClientParkingSpaceForm.h"

#include "parking/ParkingKind.h"

TClientParkingSpaceForm::TClientParkingSpaceForm(QWidget* owner)
    : TModuleListWindow(ParkingKind(), TitledModuleListSpec(ParkingKind(), "物业日常管理"), owner)
{
}
