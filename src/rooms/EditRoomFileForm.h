#pragma once
// The edit window of one room document, on its list's query.

#include "component/kind/AttachmentEditForm.h"

class TEditRoomFileForm : public TAttachmentEditForm {
    Q_OBJECT
public:
    TEditRoomFileForm(const AttachmentSpec& spec, TPendingAttachmentBody& pending, QWidget* owner = nullptr)
        : TAttachmentEditForm(spec, pending, owner)
    {
    }
};
