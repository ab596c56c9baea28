/*
 * Describes the documents of security events for the shared attachment windows.
 */
#include "security/SecurityDocuments.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"

AttachmentSpec SecurityDocumentSpec()
{
    // Built afresh on each call, so the key prefix and title follow the current GComputerId and
    // GSecurityTitle.
    AttachmentSpec spec = DocumentAttachmentSpec("SECURITY", "KX_CLIENT_SECURITY_TABLE", "SECURITY_RECORD_ID",
                                                 "B" + GComputerId, GSecurityTitle);
    spec.listFormName = "SelectClientSecurityFileForm";
    // Stored beside the repair documents' layouts, apart by the form name.
    spec.layoutTable = "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE";
    spec.editFormName = "EditClientSecurityFileForm";
    return spec;
}
