/*
 * Sets up the works list as a page embedded in another window. The module list window does the
 * listing, while this class supplies its spec, object names, find behaviour and documents step.
 */
#include "works/WorksPage.h"

#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "works/WorksDocuments.h"
#include "works/WorksKind.h"

#include <QLabel>
#include <QToolButton>

namespace {

ModuleListSpec worksPageSpec()
{
    // The kind outlives the page and may still hold an older title, so it is refreshed before the
    // page is built on it.
    WorksKind().followTitle();
    ModuleListSpec spec;
    spec.window = kWorksPageWindow;
    spec.caption = GProjectTitle + "管理窗口";
    spec.findCaption = GProjectTitle;
    // The rights are the maintenance-works window's.
    spec.groupName = "物业日常管理";
    spec.programName = GProjectManageTitle;
    spec.firstLevelOnly = true;
    spec.findAtFirstShow = false;
    spec.documentsButton = true;
    spec.embedded = true;
    return spec;
}

}  // namespace

TWorksPage::TWorksPage(QWidget* parent) : TModuleListWindow(WorksKind(), worksPageSpec(), parent)
{
    setObjectName("PanelProject");
    // Lookups by object name must use these names, which differ from the members': DBGrid1 is
    // found as "DBGrid2".
    DBGrid1->setObjectName("DBGrid2");
    PanelShow->setObjectName("Panel_Project_Show");
    SpeedButton4->setObjectName("SpeedButton1");
}

OwnerValues TWorksPage::StartOwner() const { return {}; }

void TWorksPage::FollowTitle()
{
    WorksKind().followTitle();
    // These two hold texts of their own, which refreshing the kind does not change.
    FindFormDialog->Caption = GProjectTitle;
    ProgramName = GProjectManageTitle;
}

void TWorksPage::button_findClick()
{
    // While a record is being edited, neither the conditions nor the dialog is touched.
    if (Query->isEditing())
        return;
    // Handing the fields over again clears the conditions listed.
    FindFormDialog->SetFieldsData(Columns.fields);
    TModuleListWindow::button_findClick();
}

void TWorksPage::SpeedButton4Click() { ShowWorkDocuments(*Query, Rights.Add, SpeedButton4, this); }
