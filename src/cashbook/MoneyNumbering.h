#pragma once
// How far a cash-book record number must be unique ("分类编号", 0 to 3) and where a generated one
// counts from: within the record's first-level type (0), among all records (1), within its own
// type (2), or unchecked with the counter over all records (3).

#include "framework/KXQueryTypes.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

class TKXQuery;

struct MoneyNumberScope {
    // The duplicate check's condition after the number's ("" for none), type ids as literals.
    QString checkWhere;
    // The generated number's counter condition with "?" placeholders, and their values.
    QString counterWhere;
    QVariantList counterValues;
};

// Nullopt in mode 0 when the type has no first-level type.
std::optional<MoneyNumberScope> MoneyNumberScopeOf(const QString& typeId, int mode, const QString& connectionName);

// The record-number check (modes 0 to 2) and the internal-id check, in that order.
std::vector<TCheckData> MoneyRecordChecks(int mode, const MoneyNumberScope& scope);

// A new record's values: the generated number ("YYYYMM" + six digits, only with automatic
// numbering), the creation stamps, the account date and status, the clock key.
std::vector<TInsertData> MoneyInsertRules(bool autoNumbering, const MoneyNumberScope& scope);

// Gives the query the scope's checks and values, and the edit stamps.
void GiveMoneyRules(TKXQuery& records, int mode, bool autoNumbering, const MoneyNumberScope& scope);
