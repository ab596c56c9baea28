#pragma once
// The edit window of one room document, on its list's query.

#include "component/AttachmentEditForm.h"

class TEditRoomFileForm : public TAttachmentEditForm {
    Q_OBJECT
public:
    TEditRoomFileForm(const TAttachmentSpec& spec, TPendingAttachmentBody& pending, QWidget* owner = nullptr)
        : TAttachmentEditForm(spec, pending, owner)
    {
    }
};
