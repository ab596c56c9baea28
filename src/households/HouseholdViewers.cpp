/*
 * Derives the two viewers from the members' own attachment specs, changing the list form names
 * and, for pictures, the offered actions. Tables and keys therefore follow any change made to
 * those specs, while ReadOnly is set during construction, before an opener can show the list.
 */
#include "households/HouseholdViewers.h"

#include "households/HouseholdKind.h"

namespace {

AttachmentSpec documentViewerSpec()
{
    AttachmentSpec spec = HouseholdDocumentSpec();
    // A name of its own keeps this list's layout apart from the maintained list's in the shared
    // layout table.
    spec.listFormName = "SelectClientFileForm";
    return spec;
}

AttachmentSpec pictureViewerSpec()
{
    AttachmentSpec spec = HouseholdPictureSpec();
    spec.listFormName = "ShowFamilyPictureForm";
    spec.listedByTitle = true;
    // Looking at a picture comes second here, after its export.
    spec.listChoice = {"导出图片", TAttachmentAction::Export, "浏览图片", TAttachmentAction::ViewInViewer};
    return spec;
}

}  // namespace

TShowClientDetailFileForm::TShowClientDetailFileForm(QWidget* owner)
    : TAttachmentListForm(documentViewerSpec(), HouseholdAttachmentHeader, owner)
{
    setObjectName("ShowClientDetailFileForm");
    ReadOnly = true;
}

TShowFamilyPictureForm::TShowFamilyPictureForm(QWidget* owner)
    : TAttachmentListForm(pictureViewerSpec(), HouseholdAttachmentHeader, owner)
{
    setObjectName("ShowFamilyPictureForm");
    ReadOnly = true;
}
