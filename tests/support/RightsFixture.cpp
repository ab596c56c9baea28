/*
 * Writes users and rights rows straight into the main database. GrantRights finds the program's
 * ids by group and program name, then inserts one row that fills every right column. Problems are
 * added as non-fatal failures, so the calling test runs on.
 */
#include "support/RightsFixture.h"

#include "foundation/SqlHelpers.h"
#include "support/UserFixture.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
// The INSERT takes both its column names and the order of its values from this list. Its
// placeholders are written out by hand: 3 ids and 7 rights make 10, so a new column needs one
// more.
const QStringList kRightColumnNames{"ADD_RIGHT",   "EDIT_RIGHT",   "DELETE_RIGHT",  "BROWSE_RIGHT",
                                    "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"};

void run(const QString& sql, const SqlParams& params)
{
    if (!ExecSqlText(kMainDatabaseName, sql, params))
        ADD_FAILURE() << "fixture statement failed: " << sql.toStdString();
}
}  // namespace

void InsertRightsUser(const QString& userId) { InsertTestUser({.id = userId, .name = userId, .password = userId}); }

void GrantRights(const QString& userId, const QString& groupName, const QString& programName,
                 const QStringList& grantedColumns)
{
    // Without this check a misspelt column would go unnoticed, its right simply stored as "否".
    for (const QString& column : grantedColumns)
        if (!kRightColumnNames.contains(column))
            ADD_FAILURE() << "no right column " << column.toStdString();
    const QVariant program = SelectFirstRow(kMainDatabaseName,
                                            "SELECT P.COMPOSE_ID, P.PROGRAM_ID FROM SYS_PROGRAM_TABLE P JOIN "
                                            "SYS_COMPOSE_TABLE C ON C.COMPOSE_ID = P.COMPOSE_ID "
                                            "WHERE C.COMPOSE_NAME = ? AND P.PROGRAM_NAME = ?",
                                            {groupName, programName});
    if (IsNullResult(program)) {
        ADD_FAILURE() << "no program " << programName.toStdString();
        return;
    }
    const QVariantList ids = program.toList();
    SqlParams values{userId, ids.value(0), ids.value(1)};
    // With only "ADD_RIGHT" granted, the ids are followed by one "是" and six "否".
    for (const QString& column : kRightColumnNames)
        values.append(grantedColumns.contains(column) ? "是" : "否");
    run("INSERT INTO SYS_RIGHT_TABLE (USE_ID, COMPOSE_ID, PROGRAM_ID, " + kRightColumnNames.join(", ")
            + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}
