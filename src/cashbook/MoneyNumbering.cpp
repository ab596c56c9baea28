/*
 * Turns a numbering mode into one scope and builds a new record's duplicate checks and starting
 * values from it, so that the number check and the number counter look at the same set of records.
 * MoneyNumberScopeOf comes first, since it can fail; its result then goes through GiveMoneyRules,
 * which puts insert, check and edit rules on the query together.
 */
#include "cashbook/MoneyNumbering.h"

#include "foundation/Dialect.h"
#include "foundation/MoneyLedger.h"
#include "foundation/SessionUser.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXQuery.h"

namespace {

constexpr const char* kTable = "KX_INTO_OUT_MONEY_TABLE";

// The parameter is a copy because replace works in place; a'b comes back as 'a''b'.
QString literal(QString text) { return "'" + text.replace('\'', "''") + "'"; }

TInsertData rule(const QString& field, const QString& kind, const QString& value = {})
{
    TInsertData entry;
    entry.FieldName = entry.Caption = field;
    entry.Kind = kind;
    entry.Value = value;
    return entry;
}

}  // namespace

std::optional<MoneyNumberScope> MoneyNumberScopeOf(const QString& typeId, int mode, const QString& connectionName)
{
    // Modes 1 and 3 fall through both branches and keep the scope empty, which means all records.
    MoneyNumberScope scope;
    if (mode == 0) {
        QString top;
        GetMoneyTypeTopLevel(typeId, top);
        if (top.isEmpty())
            return std::nullopt;
        // The prefix is as long as the first-level id itself: an id of 7 characters compares
        // characters 1 to 7 of MONEY_TYPE_ID, so the type and the types coded below it share one
        // number range.
        const QString head = SqlDialect::of(connectionName).substring("MONEY_TYPE_ID", "1", QString::number(top.size()));
        // This text follows an existing condition and so starts with AND; the counter's condition
        // stands alone and binds its value.
        scope.checkWhere = " AND " + head + " = " + literal(top);
        scope.counterWhere = head + " = ?";
        scope.counterValues = {top};
    } else if (mode == 2) {
        scope.checkWhere = " AND MONEY_TYPE_ID = " + literal(typeId);
        scope.counterWhere = "MONEY_TYPE_ID = ?";
        scope.counterValues = {typeId};
    }
    return scope;
}

std::vector<TCheckData> MoneyRecordChecks(int mode, const MoneyNumberScope& scope)
{
    std::vector<TCheckData> checks;
    // Mode 3 leaves the record number unchecked, but the internal id is checked in every mode.
    if (mode != 3) {
        TCheckData number = MustNotExistRule(kTable, {"MONEY_ID"}, "纪录编号重复");
        number.ExtraWhere = scope.checkWhere;
        checks.push_back(number);
    }
    checks.push_back(MustNotExistRule(kTable, {"MONEY_RECORD_ID"}, "内部编号重复"));
    return checks;
}

std::vector<TInsertData> MoneyInsertRules(bool autoNumbering, const MoneyNumberScope& scope)
{
    std::vector<TInsertData> rules;
    if (autoNumbering) {
        TInsertData number = rule("MONEY_ID", "M");
        number.Caption = "记录编号";
        number.Length = 12;
        // In modes 1 and 3 this is empty, so the counter runs over all records.
        number.Where = scope.counterWhere;
        number.WhereValues = scope.counterValues;
        rules.push_back(number);
    }
    rules.push_back(rule("CREATE_NAME", "A", GCurrentUserName));
    rules.push_back(rule("CREATE_DATE", "A", GServerDate));
    rules.push_back(rule("MONEY_DATE", "A", GServerDate));
    rules.push_back(rule("STATUS", "A", "未审核"));
    TInsertData key = rule("MONEY_RECORD_ID", "T");
    key.Length = 12;
    rules.push_back(key);
    return rules;
}

void GiveMoneyRules(TKXQuery& records, int mode, bool autoNumbering, const MoneyNumberScope& scope)
{
    records.SetInsertData(std::make_shared<std::vector<TInsertData>>(MoneyInsertRules(autoNumbering, scope)));
    records.SetCheckData(std::make_shared<std::vector<TCheckData>>(MoneyRecordChecks(mode, scope)));
    records.SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
}
