#pragma once
// The documents of one record of a numbered kind, opened from its module list: the title line
// names the record's owner (the kind's heading column) and its number under the design's caption.
// The list serves that record alone and steps to no other.

#include "component/kind/AttachmentListForm.h"
#include "component/kind/KindDescription.h"

class QAbstractButton;
class TKXQuery;

class TRecordDocumentsForm : public TAttachmentListForm {
    Q_OBJECT
public:
    // `numberCaption` names the record number in the title line.
    TRecordDocumentsForm(const KindSpec& kind, const QString& numberCaption, QWidget* owner = nullptr);

protected:
    std::unique_ptr<TAttachmentEditForm> CreateEditWindow() override;
};

// A list window's documents button: the documents of the current record, the button held while
// they show; on an empty list a message, while a record is edited nothing.
void ShowRecordDocuments(const KindSpec& kind, const QList<UserFieldDefinition>& definitions, TKXQuery& records,
                         const TRightsRecord& rights, QAbstractButton* button, QWidget* parent);
