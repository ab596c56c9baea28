/*
 * Describes the columns of bill heads and bill lines and derives the select lists and print fields
 * from those descriptions. The column functions build a new array per call, so
 * RoomBillHeadColumns() can alter what BillHeadColumns() returned without touching another
 * caller's array. Both selects walk their array in order, hidden columns included, so a column
 * added there must exist under its alias or get an expression of its own. The paint functions find
 * their fields by name in the rows and change only the canvas colours.
 */
#include "payments/BillColumns.h"

#include "component/grid/GridCellAttr.h"
#include "foundation/Dialect.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "framework/FieldDescriptions.h"
#include "framework/dataset/DataSet.h"

#include <QPalette>

namespace {

// The alias that marks the receivable month among a line's columns.
constexpr const char* kReceivableMonthAlias = "O";

// Starts from the field's shared description, then overwrites the settings that depend on the
// list. The defaults describe a column of the main table "A" with find kind "T" and no footer.
TFieldsData column(const QString& field, const QString& caption, const char* type, const char* alias = "A",
                   const char* find = "T", const char* footer = "")
{
    TFieldsData d = DescribedField(field, caption, type);
    d.Alias = alias;
    d.FindKind = find;
    d.Footer = footer;
    d.Visible = true;
    return d;
}

// Not shown but still selected, so code can read its value from the row. The caption falls back to
// the field name, and the find kind is empty.
TFieldsData hidden(const QString& field, const QString& caption = {})
{
    TFieldsData d = column(field, caption.isEmpty() ? field : caption, "C", "A", "");
    d.Visible = false;
    return d;
}

void financial(TFieldsData& field) { ApplyFinancialFormat(field, 8, 15); }

QString orDefault(const QString& caption, const char* fallback) { return caption.isEmpty() ? QString(fallback) : caption; }

void stamps(std::vector<TFieldsData>& f, bool verify)
{
    f.push_back(column("CREATE_NAME", "建档人员", "C"));
    f.push_back(column("CREATE_DATE", "建档日期", "D", "A", "D"));
    f.push_back(column("EDIT_NAME", "修改人员", "C"));
    f.push_back(column("EDIT_DATE", "修改日期", "D", "A", "D"));
    if (verify) {
        f.push_back(column("VERIFY_NAME", "审核人员", "C"));
        f.push_back(column("VERIFY_DATE", "审核日期", "D", "A", "D"));
    }
}

// A selected row keeps its brush and takes the colour for its text. Any other row gets the colour
// as background, with the palette's window text replacing a font colour set earlier.
void paint(TCellCanvas& canvas, const QColor& colour, bool selected)
{
    if (selected) {
        canvas.fontColor = colour;
        return;
    }
    canvas.brushColor = colour;
    canvas.fontColor = QPalette().color(QPalette::WindowText);
}

}  // namespace

TFieldsDataArray BillHeadColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    TFieldsData status = column("STATUS", "状态", "C", "A", "B", "合计");
    status.SecondName = "未审核;待收款;已付款;已对账";
    status.DisplayWidth = 8;
    f.push_back(status);
    f.push_back(column("CLIENT_PAY_ID", "单据编号", "C", "A", "T", "@Count"));
    f.push_back(column("CLIENT_PAY_DATE", "交费日期", "D", "A", "D"));
    // The alias is empty because BillHeadSelect() builds this value from both A and B. Hidden
    // here, it is shown by RoomBillHeadColumns() and printed by BillHeadPrintFields().
    TFieldsData address = column("CLIENT_ROOM_ADD", "物业地址", "C", "", "");
    address.Visible = false;
    f.push_back(address);
    f.push_back(column("ROOM_ADD", "物业位置", "C", "B"));
    f.push_back(column("ROOM_ID", orDefault(GRoomIdCaption, "房号"), "C", "B"));
    f.push_back(column("CLIENT_NAME", orDefault(GClientNameCaption, "住户名称"), "C"));
    f.push_back(column("CLIENT_PAY_MODEL", "付款方式", "C", "A", "DT"));
    for (const auto& [field, caption] : {std::pair{"CLIENT_PAY_MONEY", "交费金额"}, {"CLIENT_PRIOR_SURPLUS", "前次结转"},
                                         {"CLIENT_SUM_PAY_MONEY", "应交金额"}, {"CLIENT_REAL_PAY_MONEY", "实交金额"},
                                         {"CLIENT_CURRENTLY_SURPLUS", "本次结存"}}) {
        TFieldsData money = column(field, caption, "N", "A", "T", "@Sum");
        if (QString(field) == "CLIENT_REAL_PAY_MONEY")
            financial(money);
        f.push_back(money);
    }
    f.push_back(column("EMPLOYEE_NAME_PAY", "收费人员", "C", "A", "DT"));
    f.push_back(column("NOTE", "备注", "C"));
    stamps(f, true);
    f.push_back(hidden("PAY_RECORD_ID"));
    f.push_back(hidden("ROOM_RECORD_ID"));
    return fields;
}

// Hides ROOM_ADD and ROOM_ID instead of removing them, so the array still matches, field by field,
// the order in which BillHeadSelect() selects.
TFieldsDataArray RoomBillHeadColumns()
{
    TFieldsDataArray fields = BillHeadColumns();
    for (TFieldsData& field : *fields) {
        if (field.FieldName == "STATUS") {
            field.SecondName = "未审核;待收款;已付款";
        } else if (field.FieldName == "CLIENT_ROOM_ADD") {
            // The room with its occupant: wide enough for both.
            field.Visible = true;
            field.DisplayWidth = 24;
        } else if (field.FieldName == "ROOM_ADD" || field.FieldName == "ROOM_ID") {
            field.Visible = false;
            field.FindKind.clear();
        }
    }
    return fields;
}

QString BillHeadSelect(const SqlDialect& dialect)
{
    // The left join may find no room, and in standard SQL one NULL operand makes a whole
    // concatenation NULL, so each part falls back to an empty text. Address "1-", room "101" and
    // occupant "Tenant" give "1-101 Tenant".
    const auto text = [&](const QString& name) { return dialect.ifNull(name, "''"); };
    QStringList selected;
    const TFieldsDataArray fields = BillHeadColumns();
    for (const TFieldsData& field : *fields) {
        if (field.FieldName == "CLIENT_ROOM_ADD")
            selected << dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("A.CLIENT_NAME")}) +
                            " AS CLIENT_ROOM_ADD";
        else
            selected << (field.Alias.isEmpty() ? QString("A") : field.Alias) + "." + field.FieldName;
    }
    selected << "B.ROOM_ORDER";
    return "SELECT " + selected.join(", ") +
           " FROM KX_CLIENT_PAY_MASTER_TABLE A LEFT JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID";
}

TFieldsDataArray BillLineColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    // A line names its charge item, and through it its charge type, before it is stored.
    TFieldsData item = column("CHARGE_ITEM_NAME", orDefault(GChargeItemCaption, "收费项目"), "C", "A", "T", "合计");
    item.Required = true;
    f.push_back(item);
    f.push_back(column("CHARGE_TYPE_NAME", orDefault(GChargeTypeCaption, "收费类别"), "C", "T", "T", "@Count"));
    f.push_back(ReceivableMonthColumn());
    f.push_back(column("CHARGE_START_DATE", "起始日期", "D", "A", "D"));
    f.push_back(column("CHARGE_START_DATA", "起始表数", "N"));
    f.push_back(column("CHARGE_END_DATE", "终止日期", "D", "A", "D"));
    f.push_back(column("CHARGE_END_DATA", "终止表数", "N"));
    f.push_back(column("CHARGE_MOVE_DATA", "用量", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_WEAR", "分摊耗损", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_MIN_NUMBER", "最小用量", "N"));
    f.push_back(column("CHARGE_MONTH_NUMBER", "计费次数", "N"));
    f.push_back(column("CHARGE_SUM_DATA", "合计用量", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_PRICE", "收费价格", "N"));
    for (const auto& [field, caption] : {std::pair{"CHARGE_MONEY", "收费金额"}, {"CHARGE_OWE_MONEY", "未交金额"},
                                         {"CURRENTLY_PAY_MONEY", "本次交费"}, {"CHARGE_AMERCEF_MONEY", "滞纳金额"},
                                         {"CHARGE_SUM_MONEY", "本次合计"}, {"CHARGE_REDUCTION_MONEY", "减免金额"},
                                         {"CHARGE_REAL_MONEY", "实际应交"}}) {
        TFieldsData money = column(field, caption, "N", "A", "T", "@Sum");
        if (QString(field) == "CHARGE_SUM_MONEY" || QString(field) == "CHARGE_REAL_MONEY")
            financial(money);
        f.push_back(money);
    }
    f.push_back(column("CHARGE_EXPLAIN", "收费说明", "C"));
    f.push_back(column("CHARGE_LIMIT_DATE", "交费期限", "D", "A", "D"));
    f.push_back(column("NOTE", "备注", "C"));
    stamps(f, false);
    // Required although hidden: the list shows CHARGE_TYPE_NAME from the joined table T, while the
    // line itself stores this key.
    TFieldsData type = hidden("CHARGE_TYPE_ID", orDefault(GChargeTypeCaption, "收费类别"));
    type.Required = true;
    f.push_back(type);
    // Blank on a line that pays no receivable. PaintBillLineRow() and
    // BillLineRules::paysReceivable() both test it, so it has to stay among the selected columns.
    f.push_back(hidden("CHARGE_OUGHT_ID"));
    f.push_back(hidden("DETAIL_RECORD_ID", "序号"));
    f.push_back(hidden("PAY_RECORD_ID"));
    return fields;
}

// The month column's alias is not in the FROM clause, so its subquery takes its place; the other
// fields are read as alias and name. The left join keeps a line whose charge type is not found,
// with a NULL type name.
QString BillLineSelect()
{
    QStringList selected;
    const TFieldsDataArray fields = BillLineColumns();
    for (const TFieldsData& field : *fields)
        selected << (IsReceivableMonthColumn(field) ? ReceivableMonthSelect("A") : field.Alias + "." + field.FieldName);
    return "SELECT " + selected.join(", ") +
           " FROM KX_CLIENT_PAY_DETAIL_TABLE A LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID "
           "WHERE A.PAY_RECORD_ID = ? ORDER BY A.DETAIL_RECORD_ID";
}

TFieldsData ReceivableMonthColumn() { return column("CHARGE_MONTH", "费用年月", "C", kReceivableMonthAlias, ""); }

// Tests the alias as well as the name, so a CHARGE_MONTH column of another table is not replaced
// by the subquery.
bool IsReceivableMonthColumn(const TFieldsData& field)
{
    return field.FieldName == "CHARGE_MONTH" && field.Alias == kReceivableMonthAlias;
}

// lineAlias names the table of lines in the outer query, to which the subquery is tied. A line
// without a matching receivable stays in the result with a NULL month, since MIN over no rows is
// NULL.
QString ReceivableMonthSelect(const QString& lineAlias)
{
    // Receivable keys are unique across rooms; MIN keeps the expression one value on both engines.
    return "(SELECT MIN(O.CHARGE_MONTH) FROM KX_CLIENT_OUGHT_MONEY_TABLE O WHERE O.CHARGE_OUGHT_ID = " + lineAlias +
           ".CHARGE_OUGHT_ID) AS CHARGE_MONTH";
}

TPrintFieldsArray BillHeadPrintFields()
{
    TPrintFieldsArray printed;
    const TFieldsDataArray fields = BillHeadColumns();
    for (const TFieldsData& field : *fields)
        if (field.Visible || field.FieldName == "CLIENT_ROOM_ADD")
            printed.push_back(PrintFieldOf(field));
    return printed;
}

TPrintFieldsArray BillPrintFields()
{
    TPrintFieldsArray printed;
    const TFieldsDataArray lines = BillLineColumns();
    for (const TFieldsData& field : *lines) {
        // Hidden keys and each line's entry stamps are left out here. The head's own CREATE_ and
        // EDIT_ fields pass no such filter and still print.
        if (!field.Visible || field.FieldName.startsWith("CREATE_") || field.FieldName.startsWith("EDIT_"))
            continue;
        TPrintFields line = PrintFieldOf(field);
        line.DataSet = "D";
        printed.push_back(line);
    }
    for (TPrintFields head : BillHeadPrintFields()) {
        head.DataSet = "M";
        printed.push_back(head);
    }
    return printed;
}

// Selected rows of the last two states get a pale text colour of their own instead of the row
// colour. The casts to void give both arms of the conditional the type paint() returns. "已对账"
// matches no branch and leaves the canvas as it came.
void PaintBillRow(const TDataSet& rows, const TGridCell& cell, TCellCanvas& canvas, bool selected)
{
    const int status = rows.fieldIndex("STATUS");
    if (cell.row < 0 || status < 0)
        return;
    const QString text = rows.cellValue(cell.row, status).toString();
    if (text == "未审核")
        paint(canvas, QColor(222, 252, 218), selected);
    else if (text == "待收款")
        selected ? void(canvas.fontColor = QColor(255, 243, 238)) : paint(canvas, QColor(255, 208, 232), false);
    else if (text == "已付款")
        selected ? void(canvas.fontColor = QColor(243, 250, 250)) : paint(canvas, QColor(231, 245, 245), false);
}

// Until the bill is paid each line is coloured, violet if it pays a receivable and green if not.
// Once billStatus is "已付款", only receivable lines are marked, and an unselected one keeps its font
// colour. An empty or unknown status counts as not paid.
void PaintBillLineRow(const TDataSet& lines, const QString& billStatus, const TGridCell& cell, TCellCanvas& canvas,
                      bool selected)
{
    const int ought = lines.fieldIndex("CHARGE_OUGHT_ID");
    if (cell.row < 0 || ought < 0)
        return;
    const bool receivable = !lines.cellValue(cell.row, ought).toString().trimmed().isEmpty();
    if (billStatus != "已付款") {
        paint(canvas, receivable ? QColor(203, 151, 255) : QColor(208, 255, 220), selected);
        return;
    }
    if (!receivable)
        return;
    if (selected)
        canvas.fontColor = QColor(203, 151, 255);
    else
        canvas.brushColor = QColor(231, 206, 255);
}
