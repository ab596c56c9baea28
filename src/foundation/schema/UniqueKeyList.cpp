// The "one per" rules the database keeps, each as data for the one machinery of UniqueKeys.cpp.
#include "foundation/schema/UniqueKeys.h"

#include "foundation/SqlHelpers.h"

#include <cmath>
#include <stdexcept>

namespace schema {

namespace {

constexpr const char* kRoomJoin = " LEFT JOIN KX_ROOM_TABLE R ON R.ROOM_RECORD_ID = O.ROOM_RECORD_ID";
constexpr const char* kProjectJoin = " LEFT JOIN KX_ROOM_TYPE_TABLE P ON P.ROOM_TYPE_ID = O.ROOM_TYPE_ID";
// Address and number, or the room's key when the room is gone.
const ShownColumn kRoom{{},
                        "COALESCE(NULLIF(COALESCE(R.ROOM_ADD, '') || COALESCE(R.ROOM_ID, ''), ''), O.ROOM_RECORD_ID)"};
const ShownColumn kProject{{}, "COALESCE(P.ROOM_TYPE_NAME, O.ROOM_TYPE_ID)"};

UniqueKey unique(const QString& table, const QString& name, const QStringList& columns, const QString& records,
                 const QString& same, const QString& rule, const QList<ShownColumn>& shown, const QString& join = {})
{
    UniqueKey key;
    key.table = table;
    key.index = {name, columns, true, {}};
    key.since = 3;
    key.records = records;
    key.same = same;
    key.rule = rule;
    key.shown = shown;
    key.join = join;
    return key;
}

// A number a user types: unique without its outer blanks.
UniqueKey typedNumber(const QString& table, const QString& column, const QString& records, const QString& caption,
                      const QString& recordColumn, const QList<ShownColumn>& more, const QString& join = {})
{
    UniqueKey key = unique(table, table + "_" + column + "_INDEX", {TrimmedKeySql(column)}, records,
                           "同一" + caption, "每个" + caption + "只有一条" + records,
                           QList<ShownColumn>{{caption, "O." + column}} + more + QList<ShownColumn>{
                                                                                      {"纪录编号", "O." + recordColumn}},
                           join);
    key.typedColumns = {column};
    return key;
}

// A key drawn by the program that names its record by itself, though the table's own key is wider.
UniqueKey drawnKey(const QString& table, const QString& column, const QString& records,
                   const QList<ShownColumn>& more, const QString& join = {})
{
    return unique(table, table + "_" + column + "_INDEX", {column}, records, "同一纪录编号",
                  "每个纪录编号只有一条" + records, QList<ShownColumn>{{"纪录编号", "O." + column}} + more, join);
}

// The cash book's record numbers are unique as far as its numbering mode says ("分类编号": 0 within
// a first-level type, 1 among all records, 2 within a type, 3 not at all); a new database numbers
// among all records.
int moneyNumberingMode(const QString& connectionName)
{
    const QString text =
        SelectFirstValue(connectionName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {QString("分类编号")})
            .toString()
            .trimmed();
    bool ok = false;
    const double mode = text.toDouble(&ok);
    return text.isEmpty() || !ok ? 1 : static_cast<int>(std::lround(mode));
}

UniqueKey moneyNumber(int mode, const QString& name, const QStringList& columns, const QString& same,
                      const QString& rule)
{
    UniqueKey key = unique("KX_INTO_OUT_MONEY_TABLE", name, columns, "单位收支记录", same, rule,
                           {{"纪录编号", "O.MONEY_ID"},
                            {"收支类别", "COALESCE(T.MONEY_TYPE_NAME, O.MONEY_TYPE_ID)"},
                            {"日期", "O.MONEY_DATE"},
                            {"收入", "O.MONEY_INTO_NUMBER", true},
                            {"支出", "O.MONEY_OUT_NUMBER", true},
                            {"内部编号", "O.MONEY_RECORD_ID"},
                            {{}, "O.STATUS"}},
                           " LEFT JOIN KX_MONEY_INTO_OUT_TYPE_TABLE T ON T.MONEY_TYPE_ID = O.MONEY_TYPE_ID");
    key.typedColumns = {"MONEY_ID"};
    key.applies = [mode](const QString& connectionName) { return moneyNumberingMode(connectionName) == mode; };
    key.inNewDatabase = mode == 1;
    return key;
}

// A first-level type's id is three characters, and each level below adds three (the tree's
// coded ids): the first three characters of a type's id are its first-level type. The key of an
// earlier version took seven and so kept a first-level type apart from its children.
UniqueKey firstLevelMoneyNumber()
{
    UniqueKey key = moneyNumber(0, "KX_INTO_OUT_MONEY_TABLE_FIRST_LEVEL_MONEY_ID_INDEX",
                                {"SUBSTR(MONEY_TYPE_ID, 1, 3)", TrimmedKeySql("MONEY_ID")},
                                "同一一级帐款类别、同一纪录编号", "每个一级帐款类别每个纪录编号只有一条单位收支记录");
    key.replaces = {"KX_INTO_OUT_MONEY_TABLE_TOP_TYPE_MONEY_ID_INDEX"};
    return key;
}

// Keys on typed columns trim every key blank since version 5 (they trimmed the space alone
// before): each is a new index, named for the key rather than "_INDEX", that replaces the one
// that trimmed less and whatever that one replaced. The earlier index stays until the new one is
// in, so rows that meet only under the new key are listed and kept.
UniqueKey trimsKeyBlanks(UniqueKey key)
{
    const QString earlier = key.index.name;
    if (!earlier.endsWith("_INDEX"))
        throw std::logic_error(("a typed key's earlier name: " + earlier).toStdString());
    key.replaces.prepend(earlier);
    key.index.name = earlier.chopped(6) + "_KEY";
    key.since = 5;
    return key;
}

QList<UniqueKey> buildKeys()
{
    // The period and the item are typed: a period with a blank is the same period.
    UniqueKey receivable = unique("KX_CLIENT_OUGHT_MONEY_TABLE", "KX_CLIENT_OUGHT_MONEY_TABLE_TRIMMED_MONTH_ITEM_INDEX",
                                  {"ROOM_RECORD_ID", TrimmedKeySql("CHARGE_MONTH"), TrimmedKeySql("CHARGE_ITEM_NAME")},
                                  "应收费用",
                                  "同一物业、同一费用年月、同一收费项目",
                                  "每个物业每个费用年月每个收费项目只有一条应收费用",
                                  {kRoom,
                                   {{}, "O.CHARGE_MONTH"},
                                   {{}, "O.CHARGE_ITEM_NAME"},
                                   {"序号", "O.CHARGE_OUGHT_ID"},
                                   {"收费金额", "O.CHARGE_MONEY", true},
                                   {"未交金额", "O.CHARGE_OWE_MONEY", true},
                                   {{}, "O.STATUS"}},
                                  kRoomJoin);
    receivable.typedColumns = {"CHARGE_MONTH", "CHARGE_ITEM_NAME"};
    receivable.replaces = {"KX_CLIENT_OUGHT_MONEY_TABLE_MONTH_ITEM_INDEX"};

    // The primary key compares the month as stored; this one as typed.
    UniqueKey monthReading = unique("KX_MONTH_TOTAL_METER_TABLE", "KX_MONTH_TOTAL_METER_TABLE_TRIMMED_MONTH_INDEX",
                                    {"ROOM_TYPE_ID", TrimmedKeySql("CHARGE_MONTH"), TrimmedKeySql("CHARGE_ITEM_NAME")},
                                    "总表历史数据",
                                    "同一物业项目、同一费用年月、同一收费项目",
                                    "每个物业项目每个费用年月每个收费项目只有一条总表历史数据",
                                    {kProject,
                                     {"费用年月", "O.CHARGE_MONTH"},
                                     {"收费项目", "O.CHARGE_ITEM_NAME"},
                                     {{}, "O.STATUS"}},
                                    kProjectJoin);
    monthReading.typedColumns = {"CHARGE_MONTH", "CHARGE_ITEM_NAME"};

    UniqueKey userName = typedNumber("SYS_USER_TABLE", "USE_NAME", "用户", "用户名称", "USE_ID", {});
    userName.shown = {{"用户名称", "O.USE_NAME"}, {"用户编号", "O.USE_ID"}, {{}, "O.STOP_RIGHT"}};

    // A bill without a typed number yet is none to the key.
    UniqueKey billNumber = typedNumber("KX_CLIENT_PAY_MASTER_TABLE", "CLIENT_PAY_ID", "收费单据", "单据编号",
                                       "PAY_RECORD_ID", {kRoom, {"交费日期", "O.CLIENT_PAY_DATE"}, {{}, "O.STATUS"}},
                                       kRoomJoin);
    billNumber.index.name = "KX_CLIENT_PAY_MASTER_TABLE_TRIMMED_PAY_ID_INDEX";
    billNumber.index.where = TrimmedKeySql("CLIENT_PAY_ID") + " <> ''";
    billNumber.replaces = {"KX_CLIENT_PAY_MASTER_TABLE_PAY_ID_INDEX"};

    UniqueKey edificeName = unique("KX_EDIFICE_TABLE", "KX_EDIFICE_TABLE_EDIFICE_NAME_INDEX",
                                   {"ROOM_TYPE_ID", TrimmedKeySql("EDIFICE_NAME")}, "楼宇", "同一物业项目、同一楼宇名称",
                                   "每个物业项目每个楼宇名称只有一个楼宇",
                                   {kProject, {"楼宇名称", "O.EDIFICE_NAME"}, {"纪录编号", "O.EDIFICE_RECORD_ID"}},
                                   kProjectJoin);
    edificeName.typedColumns = {"EDIFICE_NAME"};

    const QList<ShownColumn> stamps{{"建档人员", "O.CREATE_NAME"}, {"建档日期", "O.CREATE_DATE"}};
    QList<UniqueKey> keys{
        receivable,
        monthReading,
        userName,
        billNumber,
        drawnKey("KX_CLIENT_PAY_MASTER_TABLE", "PAY_RECORD_ID", "收费单据",
                 {{"单据编号", "O.CLIENT_PAY_ID"}, kRoom, {{}, "O.STATUS"}}, kRoomJoin),
        drawnKey("KX_CLIENT_OUGHT_MONEY_TABLE", "CHARGE_OUGHT_ID", "应收费用",
                 {kRoom, {{}, "O.CHARGE_MONTH"}, {{}, "O.CHARGE_ITEM_NAME"}, {{}, "O.STATUS"}}, kRoomJoin),
        typedNumber("KX_CLIENT_TRUCK_TABLE", "TRUCK_ID", "物业投诉", "投诉编号", "TRUCK_RECORD_ID",
                    QList<ShownColumn>{kRoom, {"日期", "O.TRUCK_DATE"}} + stamps, kRoomJoin),
        typedNumber("KX_CLIENT_DEMAND_TABLE", "DEMAND_ID", "物业报修", "报修编号", "DEMAND_RECORD_ID",
                    QList<ShownColumn>{kRoom, {"日期", "O.DEMAND_DATE"}} + stamps, kRoomJoin),
        typedNumber("KX_CLIENT_SECURITY_TABLE", "SECURITY_ID", "治安事件", "事件编号", "SECURITY_RECORD_ID",
                    QList<ShownColumn>{kProject, {"日期", "O.SECURITY_START_DATE"}} + stamps, kProjectJoin),
        typedNumber("KX_CLIENT_PARKING_SPACE_TABLE", "PARKING_SPACE_ID", "车位", "车位编号", "PARKING_SPACE_RECORD_ID",
                    QList<ShownColumn>{kProject, {"位置", "O.PARKING_SPACE_ROOM_ADD"}} + stamps, kProjectJoin),
        typedNumber("KX_EMPLOYEE_TABLE", "EMPLOYEE_ID", "员工", "员工编号", "EMPLOYEE_RECORD_ID",
                    QList<ShownColumn>{{"姓名", "O.EMPLOYEE_NAME"}} + stamps),
        drawnKey("KX_EMPLOYEE_TABLE", "EMPLOYEE_RECORD_ID", "员工",
                 QList<ShownColumn>{{"员工编号", "O.EMPLOYEE_ID"}, {"姓名", "O.EMPLOYEE_NAME"}} + stamps),
        drawnKey("KX_CLIENT_FAMILY_TABLE", "FAMILY_RECORD_ID", "住户成员",
                 QList<ShownColumn>{kRoom, {"姓名", "O.FAMILY_NAME"}} + stamps, kRoomJoin),
        edificeName,
        typedNumber("KX_CHARGE_ITEM_TABLE", "CHARGE_ITEM_NAME", "收费项目", "收费项目名称", "CHARGE_ITEM_RECORD_ID",
                    stamps),
        typedNumber("KX_ROOM_STATUS_TABLE", "ROOM_STATUS", "物业状态", "物业状态名称", "ROOM_STATUS_ID",
                    {{"状态类别", "O.STATUS_TYPE"}}),
        firstLevelMoneyNumber(),
        moneyNumber(1, "KX_INTO_OUT_MONEY_TABLE_MONEY_ID_INDEX", {TrimmedKeySql("MONEY_ID")}, "同一纪录编号",
                    "每个纪录编号只有一条单位收支记录"),
        moneyNumber(2, "KX_INTO_OUT_MONEY_TABLE_TYPE_MONEY_ID_INDEX", {"MONEY_TYPE_ID", TrimmedKeySql("MONEY_ID")},
                    "同一帐款类别、同一纪录编号", "每个帐款类别每个纪录编号只有一条单位收支记录"),
        drawnKey("KX_INTO_OUT_MONEY_TABLE", "MONEY_RECORD_ID", "单位收支记录",
                 QList<ShownColumn>{{"纪录编号", "O.MONEY_ID"}, {"日期", "O.MONEY_DATE"}} + stamps),
    };
    for (UniqueKey& key : keys)
        if (!key.typedColumns.isEmpty())
            key = trimsKeyBlanks(key);
    return keys;
}

}  // namespace

const QList<UniqueKey>& UniqueKeys()
{
    static const QList<UniqueKey> keys = buildKeys();
    return keys;
}

}  // namespace schema
