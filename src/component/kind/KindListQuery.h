#pragma once
// The select of a kind's list: its records with the owner's columns joined as "B", the texts of
// its date-and-time pairs and of a room owner's address, narrowed by the find condition and the
// chosen project, in the list's order. The project condition is written once here for every list
// of the program that follows a project tree.

#include "component/kind/KindDescription.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"

// The list's text of a room owner: its address, number, a blank and its occupant.
inline constexpr const char* kRoomHeadingField = "CLIENT_ROOM_ADD";

struct ProjectScope {
    QString projectId;  // the root's id for the root
    int level = 0;      // the node's level in the tree; 0 the root
    bool maySeeAll = false;
    QString userId;
};

// Below the root: the node's subtree. At the root, for a user who may not see all projects: his
// granted first-level projects. `alias` names the table holding ROOM_TYPE_ID.
SqlCondition ProjectCondition(const ProjectScope& scope, const QString& alias, const SqlDialect& dialect);

// Below the root of the department tree: the node's subtree, by the record's COMPANY_ID.
SqlCondition DepartmentCondition(const ProjectScope& scope);

struct KindListRequest {
    // The find dialog's conditions in parentheses, in their literal form; empty: no condition.
    QString findCondition;
    ProjectScope scope;
    // An ORDER BY list of the description or a sort choice ("A.DEMAND_DATE,A.DEMAND_ID").
    QString order;
    // One owner's records only: the value of the owner column; null for every owner.
    QVariant owner;
    // Bound to the find condition's "?".
    SqlParams findValues;
};

struct KindListStatement {
    QString sql;
    SqlParams values;
    QString projectFilter;  // the project condition alone, empty for none
};

// `columnOrder` names the columns in the order the list shows them; they are selected first, in
// that order, and every other column of the record follows.
KindListStatement BuildKindListStatement(const KindSpec& kind, const KindListRequest& request,
                                         const SqlDialect& dialect, const QStringList& columnOrder = {});

// The select list: items named as the list knows them, those `columnOrder` names first in its order,
// then the others as they come.
QStringList OrderedSelectItems(QList<std::pair<QString, QString>> items, const QStringList& columnOrder);

// The condition no record matches: the list of a cancelled first find.
QString NoRecordCondition(const KindSpec& kind);
