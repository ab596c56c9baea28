/*
 * Opens a modal attachment list over a caller's record set; it does nothing while a record is
 * being edited and shows the caller's message when there is no record to start from.
 */
#include "component/kind/SteppingAttachments.h"

#include "component/kind/AttachmentListForm.h"
#include "component/kind/ButtonHeld.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/KXQuery.h"

void ShowSteppingAttachments(const AttachmentSpec& spec, TKXQuery& records, const SteppingAttachmentsRequest& request)
{
    if (records.isEditing())
        return;
    if (!records.GetActive() || records.isEmpty()) {
        ShowInfoBox(request.emptyMessage);
        return;
    }
    WithButtonHeld(request.button, [&] {
        TAttachmentListForm list(spec, request.headerText, request.parent);
        // The list works on the caller's own query, so stepping through it moves the caller's
        // current record as well.
        list.OwnerDataSet = &records;
        // Only the edit right comes along; the list prints nothing.
        list.Rights = {};
        list.Rights.Add = request.mayEdit;
        ForceFocus(&list);
        list.ShowModal();
    });
}
