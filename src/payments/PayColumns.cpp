/*
 * Builds the column lists that the payment windows show and search, and turns such a list into the
 * select list of a statement. Small helpers make single fields or append shared runs of them, and
 * the public builders arrange these with the table aliases of their own statement. PaySelectList
 * reads each field's name, Alias and Footer back, so these are SQL input as well as display data.
 * Each builder call makes a new vector and reads the session captions at that moment.
 */
#include "payments/PayColumns.h"

#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "framework/FieldDescriptions.h"
#include "payments/BillColumns.h"

#include <QMap>
#include <algorithm>
#include <QStringList>

namespace {

TFieldsData column(const QString& field, const QString& caption, const char* type, const char* alias,
                   const char* find = "", const char* footer = "")
{
    TFieldsData d = DescribedField(field, caption, type);
    d.Alias = alias;
    d.FindKind = find;
    d.Footer = footer;
    return d;
}

// Clears only Visible on its own copy: Alias, FindKind and Footer survive, so a hidden key can
// still be selected and a hidden find field still carries its search kind.
TFieldsData hidden(TFieldsData d)
{
    d.Visible = false;
    return d;
}

TFieldsData financial(TFieldsData d, int digits, int width)
{
    ApplyFinancialFormat(d, digits, width);
    return d;
}

QString orDefault(const QString& caption, const char* fallback) { return caption.isEmpty() ? QString(fallback) : caption; }
QString clientCaption() { return orDefault(GClientNameCaption, "租户名称"); }
QString roomIdCaption() { return orDefault(GRoomIdCaption, "房号"); }
QString typeCaption() { return orDefault(GChargeTypeCaption, "收费类别"); }

constexpr const char* kAllStatuses = "未审核;待收款;已付款;已对账";

// The line's own columns from the item to the edit stamps, as every line list describes them.
struct LineStyle {
    // Callers fill this struct by position: {"C", false, true, true} means alias C, no sum on the
    // minimum, minimum present, item picked. Swapping two bools would still compile and change the
    // columns.
    const char* alias;
    bool minimumSummed = false;
    bool withMinimum = true;
    bool itemPicked = false;
    int digits = 11, width = 21;
};

// CHARGE_ITEM_NAME has to stay first, because callers place the charge type right behind it by
// position. Digits and width reach just the money columns that pass through financial, which
// CURRENTLY_PAY_MONEY does not.
void addLineColumns(std::vector<TFieldsData>& f, const LineStyle& s)
{
    f.push_back(column("CHARGE_ITEM_NAME", "收费项目", "C", s.alias, s.itemPicked ? "DT" : "T"));
    f.push_back(column("CHARGE_START_DATE", "起始日期", "D", s.alias, "D"));
    f.push_back(column("CHARGE_START_DATA", "起始表数", "N", s.alias, "T"));
    f.push_back(column("CHARGE_END_DATE", "终止日期", "D", s.alias, "D"));
    f.push_back(column("CHARGE_END_DATA", "终止表数", "N", s.alias, "T"));
    f.push_back(column("CHARGE_MOVE_DATA", "用量", "N", s.alias, "T", "@Sum"));
    f.push_back(column("CHARGE_WEAR", "分摊耗损", "N", s.alias, "T", "@Sum"));
    if (s.withMinimum)
        f.push_back(column("CHARGE_MIN_NUMBER", "最小用量", "N", s.alias, "T", s.minimumSummed ? "@Sum" : ""));
    f.push_back(column("CHARGE_MONTH_NUMBER", "计费次数", "N", s.alias, "T", "@Sum"));
    f.push_back(column("CHARGE_SUM_DATA", "合计用量", "N", s.alias, "T", "@Sum"));
    f.push_back(column("CHARGE_PRICE", "收费价格", "N", s.alias, "T"));
    f.push_back(financial(column("CHARGE_MONEY", "收费金额", "N", s.alias, "T", "@Sum"), s.digits, s.width));
    f.push_back(column("CURRENTLY_PAY_MONEY", "本次交费", "N", s.alias, "T", "@Sum"));
    for (const auto& [name, caption] : {std::pair{"CHARGE_AMERCEF_MONEY", "滞纳金额"}, {"CHARGE_SUM_MONEY", "本次合计"},
                                        {"CHARGE_REDUCTION_MONEY", "减免金额"}, {"CHARGE_REAL_MONEY", "实际应交"}})
        f.push_back(financial(column(name, caption, "N", s.alias, "T", "@Sum"), s.digits, s.width));
}

void addStamps(std::vector<TFieldsData>& f, const char* alias, bool verify = false)
{
    f.push_back(column("CREATE_NAME", "建档人员", "C", alias, "T"));
    f.push_back(column("CREATE_DATE", "建档日期", "D", alias, "D"));
    f.push_back(column("EDIT_NAME", "修改人员", "C", alias, "T"));
    f.push_back(column("EDIT_DATE", "修改日期", "D", alias, "D"));
    if (verify) {
        f.push_back(column("VERIFY_NAME", "审核人员", "C", alias, "T"));
        f.push_back(column("VERIFY_DATE", "审核日期", "D", alias, "D"));
    }
}

TFieldsData status(const char* alias, const char* footer = "")
{
    TFieldsData d = column("STATUS", "状态", "C", alias, "B", footer);
    d.SecondName = kAllStatuses;
    return d;
}

TFieldsData roomAddress() { return hidden(column("CLIENT_ROOM_ADD", "物业地址", "C", "")); }

// Type, receivable and line number come from the line, bill and room ids from the head. In the
// sums mode of PaySelectList only ROOM_RECORD_ID of these is selected, being in its grouped set.
void addKeys(std::vector<TFieldsData>& f, const char* lineAlias, const char* headAlias)
{
    f.push_back(hidden(column("CHARGE_TYPE_ID", "CHARGE_TYPE_ID", "C", lineAlias)));
    f.push_back(hidden(column("CHARGE_OUGHT_ID", "CHARGE_OUGHT_ID", "C", lineAlias)));
    f.push_back(hidden(column("DETAIL_RECORD_ID", "序号", "N", lineAlias)));
    f.push_back(hidden(column("PAY_RECORD_ID", "PAY_RECORD_ID", "C", headAlias)));
    f.push_back(hidden(column("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", headAlias)));
}

}  // namespace

// roomList switches payment method and charge item from find kind T to DT; typeSearchable gives
// the hidden type column a find kind, and without it the column is merely carried.
TFieldsDataArray BillLineListColumns(bool roomList, bool typeSearchable)
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(status("B"));
    f.push_back(column("CLIENT_PAY_ID", "单据编号", "C", "B", "T", "合计"));
    f.push_back(column("CLIENT_PAY_DATE", "交费日期", "D", "B", "D", "@Count"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "B", "T"));
    f.push_back(column("CLIENT_PAY_MODEL", "付款方式", "C", "B", roomList ? "DT" : "T"));
    addLineColumns(f, {"A", false, true, roomList});
    // Index 6 counts the five head columns (0 to 4) and the item name at 5, so the type lands just
    // behind the item. Adding or removing a head column above means moving this index.
    f.insert(f.begin() + 6, hidden(column("CHARGE_TYPE_NAME", typeCaption(), "C", "A", typeSearchable ? "BS" : "")));
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "B", "T"));
    f.push_back(column("NOTE", "备注", "C", "A", "T"));
    addStamps(f, "A");
    addKeys(f, "A", "B");
    return fields;
}

TFieldsDataArray StatisticsRowLineColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    addLineColumns(f, {"C", false, false});
    // With no head columns in front the item name is at 0 here, so the type goes in at 1.
    f.insert(f.begin() + 1, column("CHARGE_TYPE_NAME", typeCaption(), "C", "C"));
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "A"));
    f.push_back(column("NOTE", "备注", "C", "C"));
    addStamps(f, "C");
    addKeys(f, "C", "A");
    return fields;
}

// Each entry is the room address, a name in PaySelectList's grouped set or an @Sum amount, so the
// whole list survives sums mode. A new column of another kind would be missing from that select.
TFieldsDataArray LineStatisticsColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(roomAddress());
    f.push_back(column("ROOM_ADD", "物业位置", "C", "B", "", "合计"));
    f.push_back(column("ROOM_ID", roomIdCaption(), "C", "B", "", "@Count"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "A"));
    f.push_back(column("CHARGE_ITEM_NAME", "收费项目", "C", "C"));
    for (const auto& [name, caption] : {std::pair{"CHARGE_MOVE_DATA", "用量"}, {"CHARGE_WEAR", "分摊耗损"},
                                        {"CHARGE_MONTH_NUMBER", "计费次数"}, {"CHARGE_SUM_DATA", "合计用量"},
                                        {"CHARGE_MONEY", "收费金额"}, {"CURRENTLY_PAY_MONEY", "本次交费"},
                                        {"CHARGE_AMERCEF_MONEY", "滞纳金额"}})
        f.push_back(column(name, caption, "N", "C", "", "@Sum"));
    for (const auto& [name, caption] : {std::pair{"CHARGE_SUM_MONEY", "本次合计"}, {"CHARGE_REDUCTION_MONEY", "减免金额"},
                                        {"CHARGE_REAL_MONEY", "实际应交"}})
        f.push_back(financial(column(name, caption, "N", "C", "", "@Sum"), 11, 21));
    f.push_back(hidden(column("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", "A")));
    f.push_back(hidden(column("ROOM_ORDER", "ROOM_ORDER", "C", "B")));
    return fields;
}

TFieldsDataArray LineQueryColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(hidden(status("A")));
    f.push_back(column("CLIENT_PAY_ID", "单据编号", "C", "A", "T", "合计"));
    f.push_back(column("CLIENT_PAY_DATE", "交费日期", "D", "A", "D", "@Count"));
    f.push_back(roomAddress());
    f.push_back(column("ROOM_ADD", "物业位置", "C", "B", "T"));
    f.push_back(column("ROOM_ID", roomIdCaption(), "C", "B", "T"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "A", "T"));
    f.push_back(column("CLIENT_PAY_MODEL", "付款方式", "C", "A", "DT"));
    f.push_back(hidden(column("CHARGE_OUGHT_MONEY", "物业应收费用", "C", "C", "BS")));
    // The line columns are built apart so that the hidden charge type can go between the item and
    // the rest. This gives the order BillLineListColumns reaches by index, without counting the
    // columns in front.
    std::vector<TFieldsData> line;
    addLineColumns(line, {"C", false, true, true});
    f.push_back(line.front());
    f.push_back(hidden(column("CHARGE_TYPE_NAME", typeCaption(), "C", "C", "BS")));
    f.insert(f.end(), line.begin() + 1, line.end());
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "A", "DT"));
    f.push_back(column("NOTE", "备注", "C", "C", "T"));
    f.push_back(hidden(column("VERIFY_NAME", "审核人员", "C", "A", "T")));
    addKeys(f, "C", "A");
    f.push_back(hidden(column("ROOM_ORDER", "ROOM_ORDER", "C", "B")));
    return fields;
}

// Fields of a single bill, such as STATUS, CLIENT_PAY_ID and the stamps, are hidden but keep their
// find kinds. In sums mode PaySelectList drops them, as one summed row can stand for many bills
// and has no single value for them.
TFieldsDataArray BillStatisticsColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(hidden(status("A")));
    f.push_back(hidden(column("CLIENT_PAY_ID", "单据编号", "C", "A", "T")));
    f.push_back(hidden(column("CLIENT_PAY_DATE", "交费日期", "D", "A", "D")));
    f.push_back(roomAddress());
    f.push_back(column("ROOM_ADD", "物业位置", "C", "B", "T", "合计"));
    f.push_back(column("ROOM_ID", roomIdCaption(), "C", "B", "T", "@Count"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "A", "T"));
    f.push_back(hidden(column("CLIENT_PAY_MODEL", "付款方式", "C", "A", "DT")));
    for (const auto& [name, caption] : {std::pair{"CLIENT_PAY_MONEY", "交费金额"}, {"CLIENT_PRIOR_SURPLUS", "前次结转"},
                                        {"CLIENT_SUM_PAY_MONEY", "应交金额"}, {"CLIENT_REAL_PAY_MONEY", "实交金额"},
                                        {"CLIENT_CURRENTLY_SURPLUS", "本次结存"}}) {
        TFieldsData money = column(name, caption, "N", "A", "T", "@Sum");
        // The name is wrapped in QString because == between two char pointers would compare
        // addresses, not text. Only the paid amount gets this format; the other four stay as
        // column made them.
        f.push_back(QString(name) == "CLIENT_REAL_PAY_MONEY" ? financial(money, 8, 15) : money);
    }
    f.push_back(hidden(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "A", "DT")));
    f.push_back(hidden(column("NOTE", "备注", "C", "A", "T")));
    std::vector<TFieldsData> stamps;
    addStamps(stamps, "A", true);
    for (TFieldsData& stamp : stamps)
        f.push_back(hidden(stamp));
    f.push_back(hidden(column("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", "A")));
    f.push_back(hidden(column("ROOM_ORDER", "ROOM_ORDER", "C", "B")));
    return fields;
}

// The amounts match those of BillStatisticsColumns, but here the bill's own fields are visible,
// the money has no find kind, and PAY_RECORD_ID is carried so that a row can be traced to its
// bill.
TFieldsDataArray StatisticsBillColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(status("A", "合计"));
    f.push_back(column("CLIENT_PAY_ID", "单据编号", "C", "A", "", "@Count"));
    f.push_back(column("CLIENT_PAY_DATE", "交费日期", "D", "A"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "A"));
    f.push_back(column("CLIENT_PAY_MODEL", "付款方式", "C", "A"));
    for (const auto& [name, caption] : {std::pair{"CLIENT_PAY_MONEY", "交费金额"}, {"CLIENT_PRIOR_SURPLUS", "前次结转"},
                                        {"CLIENT_SUM_PAY_MONEY", "应交金额"}, {"CLIENT_REAL_PAY_MONEY", "实交金额"},
                                        {"CLIENT_CURRENTLY_SURPLUS", "本次结存"}}) {
        TFieldsData money = column(name, caption, "N", "A", "", "@Sum");
        f.push_back(QString(name) == "CLIENT_REAL_PAY_MONEY" ? financial(money, 8, 15) : money);
    }
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "A"));
    f.push_back(column("NOTE", "备注", "C", "A"));
    addStamps(f, "A", true);
    f.push_back(hidden(column("PAY_RECORD_ID", "PAY_RECORD_ID", "C", "A")));
    f.push_back(hidden(column("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", "A")));
    return fields;
}

// Aliases follow the joins of PaidLedgerSource: lines A, heads B, rooms D. PaidLedgerSpec calls
// this through a lambda, so the captions are read when the find list is wanted, not when the spec
// is made.
TFieldsDataArray PaidLedgerFindColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(status("B"));
    f.push_back(column("CLIENT_PAY_ID", "单据编号", "C", "B", "T"));
    f.push_back(column("CLIENT_PAY_DATE", "交费日期", "D", "B", "D"));
    f.push_back(column("CLIENT_ROOM_ADD", "物业地址", "C", ""));
    f.push_back(column("ROOM_ADD", "物业位置", "C", "D", "T"));
    f.push_back(column("ROOM_ID", roomIdCaption(), "C", "D", "T"));
    f.push_back(column("CLIENT_NAME", clientCaption(), "C", "B", "T"));
    f.push_back(column("CLIENT_PAY_MODEL", "付款方式", "C", "B", "DT"));
    std::vector<TFieldsData> line;
    addLineColumns(line, {"A", false, false, true});
    // The ledger sums what was due on a line; what a line paid is not searched here.
    std::erase_if(line, [](const TFieldsData& d) { return d.FieldName == "CURRENTLY_PAY_MONEY"; });
    // The erase above leaves the item name in front; this split relies on that to put the charge
    // type second.
    f.push_back(line.front());
    f.push_back(column("CHARGE_TYPE_NAME", typeCaption(), "C", "", "BS"));
    f.insert(f.end(), line.begin() + 1, line.end());
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "B", "DT"));
    f.push_back(column("NOTE", "备注", "C", "A", "T"));
    f.push_back(column("VERIFY_NAME", "审核人员", "C", "B", "T"));
    f.push_back(column("VERIFY_DATE", "审核日期", "D", "B", "D"));
    addStamps(f, "B");
    return fields;
}

TFieldsDataArray BillViewerLineColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    f.push_back(column("CHARGE_ITEM_NAME", "收费项目", "C", "C", "", "合计"));
    f.push_back(column("CHARGE_TYPE_NAME", typeCaption(), "C", "T", "", "@Count"));
    // PaySelectList resolves this column through the alias of CHARGE_OUGHT_ID, so the hidden key
    // near the end must stay in the list; without it the month would be described but not
    // selected.
    f.push_back(ReceivableMonthColumn());
    f.push_back(column("CHARGE_START_DATE", "起始日期", "D", "C"));
    f.push_back(column("CHARGE_START_DATA", "起始表数", "N", "C"));
    f.push_back(column("CHARGE_END_DATE", "终止日期", "D", "C"));
    f.push_back(column("CHARGE_END_DATA", "终止表数", "N", "C"));
    f.push_back(column("CHARGE_MOVE_DATA", "用量", "N", "C", "", "@Sum"));
    f.push_back(column("CHARGE_WEAR", "分摊耗损", "N", "C", "", "@Sum"));
    f.push_back(column("CHARGE_MIN_NUMBER", "最小用量", "N", "C"));
    f.push_back(column("CHARGE_MONTH_NUMBER", "计费次数", "N", "C"));
    f.push_back(column("CHARGE_SUM_DATA", "合计用量", "N", "C", "", "@Sum"));
    f.push_back(column("CHARGE_PRICE", "收费价格", "N", "C"));
    for (const auto& [name, caption] : {std::pair{"CHARGE_MONEY", "收费金额"}, {"CHARGE_OWE_MONEY", "未交金额"},
                                        {"CURRENTLY_PAY_MONEY", "本次交费"}, {"CHARGE_AMERCEF_MONEY", "滞纳金额"},
                                        {"CHARGE_SUM_MONEY", "本次合计"}, {"CHARGE_REDUCTION_MONEY", "减免金额"},
                                        {"CHARGE_REAL_MONEY", "实际应交"}}) {
        TFieldsData money = column(name, caption, "N", "C", "", "@Sum");
        const QString n = name;
        f.push_back(n == "CHARGE_SUM_MONEY" || n == "CHARGE_REAL_MONEY" ? financial(money, 8, 15) : money);
    }
    f.push_back(column("CHARGE_EXPLAIN", "收费说明", "C", "C"));
    f.push_back(column("CHARGE_LIMIT_DATE", "交费期限", "D", "C"));
    f.push_back(column("NOTE", "备注", "C", "C"));
    addStamps(f, "C");
    f.push_back(hidden(column("CHARGE_TYPE_ID", "CHARGE_TYPE_ID", "C", "C")));
    f.push_back(hidden(column("CHARGE_OUGHT_ID", "CHARGE_OUGHT_ID", "C", "C")));
    f.push_back(hidden(column("DETAIL_RECORD_ID", "序号", "N", "C")));
    f.push_back(hidden(column("PAY_RECORD_ID", "PAY_RECORD_ID", "C", "C")));
    return fields;
}

// Select columns come out in field order. Address, type and month are recognised by name before
// sums is looked at. The address reads its room from B and the type is taken from T whatever the
// field's Alias says, so a statement using such columns needs both aliases.
QString PaySelectList(const TFieldsDataArray& fields, const QString& headAlias, const SqlDialect& dialect, bool sums)
{
    // Quantities keep six decimals in a sum and other fields two: CHARGE_WEAR values of 0.123456
    // and 0.2 total 0.323456, while a CHARGE_MONEY total is rounded to two places.
    static const QMap<QString, int> scales{{"CHARGE_MOVE_DATA", 6}, {"CHARGE_WEAR", 6}, {"CHARGE_SUM_DATA", 6}};
    // In sums mode these go out without an aggregate, and standard SQL then wants each one in
    // GROUP BY. Extending the set means extending that clause in the statement too.
    static const QStringList grouped{"ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "CHARGE_ITEM_NAME", "ROOM_RECORD_ID",
                                     "ROOM_ORDER"};
    // In standard SQL one null part turns a whole concatenation null, so a bill without a client
    // name would lose its address; each part is therefore given a fallback first.
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    QStringList selected;
    for (const TFieldsData& field : *fields) {
        const QString& name = field.FieldName;
        if (name == "CLIENT_ROOM_ADD") {
            // Room position and number are joined directly and the client follows a blank: 1栋, 101
            // and 客户 give "1栋101 客户".
            selected << dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text(headAlias + ".CLIENT_NAME")}) +
                            " AS CLIENT_ROOM_ADD";
        } else if (name == "CHARGE_OUGHT_MONEY") {
            continue;  // a find input only
        } else if (name == "CHARGE_TYPE_NAME") {
            selected << "T.CHARGE_TYPE_NAME";
        } else if (IsReceivableMonthColumn(field)) {
            // The month is built from the receivable, whose table alias is taken from the list's
            // CHARGE_OUGHT_ID entry. A list without that entry yields no month column and no
            // error.
            const auto ought = std::find_if(fields->begin(), fields->end(),
                                            [](const TFieldsData& f) { return f.FieldName == "CHARGE_OUGHT_ID"; });
            if (ought != fields->end())
                selected << ReceivableMonthSelect(ought->Alias);
        } else if (!sums) {
            // Hidden fields go out too, since Visible is not consulted; a price on alias C gives
            // C.CHARGE_PRICE.
            selected << field.Alias + "." + name;
        } else if (field.Footer == "@Sum") {
            // SUM over no rows or only nulls is null, hence the outer fallback to 0. The AS keeps
            // the result column under the field's own name, which an expression would otherwise
            // lose.
            selected << dialect.ifNull(dialect.roundedSum(field.Alias + "." + name, scales.value(name, 2)), "0") + " AS " +
                            name;
        } else if (grouped.contains(name)) {
            // A field that is neither summed nor grouped falls through unselected: from
            // BillStatisticsColumns, STATUS is skipped while ROOM_ID becomes B.ROOM_ID.
            selected << field.Alias + "." + name;
        }
    }
    return selected.join(", ");
}
