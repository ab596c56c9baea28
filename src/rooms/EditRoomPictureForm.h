#pragma once
// The edit window of one room picture, on its list's query.

#include "component/kind/AttachmentEditForm.h"

class TEditRoomPictureForm : public TAttachmentEditForm {
    Q_OBJECT
public:
    TEditRoomPictureForm(const AttachmentSpec& spec, TPendingAttachmentBody& pending, QWidget* owner = nullptr)
        : TAttachmentEditForm(spec, pending, owner)
    {
    }
};
