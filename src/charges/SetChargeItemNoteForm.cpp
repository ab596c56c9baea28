#include "charges/SetChargeItemNoteForm.h"

#include "charges/ChargeItemAttachments.h"
#include "foundation/SessionCaptions.h"

TSetChargeItemNoteForm::TSetChargeItemNoteForm(QWidget* owner)
    : TOwnerNoteForm({"KX_CHARGE_ITEM_NOTE_TABLE", "CHARGE_ITEM_RECORD_ID", "CHARGE_ITEM_NOTE", "SetChargeItemNoteForm",
                      GChargeItemCaption + "说明录入编辑窗口"},
                     ChargeItemAttachmentHeader, owner)
{
}
