/*
 * Describes the document attachments of a repair request, linked through DEMAND_RECORD_ID. Each
 * call builds a new description from the current globals: workstation "12" gives the key part
 * "B12".
 */
#include "repairs/RepairDocuments.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"

AttachmentSpec RepairDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("DEMAND", "KX_CLIENT_DEMAND_TABLE", "DEMAND_RECORD_ID",
                                                 "B" + GComputerId, GDemandTitle);
    spec.listFormName = "SelectClientFileForm";
    spec.layoutTable = "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE";
    spec.editFormName = "EditClientDemandFileForm";
    return spec;
}
