#pragma once
// The list of one room's pictures, opened for the current room of its owner data set.

#include "component/kind/AttachmentListForm.h"

class TSelectRoomPictureForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TSelectRoomPictureForm(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};
