#pragma once
// The documents of one record of a kind, opened from its module list: the title line reads the
// kind's documents heading (a record number after the owner's heading, under the design's caption).
// The list serves that record alone and steps to no other.

#include "component/kind/AttachmentListForm.h"
#include "component/kind/KindDescription.h"

class QAbstractButton;
class TKXQuery;

class TRecordDocumentsForm : public TAttachmentListForm {
    Q_OBJECT
public:
    // `headingCaption` is the design's caption of the heading column.
    TRecordDocumentsForm(const KindSpec& kind, const QString& headingCaption, QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};

// A list window's documents button: the documents of the current record, the button held while
// they show; on an empty list a message, while a record is edited nothing.
void ShowRecordDocuments(const KindSpec& kind, const QList<UserFieldDefinition>& definitions, TKXQuery& records,
                         const TRightsRecord& rights, QAbstractButton* button, QWidget* parent);
