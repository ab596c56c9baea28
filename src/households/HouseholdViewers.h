#pragma once
// A member's documents and pictures as the family query window shows them: browsed, viewed and
// exported, never added, changed or deleted, whatever rights the opener holds.

#include "component/kind/AttachmentListForm.h"

class TShowClientDetailFileForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TShowClientDetailFileForm(QWidget* owner = nullptr);
};

class TShowFamilyPictureForm : public TAttachmentListForm {
    Q_OBJECT
public:
    explicit TShowFamilyPictureForm(QWidget* owner = nullptr);
};
