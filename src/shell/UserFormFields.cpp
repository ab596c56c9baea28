#include "shell/UserFormFields.h"

#include "shell/UserRecords.h"

namespace {
TFieldsData field(const char* name, const char* caption, const char* type, const char* findKind = "",
                  bool shown = true)
{
    TFieldsData f;
    f.FieldName = name;
    f.Caption = caption;
    f.FieldType = type;
    f.FindKind = findKind;
    if (!shown)
        f.DisplayWidth = -2;
    return f;
}
}  // namespace

TFieldsDataArray UserListFields()
{
    TFieldsData state = field("STOP_RIGHT", "用户状态", "C", "B");
    state.SecondName = QString(kUserActive) + ";" + kUserStopped;
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        field("USE_ID", "用户编号", "C", "T"),
        field("USE_NAME", "用户姓名", "C", "T"),
        field("SYS_USER", "是否系统用户", "C", "", false),
        state,
        field("NOTE", "备注", "C"),
        field("CREATE_NAME", "建档人员", "C"),
        field("CREATE_DATE", "建档日期", "D"),
        field("EDIT_NAME", "修改人员", "C"),
        field("EDIT_DATE", "修改日期", "D"),
    });
}

TFieldsDataArray ProjectRightFields()
{
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        field("USE_NAME", "用户姓名", "C"),
        field("USE_ID", "用户编号", "C"),
        field("NOTE", "备注", "C"),
        field("CREATE_NAME", "建档人员", "C"),
        field("CREATE_DATE", "建档日期", "D"),
        field("EDIT_NAME", "修改人员", "C"),
        field("EDIT_DATE", "修改日期", "D"),
    });
}
