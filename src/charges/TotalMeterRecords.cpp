/*
 * Describes two record sets to the generic query class: total meters and their monthly readings.
 * For each, a rules function gives the query its table, fields and duplicate check, and a
 * statements function gives the insert, update and delete texts with the holds on the owning rows.
 * The two sides meet by column name, so a column that is written needs both a field in the rules
 * and an entry in the column list. OpenTotalMeters builds its select from the query's field list,
 * so SetTotalMeterRules has to run on the query first.
 */
#include "charges/TotalMeterRecords.h"

#include "charges/ChargeItemOwnerHold.h"
#include "component/kind/ProjectOwnerHold.h"
#include "foundation/SessionCaptions.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

#include <QStringList>

namespace {

// Serves both the INSERT and the UPDATE's SET list, so an edit can also change the key columns
// ROOM_TYPE_ID and CHARGE_ITEM_NAME.
const QStringList kColumns{"ROOM_TYPE_ID",      "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_START_DATE",
                           "CHARGE_START_DATA", "CHARGE_END_DATE",  "CHARGE_END_DATA", "CHARGE_MOVE_DATA",
                           "NOTE",              "CREATE_NAME",      "CREATE_DATE",    "EDIT_NAME",
                           "EDIT_DATE"};

// Each column is found under the alias of its table in the list's select.
TFieldsData column(const char* name, const QString& caption, const char* type, const char* footer = "",
                   const char* alias = "B")
{
    // FindKind is D for dates; text and number columns alike get T.
    TFieldsData d = DescribedField(name, caption, type);
    d.Footer = footer;
    d.Alias = alias;
    d.FindKind = QString(type) == "D" ? "D" : "T";
    return d;
}

// A monthly reading's column, under the alias A of the history's select.
TFieldsData readingColumn(const char* name, const QString& caption, const char* type, const char* footer = "",
                          const char* alias = "A")
{
    return column(name, caption, type, footer, alias);
}

TFieldsData hiddenColumn(const char* name, const QString& caption, const char* type)
{
    // Alias and FindKind stay as DescribedField leaves them. The id columns are described this way
    // so that the statements find a field for them although the user is shown the names.
    TFieldsData d = DescribedField(name, caption, type, true);
    d.DisplayWidth = -2;
    return d;
}

// The three statements over `columns`, the row found by `key`, each column bound by its name.
TUpdateSql statementsOver(const QString& table, const QStringList& columns, const QString& key)
{
    // For a table X with the columns NOTE and STATUS this gives "INSERT INTO X (NOTE, STATUS)
    // VALUES (:NOTE, :STATUS)" and "UPDATE X SET NOTE = :NOTE, STATUS = :STATUS" followed by the
    // key. The key is appended as it stands, so it must begin with a blank and the word WHERE; an
    // empty one would make the update and the delete hit every row.
    QStringList values, sets;
    for (const QString& c : columns) {
        values << ":" + c;
        sets << c + " = :" + c;
    }
    TUpdateSql statements;
    statements.insertSql = "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")";
    statements.modifySql = "UPDATE " + table + " SET " + sets.join(", ") + key;
    statements.deleteSql = "DELETE FROM " + table + key;
    statements.computed = MeterUsageInputs();
    return statements;
}

}  // namespace

void OpenTotalMeters(TKXQuery& query, const QString& where, const SqlParams& values)
{
    // The two names live in the joined tables P and T. Any other field is read from B under its
    // own name, so a field added to the rules must be a column of the meter table or get a case
    // here.
    QStringList selected;
    for (const TFieldsData& d : *query.FieldsData())
        selected << (d.FieldName == "ROOM_TYPE_NAME"     ? "P.ROOM_TYPE_NAME"
                     : d.FieldName == "CHARGE_TYPE_NAME" ? "T.CHARGE_TYPE_NAME"
                                                         : "B." + d.FieldName);
    query.CloseData();
    // The left joins keep a meter in the list when its project or type row is missing, with a null
    // name. `where` comes without the word WHERE, and its placeholders are filled from `values` by
    // position.
    query.setSql("SELECT " + selected.join(", ") +
                 " FROM KX_TOTAL_METER_TABLE B LEFT JOIN KX_ROOM_TYPE_TABLE P ON P.ROOM_TYPE_ID = B.ROOM_TYPE_ID "
                 "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = B.CHARGE_TYPE_ID" +
                 (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY B.CHARGE_ITEM_NAME");
    query.setPositionalParams(values);
    query.OpenData();
}

TUpdateSql TotalMeterStatements()
{
    // The key is bound under OLD_ names because the same columns also stand in the SET list:
    // moving a meter from item A to item B writes B through :CHARGE_ITEM_NAME and finds the row by
    // A through :OLD_CHARGE_ITEM_NAME.
    TUpdateSql statements =
        statementsOver("KX_TOTAL_METER_TABLE", kColumns,
                       " WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID AND CHARGE_ITEM_NAME = :OLD_CHARGE_ITEM_NAME");
    // The item's rename cannot change its name meanwhile: both run under the names' lock.
    statements.owners = {ProjectOwnerHold("KX_TOTAL_METER_TABLE"),
                         ChargeItemOwnerHold("KX_TOTAL_METER_TABLE", "该收费项目已被其它用户删除，不能保存总表抄表记录")};
    // Months left behind would stand under no meter and still keep its project and item.
    statements.dependents = {
        DeclaredDependents("KX_TOTAL_METER_TABLE", "KX_MONTH_TOTAL_METER_TABLE", kMeterHasMonthsRefusal)};
    return statements;
}

void SetTotalMeterRules(TKXQuery& query)
{
    query.SetTableName("KX_TOTAL_METER_TABLE");
    TFieldsData item = column("CHARGE_ITEM_NAME", "收费项目", "C");
    item.Required = true;
    query.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        column("ROOM_TYPE_NAME", GRoomTypeCaption, "C", "", "P"), column("CHARGE_TYPE_NAME", GChargeTypeCaption, "C", "", "T"), item,
        column("CHARGE_START_DATE", "起始日期", "D"), column("CHARGE_START_DATA", "起始表数", "N"),
        column("CHARGE_END_DATE", "终止日期", "D"), column("CHARGE_END_DATA", "终止表数", "N"),
        column("CHARGE_MOVE_DATA", "用量", "N", "@Sum"), column("NOTE", "备注", "C"),
        column("CREATE_NAME", "建档人员", "C"), column("CREATE_DATE", "建档日期", "D"),
        column("EDIT_NAME", "修改人员", "C"), column("EDIT_DATE", "修改日期", "D"),
        hiddenColumn("CHARGE_TYPE_ID", GChargeTypeCaption, "C"), hiddenColumn("ROOM_TYPE_ID", GRoomTypeCaption, "C")}));
    // Project and item together are what the update and delete search by, so a second meter with
    // the same pair would be hit by the same statement.
    TCheckData sameItem = MustNotExistRule("KX_TOTAL_METER_TABLE", {"CHARGE_ITEM_NAME", "ROOM_TYPE_ID"},
                                           GChargeItemCaption + "重复,已有该" + GChargeItemCaption + "记录");
    sameItem.NoRegenerate = true;
    query.SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameItem}));
    query.SetAuditStamps();
}

TUpdateSql MonthReadingStatements()
{
    // The meter's columns plus CHARGE_MONTH, STATUS and the two VERIFY columns. CHARGE_MONTH also
    // joins the key, which lets one meter have a row for each month.
    const QStringList columns{"ROOM_TYPE_ID",      "CHARGE_MONTH",      "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID",
                              "CHARGE_START_DATE", "CHARGE_START_DATA", "CHARGE_END_DATE",  "CHARGE_END_DATA",
                              "CHARGE_MOVE_DATA",  "NOTE",              "STATUS",           "VERIFY_NAME",
                              "VERIFY_DATE",       "CREATE_NAME",       "CREATE_DATE",      "EDIT_NAME",
                              "EDIT_DATE"};
    TUpdateSql statements = statementsOver("KX_MONTH_TOTAL_METER_TABLE", columns,
                                           " WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID AND CHARGE_MONTH = :OLD_CHARGE_MONTH "
                                           "AND CHARGE_ITEM_NAME = :OLD_CHARGE_ITEM_NAME");
    // A month stands under its meter, keyed by the meter's project and item.
    statements.owners = {DeclaredOwnerHold("KX_MONTH_TOTAL_METER_TABLE", "KX_TOTAL_METER_TABLE",
                                           "该总表已被其它用户删除，不能保存总表历史数据")};
    return statements;
}

void SetMonthReadingRules(TKXQuery& query)
{
    query.SetTableName("KX_MONTH_TOTAL_METER_TABLE");
    // The footer here is a fixed label, while the next column counts the months and the usage
    // column is summed.
    TFieldsData status = readingColumn("STATUS", "状态", "C", "合计");
    TFieldsData month = readingColumn("CHARGE_MONTH", "费用年月", "C", "@Count");
    month.Required = true;
    query.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        status, month, readingColumn("CHARGE_ITEM_NAME", "收费项目", "C"),
        readingColumn("CHARGE_TYPE_NAME", GChargeTypeCaption, "C", "", "T"),
        readingColumn("CHARGE_START_DATE", "起始日期", "D"), readingColumn("CHARGE_START_DATA", "起始表数", "N"),
        readingColumn("CHARGE_END_DATE", "终止日期", "D"), readingColumn("CHARGE_END_DATA", "终止表数", "N"),
        readingColumn("CHARGE_MOVE_DATA", "用量", "N", "@Sum"), readingColumn("NOTE", "备注", "C"),
        readingColumn("CREATE_NAME", "建档人员", "C"), readingColumn("CREATE_DATE", "建档日期", "D"),
        readingColumn("EDIT_NAME", "修改人员", "C"), readingColumn("EDIT_DATE", "修改日期", "D"),
        readingColumn("VERIFY_NAME", "审核人员", "C"), readingColumn("VERIFY_DATE", "审核日期", "D"),
        hiddenColumn("ROOM_TYPE_ID", "ROOM_TYPE_ID", "C"), hiddenColumn("CHARGE_TYPE_ID", "CHARGE_TYPE_ID", "C")}));
    TCheckData sameMonth =
        MustNotExistRule("KX_MONTH_TOTAL_METER_TABLE", {"CHARGE_MONTH", "ROOM_TYPE_ID", "CHARGE_ITEM_NAME"},
                         GChargeItemCaption + "重复,该费用年月该物业已有该" + GChargeItemCaption + "记录");
    sameMonth.NoRegenerate = true;
    query.SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameMonth}));
    query.ActiveStatus = true;
}
