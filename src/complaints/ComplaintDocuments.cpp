/*
 * Fills the generic document specification for complaints, then sets the form and layout names.
 * The complaint kind stores this function, not its result, so GComputerId and GTruckTitle are read
 * at each call.
 */
#include "complaints/ComplaintDocuments.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"

AttachmentSpec ComplaintDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("TRUCK", "KX_CLIENT_TRUCK_TABLE", "TRUCK_RECORD_ID",
                                                 "B" + GComputerId, GTruckTitle);
    spec.listFormName = "SelectClientFileForm";
    spec.layoutTable = "SYS_SELECT_CLIENT_TRUCK_FILE_TABLE";
    spec.editFormName = "EditClientTruckFileForm";
    return spec;
}
