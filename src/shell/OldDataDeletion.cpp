/*
 * Builds the lists of tables for each deletion option, turns each step into a DELETE statement and
 * runs a list as one unit. OldDataOptions hands out the options with their steps; the chosen steps
 * come back to DeleteOldData with the value asked for, if there is one. DeleteStatement and
 * DeleteOldData both depend on a step's condition and must agree on it: the first writes the
 * placeholder, the second binds the value for it. Several step lists are shared between options,
 * so a change to one of them can alter more than one deletion.
 */
#include "shell/OldDataDeletion.h"

#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"

namespace {

using Steps = std::vector<DeleteStep>;

// Copies the groups one after another, keeping their order and any repeats: {a, b} and {c} give a,
// b, c.
Steps joined(std::initializer_list<Steps> groups)
{
    Steps all;
    for (const Steps& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Serves both the option titled with GTruckTitle and the deletion of everything, so a table added
// here is emptied by both.
const Steps& complaintSteps()
{
    static const Steps steps{{"KX_CLIENT_TRUCK_TABLE"},
                             {"KX_TRUCK_MASTER_FILE_TABLE"},
                             {"KX_TRUCK_DETAIL_FILE_TABLE"},
                             {"KX_TRUCK_MASTER_PICTURE_TABLE"},
                             {"KX_TRUCK_DETAIL_PICTURE_TABLE"}};
    return steps;
}

// Goes with GDemandTitle in OldDataOptions, and is likewise part of the deletion of everything.
const Steps& repairSteps()
{
    static const Steps steps{{"KX_CLIENT_DEMAND_TABLE"},
                             {"KX_DEMAND_MASTER_FILE_TABLE"},
                             {"KX_DEMAND_DETAIL_FILE_TABLE"},
                             {"KX_DEMAND_MASTER_PICTURE_TABLE"},
                             {"KX_DEMAND_DETAIL_PICTURE_TABLE"}};
    return steps;
}

const Steps& employeeSteps()
{
    static const Steps steps{{"KX_EMPLOYEE_TABLE"},
                             {"KX_EMPLOYEE_MASTER_FILE_TABLE"},
                             {"KX_EMPLOYEE_DETAIL_FILE_TABLE"},
                             {"KX_EMPLOYEE_MASTER_PICTURE_TABLE"},
                             {"KX_EMPLOYEE_DETAIL_PICTURE_TABLE"}};
    return steps;
}

// Contains every table of chargeSteps and adds the rooms, their charge items, files, pictures and
// notes, the family records and the yearly room tables. A new charge table therefore belongs in
// both lists.
const Steps& roomAndChargeSteps()
{
    static const Steps steps{
        {"KX_FAMILY_MASTER_FILE_TABLE"},      {"KX_FAMILY_DETAIL_FILE_TABLE"},      {"KX_FAMILY_MASTER_PICTURE_TABLE"},
        {"KX_CLIENT_FAMILY_TABLE"},           {"KX_FAMILY_DETAIL_PICTURE_TABLE"},   {"KX_CLIENT_PAY_DETAIL_TABLE"},
        {"KX_CLIENT_PAY_MASTER_TABLE"},       {"KX_CLIENT_OUGHT_MONEY_TABLE"},      {"KX_ROOM_TABLE"},
        {"KX_ROOM_CHARGE_ITEM_TABLE"},        {"KX_ROOM_MASTER_FILE_TABLE"},        {"KX_ROOM_DETAIL_FILE_TABLE"},
        {"KX_ROOM_MASTER_PICTURE_TABLE"},     {"KX_ROOM_DETAIL_PICTURE_TABLE"},     {"KX_ROOM_NOTE_TABLE"},
        {"KX_YEAR_CARRY_FORWARD_TABLE"},      {"KX_YEAR_CLIENT_PAY_DETAIL_TABLE"},  {"KX_YEAR_CLIENT_PAY_MASTER_TABLE"},
        {"KX_YEAR_CLIENT_OUGHT_MONEY_TABLE"}, {"KX_YEAR_CHARGE_TYPE_TABLE"},        {"KX_YEAR_ROOM_TABLE"},
        {"KX_YEAR_ROOM_TYPE_TABLE"}};
    return steps;
}

// Leaves KX_ROOM_TABLE, KX_ROOM_CHARGE_ITEM_TABLE and the yearly room tables alone, so rooms and
// the items set for them survive when their charges are removed.
const Steps& chargeSteps()
{
    static const Steps steps{{"KX_CLIENT_PAY_DETAIL_TABLE"},       {"KX_CLIENT_PAY_MASTER_TABLE"},
                             {"KX_CLIENT_OUGHT_MONEY_TABLE"},      {"KX_YEAR_CARRY_FORWARD_TABLE"},
                             {"KX_YEAR_CLIENT_PAY_DETAIL_TABLE"},  {"KX_YEAR_CLIENT_PAY_MASTER_TABLE"},
                             {"KX_YEAR_CLIENT_OUGHT_MONEY_TABLE"}, {"KX_YEAR_CHARGE_TYPE_TABLE"}};
    return steps;
}

// Reuses the complaint, repair and employee lists but spells out the room, charge and family
// tables itself. A table added to roomAndChargeSteps or chargeSteps does not arrive here by itself
// and has to be entered again.
const Steps& everythingSteps()
{
    static const Steps steps = joined({
        {{"KX_CLIENT_SECURITY_TABLE"}, {"KX_SECURITY_MASTER_FILE_TABLE"}, {"KX_SECURITY_DETAIL_FILE_TABLE"}},
        {{"KX_CLIENT_PARKING_SPACE_TABLE"},
         {"KX_PARKING_SPACE_MASTER_FILE_TABLE"},
         {"KX_PARKING_SPACE_DETAIL_FILE_TABLE"}},
        {{"KX_EDIFICE_TABLE"},
         {"KX_EDIFICE_MASTER_FILE_TABLE"},
         {"KX_EDIFICE_DETAIL_FILE_TABLE"},
         {"KX_EDIFICE_MASTER_PICTURE_TABLE"},
         {"KX_EDIFICE_DETAIL_PICTURE_TABLE"}},
        {{"KX_EDIFICE_PROJECT_TABLE"}, {"KX_PROJECT_MASTER_FILE_TABLE"}, {"KX_PROJECT_DETAIL_FILE_TABLE"}},
        complaintSteps(),
        repairSteps(),
        {{"KX_INTO_OUT_MONEY_TABLE"}, {"KX_MONEY_MONTH_TABLE"}},
        {{"KX_CLIENT_PAY_DETAIL_TABLE"},
         {"KX_CLIENT_PAY_MASTER_TABLE"},
         {"KX_CLIENT_OUGHT_MONEY_TABLE"},
         {"KX_ROOM_TABLE"}},
        employeeSteps(),
        {{"KX_YEAR_CARRY_FORWARD_TABLE"},
         {"KX_ROOM_CHARGE_ITEM_TABLE"},
         {"KX_ROOM_MASTER_FILE_TABLE"},
         {"KX_ROOM_MASTER_PICTURE_TABLE"},
         {"KX_ROOM_DETAIL_PICTURE_TABLE"},
         {"KX_ROOM_DETAIL_FILE_TABLE"},
         {"KX_ROOM_NOTE_TABLE"}},
        {{"KX_YEAR_CLIENT_PAY_DETAIL_TABLE"},
         {"KX_YEAR_CLIENT_PAY_MASTER_TABLE"},
         {"KX_YEAR_CLIENT_OUGHT_MONEY_TABLE"},
         {"KX_YEAR_CHARGE_TYPE_TABLE"},
         {"KX_YEAR_ROOM_TABLE"},
         {"KX_YEAR_ROOM_TYPE_TABLE"}},
        {{"KX_FAMILY_MASTER_FILE_TABLE"},
         {"KX_FAMILY_DETAIL_FILE_TABLE"},
         {"KX_FAMILY_MASTER_PICTURE_TABLE"},
         {"KX_CLIENT_FAMILY_TABLE"},
         {"KX_FAMILY_DETAIL_PICTURE_TABLE"}},
    });
    return steps;
}

}  // namespace

// Built anew on each call, because the two titles can change while the program runs; a static list
// would keep the old ones. An option with a prompt has an empty question, and one without a prompt
// has steps that need no value.
std::vector<OldDataOption> OldDataOptions()
{
    using C = DeleteCondition;
    // The same text serves as the item and as its question.
    const QString complaints = "删除全部" + GTruckTitle;
    const QString repairs = "删除全部" + GDemandTitle;
    return {
        {"删除全部物业和物业收费资料", "是否删除全部物业和物业收费资料", DeletePrompt::None, roomAndChargeSteps()},
        {"删除全部物业收费资料", "是否删除全部物业收费资料", DeletePrompt::None, chargeSteps()},
        {"删除等于指定年份的收支记录和台帐资料", {}, DeletePrompt::Year,
         {{"KX_INTO_OUT_MONEY_TABLE", C::YearOfMoneyDate}, {"KX_MONEY_MONTH_TABLE", C::YearPrefixOfMoneyMonth}}},
        {"删除指定收支类别的收支记录和台帐资料", {}, DeletePrompt::MoneyType,
         {{"KX_INTO_OUT_MONEY_TABLE", C::TypeAndSubTypes}, {"KX_MONEY_MONTH_TABLE", C::TypeItself}}},
        {complaints, complaints, DeletePrompt::None, complaintSteps()},
        {repairs, repairs, DeletePrompt::None, repairSteps()},
        {"删除全部员工资料", "是否删除全部员工资料", DeletePrompt::None, employeeSteps()},
        {"删除全部资料", "是否删除全部数据库资料", DeletePrompt::None, everythingSteps()},
    };
}

// A table name cannot be bound as a parameter, so it is written into the text; it comes from the
// literals above. The dialect supplies the year and substring expressions, whose form differs
// between databases.
QString DeleteStatement(const DeleteStep& step, const SqlDialect& dialect)
{
    const QString head = QString("DELETE FROM ") + step.table;
    switch (step.condition) {
    case DeleteCondition::EveryRow:
        return head;
    case DeleteCondition::YearOfMoneyDate:
        return head + " WHERE " + dialect.yearOf("MONEY_DATE") + " = ?";
    // Compares the first four characters: for "2023" a month stored as "202305" matches and
    // "202401" does not.
    case DeleteCondition::YearPrefixOfMoneyMonth:
        return head + " WHERE " + dialect.substring("MONEY_MONTH", "1", "4") + " = ?";
    // Compares the first three characters, so the value must be a three-character id: "001" takes
    // "001" and "001002", while a longer value would match nothing.
    case DeleteCondition::TypeAndSubTypes:
        return head + " WHERE " + dialect.substring("MONEY_TYPE_ID", "1", "3") + " = ?";
    case DeleteCondition::TypeItself:
        return head + " WHERE MONEY_TYPE_ID = ?";
    }
    return head;
}

// The same value goes to every step that has a condition, so the steps of one call must all expect
// the same kind of value. With EveryRow steps alone it is ignored.
bool DeleteOldData(const QString& connectionName, const std::vector<DeleteStep>& steps, const QString& value)
{
    const SqlDialect dialect = SqlDialect::of(connectionName);
    // Opened before the first statement, so that a failure at a later table also undoes the tables
    // already emptied.
    UserWriteTransaction transaction(connectionName);
    for (const DeleteStep& step : steps) {
        SqlParams params;
        // The year expression is compared with a number, so "2023" is bound as 2023; the month
        // prefix and the type ids are text and are bound unchanged. Text that is no number would
        // become 0 here.
        if (step.condition == DeleteCondition::YearOfMoneyDate)
            params << value.toInt();
        else if (step.condition != DeleteCondition::EveryRow)
            params << value;
        if (!ExecSqlText(connectionName, DeleteStatement(step, dialect), params))
            return false;  // the transaction rolls back as it ends
    }
    // Reached only after every statement has succeeded; a step that finds no rows to delete does
    // not count as a failure by itself.
    transaction.commit();
    return true;
}
