#pragma once
// The documents and pictures of a catalogue charge item, on the shared attachment pair: their
// tables, captions and messages, and the lists opened for the charge-items window's current item.

#include "component/kind/AttachmentListForm.h"

AttachmentSpec ChargeItemDocumentSpec();
AttachmentSpec ChargeItemPictureSpec();
// "收费项目: " + the item's name.
QString ChargeItemAttachmentHeader(TDataSet& items);

class TSelectChargeItemFileForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TSelectChargeItemFileForm(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};

class TSelectChargeItemPictureForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TSelectChargeItemPictureForm(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};
