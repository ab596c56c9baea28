/*
 * Binds the generic owner note window to charge items: the note table with its key and note
 * columns, the caption, the attachment header, and a hold whose refusal covers a charge item
 * deleted meanwhile.
 */
#include "charges/SetChargeItemNoteForm.h"

#include "charges/ChargeItemAttachments.h"
#include "charges/ChargeItemRecords.h"
#include "foundation/SessionCaptions.h"

TSetChargeItemNoteForm::TSetChargeItemNoteForm(QWidget* owner)
    : TOwnerNoteForm({"KX_CHARGE_ITEM_NOTE_TABLE", "CHARGE_ITEM_RECORD_ID", "CHARGE_ITEM_NOTE", "SetChargeItemNoteForm",
                      GChargeItemCaption + "说明录入编辑窗口",
                      DeclaredOwnerHold("KX_CHARGE_ITEM_NOTE_TABLE", kChargeItemTable,
                                        "该收费项目已被其它用户删除，不能保存说明")},
                     ChargeItemAttachmentHeader, owner)
{
}
