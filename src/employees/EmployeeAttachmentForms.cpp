/*
 * Fits the general attachment list to employees: both factories build the same class and differ
 * only in the spec, documents or pictures.
 */
#include "employees/EmployeeAttachmentForms.h"

#include "component/kind/AttachmentEditForm.h"
#include "employees/EmployeeKind.h"

TEmployeeAttachmentListForm::TEmployeeAttachmentListForm(AttachmentSpec spec, QWidget* owner)
    : TAttachmentListForm(std::move(spec), EmployeeAttachmentHeaderText, owner)
{
}

std::unique_ptr<TAttachmentEditForm> TEmployeeAttachmentListForm::CreateEditWindow()
{
    // The list is the Qt parent, yet the returned pointer owns the window. Deleting the window
    // first is fine, as a QObject takes itself off its parent.
    return std::make_unique<TAttachmentEditForm>(Spec(), PendingBody(), this);
}

std::unique_ptr<TEmployeeAttachmentListForm> CreateEmployeeFileList(QWidget* owner)
{
    return std::make_unique<TEmployeeAttachmentListForm>(EmployeeDocumentSpec(), owner);
}

std::unique_ptr<TEmployeeAttachmentListForm> CreateEmployeePictureList(QWidget* owner)
{
    return std::make_unique<TEmployeeAttachmentListForm>(EmployeePictureSpec(), owner);
}
