/*
 * Builds the document and picture specs of an edifice from the general attachment specs, then sets
 * the names and texts that differ. Each call reads GEdificeWord afresh, so a spec made after a
 * rename carries the new word.
 */
#include "edifices/EdificeAttachments.h"

#include "foundation/SessionCaptions.h"

AttachmentSpec EdificeDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("EDIFICE", "KX_EDIFICE_TABLE", "EDIFICE_RECORD_ID",
                                                 "UW", GEdificeWord);
    spec.listFormName = "SelectRoomFileForm";
    // Stored beside the employee documents' layouts, apart by the form name.
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_FILE_TABLE";
    spec.editFormName = "EditEdificeFileForm";
    spec.noRecordsText = "没有物业及设备电子文档资料";
    spec.deleteSubject = "该文件资料";
    return spec;
}

AttachmentSpec EdificePictureSpec()
{
    AttachmentSpec spec = PictureAttachmentSpec("EDIFICE", "KX_EDIFICE_TABLE", "EDIFICE_RECORD_ID", "IK", GEdificeWord);
    spec.listFormName = "SelectRoomPictureForm";
    // As with the documents, the form name keeps these layouts apart within a shared table.
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_PICTURE_TABLE";
    spec.editFormName = "EditEdiFicePictureForm";
    spec.noRecordsText = "没有物业及设备图片资料";
    spec.saveTitleRequiredText = "必须选择要保存的图片";
    return spec;
}
