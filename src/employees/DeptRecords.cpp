/*
 * Supplies the statements, field descriptions, checks and insert values for the records of the
 * department tree, and does the two steps that look at the stored table directly: the delete, and
 * the parent check for a new department. Both take the same named lock, so that adding and
 * deleting departments cannot overlap. The company record lies in the same table as the
 * departments and is told apart by its fixed parent id.
 */
#include "employees/DeptRecords.h"

#include "component/tree/CodedTreeRecords.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/FieldDescriptions.h"


namespace {

// Held by every writer that adds or deletes a department, so that a department cannot be added
// under one that another workstation deletes at the same time.
constexpr const char* kTreeLock = "SYS_COMPANY_TABLE.TREE";

// The columns the window shows and writes; the table's others are read with the row and left alone.
constexpr const char* kWrittenColumns[] = {"COMPANY_ID",  "PRIOR_ID",      "COMPANY_NAME",   "COMPANY_ADDRESS",
                                           "COMPANY_POSTCODE", "COMPANY_PHONE", "COMPANY_FAX", "COMPANY_EMAIL",
                                           "ACCOUNT_NUMBER", "COMPANY_BANK", "ORDER_ID", "NOTE"};

// Adds the stamps to the rules passed by value and returns a new shared list, so the caller's
// stamps stay unaltered and can serve several inserts. Null stamps add nothing.
TInsertDataArray withStamps(std::vector<TInsertData> rules, const TInsertDataArray& stamps)
{
    if (stamps)
        rules.insert(rules.end(), stamps->begin(), stamps->end());
    return std::make_shared<std::vector<TInsertData>>(std::move(rules));
}

}  // namespace

QString DeptRecordSelect() { return QString("SELECT * FROM %1 WHERE COMPANY_ID = ? ORDER BY ORDER_ID").arg(kCompanyTable); }

TUpdateSql DeptRecordStatements()
{
    QStringList columns, values, assignments;
    // One pass builds three lists in the same order, which keeps names and placeholders in step.
    // COMPANY_ID yields "COMPANY_ID", ":COMPANY_ID" and "COMPANY_ID = :COMPANY_ID"; arg() fills
    // both places of %1 at once.
    for (const char* column : kWrittenColumns) {
        columns << column;
        values << QString(":") + column;
        assignments << QString("%1 = :%1").arg(column);
    }
    TUpdateSql statements;
    statements.insertSql = QString("INSERT INTO %1 (%2, CREATE_NAME, CREATE_DATE) VALUES (%3, :CREATE_NAME, :CREATE_DATE)")
                               .arg(kCompanyTable, columns.join(", "), values.join(", "));
    // The row is looked for under the OLD_ values, apart from the new ones in SET, since the id
    // and the parent are themselves among the columns written. The creation stamps are left out
    // here, just as the insert leaves out the edit stamps.
    statements.modifySql = QString("UPDATE %1 SET %2, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE "
                                   "WHERE COMPANY_ID = :OLD_COMPANY_ID AND PRIOR_ID = :OLD_PRIOR_ID")
                               .arg(kCompanyTable, assignments.join(", "));
    // Departments are deleted with their checks under the tree's lock, never through the query.
    return statements;
}

TFieldsDataArray DeptRecordFields()
{
    return std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField("ORDER_ID", "序号", "N", true), DescribedField("COMPANY_ID", "纪录编号", "C", true),
        DescribedField("COMPANY_NAME", "单位名称", "C", true), DescribedField("COMPANY_ADDRESS", "单位地址", "C"),
        DescribedField("COMPANY_POSTCODE", "邮编", "C"), DescribedField("COMPANY_PHONE", "电话", "C"),
        DescribedField("COMPANY_FAX", "传真", "C"), DescribedField("COMPANY_EMAIL", "电子邮箱", "C"),
        DescribedField("ACCOUNT_NUMBER", "银行账号", "C"), DescribedField("COMPANY_BANK", "开户银行", "C"),
        DescribedField("PRIOR_ID", "PRIOR_ID", "C", true), DescribedField("NOTE", "备注", "C"),
        DescribedField("CREATE_NAME", "建档人员", "C"), DescribedField("CREATE_DATE", "建档日期", "D"),
        DescribedField("EDIT_NAME", "修改人员", "C"), DescribedField("EDIT_DATE", "修改日期", "D")});
}

TCheckDataArray DeptRecordChecks(QWidget* orderBox)
{
    // The parent is part of the rule, so number 3 may stand under two different departments but
    // not twice under one.
    TCheckData sameOrder = MustNotExistRule(kCompanyTable, {"ORDER_ID", "PRIOR_ID"}, "序号重复");
    // Fields[0] is ORDER_ID, the first name given to the rule above. Swapping the two names would
    // put the numeric type on PRIOR_ID.
    sameOrder.Fields[0].ValueType = "N";
    sameOrder.SqlHead = QString("SELECT COMPANY_ID FROM %1 WHERE ").arg(kCompanyTable);
    // The user typed the number: a clash is his to mend, not to be renumbered behind his back.
    sameOrder.NoRegenerate = true;
    sameOrder.Control = orderBox;
    TCheckData sameId = MustNotExistRule(kCompanyTable, {"COMPANY_ID"}, "纪录编号重复");
    return std::make_shared<std::vector<TCheckData>>(std::vector<TCheckData>{sameOrder, sameId});
}

TInsertDataArray DeptInsertRules(const QString& parentId, const TInsertDataArray& stamps)
{
    return withStamps(CodedTreeChildRules("COMPANY_ID", "ORDER_ID", parentId), stamps);
}

TInsertDataArray CompanyInsertRules(const TInsertDataArray& stamps)
{
    // The company takes the root id, the one first-level departments carry as their PRIOR_ID,
    // which is how they come to hang below it.
    return withStamps({FixedInsertRule("COMPANY_ID", kTreeRootId), FixedInsertRule("PRIOR_ID", kCompanyParentId),
                       FixedInsertRule("ORDER_ID", "1")},
                      stamps);
}

// Only the last path reaches commit(); every refusal returns before it. The lock comes first, then
// the row, then the checks, so that what the checks find still holds when the delete runs.
DeptDeleteOutcome DeleteDeptRecord(const QString& companyId)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    transaction.lockName(kTreeLock);
    const QString table = kCompanyTable;
    // The row first: an employee being written under the department is waited for, then counted.
    if (!LockOwnerRow(kMainDatabaseName, table, "COMPANY_ID", companyId))
        return DeptDeleteOutcome::NotFound;
    if (SelectRowExists(kMainDatabaseName, "SELECT COMPANY_ID FROM " + table + " WHERE PRIOR_ID = ?", {companyId}))
        return DeptDeleteOutcome::HasChildren;
    // What the catalogue declares under a department: its employees.
    if (!DeclaredRefusalOf(kMainDatabaseName, table, {"COMPANY_ID"}, {companyId}, "HasEmployees").isEmpty())
        return DeptDeleteOutcome::HasEmployees;
    // This has to follow the refusals above, or the dependent rows would be deleted for a
    // department that then stays.
    DeleteDeclaredChildren(kMainDatabaseName, table, {"COMPANY_ID"}, {companyId});
    // The condition on PRIOR_ID spares the company record: asked to delete it, the statement
    // affects no row and the outcome is NotFound, although the row exists.
    const QString sql = "DELETE FROM " + table + " WHERE COMPANY_ID = ? AND PRIOR_ID <> ?";
    if (ExecBound(kMainDatabaseName, sql, {companyId, QString(kCompanyParentId)}).numRowsAffected() < 1)
        return DeptDeleteOutcome::NotFound;
    transaction.commit();
    return DeptDeleteOutcome::Deleted;
}

// Takes the lock before anything else, for the root too, so a first-level department also waits
// for a running delete. The root is accepted without a look at the table: departments can be added
// before the company record has been stored. Call it in the transaction that does the insert,
// since an answer obtained earlier could be out of date by then.
bool DeptParentExists(SqlTransaction& transaction, const QString& parentId)
{
    transaction.lockName(kTreeLock);
    if (parentId == kTreeRootId)
        return true;
    return SelectRowExists(kMainDatabaseName, QString("SELECT COMPANY_ID FROM %1 WHERE COMPANY_ID = ?").arg(kCompanyTable),
                           {parentId});
}
