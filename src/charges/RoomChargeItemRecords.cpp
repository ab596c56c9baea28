#include "charges/RoomChargeItemRecords.h"

#include "charges/ChargeItemOwnerHold.h"
#include "component/kind/RoomOwnerHold.h"
#include "foundation/DateHelpers.h"
#include "framework/StampedInsertRules.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

#include <QStringList>

namespace {

// Every stored column but the room and item keys, in the order the statements write them.
const QStringList& WrittenColumns()
{
    static const QStringList columns{
        "CHARGE_TYPE_ID",    "CHARGE_CYCLE",     "CHARGE_START_DATE", "CHARGE_START_DATA", "CHARGE_END_DATE",
        "CHARGE_END_DATA",   "CHARGE_MOVE_DATA", "CHARGE_WEAR",       "CHARGE_MONTH_NUMBER", "CHARGE_SUM_DATA",
        "CHARGE_PRICE",      "CHARGE_MODULUS",   "CHARGE_MIN_NUMBER", "CHARGE_MONEY",      "CHARGE_EXPLAIN",
        "PRIOR_START_DATE",  "PRIOR_END_DATE",   "CHARGE_AWAKE_DATE", "CHARGE_ITEM_ORDER", "NOTE",
        "CREATE_NAME",       "CREATE_DATE",      "EDIT_NAME",         "EDIT_DATE"};
    return columns;
}

TFieldsData field(const char* name, const QString& caption, const char* type, const char* footer = "")
{
    TFieldsData d = DescribedField(name, caption, type);
    d.Footer = footer;
    return d;
}

// A column as wide as `chars` characters, so that the item's amount shows without scrolling.
TFieldsData narrow(TFieldsData d, int chars)
{
    d.DisplayWidth = chars;
    return d;
}

TFieldsData hidden(const char* name, const QString& caption, const char* type, bool required = false)
{
    TFieldsData d = DescribedField(name, caption, type, required);
    d.DisplayWidth = -2;
    return d;
}

// The select list in the order the descriptions give the columns, so the grid shows them so; a
// column without an alias is the item table's, the type's name the type table's.
QString SelectList(TKXQuery& query)
{
    QStringList columns;
    for (const TFieldsData& d : *query.FieldsData()) {
        const QString alias = !d.Alias.isEmpty() ? d.Alias : d.FieldName == "CHARGE_TYPE_NAME" ? "T" : "A";
        columns << alias + "." + d.FieldName;
    }
    return columns.join(", ");
}

}  // namespace

void OpenRoomChargeItems(TKXQuery& query, const QString& roomRecordId)
{
    query.CloseData();
    query.setSql("SELECT " + SelectList(query) + " FROM KX_ROOM_CHARGE_ITEM_TABLE A "
                 "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID "
                 "WHERE A.ROOM_RECORD_ID = ? ORDER BY A.CHARGE_ITEM_ORDER, A.CHARGE_ITEM_NAME");
    query.setPositionalParams({roomRecordId});
    query.OpenData();
}

TUpdateSql RoomChargeItemStatements()
{
    QStringList columns{"ROOM_RECORD_ID", "CHARGE_ITEM_NAME"};
    columns += WrittenColumns();
    QStringList values;
    for (const QString& column : columns)
        values << ":" + column;
    QStringList sets;
    for (const QString& column : QStringList{"CHARGE_ITEM_NAME"} + WrittenColumns())
        sets << column + " = :" + column;
    const QString key = " WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID AND CHARGE_ITEM_NAME = :OLD_CHARGE_ITEM_NAME";
    TUpdateSql statements;
    statements.insertSql = QString("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (%1) VALUES (%2)")
                               .arg(columns.join(", "), values.join(", "));
    statements.modifySql = "UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET " + sets.join(", ") + key;
    statements.deleteSql = "DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE" + key;
    statements.computed = ChargeFigureInputs(true);
    statements.owners = {RoomOwnerHold(kRoomChargeItemTable),
                         ChargeItemOwnerHold(kRoomChargeItemTable, "收费项目资料中已没有 %1，请重新选择" + GChargeItemCaption)};
    return statements;
}

void SetRoomChargeItemRules(TKXQuery& query)
{
    query.SetTableName(kRoomChargeItemTable);
    TFieldsData name = field("CHARGE_ITEM_NAME", "收费项目", "C", "合计:");
    name.Required = true;
    TFieldsData typeName = field("CHARGE_TYPE_NAME", GChargeTypeCaption, "C");
    typeName.Required = true;
    TFieldsData money = field("CHARGE_MONEY", "收费金额", "N", "@Sum");
    ApplyFinancialFormat(money, 8, 15);
    // The columns up to the amount fit the window on the smallest screen.
    constexpr int kNameChars = 12, kShortChars = 8, kReadingChars = 10;
    query.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        narrow(name, kNameChars), narrow(typeName, kShortChars), narrow(field("CHARGE_CYCLE", "收费周期", "C"), kShortChars),
        field("CHARGE_START_DATE", "起始日期", "D", "@Count"),
        narrow(field("CHARGE_START_DATA", "起始表数", "N"), kReadingChars), field("CHARGE_END_DATE", "终止日期", "D"),
        narrow(field("CHARGE_END_DATA", "终止表数", "N"), kReadingChars),
        narrow(field("CHARGE_MOVE_DATA", "用量", "N"), kReadingChars),
        narrow(field("CHARGE_WEAR", "分摊耗损", "N"), kReadingChars),
        narrow(field("CHARGE_MONTH_NUMBER", "计费次数", "N"), kShortChars),
        narrow(field("CHARGE_SUM_DATA", "合计用量", "N"), kReadingChars),
        narrow(field("CHARGE_PRICE", "收费价格", "N"), kReadingChars), money,
        field("CHARGE_EXPLAIN", "收费说明", "C"), field("CHARGE_MODULUS", "分摊系数", "N"),
        field("CHARGE_MIN_NUMBER", "最小用量", "N"), field("PRIOR_START_DATE", "前次收费起日", "D"),
        field("PRIOR_END_DATE", "前次收费止日", "D"), field("CHARGE_AWAKE_DATE", "收费提醒日", "D"),
        field("NOTE", "备注", "C"), field("CREATE_NAME", "建档人员", "C"), field("CREATE_DATE", "建档日期", "D"),
        field("EDIT_NAME", "修改人员", "C"), field("EDIT_DATE", "修改日期", "D"),
        hidden("CHARGE_TYPE_ID", GChargeTypeCaption, "C", true), hidden("ROOM_RECORD_ID", "", "C", true),
        hidden("CHARGE_ITEM_ORDER", "序号", "N")}));
    TCheckData sameItem =
        MustNotExistRule(kRoomChargeItemTable, {"CHARGE_ITEM_NAME", "ROOM_RECORD_ID"},
                         GChargeItemCaption + "重复,该物业已有该" + GChargeItemCaption + "记录");
    sameItem.NoRegenerate = true;
    query.SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameItem}));
}

void SetRoomChargeItemInsertValues(TKXQuery& query, const QString& roomRecordId)
{
    TInsertData room;
    room.FieldName = "ROOM_RECORD_ID";
    room.Caption = "物业编号";
    room.Kind = "A";
    room.Value = roomRecordId;
    TInsertData order;
    order.FieldName = "CHARGE_ITEM_ORDER";
    order.Caption = "序号";
    order.Kind = "C";
    order.Where = "ROOM_RECORD_ID = ?";
    order.WhereValues = {roomRecordId};
    SetInsertRulesWithStamps(query, {room, order});
}

void OpenRoomItemReadings(TKXQuery& query, const QString& where, const SqlParams& values, const QString& order)
{
    query.CloseData();
    query.setSql("SELECT " + SelectList(query) + " FROM KX_ROOM_CHARGE_ITEM_TABLE A JOIN KX_ROOM_TABLE B ON B.ROOM_RECORD_ID = A.ROOM_RECORD_ID "
                 "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID" +
                 (where.isEmpty() ? QString() : " WHERE " + where) + (order.isEmpty() ? QString() : " ORDER BY " + order));
    query.setPositionalParams(values);
    query.OpenData();
}

TUpdateSql RoomItemReadingStatements()
{
    QStringList sets;
    for (const QString& column : WrittenColumns())
        if (column != "CHARGE_MODULUS" && column != "CHARGE_MIN_NUMBER")
            sets << column + " = :" + column;
    const QString key = " WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID AND CHARGE_ITEM_NAME = :OLD_CHARGE_ITEM_NAME";
    TUpdateSql statements;
    statements.modifySql = "UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET " + sets.join(", ") + key;
    statements.deleteSql = "DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE" + key;
    statements.computed = ChargeFigureInputs(true);
    return statements;
}

void SetRoomItemReadingRules(TKXQuery& query)
{
    query.SetTableName(kRoomChargeItemTable);
    // Each column is found under the alias of its table in the reading list's select.
    auto column = [](const char* name, const QString& caption, const char* type, const char* alias,
                     const char* footer = "") {
        TFieldsData d = field(name, caption, type, footer);
        d.Alias = alias;
        d.FindKind = QString(type) == "D" ? "D" : "T";
        return d;
    };
    TFieldsData money = column("CHARGE_MONEY", "收费金额", "N", "A", "@Sum");
    ApplyFinancialFormat(money, 8, 15);
    query.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        column("ROOM_ADD", "物业位置", "C", "B", "合计:"), column("ROOM_ID", GRoomIdCaption, "C", "B", "@Count"),
        column("CLIENT_NAME", GClientNameCaption, "C", "B"), column("CHARGE_ITEM_NAME", "收费项目", "C", "A"),
        column("CHARGE_TYPE_NAME", GChargeTypeCaption, "C", "T"), column("CHARGE_CYCLE", "收费周期", "C", "A"),
        column("CHARGE_START_DATE", "起始日期", "D", "A"), column("CHARGE_START_DATA", "起始表数", "N", "A"),
        column("CHARGE_END_DATE", "终止日期", "D", "A"), column("CHARGE_END_DATA", "终止表数", "N", "A"),
        column("CHARGE_MOVE_DATA", "用量", "N", "A", "@Sum"), column("CHARGE_WEAR", "分摊耗损", "N", "A", "@Sum"),
        column("CHARGE_MONTH_NUMBER", "计费次数", "N", "A", "@Sum"),
        column("CHARGE_SUM_DATA", "合计用量", "N", "A", "@Sum"), column("CHARGE_PRICE", "收费价格", "N", "A"), money,
        column("CHARGE_EXPLAIN", "收费说明", "C", "A"), column("PRIOR_START_DATE", "前次收费起日", "D", "A"),
        column("PRIOR_END_DATE", "前次收费止日", "D", "A"), column("CHARGE_AWAKE_DATE", "收费提醒日", "D", "A"),
        column("NOTE", "备注", "C", "A"), column("CREATE_NAME", "建档人员", "C", "A"),
        column("CREATE_DATE", "建档日期", "D", "A"), column("EDIT_NAME", "修改人员", "C", "A"),
        column("EDIT_DATE", "修改日期", "D", "A"), hidden("CHARGE_TYPE_ID", GChargeTypeCaption, "C"),
        hidden("ROOM_RECORD_ID", "", "C"), hidden("CHARGE_ITEM_ORDER", "序号", "N"),
        hidden("CHARGE_MODULUS", "分摊系数", "N"), hidden("CHARGE_MIN_NUMBER", "最小用量", "N")}));
    query.SetAuditStamps();
}

bool ChargeItemExists(const QString& itemName)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?",
                            {itemName})
               .toInt() > 0;
}

bool ChargeReminderDue(const QVariant& reminderDate, const QDate& workDate)
{
    const QDate due = StoredDate(reminderDate);
    return due.isValid() && workDate.isValid() && due <= workDate;
}

bool ChargeReminderDueToday(const QVariant& reminderDate)
{
    return ChargeReminderDue(reminderDate, QDate::fromString(GServerDate, Qt::ISODate));
}

QColor DueReminderColour() { return QColor(254, 211, 203); }
