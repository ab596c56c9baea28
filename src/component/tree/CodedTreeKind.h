#pragma once
// A coded tree whose nodes users add, rename and delete in a window of their own (charge types,
// income and expense types): its table, the word its messages name a node by and how deep it goes;
// the records that keep a node from being deleted are those the schema catalogue declares under
// its table. The stored-side steps see the table as it is now, under the tree's lock, so that two
// workstations cannot leave a node outside the tree or delete one that is in use.

#include "component/tree/CodedTreeQueries.h"

#include <QList>
#include <QString>

class SqlTransaction;

struct CodedTreeKind {
    CodedTreeTable tree;
    // The node word of the messages ("收支类别") and the root's caption.
    QString word;
    QString rootName;
    // Nodes of this level get no children.
    int deepestLevel = 4;
    QString tooDeepMessage;
    // Held by every writer that adds or deletes a node.
    QString lockName;
};

enum class CodedTreeDeleteOutcome { Deletable, Deleted, NotFound, HasChildren, InUse };

struct CodedTreeDeleteResult {
    CodedTreeDeleteOutcome outcome = CodedTreeDeleteOutcome::Deletable;
    QString message;  // the refusal's text; empty when deletable or deleted
};

// What would stop the node's delete now. Deletes nothing.
CodedTreeDeleteResult CodedTreeDeleteRefusal(const CodedTreeKind& kind, const QString& id);

// Deletes the node after checking again, under the tree's lock, that nothing names it.
CodedTreeDeleteResult DeleteCodedTreeNode(const CodedTreeKind& kind, const QString& id);

// Inside the transaction that writes a new node: takes the tree's lock and tells whether its
// parent (the root, or a stored node) is still there.
bool CodedTreeParentExists(const CodedTreeKind& kind, SqlTransaction& transaction, const QString& parentId);

// Whether any node is stored.
bool AnyCodedTreeNodeStored(const CodedTreeKind& kind);

// The tree as every window of the kind shows it: the root, children read when a node is first
// expanded, no expand mark on the deepest level. Keeps the window's own expanding handler, makes
// the root and selects it.
void PrepareCodedTree(TKXTreeView& tree, const CodedTreeKind& kind);
// The queries for expanding `node`.
void SetCodedTreeKindQueries(TKXTreeView& tree, const CodedTreeKind& kind, QTreeWidgetItem* node);
