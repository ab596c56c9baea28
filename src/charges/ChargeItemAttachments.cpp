/*
 * Configures the shared attachment windows for charge items. Each list window hands its spec and
 * the header function to the common base in its constructor, and the base calls CreateEditWindow
 * when it needs an editor. The classes here add only names and that factory; listing and editing
 * belong to the shared classes.
 */
#include "charges/ChargeItemAttachments.h"

#include "component/kind/AttachmentEditForm.h"
#include "framework/dataset/DataSet.h"

namespace {

constexpr const char* kOwnerColumn = "CHARGE_ITEM_RECORD_ID";

}  // namespace

AttachmentSpec ChargeItemDocumentSpec()
{
    // Starts from the shared document defaults and replaces some of them. The picture spec below
    // keeps its default edit caption and delete subject, which this one overrides.
    AttachmentSpec spec = DocumentAttachmentSpec("CHARGE_ITEM", "KX_CHARGE_ITEM_TABLE", kOwnerColumn, "Y", "物业收费项目");
    spec.editCaption = "收费项目电子文档保存窗口";
    spec.listFormName = "SelectRoomFileForm";
    spec.layoutTable = "SYS_SELECT_ROOM_FILE_TABLE";
    spec.editFormName = "EditChargeItemFileForm";
    spec.deleteSubject = "该文件资料";
    return spec;
}

AttachmentSpec ChargeItemPictureSpec()
{
    AttachmentSpec spec = PictureAttachmentSpec("CHARGE_ITEM", "KX_CHARGE_ITEM_TABLE", kOwnerColumn, "X", "物业收费项目");
    spec.listFormName = "SelectRoomPictureForm";
    spec.layoutTable = "SYS_SELECT_ROOM_PICTURE_TABLE";
    spec.editFormName = "EditChargeItemPictureForm";
    return spec;
}

// Reads the data set's current row, so the header names whichever item is current when it is
// called.
QString ChargeItemAttachmentHeader(TDataSet& items) { return "收费项目: " + items.fieldByName("CHARGE_ITEM_NAME").asString(); }

TSelectChargeItemFileForm::TSelectChargeItemFileForm(QWidget* owner)
    : TAttachmentListForm(ChargeItemDocumentSpec(), ChargeItemAttachmentHeader, owner)
{
    setObjectName("SelectChargeItemFileForm");
}

std::unique_ptr<TAttachmentEditForm> TSelectChargeItemFileForm::CreateEditWindow()
{
    // Makes a new window on each call and passes its ownership to the caller.
    return std::make_unique<TAttachmentEditForm>(Spec(), PendingBody(), this);
}

TSelectChargeItemPictureForm::TSelectChargeItemPictureForm(QWidget* owner)
    : TAttachmentListForm(ChargeItemPictureSpec(), ChargeItemAttachmentHeader, owner)
{
    setObjectName("SelectChargeItemPictureForm");
}

std::unique_ptr<TAttachmentEditForm> TSelectChargeItemPictureForm::CreateEditWindow()
{
    return std::make_unique<TAttachmentEditForm>(Spec(), PendingBody(), this);
}
