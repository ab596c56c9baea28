/*
 * Supplies the list statement, write statements, field rules and guards for rows of
 * KX_CHARGE_ITEM_TABLE. Other records refer to an item by its name, so both the rename guard and
 * the delete lock the item's row first and only then look for such records. RefuseRenameInUse
 * relies on a transaction opened around it by SaveUnderChargeItemNames, while
 * DeleteChargeItemRecord opens its own. Refusal texts come from what the schema catalogue
 * declares, not from queries written here.
 */
#include "charges/ChargeItemRecords.h"

#include "framework/StampedInsertRules.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/Refusal.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

#include <QSqlQuery>

namespace {

QSqlQuery run(const QString& sql, const SqlParams& values) { return ExecBound(kMainDatabaseName, sql, values); }

TFieldsData field(const char* name, const QString& caption, const char* type, bool required = false, bool shown = true)
{
    // A field that is not to be shown keeps its description but gets the width -2. The record id,
    // type id, order and formula are described this way, so they stay available to the rules and
    // write statements.
    TFieldsData d = DescribedField(name, caption, type, required);
    if (!shown)
        d.DisplayWidth = -2;
    return d;
}

}  // namespace

void OpenChargeItemList(TKXQuery& query, const QString& typeId)
{
    // The left join keeps an item in the list even when its type row is missing; its type name is
    // then null.
    QString sql = "SELECT I.*, T.CHARGE_TYPE_NAME FROM KX_CHARGE_ITEM_TABLE I "
                  "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = I.CHARGE_TYPE_ID";
    SqlParams values;
    if (!typeId.isEmpty() && typeId != kTreeRootId) {
        // Type ids are digits: the prefix is no pattern.
        sql += " WHERE I.CHARGE_TYPE_ID LIKE ?";
        values << typeId + "%";
    }
    // Items with the same order number are sorted by name, which keeps the list stable between
    // readings.
    sql += " ORDER BY I.CHARGE_ITEM_ORDER, I.CHARGE_ITEM_NAME";
    query.CloseData();
    query.setSql(sql);
    query.setPositionalParams(values);
    query.OpenData();
}

TUpdateSql ChargeItemStatements()
{
    TUpdateSql statements;
    statements.insertSql =
        "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_CYCLE, "
        "CHARGE_PRICE, CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CALCULATE_EXP, CHARGE_ITEM_ORDER, NOTE, "
        "CREATE_NAME, CREATE_DATE) VALUES (:CHARGE_ITEM_RECORD_ID, :CHARGE_TYPE_ID, :CHARGE_ITEM_NAME, :CHARGE_CYCLE, "
        ":CHARGE_PRICE, :CHARGE_EXPLAIN, :CHARGE_MODULUS, :CHARGE_MIN_NUMBER, :CALCULATE_EXP, :CHARGE_ITEM_ORDER, :NOTE, "
        ":CREATE_NAME, :CREATE_DATE)";
    // The update leaves CREATE_NAME and CREATE_DATE alone, as the insert leaves out EDIT_NAME and
    // EDIT_DATE. The row is found by the old value of its id. A column added to the table and
    // edited in the form has to be added to both statements.
    statements.modifySql =
        "UPDATE KX_CHARGE_ITEM_TABLE SET CHARGE_TYPE_ID = :CHARGE_TYPE_ID, CHARGE_ITEM_NAME = :CHARGE_ITEM_NAME, "
        "CHARGE_CYCLE = :CHARGE_CYCLE, CHARGE_PRICE = :CHARGE_PRICE, CHARGE_EXPLAIN = :CHARGE_EXPLAIN, "
        "CHARGE_MODULUS = :CHARGE_MODULUS, CHARGE_MIN_NUMBER = :CHARGE_MIN_NUMBER, CALCULATE_EXP = :CALCULATE_EXP, "
        "CHARGE_ITEM_ORDER = :CHARGE_ITEM_ORDER, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE "
        "WHERE CHARGE_ITEM_RECORD_ID = :OLD_CHARGE_ITEM_RECORD_ID";
    statements.deleteSql = "DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = :OLD_CHARGE_ITEM_RECORD_ID";
    // The item's own owner is its charge type: saving an item whose type was deleted meanwhile is
    // refused with this text.
    statements.owners = {DeclaredOwnerHold(kChargeItemTable, "KX_CHARGE_TYPE_TABLE",
                                           "该收费项目所属的收费类别已被其它用户删除，不能保存")};
    return statements;
}

// The id and order rules are handed over together with the stamps, so they are defined here and
// SetChargeItemRules gets them by calling this function last.
void RefreshChargeItemStamps(TKXQuery& query)
{
    TInsertData id;
    id.FieldName = "CHARGE_ITEM_RECORD_ID";
    id.Caption = "纪录编号";
    id.Kind = "T";
    id.Prefix = "E";
    TInsertData order;
    order.FieldName = "CHARGE_ITEM_ORDER";
    order.Caption = "序号";
    order.Kind = "C";
    SetInsertRulesWithStamps(query, {id, order});
}

void SetChargeItemRules(TKXQuery& query)
{
    query.SetTableName(kChargeItemTable);
    query.KEY_FIELD_NAME = "CHARGE_ITEM_RECORD_ID";
    TFieldsData name = field("CHARGE_ITEM_NAME", GChargeItemCaption, "C", true);
    name.Footer = "合计:";
    TFieldsData typeName = field("CHARGE_TYPE_NAME", GChargeTypeCaption, "C", true);
    typeName.Footer = "@Count";
    query.SetFieldsData(std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        name, typeName, field("CHARGE_CYCLE", "收费周期", "C"), field("CHARGE_PRICE", "收费价格", "N"),
        field("CHARGE_EXPLAIN", "收费说明", "C"), field("CHARGE_MODULUS", "分摊系数", "N"),
        field("CHARGE_MIN_NUMBER", "最小用量", "N"), field("NOTE", "备注", "C"), field("CREATE_NAME", "建档人员", "C"),
        field("CREATE_DATE", "建档日期", "D"), field("EDIT_NAME", "修改人员", "C"), field("EDIT_DATE", "修改日期", "D"),
        field("CHARGE_ITEM_RECORD_ID", "纪录编号", "C", true, false), field("CHARGE_TYPE_ID", "", "C", false, false),
        field("CHARGE_ITEM_ORDER", "序号", "N", true, false), field("CALCULATE_EXP", "", "N", false, false)}));
    TCheckData sameName = MustNotExistRule(kChargeItemTable, {"CHARGE_ITEM_NAME"},
                                           GChargeItemCaption + "重复,已有该" + GChargeItemCaption + "记录");
    // The id is generated, but the name is typed in and has no insert rule that could produce
    // another, so a clash on it has to be reported to the user.
    sameName.NoRegenerate = true;
    query.SetCheckData(std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{
        sameName, MustNotExistRule(kChargeItemTable, {"CHARGE_ITEM_RECORD_ID"}, "纪录编号重复")}));
    RefreshChargeItemStamps(query);
}

QStringList ChargeCycles()
{
    QStringList cycles;
    for (int months = 1; months <= 12; ++months)
        cycles << QString("%1个月").arg(months);
    return cycles;
}

QString ChargeItemUseRefusal(const QString& itemName, const QString& action)
{
    // What the catalogue declares to keep the item; its texts name the delete.
    QString refusal = DeclaredRefusalOf(kMainDatabaseName, kChargeItemTable, {"CHARGE_ITEM_NAME"}, {itemName});
    // The declared text speaks of deleting, so its verb is exchanged: with the action "修改",
    // "，不能删除该" becomes "，不能修改该". An empty refusal stays empty, and a text without that phrase
    // comes back unchanged.
    return refusal.replace("，不能删除该", "，不能" + action + "该");
}

void SaveUnderChargeItemNames(TKXQuery& query, const std::function<void()>& save)
{
    // The names lock is taken inside the transaction and before the save, so the search for
    // records using the old name and the write of the new one happen under the same lock.
    SqlTransaction transaction(query.connectionName);
    transaction.lockName(kChargeItemNamesLock);
    save();
    if (query.Posted)
        transaction.commit();
}

void RefuseRenameInUse(TKXQuery& query)
{
    // A new item has no earlier name that records could refer to, so only edits are checked.
    if (query.state() != DataSetState::Edit)
        return;
    const QString oldName = query.fieldByName("CHARGE_ITEM_NAME").oldString();
    // An edit that keeps the name, such as a new price, needs neither the row lock nor the search.
    if (oldName == query.fieldByName("CHARGE_ITEM_NAME").asString())
        return;
    // The item's row first, as its delete does: a record being written under the old name (which
    // holds the row) is waited for, and then found.
    run(SqlDialect::of(query.connectionName)
            .lockingRead("SELECT CHARGE_ITEM_NAME FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = ?"),
        {query.fieldByName("CHARGE_ITEM_RECORD_ID").oldValue()});
    if (const QString refusal = ChargeItemUseRefusal(oldName, "修改"); !refusal.isEmpty())
        Refuse(query.connectionName, refusal + "的名称");
}

QString DeleteChargeItemRecord(const QString& recordId)
{
    // Each early return below leaves without a commit, so the item and its children are deleted
    // together or not at all.
    UserWriteTransaction transaction(kMainDatabaseName);
    // The item's row first: what is being written under it meanwhile is waited for, then found.
    const QStringList key{"CHARGE_ITEM_RECORD_ID"};
    if (!LockOwnerRow(kMainDatabaseName, kChargeItemTable, key, {recordId}))
        return "该" + GChargeItemCaption + "已经被其他用户删除";
    if (QString refusal = DeclaredRefusalOf(kMainDatabaseName, kChargeItemTable, key, {recordId}); !refusal.isEmpty())
        return refusal;
    // Its documents, pictures, prices and notes go with it.
    DeleteDeclaredChildren(kMainDatabaseName, kChargeItemTable, key, {recordId});
    // Blobs left without a title by earlier deletes go too.
    for (const char* what : {"FILE", "PICTURE"})
        run(QString("DELETE FROM KX_CHARGE_ITEM_DETAIL_%1_TABLE WHERE %1_RECORD_ID NOT IN "
                    "(SELECT %1_RECORD_ID FROM KX_CHARGE_ITEM_MASTER_%1_TABLE)")
                .arg(what),
            {});
    // Last, after its children. If the count is not 1, the child deletes above are not committed
    // either.
    if (run("DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = ?", {recordId}).numRowsAffected() != 1)
        return "该" + GChargeItemCaption + "已经被其他用户删除";
    transaction.commit();
    return {};
}

int ChargeItemBandCount(const QString& recordId)
{
    // Counts what is stored in the table, not rows still being edited in a window. A result
    // without a row counts as 0.
    QSqlQuery count = run("SELECT COUNT(*) FROM KX_CHARGE_ITEM_PRICE_TABLE WHERE CHARGE_ITEM_RECORD_ID = ?", {recordId});
    return count.next() ? count.value(0).toInt() : 0;
}
