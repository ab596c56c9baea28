#pragma once
// Stored-side steps of editing the project tree that must see the table as it is now, not as the
// tree shows it: the delete with its checks, and the guard a new project's save runs.

#include <QString>

class SqlTransaction;

enum class ProjectDeleteOutcome { Deletable, Deleted, NotFound, HasSubProjects, HasRecords };

// What would stop the project's delete now; Deletable when nothing would. Deletes nothing.
ProjectDeleteOutcome ProjectDeleteRefusal(const QString& projectId);

// Deletes the project and the user rights granted on it in one transaction, after checking under
// the tree's lock that no sub-project, room or other record still names it.
ProjectDeleteOutcome DeleteProjectRecord(const QString& projectId);

// Inside the transaction that writes a new project: takes the tree's lock and tells whether its
// parent (the root, or a stored project) is still there, holding a stored one until it commits.
bool ProjectParentExists(SqlTransaction& transaction, const QString& parentId);

// The stored order number of the project; empty when it has no row.
QString StoredProjectOrder(const QString& projectId);
