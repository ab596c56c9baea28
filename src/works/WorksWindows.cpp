#include "works/WorksWindows.h"

#include "edifices/EdificeWorksHook.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"
#include "works/SelectEdificeProjectForm.h"

void InstallWorksWindows()
{
    SetEdificeWorksWindow([](QWidget* parent, TKXQuery& edifices, const TRightsRecord& rights) {
        TSelectEdificeProjectForm works(parent);
        works.OwnerDataSet = &edifices;
        works.Rights = rights;
        ForceFocus(&works);
        works.ShowModal();
    });
}
