/*
 * Hands the edifice side two callbacks, one that runs the works list of an edifice modally and one
 * that creates the page.
 */
#include "works/WorksWindows.h"

#include "edifices/EdificeWorksHook.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"
#include "works/SelectEdificeProjectForm.h"
#include "works/WorksPage.h"

void InstallWorksWindows()
{
    SetEdificeWorks({[](QWidget* parent, TKXQuery& edifices, const TRightsRecord& rights) {
                         TSelectEdificeProjectForm works(parent);
                         // The edifices are borrowed: the form is a local, destroyed when this
                         // call ends.
                         works.OwnerDataSet = &edifices;
                         works.Rights = rights;
                         ForceFocus(&works);
                         works.ShowModal();
                     },
                     [](QWidget* parent) -> TModuleListWindow* { return new TWorksPage(parent); }});
}
