#include "component/kind/RecordDocumentsForm.h"

#include "component/kind/AttachmentEditForm.h"
#include "component/kind/ButtonHeld.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"

#include <QPushButton>

namespace {

QString numberColumn(const KindSpec& kind)
{
    for (const FixedSlot& f : kind.fixedSlots) {
        if (f.role == FixedRole::NumberBox)
            return f.column;
    }
    return {};
}

}  // namespace

TRecordDocumentsForm::TRecordDocumentsForm(const KindSpec& kind, const QString& numberCaption, QWidget* owner)
    : TAttachmentListForm(
          kind.attachments.value(0)(),
          [heading = kind.owner.headingRule, number = numberColumn(kind), numberCaption](TDataSet& records) {
              const QString owner = records.fieldIndex(heading) >= 0 ? records.fieldByName(heading).asString() : QString();
              return owner + "  " + numberCaption + ":" + records.fieldByName(number).asString();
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
    const QString number = numberColumn(kind);
    QString numberCaption;
    for (const UserFieldDefinition& row : definitions) {
        if (!number.isEmpty() && row.fieldName == number)
            numberCaption = row.displayName;
    }
    WithButtonHeld(button, [&] {
        TRecordDocumentsForm list(kind, numberCaption, parent);
        list.OwnerDataSet = &records;
        list.Rights = rights;
        ForceFocus(&list);
        list.ShowModal();
    });
}
