/*
 * Applies one kind's rules to a coded tree: which nodes may be deleted, which parents may take a
 * child, and how deep the view reads. The same refusal checks answer the read-only question and
 * guard the delete, which repeats them inside a transaction once the tree's lock and the node's
 * row lock are taken. For the view, the queries are set afresh each time a node is about to load
 * its children.
 */
#include "component/tree/CodedTreeKind.h"

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/UserStanding.h"

#include <QSqlQuery>
#include <stdexcept>

namespace {

bool anyRow(const QString& sql, const SqlParams& values) { return ExecBound(kMainDatabaseName, sql, values).next(); }

// Names of the description, checked against the schema before they enter a statement.
QString checked(const QString& table, const QString& column)
{
    // Table and column names cannot be bound as values, so an unknown one throws here before any
    // statement is built from it.
    if (!IsKnownColumn(table, column))
        throw std::logic_error(("unknown tree column " + table + "." + column).toStdString());
    return table;
}

QString nodeSelect(const CodedTreeKind& kind, const char* column)
{
    // The given column is the one compared, while the id is what comes back: PRIOR_ID on
    // kChargeTypeTree gives SELECT CHARGE_TYPE_ID FROM KX_CHARGE_TYPE_TABLE WHERE PRIOR_ID = ?,
    // which finds the children of the bound id.
    const QString id = kind.tree.idColumn;
    return QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(id, checked(kind.tree.table, column), column);
}

CodedTreeDeleteResult refusal(const CodedTreeKind& kind, const QString& id)
{
    if (!anyRow(nodeSelect(kind, kind.tree.idColumn), {id}))
        return {CodedTreeDeleteOutcome::NotFound, "该" + kind.word + "已经被其他用户删除"};
    if (anyRow(nodeSelect(kind, "PRIOR_ID"), {id}))
        return {CodedTreeDeleteOutcome::HasChildren, "请先删除该" + kind.word + "的下级" + kind.word};
    if (const QString inUse = DeclaredRefusalOf(kMainDatabaseName, kind.tree.table, {kind.tree.idColumn}, {id});
        !inUse.isEmpty())
        return {CodedTreeDeleteOutcome::InUse, inUse};
    return {};
}

}  // namespace

CodedTreeDeleteResult CodedTreeDeleteRefusal(const CodedTreeKind& kind, const QString& id) { return refusal(kind, id); }

CodedTreeDeleteResult DeleteCodedTreeNode(const CodedTreeKind& kind, const QString& id)
{
    UserWriteTransaction transaction(kMainDatabaseName);
    transaction.lockName(kind.lockName);
    // The node's row first: a record being written under it is waited for, then seen by the checks.
    LockOwnerRow(kMainDatabaseName, checked(kind.tree.table, kind.tree.idColumn), kind.tree.idColumn, id);
    if (CodedTreeDeleteResult stop = refusal(kind, id); stop.outcome != CodedTreeDeleteOutcome::Deletable)
        return stop;
    ExecBound(kMainDatabaseName,
              QString("DELETE FROM %1 WHERE %2 = ?").arg(checked(kind.tree.table, kind.tree.idColumn), kind.tree.idColumn),
              {id});
    transaction.commit();
    return {CodedTreeDeleteOutcome::Deleted, {}};
}

bool CodedTreeParentExists(const CodedTreeKind& kind, SqlTransaction& transaction, const QString& parentId)
{
    // The lock comes before the look-up: a delete of the parent takes the same lock, so it cannot
    // slip in between this answer and the caller's insert.
    transaction.lockName(kind.lockName);
    if (parentId == kTreeRootId)
        return true;
    return anyRow(nodeSelect(kind, kind.tree.idColumn), {parentId});
}

bool AnyCodedTreeNodeStored(const CodedTreeKind& kind)
{
    return anyRow(QString("SELECT %1 FROM %2").arg(kind.tree.idColumn, checked(kind.tree.table, kind.tree.idColumn)), {});
}

void SetCodedTreeKindQueries(TKXTreeView& tree, const CodedTreeKind& kind, QTreeWidgetItem* node)
{
    // This call fills both slots, so the probe can be emptied only afterwards. With deepestLevel
    // 4, expanding a level 3 node lists level 4 nodes, and without a probe they get no expand
    // mark.
    SetCodedTreeQueries(tree, node, kind.tree);
    // The deepest level is the last: its nodes are read without asking for children.
    if (TKXTreeView::Level(node) == kind.deepestLevel - 1)
        tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
}

void PrepareCodedTree(TKXTreeView& tree, const CodedTreeKind& kind)
{
    tree.DataBaseName = kMainDatabaseName;
    tree.RootId = kTreeRootId;
    tree.RootName = kind.rootName;
    tree.ClearNodeQueries();
    // The root shows an expand button before its nodes are read.
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    const auto windowsOwn = tree.OnExpanding;
    // The description outlives the tree: every kind is a static of its subsystem.
    const CodedTreeKind* described = &kind;
    tree.OnExpanding = [&tree, described, windowsOwn](QTreeWidgetItem* node) {
        SetCodedTreeKindQueries(tree, *described, node);
        if (windowsOwn)
            windowsOwn(node);
    };
    tree.OnCollapsing = [&tree](QTreeWidgetItem* node) { tree.SetNodeImage(node, TKXTreeView::ImageClosed); };
    // Hooked first, so that expanding the new root runs the handler above and loads the first
    // level through it; unhooked, CreateRootNode would read the children slot while it is still
    // empty.
    tree.HookEvents();
    tree.CreateRootNode();
    tree.setCurrentItem(tree.RootNode());
}
