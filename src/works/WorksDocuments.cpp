#include "works/WorksDocuments.h"

#include "foundation/SessionCaptions.h"

AttachmentSpec WorksDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("PROJECT", "PROJECT_RECORD_ID", "JM", GProjectTitle);
    spec.listFormName = "SelectEdificeProjectFileForm";
    // Stored beside the employee documents' layouts, apart by the form name.
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_FILE_TABLE";
    spec.editFormName = "EditEdificeProjectFileForm";
    return spec;
}
