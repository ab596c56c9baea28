/*
 * Supplies the column lists and queries for choosing bill lines, either from a room's charge items
 * or from a client's unpaid receivables. The same field list drives the grid and the SELECT, so a
 * column added to a list is also read from the table. A caller must give the query its fields
 * before calling an open function, because Open builds the select list from them. SetUpLinePicker
 * prepares the window in which the lines are picked.
 */
#include "charges/BillLineChoices.h"

#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/window/KXAppPopForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

#include <QPushButton>

namespace {

// Describes a visible column; the footer is a fixed text such as "合计:" or a computed one such as
// "@Sum" or "@Count", and empty for none.
TFieldsData shown(const char* name, const QString& caption, const char* type, const char* footer = "")
{
    TFieldsData d = DescribedField(name, caption, type);
    d.Footer = footer;
    return d;
}

// Describes a column that the query must read but the grid does not show. The field name doubles
// as the caption, as no user sees it.
TFieldsData carried(const char* name, const char* type)
{
    TFieldsData d = DescribedField(name, name, type);
    d.DisplayWidth = -2;
    return d;
}

// An amount column is summed in the footer, and the financial format is applied after the general
// description so that it has the last word.
TFieldsData money(const char* name, const char* caption)
{
    TFieldsData d = shown(name, caption, "N", "@Sum");
    ApplyFinancialFormat(d, 8, 15);
    return d;
}

// The select list in the described order; the type's name from T, every other column from A.
QString SelectList(const std::vector<TFieldsData>& fields)
{
    // The prefix is needed because both tables have a CHARGE_TYPE_ID. The fields CHARGE_ITEM_NAME
    // and CHARGE_TYPE_NAME give "A.CHARGE_ITEM_NAME, T.CHARGE_TYPE_NAME".
    QStringList columns;
    for (const TFieldsData& d : fields)
        columns << QString(d.FieldName == "CHARGE_TYPE_NAME" ? "T." : "A.") + d.FieldName;
    return columns.join(", ");
}

// Shared by both lists; `rest` holds the WHERE and ORDER BY on alias A, and `values` must match
// its placeholders in number and order. The table name and `rest` go into the statement as plain
// text, so data belongs in `values`.
void Open(TKXQuery& query, const QString& table, const QString& rest, const SqlParams& values)
{
    query.CloseData();
    // The left join keeps a line whose charge type has no row in the type table; its type name is
    // then null. FieldsData is dereferenced here, so it must be set by now.
    query.setSql("SELECT " + SelectList(*query.FieldsData()) + " FROM " + table +
                 " A LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID " + rest);
    query.setPositionalParams(values);
    query.OpenData();
}

}  // namespace

// Makes a new list on each call, so the charge type caption is the session's current one and a
// caller's changes to its list do not reach another's. Every name except CHARGE_TYPE_NAME must be
// a column of the charge item table, or the SELECT fails.
TFieldsDataArray RoomItemChoiceFields()
{
    TFieldsData itemMoney = money("CHARGE_MONEY", "收费金额");
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
          shown("CHARGE_ITEM_NAME", "收费项目", "C", "合计:"), shown("CHARGE_TYPE_NAME", GChargeTypeCaption, "C"),
          shown("CHARGE_CYCLE", "收费周期", "C"), shown("CHARGE_START_DATE", "起始日期", "D", "@Count"),
          shown("CHARGE_START_DATA", "起始表数", "N"), shown("CHARGE_END_DATE", "终止日期", "D"),
          shown("CHARGE_END_DATA", "终止表数", "N"), shown("CHARGE_MOVE_DATA", "用量", "N"),
          shown("CHARGE_WEAR", "分摊耗损", "N"), shown("CHARGE_SUM_DATA", "合计用量", "N"),
          shown("CHARGE_PRICE", "收费价格", "N"), itemMoney, shown("CHARGE_EXPLAIN", "收费说明", "C"),
          shown("PRIOR_START_DATE", "前次收费起日", "D"), shown("PRIOR_END_DATE", "前次收费止日", "D"),
          shown("CHARGE_AWAKE_DATE", "收费提醒日", "D"), shown("NOTE", "备注", "C"), shown("CREATE_NAME", "建档人员", "C"),
          shown("CREATE_DATE", "建档日期", "D"), shown("EDIT_NAME", "修改人员", "C"), shown("EDIT_DATE", "修改日期", "D"),
          carried("CHARGE_TYPE_ID", "C"), carried("ROOM_RECORD_ID", "C"), shown("CHARGE_MONTH_NUMBER", "计费次数", "N"),
          // Carried for the callers to copy, not shown.
          carried("CHARGE_MODULUS", "N"), carried("CHARGE_MIN_NUMBER", "N"), carried("CHARGE_ITEM_ORDER", "N")});
}

void OpenRoomItemChoices(TKXQuery& query, const QString& roomRecordId)
{
    // Lines come in the item order set for the room, with the name deciding between items of equal
    // order.
    Open(query, "KX_ROOM_CHARGE_ITEM_TABLE", "WHERE A.ROOM_RECORD_ID = ? ORDER BY A.CHARGE_ITEM_ORDER, A.CHARGE_ITEM_NAME",
         {roomRecordId});
}

// Follows the same rule as the room item list, with the names taken from the receivables table.
// The room, type and receivable ids are read along without being shown, so a chosen line can be
// traced back to its records.
TFieldsDataArray ReceivableChoiceFields()
{
    TFieldsData status = shown("STATUS", "状态", "C", "合计:");
    TFieldsData owed = money("CHARGE_OWE_MONEY", "未交金额");
    TFieldsData client = carried("CLIENT_NAME", "C");
    // Replaces the field name that carried put in as the caption with the session's word for the
    // client.
    client.Caption = GClientNameCaption;
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{status, shown("CHARGE_MONTH", "费用年月", "C", "@Count"), shown("CHARGE_ITEM_NAME", "收费项目", "C"),
          shown("CHARGE_TYPE_NAME", GChargeTypeCaption, "C"), shown("CHARGE_START_DATE", "起始日期", "D"),
          shown("CHARGE_START_DATA", "起始表数", "N"), shown("CHARGE_END_DATE", "终止日期", "D"),
          shown("CHARGE_END_DATA", "终止表数", "N"), shown("CHARGE_MOVE_DATA", "用量", "N"),
          shown("CHARGE_WEAR", "分摊耗损", "N"), shown("CHARGE_SUM_DATA", "合计用量", "N"),
          shown("CHARGE_PRICE", "收费价格", "N"), shown("CHARGE_MONEY", "收费金额", "N", "@Sum"),
          shown("CHARGE_PAY_MONEY", "已交金额", "N", "@Sum"), owed, shown("CHARGE_EXPLAIN", "收费说明", "C"),
          shown("NOTE", "备注", "C"), shown("CREATE_NAME", "建档人员", "C"), shown("CREATE_DATE", "建档日期", "D"),
          shown("EDIT_NAME", "修改人员", "C"), shown("EDIT_DATE", "修改日期", "D"), shown("VERIFY_NAME", "审核人员", "C"),
          shown("VERIFY_DATE", "审核日期", "D"), client, carried("CHARGE_TYPE_ID", "C"), carried("ROOM_RECORD_ID", "C"),
          carried("CHARGE_OUGHT_ID", "C"), shown("CHARGE_MONTH_NUMBER", "计费次数", "N"),
          shown("CHARGE_MIN_NUMBER", "最小用量", "N"), carried("CHARGE_LIMIT_DATE", "D")});
}

// Lists what the client still owes for the room, leaving out receivables that already stand on the
// given payment, so one cannot be picked twice for it. A payment id without stored lines excludes
// nothing.
void OpenReceivableChoices(TKXQuery& query, const QString& roomRecordId, const QString& clientName,
                           const QString& payRecordId)
{
    // A null owed amount counts as 0 and drops the row, while a negative one differs from 0 and
    // stays. The three placeholders are filled in the order room, client, payment.
    Open(query, "KX_CLIENT_OUGHT_MONEY_TABLE",
         "WHERE A.ROOM_RECORD_ID = ? AND COALESCE(A.CHARGE_OWE_MONEY, 0) <> 0 AND A.CLIENT_NAME = ? "
         "AND NOT EXISTS (SELECT 1 FROM KX_CLIENT_PAY_DETAIL_TABLE L WHERE L.PAY_RECORD_ID = ? "
         "AND L.CHARGE_OUGHT_ID = A.CHARGE_OUGHT_ID) ORDER BY A.CHARGE_MONTH, A.CHARGE_ITEM_NAME",
         {roomRecordId, clientName, payRecordId});
}

// Turns the general pop-up window into a picker by hiding its editing, find and print buttons and
// relabelling OK.
void SetUpLinePicker(TKXAppPopForm& picker, const char* layoutKey)
{
    picker.setWindowTitle("数据选择窗口");
    for (QPushButton* hidden : {picker.button_add, picker.button_edit, picker.button_delete, picker.button_save,
                                picker.button_cancel, picker.button_find, picker.Button_Print})
        hidden->hide();
    picker.button_Ok->setText("确认[F3]");
    // All pickers store their grid layouts in one table, so each kind of list needs its own
    // layoutKey to keep its columns apart from the others.
    NameGridLayout(*picker.DBGrid, layoutKey, kLinePickerLayoutTable);
    RestoreLayoutOnRightClick(*picker.DBGrid);
}
