#pragma once
// A coded tree walked as a user opens it, and a line edit typed over as a user types.

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

// The node of the id among the nodes read so far; the root for "G001".
inline QTreeWidgetItem* TreeNode(TKXTreeView& tree, const QString& id)
{
    if (id == kTreeRootId)
        return tree.RootNode();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
            return *it;
    return nullptr;
}

// Selects the node, opening its parents first.
inline QTreeWidgetItem* SelectTreeNode(TKXTreeView& tree, const QString& id)
{
    tree.expandItem(tree.RootNode());
    for (int length = 3; length < id.size(); length += 3)
        if (QTreeWidgetItem* parent = TreeNode(tree, id.left(length)))
            tree.expandItem(parent);
    QTreeWidgetItem* item = TreeNode(tree, id);
    if (item)
        tree.setCurrentItem(item);
    return item;
}

// Replaces the edit's text by typing.
inline void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}
