/*
 * Opens the attachment list of a module list's current record. ShowRecordDocuments turns away a
 * record being edited and an empty list, looks up the heading's caption among the definitions, and
 * runs the form modally over the caller's own query. The form makes its title from that query's
 * current row through a lambda handed to its base.
 */
#include "component/kind/RecordDocumentsForm.h"

#include "component/kind/AttachmentEditForm.h"
#include "component/kind/ButtonHeld.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"

#include <QPushButton>

namespace {

// The heading column stands under its design caption after the owner when it is the record's number.
bool isRecordNumber(const KindSpec& kind, const QString& column)
{
    const FixedSlot* fixed = kind.fixedColumn(column);
    return fixed && fixed->role == FixedRole::NumberBox;
}

}  // namespace

// Needs at least one entry in kind.attachments, since the first is called here;
// ShowRecordDocuments checks that beforehand. The lambda captures copies of the column names and
// caption.
TRecordDocumentsForm::TRecordDocumentsForm(const KindSpec& kind, const QString& headingCaption, QWidget* owner)
    : TAttachmentListForm(
          kind.attachments.value(0)(),
          [owner = kind.owner.headingRule, heading = kind.documentsHeading,
           captioned = isRecordNumber(kind, kind.documentsHeading), headingCaption](TDataSet& records) {
              const QString value = records.fieldByName(heading).asString();
              if (!captioned)
                  return value;
              // Owner "A座", caption "编号" and value "17" give "A座  编号:17"; without the owner column
              // the text starts with the two spaces.
              const QString ownerText = records.fieldIndex(owner) >= 0 ? records.fieldByName(owner).asString() : QString();
              return ownerText + "  " + headingCaption + ":" + value;
          },
          owner)
{
    for (QPushButton* step : {button1_first, button1_prior, button1_next, button1_last})
        step->hide();
    setFixedHeight(360);
}

std::unique_ptr<TAttachmentEditForm> TRecordDocumentsForm::CreateEditWindow()
{
    return std::make_unique<TAttachmentEditForm>(Spec(), PendingBody(), this);
}

void ShowRecordDocuments(const KindSpec& kind, const QList<UserFieldDefinition>& definitions, TKXQuery& records,
                         const TRightsRecord& rights, QAbstractButton* button, QWidget* parent)
{
    if (records.isEditing() || kind.attachments.isEmpty())
        return;
    const QString title = KindTitle(kind);
    if (!records.GetActive() || records.isEmpty()) {
        ShowInfoBox("没有" + title + "记录,不能有" + title + "电子文档");
        return;
    }
    QString headingCaption;
    // The last matching definition wins; with no match the caption stays empty.
    for (const UserFieldDefinition& row : definitions) {
        if (row.fieldName == kind.documentsHeading)
            headingCaption = row.displayName;
    }
    WithButtonHeld(button, [&] {
        TRecordDocumentsForm list(kind, headingCaption, parent);
        list.OwnerDataSet = &records;
        list.Rights = rights;
        ForceFocus(&list);
        list.ShowModal();
    });
}
