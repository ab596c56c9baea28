/*
 * Hands the complaint kind and a list specification to the generic module list window. The
 * specification is made afresh for each window, and the class adds no behaviour of its own.
 */
#include "complaints/ClientTruckForm.h"

#include "complaints/ComplaintKind.h"

namespace {

// The captions follow the module title.
ModuleListSpec complaintListSpec()
{
    ModuleListSpec spec;
    spec.window = ComplaintModuleWindow;
    spec.captionTail = "资料管理窗口";
    TakeKindTitle(spec, ComplaintKind());
    spec.groupName = "物业日常管理";
    spec.documentsButton = true;
    spec.ownerCardCaption = "相关物业资料";
    return spec;
}

}  // namespace

TClientTruckForm::TClientTruckForm(QWidget* owner) : TModuleListWindow(ComplaintKind(), complaintListSpec(), owner) {}
