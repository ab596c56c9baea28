/*
 * Supplies the selects, write statements, field descriptions and duplicate checks that the user
 * window's two record lists work with. Each function builds its value anew on the call, so the two
 * lists share no state through here. The parts meet by column name: a name in a select, its
 * statement parameter and its field description must stay the same text. A new user's verifier
 * takes a detour, from a column the select leaves null into USE_PASSWORD through the insert.
 */
#include "shell/UserFormFields.h"

#include "component/kind/ProjectOwnerHold.h"
#include "framework/FieldDescriptions.h"
#include "shell/UserRecords.h"

namespace {
TFieldsData field(const char* name, const char* caption, const char* type, bool required = false,
                  const char* findKind = "", bool shown = true)
{
    TFieldsData f = DescribedField(name, caption, type, required);
    f.FindKind = findKind;
    // Hiding goes through the display width alone; the field keeps its caption and its required
    // mark.
    if (!shown)
        f.DisplayWidth = -2;
    return f;
}

// User numbers are typed, never drawn, so a clash is refused rather than renumbered.
TCheckData mustNotExist(const char* table, const QStringList& columns, const char* message)
{
    TCheckData rule = MustNotExistRule(table, columns, message);
    rule.NoRegenerate = true;
    return rule;
}
}  // namespace

QString UserListSelect()
{
    // The cast gives the null a text type, so the row has a column that can hold a verifier while
    // USE_PASSWORD itself stays unread.
    return QString("SELECT USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, NOTE, CREATE_NAME, CREATE_DATE, EDIT_NAME, EDIT_DATE, "
                   "CAST(NULL AS VARCHAR(128)) AS %1 FROM SYS_USER_TABLE")
        .arg(kVerifierField);
}

TUpdateSql UserListStatements()
{
    TUpdateSql statements;
    statements.insertSql = QString("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD, SYS_USER, STOP_RIGHT, "
                                   "NOTE, EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE) VALUES (:USE_ID, :USE_NAME, "
                                   ":%1, :SYS_USER, :STOP_RIGHT, :NOTE, :EDIT_NAME, :EDIT_DATE, :CREATE_NAME, "
                                   ":CREATE_DATE)")
                               .arg(kVerifierField);
    // USE_PASSWORD is absent here: for a stored user the verifier column holds null, and writing
    // that back would wipe the password. The row is found by its old number, so changing 001 to
    // 002 sets USE_ID to 002 where it is still 001.
    statements.modifySql = "UPDATE SYS_USER_TABLE SET USE_ID = :USE_ID, USE_NAME = :USE_NAME, SYS_USER = :SYS_USER, "
                           "STOP_RIGHT = :STOP_RIGHT, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE, "
                           "CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE WHERE USE_ID = :OLD_USE_ID";
    // Users are deleted with their rights in one transaction, never through the list.
    return statements;
}

TFieldsDataArray UserListFields()
{
    TFieldsData state = field("STOP_RIGHT", "用户状态", "C", true, "B");
    state.SecondName = QString(kUserActive) + ";" + kUserStopped;
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        field("USE_ID", "用户编号", "C", true, "T"),
        field("USE_NAME", "用户姓名", "C", true, "T"),
        field("SYS_USER", "是否系统用户", "C", false, "", false),
        state,
        field("NOTE", "备注", "C"),
        field("CREATE_NAME", "建档人员", "C"),
        field("CREATE_DATE", "建档日期", "D"),
        field("EDIT_NAME", "修改人员", "C"),
        field("EDIT_DATE", "修改日期", "D"),
    });
}

TCheckDataArray UserListChecks()
{
    // Two rules of one column each, so the number and the name must both be unused. One rule over
    // the pair would let 001 be taken twice under different names.
    return std::make_shared<std::vector<TCheckData>>(
        std::vector<TCheckData>{mustNotExist("SYS_USER_TABLE", {"USE_ID"}, "用户编号重复"),
                                mustNotExist("SYS_USER_TABLE", {"USE_NAME"}, "用户名称重复")});
}

QString ProjectRightsSelect()
{
    // The left join keeps a right whose user row is missing and gives it a null name. ROOM_TYPE_ID
    // is the same in every row, yet it is selected because the update and the delete find their
    // row by its old value.
    return "SELECT U.USE_NAME, R.USE_ID, R.NOTE, R.CREATE_NAME, R.CREATE_DATE, R.EDIT_NAME, R.EDIT_DATE, R.ROOM_TYPE_ID "
           "FROM SYS_USER_REGION_RIGHT_TABLE R LEFT JOIN SYS_USER_TABLE U ON U.USE_ID = R.USE_ID "
           "WHERE R.ROOM_TYPE_ID = ? ORDER BY R.USE_ID";
}

TUpdateSql ProjectRightStatements()
{
    TUpdateSql statements;
    statements.insertSql = "INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID, NOTE, EDIT_NAME, EDIT_DATE, "
                           "CREATE_NAME, CREATE_DATE) VALUES (:USE_ID, :ROOM_TYPE_ID, :NOTE, :EDIT_NAME, :EDIT_DATE, "
                           ":CREATE_NAME, :CREATE_DATE)";
    statements.modifySql = "UPDATE SYS_USER_REGION_RIGHT_TABLE SET USE_ID = :USE_ID, ROOM_TYPE_ID = :ROOM_TYPE_ID, "
                           "NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, "
                           "CREATE_DATE = :CREATE_DATE WHERE USE_ID = :OLD_USE_ID AND ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID";
    // Both halves of the key are needed: by USE_ID alone, taking a user off one project would take
    // him off the others too.
    statements.deleteSql = "DELETE FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = :OLD_USE_ID AND "
                           "ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID";
    // A right stands under its user and its project; the deletes of both take it.
    statements.owners = {DeclaredOwnerHold("SYS_USER_REGION_RIGHT_TABLE", "SYS_USER_TABLE", "该用户已被其它用户删除，不能保存权限"),
                         ProjectOwnerHold("SYS_USER_REGION_RIGHT_TABLE")};
    return statements;
}

TFieldsDataArray ProjectRightFields(QWidget* userBox)
{
    TFieldsData name = field("USE_NAME", "用户姓名", "C", true);
    name.Control = userBox;
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        name,
        field("USE_ID", "用户编号", "C", true),
        field("NOTE", "备注", "C"),
        field("CREATE_NAME", "建档人员", "C"),
        field("CREATE_DATE", "建档日期", "D"),
        field("EDIT_NAME", "修改人员", "C"),
        field("EDIT_DATE", "修改日期", "D"),
        field("ROOM_TYPE_ID", "ROOM_TYPE_ID", "C", true, "", false),
    });
}

TCheckDataArray ProjectRightChecks(QWidget* userBox)
{
    // The pair is the key: user 001 may stand under projects A and B, but a second row for 001
    // under A is refused.
    TCheckData rule = mustNotExist("SYS_USER_REGION_RIGHT_TABLE", {"USE_ID", "ROOM_TYPE_ID"},
                                   "该物业项目已有该用户权限记录,记录重复");
    rule.Control = userBox;
    return std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{rule});
}
