#pragma once
// The list of one room's documents, opened for the current room of its owner data set.

#include "component/kind/AttachmentListForm.h"

class TSelectRoomFileForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TSelectRoomFileForm(QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};
