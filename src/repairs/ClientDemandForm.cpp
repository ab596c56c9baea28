#include "repairs/ClientDemandForm.h"

#include "foundation/SessionCaptions.h"
#include "repairs/RepairKind.h"

namespace {

// The captions follow the module title.
ModuleListSpec repairListSpec()
{
    ModuleListSpec spec = TitledModuleListSpec(RepairKind(), "物业日常管理");
    spec.window = RepairModuleWindow;
    // The requests are listed under the whole project tree.
    spec.firstLevelOnly = false;
    spec.ownerCardCaption = "相关物业资料";
    return spec;
}

}  // namespace

TClientDemandForm::TClientDemandForm(QWidget* owner) : TModuleListWindow(RepairKind(), repairListSpec(), owner) {}
