#include "charges/TotalMeterRecords.h"

#include "foundation/SessionCaptions.h"
#include "framework/ChargeFigureInputs.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

#include <QStringList>

namespace {

const QStringList kColumns{"ROOM_TYPE_ID",      "CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_START_DATE",
                           "CHARGE_START_DATA", "CHARGE_END_DATE",  "CHARGE_END_DATA", "CHARGE_MOVE_DATA",
                           "NOTE",              "CREATE_NAME",      "CREATE_DATE",    "EDIT_NAME",
                           "EDIT_DATE"};

// Each column is found under the alias of its table in the list's select.
TFieldsData column(const char* name, const QString& caption, const char* type, const char* footer = "",
                   const char* alias = "B")
{
    TFieldsData d = DescribedField(name, caption, type);
    d.Footer = footer;
    d.Alias = alias;
    d.FindKind = QString(type) == "D" ? "D" : "T";
    return d;
}

}  // namespace

void OpenTotalMeters(TKXQuery& query, const QString& where, const SqlParams& values)
{
    QStringList selected;
    for (const TFieldsData& d : *query.FieldsData())
        selected << (d.FieldName == "ROOM_TYPE_NAME"     ? "P.ROOM_TYPE_NAME"
                     : d.FieldName == "CHARGE_TYPE_NAME" ? "T.CHARGE_TYPE_NAME"
                                                         : "B." + d.FieldName);
    query.CloseData();
    query.setSql("SELECT " + selected.join(", ") +
                 " FROM KX_TOTAL_METER_TABLE B LEFT JOIN KX_ROOM_TYPE_TABLE P ON P.ROOM_TYPE_ID = B.ROOM_TYPE_ID "
                 "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = B.CHARGE_TYPE_ID" +
                 (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY B.CHARGE_ITEM_NAME");
    query.setPositionalParams(values);
    query.OpenData();
}

TUpdateSql TotalMeterStatements()
{
    QStringList values, sets;
    for (const QString& c : kColumns) {
        values << ":" + c;
        sets << c + " = :" + c;
    }
    const QString key = " WHERE ROOM_TYPE_ID = :OLD_ROOM_TYPE_ID AND CHARGE_ITEM_NAME = :OLD_CHARGE_ITEM_NAME";
    TUpdateSql statements;
    statements.insertSql =
        "INSERT INTO KX_TOTAL_METER_TABLE (" + kColumns.join(", ") + ") VALUES (" + values.join(", ") + ")";
    statements.modifySql = "UPDATE KX_TOTAL_METER_TABLE SET " + sets.join(", ") + key;
    statements.deleteSql = "DELETE FROM KX_TOTAL_METER_TABLE" + key;
    statements.computed = MeterUsageInputs();
    return statements;
}

void SetTotalMeterRules(TKXQuery& query)
{
    query.SetTableName("KX_TOTAL_METER_TABLE");
    auto hiddenColumn = [](const char* name, const QString& caption, const char* type) {
        TFieldsData d = DescribedField(name, caption, type, true);
        d.DisplayWidth = -2;
        return d;
    };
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
    TCheckData sameItem = MustNotExistRule("KX_TOTAL_METER_TABLE", {"CHARGE_ITEM_NAME", "ROOM_TYPE_ID"},
                                           GChargeItemCaption + "重复,已有该" + GChargeItemCaption + "记录");
    sameItem.NoRegenerate = true;
    query.SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameItem}));
    query.SetAuditStamps();
}
