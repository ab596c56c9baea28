#pragma once
// The groups of old records the deletion dialog removes: for each option its item text, its
// confirmation, the value it asks for and the tables it empties in order. Table names are fixed
// here; the one value (a year or a money type id) is bound. The catalogues are never touched.

#include "foundation/Dialect.h"

#include <QString>
#include <vector>

enum class DeletePrompt { None, Year, MoneyType };

enum class DeleteCondition {
    EveryRow,
    YearOfMoneyDate,         // the calendar year of MONEY_DATE equals the year
    YearPrefixOfMoneyMonth,  // the period text MONEY_MONTH begins with the year
    TypeAndSubTypes,         // MONEY_TYPE_ID begins with the first-level id
    TypeItself,              // MONEY_TYPE_ID is the first-level id
};

struct DeleteStep {
    const char* table;
    DeleteCondition condition = DeleteCondition::EveryRow;
};

struct OldDataOption {
    QString itemText;
    QString question;  // empty: the option asks for its value instead
    DeletePrompt prompt = DeletePrompt::None;
    std::vector<DeleteStep> steps;
};

// The eight options, their texts taken from the module titles as they are now.
std::vector<OldDataOption> OldDataOptions();

// The DELETE of a step; every condition but EveryRow has one placeholder for the value.
QString DeleteStatement(const DeleteStep& step, const SqlDialect& dialect);

// Runs the steps in one transaction with `value` bound where a step needs it. False, with nothing
// deleted, when a statement fails.
bool DeleteOldData(const QString& connectionName, const std::vector<DeleteStep>& steps, const QString& value);
