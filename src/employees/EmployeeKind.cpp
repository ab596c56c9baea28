/*
 * Describes employees as a record kind and gives their attachment lists their settings.
 * makeEmployeeKind fills one KindSpec with the table, the owning department, the design slots, the
 * default design and the list window, and EmployeeKind keeps that single object for the whole
 * program. The two attachment functions are stored in the kind as functions, not as results, so
 * they read GComputerId when they are called. The employee list's column code reads the default
 * design and the window from here, and the kind in turn points back to it through ownColumns.
 */
#include "employees/EmployeeKind.h"

#include "employees/EmployeeListColumns.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionWorkstation.h"
#include "framework/dataset/DataSet.h"

namespace {

KindSpec makeEmployeeKind()
{
    KindSpec kind;
    kind.prefix = "EMPLOYEE";
    kind.recordTable = "KX_EMPLOYEE_TABLE";
    kind.keyColumns = {"EMPLOYEE_RECORD_ID"};
    kind.generatedKey = "EMPLOYEE_RECORD_ID";
    kind.owner = {.kind = OwnerKind::Department,
                  .column = "COMPANY_ID",
                  .joinedTable = "SYS_COMPANY_TABLE",
                  .headingRule = "department path",
                  .missingMessage = "必须选择一个部门名称节点"};
    // The department's name from the joined table goes under kEmployeeDeptColumn. The same
    // constant is used in listOnlyColumns and in the default design, and the three have to stay
    // the same.
    kind.ownerLookups = {{"COMPANY_NAME", kEmployeeDeptColumn}};
    kind.definitionTable = "SYS_EMPLOYEE_FIELD_TABLE";
    kind.slotCount = 21;
    // Slots and stored orders are two separate numberings: slot 1 has order 0, slot 2 order 1 and
    // slot 21 order 22. The default design below gives these columns the same orders 0, 1 and 22,
    // so a change in one list needs the same change in the other.
    kind.fixedSlots = {{.slot = 1, .column = "EMPLOYEE_ID", .storedOrder = 0, .role = FixedRole::NumberBox,
                        .labelCaption = "档案编号", .control = "KXDBEdit41"},
                       {.slot = 2, .column = "EMPLOYEE_NAME", .storedOrder = 1, .role = FixedRole::NameBox,
                        .labelCaption = "档案名称", .control = "KXDBEdit5"},
                       {.slot = 21, .column = "EMPLOYEE_TEXT_NOTE", .storedOrder = 22, .role = FixedRole::Note,
                        .control = "KXDBEdit_EMPLOYEE_TEXT_NOTE"}};
    // In the slot dialog's order of items.
    kind.pool = GenericPoolEntries(kind.prefix, 12, 10, 4, 6);
    // Held in a variable of its own so that sqlBytes can be set before the entry is appended
    // behind the generic ones.
    PoolEntry number = RecordNumberPoolEntry("EMPLOYEE_ID", 13);
    number.sqlBytes = 13;
    kind.pool << number << NamePoolEntry("EMPLOYEE_NAME", 20, 20, 20) << NotePoolEntry("EMPLOYEE_TEXT_NOTE", 160);
    kind.listOnlyColumns = {kEmployeeDeptColumn};
    // WithLeadingEmployeeRows copies the number, name and department rows from here when a stored
    // design lacks them, so those three must stay in this list. The orders run from 0 to 12 and
    // then jump to 22 for the note.
    kind.defaultDesign = {
        DesignRow(0, "EMPLOYEE_ID", "员工编号", "String", "T", 13, 10, "是"),
        DesignRow(1, "EMPLOYEE_NAME", "员工姓名", "String", "T", 20, 10, "是"),
        DesignRow(2, kEmployeeDeptColumn, "任职部门", "String", {}, 120, 20),
        DesignRow(3, "EMPLOYEE_TEXT_FIELD1", "性别", "String", "DT", 50, 4),
        DesignRow(4, "EMPLOYEE_DATE_FIELD1", "出生日期", "Date", "D", 0, 10, "是"),
        DesignRow(5, "EMPLOYEE_TEXT_FIELD2", "身份证号", "String", "T", 50, 20),
        DesignRow(6, "EMPLOYEE_TEXT_FIELD3", "文化水平", "String", "DT", 50, 20),
        DesignRow(7, "EMPLOYEE_TEXT_FIELD4", "技术职称", "String", "DT", 50, 20),
        DesignRow(8, "EMPLOYEE_TEXT_FIELD5", "工作职务", "String", "DT", 50, 20),
        DesignRow(9, "EMPLOYEE_DATE_FIELD2", "任职日期", "Date", "D", 0, 10, "是"),
        DesignRow(10, "EMPLOYEE_TEXT_FIELD6", "联系电话", "String", "T", 50, 20),
        DesignRow(11, "EMPLOYEE_NUMBER_FIELD1", "养老保险", "Float", "T", 0, 10, "是"),
        DesignRow(12, "EMPLOYEE_NUMBER_FIELD2", "医疗保险", "Float", "T", 0, 10, "是"),
        DesignRow(22, "EMPLOYEE_TEXT_NOTE", "备注", "String", "T", 160, 80),
    };
    // Keyed by slot, not by stored order: the note is 21 here although its design row has order
    // 22.
    kind.emptyDesignCaptions = {{1, "资料编号"}, {2, "资料名称"}, {21, "备注"}};
    kind.designerCaptions = {{1, "员工编号"}, {2, "员工姓名"}};
    kind.designer = {.caption = "员工资料字段设置窗口",
                     .size = {809, 230},
                     .hint = "字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符",
                     .hintAt = {153, 138}};
    kind.title = "员工";
    kind.editorCaption = "单位员工资料录入编辑窗口";
    // BuildEmployeeColumns takes this entry as windows.at(0), so a window put in front of it would
    // change the list's columns.
    kind.windows = {{.formClass = "TEmployeeForm",
                     .layoutTable = "SYS_EMPLOYEE_DBGRID_TABLE",
                     .formName = "EmployeeForm",
                     .printIndex = "EmployeeFormMaster",
                     .printTable = "SYS_PRINT_EMPLOYEE_TABLE",
                     .firstSortCaption = "排列序号",
                     .firstSortOrder = "A.EMPLOYEE_ORDER_ID,A.EMPLOYEE_ID",
                     .defaultOrder = "A.EMPLOYEE_ID,A.EMPLOYEE_NAME"}};
    kind.designLayoutTables = {"SYS_EMPLOYEE_DBGRID_TABLE"};
    kind.messages.emptyListEdit = "没有员工资料";
    kind.attachments = {EmployeeDocumentSpec, EmployeePictureSpec};
    kind.documentsHeading = "EMPLOYEE_NAME";
    kind.ownColumns = EmployeeOwnColumns;
    return kind;
}

}  // namespace

// Built on the first call and shared from then on. The reference stays valid until the program
// ends, and C++ guards the construction when two threads call at once.
const KindSpec& EmployeeKind()
{
    static const KindSpec kind = makeEmployeeKind();
    return kind;
}

// The shared helper fills the spec from the employee table and its key; the names that belong to
// the employee windows are then written over what it set.
AttachmentSpec EmployeeDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("EMPLOYEE", "KX_EMPLOYEE_TABLE", "EMPLOYEE_RECORD_ID",
                                                 "A" + GComputerId, "员工");
    spec.listFormName = "SelectEmployeeFileForm";
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_FILE_TABLE";
    spec.editFormName = "EditEmployeeFileForm";
    return spec;
}

// Goes the same way as the documents, but also replaces the captions of the list and of the
// viewer.
AttachmentSpec EmployeePictureSpec()
{
    AttachmentSpec spec = PictureAttachmentSpec("EMPLOYEE", "KX_EMPLOYEE_TABLE", "EMPLOYEE_RECORD_ID",
                                                "A" + GComputerId, "员工");
    spec.listFormName = "SelectEmployeePictureForm";
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_PICTURE_TABLE";
    spec.editFormName = "EditEmployeePictureForm";
    spec.listCaption = "员工图片资料保存浏览窗口";
    spec.viewerCaption = "员工图片显示窗口";
    return spec;
}

// Reads the row the data set stands on, so the caller has to place it on the wanted employee
// first.
QString EmployeeAttachmentHeaderText(TDataSet& employees)
{
    // The employee's own department, by its full path.
    QString path;
    CompanyNamePath(employees.fieldByName("COMPANY_ID").asString(), path);
    return path + " " + employees.fieldByName("EMPLOYEE_NAME").asString();
}
