/*
 * Builds the spec anew on each call, so title and workstation are current; the parking kind keeps
 * this function instead of a finished spec.
 */
#include "parking/ParkingDocuments.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"

AttachmentSpec ParkingDocumentSpec()
{
    AttachmentSpec spec =
        DocumentAttachmentSpec("PARKING_SPACE", "KX_CLIENT_PARKING_SPACE_TABLE", "PARKING_SPACE_RECORD_ID",
                               "B" + GComputerId, GParkingSpaceTitle);
    spec.listFormName = "SelectClientParkingSpaceFileForm";
    // Stored beside the repair documents' layouts, apart by the form name.
    spec.layoutTable = "SYS_SELECT_CLIENT_DEMAND_FILE_TABLE";
    spec.editFormName = "EditClientParkingSpaceFileForm";
    return spec;
}
