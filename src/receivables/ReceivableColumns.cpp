/*
 * Builds one ordered list of column descriptions, from which the print fields and the SQL select
 * list are both derived, so a column added there reaches both. The roomColumns flag must be the
 * same for the list and its query, because it decides whether the room's address and number stand
 * near the front or behind the described columns. Row painting works apart from this list: it
 * looks up the status and the owed money by field name and takes the colour from
 * ReceivableRowColour.
 */
#include "receivables/ReceivableColumns.h"

#include "component/grid/GridCellAttr.h"
#include "component/kind/ListPrint.h"
#include "foundation/DecimalVariant.h"
#include "foundation/Dialect.h"
#include "framework/dataset/DataSet.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "framework/FieldDescriptions.h"

#include <QPalette>

namespace {

// Columns start visible, and a caller that wants one hidden turns Visible off afterwards.
TFieldsData column(const QString& field, const QString& caption, const char* type, const char* alias,
                   const char* find = "", const char* footer = "")
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.Alias = alias;
    d.FindKind = find;
    d.Footer = footer;
    d.Visible = true;
    return d;
}

QString orDefault(const QString& caption, const char* fallback) { return caption.isEmpty() ? QString(fallback) : caption; }

}  // namespace

TPrintFieldsArray ReceivablePrintFields(bool roomColumns)
{
    return PrintFieldsOf(ReceivableColumns(roomColumns), kReceivableKeyColumns);
}

QString ReceivableSelectList(bool roomColumns, const SqlDialect& dialect)
{
    // A null address, number or name counts as empty text, so one missing part does not empty the
    // joined value.
    const auto text = [&](const QString& column) { return dialect.ifNull(column, "''"); };
    QStringList selected;
    const TFieldsDataArray fields = ReceivableColumns(roomColumns);
    // Two columns are not plain fields: CLIENT_ROOM_ADD is joined from three of them, and
    // CHARGE_TYPE_NAME comes from T although its description has no alias. The others become alias
    // and name, such as B.ROOM_ADD, with A standing in for an empty alias.
    for (const TFieldsData& field : *fields) {
        if (field.FieldName == "CLIENT_ROOM_ADD")
            selected << dialect.concat({text("B.ROOM_ADD"), text("B.ROOM_ID"), "' '", text("A.CLIENT_NAME")}) +
                            " AS CLIENT_ROOM_ADD";
        else if (field.FieldName == "CHARGE_TYPE_NAME")
            selected << "T.CHARGE_TYPE_NAME";
        else
            selected << (field.Alias.isEmpty() ? QString("A") : field.Alias) + "." + field.FieldName;
    }
    // Without room columns the list above lacks these two, yet the query still supplies them,
    // behind the described columns so that the order of those holds.
    if (!roomColumns)
        selected << "B.ROOM_ADD" << "B.ROOM_ID";
    selected << "B.ROOM_ORDER";
    return selected.join(", ");
}

void ApplyMoneyFormat(TFieldsData& column) { ApplyFinancialFormat(column, 9, 18); }

TFieldsDataArray ReceivableColumns(bool roomColumns)
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    TFieldsData status = column("STATUS", "状态", "C", "A", "B", "合计");
    status.SecondName = "未审核;已审核";
    status.Required = true;
    status.DisplayWidth = 8;
    f.push_back(status);
    TFieldsData address = column("CLIENT_ROOM_ADD", "物业地址", "C", "");
    // The joined address is selected in both cases; without room columns it is merely hidden.
    address.Visible = roomColumns;
    f.push_back(address);
    if (roomColumns) {
        f.push_back(column("ROOM_ADD", "物业位置", "C", "B", "T", "@Count"));
        f.push_back(column("ROOM_ID", orDefault(GRoomIdCaption, "房号"), "C", "B", "T"));
    }
    f.push_back(column("CLIENT_NAME", orDefault(GClientNameCaption, "住户名称"), "C", "A", "T"));
    TFieldsData month = column("CHARGE_MONTH", "费用年月", "C", "A", "T");
    month.Required = true;
    f.push_back(month);
    TFieldsData item = column("CHARGE_ITEM_NAME", orDefault(GChargeItemCaption, "收费项目"), "C", "A", "DT");
    item.Required = true;
    f.push_back(item);
    TFieldsData type = column("CHARGE_TYPE_NAME", orDefault(GChargeTypeCaption, "收费类别"), "C", "", "BS");
    type.Required = true;
    f.push_back(type);
    f.push_back(column("CHARGE_START_DATE", "起始日期", "D", "A", "D"));
    f.push_back(column("CHARGE_START_DATA", "起始表数", "N", "A", "T"));
    f.push_back(column("CHARGE_END_DATE", "终止日期", "D", "A", "D"));
    f.push_back(column("CHARGE_END_DATA", "终止表数", "N", "A", "T"));
    f.push_back(column("CHARGE_MOVE_DATA", "用量", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_WEAR", "分摊耗损", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_MIN_NUMBER", "最小用量", "N", "A"));
    f.push_back(column("CHARGE_MONTH_NUMBER", "计费次数", "N", "A", "T"));
    f.push_back(column("CHARGE_SUM_DATA", "合计用量", "N", "A", "T", "@Sum"));
    f.push_back(column("CHARGE_PRICE", "收费价格", "N", "A", "T"));
    for (const auto& [field, caption] : {std::pair{"CHARGE_MONEY", "收费金额"}, {"CHARGE_PAY_MONEY", "已交金额"},
                                         {"CHARGE_OWE_MONEY", "未交金额"}}) {
        TFieldsData money = column(field, caption, "N", "A", "T", "@Sum");
        // Format before the push, because the list takes a copy and a later change to this
        // variable would not reach it.
        ApplyMoneyFormat(money);
        f.push_back(money);
    }
    f.push_back(column("CHARGE_EXPLAIN", "收费说明", "C", "A"));
    f.push_back(column("CHARGE_LIMIT_DATE", "交费期限", "D", "A", "D"));
    f.push_back(column("NOTE", "备注", "C", "A", "T"));
    f.push_back(column("CREATE_NAME", "建档人员", "C", "A", "T"));
    f.push_back(column("CREATE_DATE", "建档日期", "D", "A", "D"));
    f.push_back(column("EDIT_NAME", "修改人员", "C", "A", "T"));
    f.push_back(column("EDIT_DATE", "修改日期", "D", "A", "D"));
    f.push_back(column("VERIFY_NAME", "审核人员", "C", "A", "T"));
    f.push_back(column("VERIFY_DATE", "审核日期", "D", "A", "D"));
    // Keep these keys equal to kReceivableKeyColumns, which the print fields leave out: a key
    // added only here would be offered for printing.
    for (const char* key : {"CHARGE_TYPE_ID", "ROOM_RECORD_ID", "CHARGE_OUGHT_ID"}) {
        TFieldsData hidden = column(key, key == QString("CHARGE_OUGHT_ID") ? "序号" : key, "C", "A");
        hidden.Visible = false;
        f.push_back(hidden);
    }
    return fields;
}

std::optional<QColor> ReceivableRowColour(const QString& status, const Decimal& owed)
{
    if (status == "未审核")
        return QColor(255, 210, 255);
    // The limit is 5 hundredths and the comparison is strict: 0.05 stays uncoloured, while 0.06
    // and -0.06 are coloured.
    if (status == "已审核" && owed.abs() > Decimal::fromParts(5, -2))
        return QColor(255, 215, 215);
    return std::nullopt;
}

void PaintReceivableRow(const TDataSet& rows, const TGridCell& cell, TCellCanvas& canvas, bool selected)
{
    const int status = rows.fieldIndex("STATUS");
    const int owed = rows.fieldIndex("CHARGE_OWE_MONEY");
    // Without a row or either column the canvas keeps the colours it came with.
    if (cell.row < 0 || status < 0 || owed < 0)
        return;
    // An owed value that yields no decimal counts as 0, so an audited row then gets no colour.
    const auto colour = ReceivableRowColour(rows.cellValue(cell.row, status).toString(),
                                            DecimalOfVariant(rows.cellValue(cell.row, owed)).value_or(Decimal()));
    if (!colour)
        return;
    // On the selected row only the text is tinted and the brush stays as it was.
    if (selected) {
        canvas.fontColor = *colour;
        return;
    }
    canvas.brushColor = *colour;
    canvas.fontColor = QPalette().color(QPalette::WindowText);
}
