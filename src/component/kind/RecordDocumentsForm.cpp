#include "component/kind/RecordDocumentsForm.h"

#include "component/kind/AttachmentEditForm.h"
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
