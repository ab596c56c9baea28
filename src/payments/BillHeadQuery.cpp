/*
 * Sets up the query over bill heads, then stores or deletes a bill through it. SetUpBillHeads()
 * has to run first, as it gives the query its table, key, statements and the values of a new head.
 * StoreNewBillHead() adds and saves a head for a room, while DeleteCurrentBill() works on the
 * current row. The options from CurrentBillOptions() are one shared object, at the struct's
 * defaults until a caller assigns it.
 */
#include "payments/BillHeadQuery.h"

#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionUser.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "payments/BillRecords.h"

namespace {

TInsertData constant(const QString& field, const QString& value)
{
    TInsertData entry;
    entry.FieldName = entry.Caption = field;
    entry.Kind = "A";
    entry.Value = value;
    return entry;
}

constexpr int kNumberAttempts = 5;

// 2067 and 1555 are SQLite's codes for a unique and a primary-key violation; the text is tested as
// well, for an error that carries another code.
bool isDuplicate(const EDatabaseError& error)
{
    // 23505 on PostgreSQL; SQLite names the constraint.
    return error.nativeCode() == "23505" || error.nativeCode() == "2067" || error.nativeCode() == "1555" ||
           error.engineText().contains("UNIQUE", Qt::CaseInsensitive);
}

}  // namespace

BillOptions ReadBillOptions()
{
    // Filled by position, so the order must stay that of the members of BillOptions.
    return {IsSysOptionOn(SysOption::BillNumbering), IsSysOptionOn(SysOption::BillNumberByYear),
            IsSysOptionOn(SysOption::BillDateNumberLocked), IsSysOptionOn(SysOption::BillAllowArrears)};
}

BillOptions& CurrentBillOptions()
{
    static BillOptions options;
    return options;
}

void SetUpBillHeads(TKXQuery& heads, const BillOptions& options)
{
    heads.SetTableName(kBillHeadTable);
    heads.KEY_FIELD_NAME = "PAY_RECORD_ID";
    heads.updateObject = &BillHeadStatements();
    heads.SetStatusEditValue(kBillUnaudited);
    heads.ActiveStatus = true;
    heads.StaleTexts = {"该单据的状态已经被其他用户修改成 %1，不能保存您修改后的数据", "该单据的状态已经被其他用户修改成 %1，不能被删除",
                        "该单据的状态已经被其他用户审核成 %1，请重新打开窗口刷新数据后再审核"};
    heads.UserName = GCurrentUserName;
    heads.WorkDate = GServerDate;
    heads.FillWorkingPeriods();
    TInsertData key;
    key.FieldName = key.Caption = "PAY_RECORD_ID";
    key.Kind = "T";
    key.Length = 12;
    // The entries take the user and date as they are now; after either changes, the set-up has to
    // run again to pass them on.
    std::vector<TInsertData> entries{key, constant("STATUS", kBillUnaudited), constant("CREATE_NAME", GCurrentUserName),
                                     constant("CREATE_DATE", GServerDate), constant("CLIENT_PAY_DATE", GServerDate)};
    if (options.autoNumber) {
        TInsertData number;
        number.FieldName = "CLIENT_PAY_ID";
        number.Caption = "单据编号";
        number.Kind = options.numberByYear ? "Y" : "M";
        number.Length = 12;
        entries.push_back(number);
    } else {
        entries.push_back(constant("CLIENT_PAY_ID", "  "));
    }
    heads.SetInsertData(std::make_shared<std::vector<TInsertData>>(entries));
    heads.SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
    heads.SetCheckData(std::make_shared<std::vector<TCheckData>>(BillHeadChecks()));
}

bool StoreNewBillHead(TKXQuery& heads, const QString& roomRecordId, const QString& roomAdd, const QString& roomId)
{
    if (roomRecordId.trimmed().isEmpty())
        return false;
    heads.QuietEdit = true;
    heads.AddRecord();
    if (heads.state() != DataSetState::Insert)
        return false;
    heads.fieldByName("ROOM_RECORD_ID").setAsString(roomRecordId);
    for (const auto& [field, text] : {std::pair{"ROOM_ADD", roomAdd}, std::pair{"ROOM_ID", roomId}})
        if (heads.fieldIndex(field) >= 0)
            heads.fieldByName(field).setAsString(text);
    // Makes at most five writes: a duplicate on one of the first four draws a new number, and the
    // fifth failure is thrown on. The conditions are tested left to right, so no number is drawn
    // for an error that is not a duplicate.
    for (int attempt = 1;; ++attempt) {
        try {
            heads.NotCheck = true;
            heads.QuietEdit = true;
            heads.SaveRecord();
            return !heads.isEditing();
        } catch (const EDatabaseError& error) {
            // The unique index refused a number stored by another program between draw and write.
            if (!isDuplicate(error) || attempt == kNumberAttempts || !heads.isEditing() ||
                !heads.RegenerateInsertValue("CLIENT_PAY_ID")) {
                // The unsaved head is cancelled before the error goes on, so the caller does not
                // get the query back in mid-insert.
                if (heads.isEditing())
                    heads.CancelRecord();
                throw;
            }
        }
    }
}

bool DeleteCurrentBill(TKXQuery& heads)
{
    if (!heads.GetActive() || heads.isEmpty() || heads.isEditing())
        return false;
    // No result is tested, so a refusal has to arrive as an exception, before the user is asked.
    heads.CheckStatusForDelete();
    if (!AskYesNo("请确认是否删除"))
        return false;
    if (!DeleteBill(heads.connectionName,
                    {heads.fieldByName("PAY_RECORD_ID").asString(), heads.fieldByName("ROOM_RECORD_ID").asString()}))
        return false;
    // Reached only after DeleteBill() reported success, so a failed deletion does not touch the
    // row here.
    heads.deleteAsStored();
    return true;
}
