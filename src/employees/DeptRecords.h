#pragma once
// The department tree as stored: the statements and descriptions of the departments window's
// query, and the steps that must see the table as it is now rather than as the tree shows it:
// the delete with its checks, and the guard a new department's save runs.

#include "framework/KXQueryTypes.h"
#include "framework/dataset/UpdateSql.h"

#include <QString>

class SqlTransaction;

inline constexpr const char* kCompanyTable = "SYS_COMPANY_TABLE";
// The company record is the tree's root; it hangs under this id of no row.
inline constexpr const char* kCompanyParentId = "G002";
inline constexpr int kDeepestDeptLevel = 4;

// The window's select of one record, its id bound to the one placeholder.
QString DeptRecordSelect();
TUpdateSql DeptRecordStatements();
TFieldsDataArray DeptRecordFields();
// "序号重复" for a sibling's order number (refused, the focus on `orderBox`), "纪录编号重复" for a
// taken id (drawn anew).
TCheckDataArray DeptRecordChecks(QWidget* orderBox);
// A new department under `parentId` (kTreeRootId for a first-level one): its id, three digits after
// the parent's, and its order number, both drawn among the parent's children; then `stamps`.
TInsertDataArray DeptInsertRules(const QString& parentId, const TInsertDataArray& stamps);
// The company record itself: its fixed id, parent and order number; then `stamps`.
TInsertDataArray CompanyInsertRules(const TInsertDataArray& stamps);

enum class DeptDeleteOutcome { Deleted, NotFound, HasChildren, HasEmployees };

// Deletes the department in one transaction, after checking under the tree's lock that no
// department below it and no employee still names it.
DeptDeleteOutcome DeleteDeptRecord(const QString& companyId);

// Inside the transaction that writes a new department: takes the tree's lock and tells whether its
// parent (the company root, or a stored department) is still there.
bool DeptParentExists(SqlTransaction& transaction, const QString& parentId);
