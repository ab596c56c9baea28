#pragma once
// A tree of coded ids that loads lazily: a node that has children carries one hidden placeholder
// child "temp", and its children are read the first time it is expanded. The window gives, for
// each expansion, the query that lists a node's children and the probe that tells whether a child
// has children of its own; ids and user values go into both as bound values.

#include "foundation/SessionTypes.h"
#include "foundation/SqlHelpers.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <functional>

class TKXTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TKXTreeView(QWidget* parent = nullptr);

    static constexpr const char* kPlaceholderText = "temp";
    enum Image { ImageClosed = 0, ImageOpen = 1, ImageLeaf = 2 };
    enum Slot { ChildrenSlot = 0, ProbeSlot = 1 };

    QString DataBaseName;
    bool SetColor = false;
    TColor SelectColor = 0xC08000;
    QString RootId;
    QString RootName;
    // The window's image list: index 0 a closed node with children, 1 an open node, 2 a leaf.
    QList<QIcon> Images;

    // The window's handlers, called from the tree's own once HookEvents has run.
    std::function<void(QTreeWidgetItem* node)> OnExpanding;
    std::function<void(QTreeWidgetItem* node)> OnChange;
    std::function<void(QTreeWidgetItem* node)> OnCollapsing;

    void HookEvents();
    // Kind "" runs the head (and tail) as it stands; any other kind puts the node's id in between
    // as a bound value, "C" as a text. Kind "A" in the probe slot makes every node expandable.
    // `headValues` are bound to the head's own placeholders, before the id.
    void SetNodeQuery(int slot, const QString& sqlHead, const QString& sqlTail, const QString& idKind,
                      const QString& textSuffix = {}, int padWidth = 0, const SqlParams& headValues = {});
    void ClearNodeQueries();

    void CreateRootNode();
    void ExpandNode(QTreeWidgetItem* node);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& name, const QString& id);
    QTreeWidgetItem* AddExpandPlaceholder(QTreeWidgetItem* ref, QTreeWidgetItem* node);
    // Gives a node not yet read an expand button; its children are read when it opens.
    void MarkExpandable(QTreeWidgetItem* node);
    bool DeleteNode(QTreeWidgetItem* node, bool force);
    void RenameNodes(const QString& id, const QString& newText);
    void SetNodeName(QTreeWidgetItem* node, const QString& name);
    bool ClearNodes();

    QString GetNodeId(QTreeWidgetItem* node) const;
    QString GetNodeName(QTreeWidgetItem* node) const;
    QString GetParentNodeName(QTreeWidgetItem* node) const;
    QString GetLevel1NodeId(QTreeWidgetItem* node) const;
    QString GetLevel1NodeName(QTreeWidgetItem* node) const;
    QString GetRootNodeId(QTreeWidgetItem* node) const;

    void SetNodeImage(QTreeWidgetItem* node, int image) { setImage(node, image); }
    QTreeWidgetItem* RootNode() const { return m_root; }
    static int Level(const QTreeWidgetItem* node);
    static bool IsPlaceholder(const QTreeWidgetItem* node);
    static int ImageIndex(const QTreeWidgetItem* node);

private:
    struct NodeQuery {
        QString head;
        QString tail;
        QString idKind;
        QString suffix;
        int padWidth = 0;
        SqlParams headValues;
    };

    void TreeExpanding(QTreeWidgetItem* node);
    void TreeCollapsed(QTreeWidgetItem* node);
    void TreeChange(QTreeWidgetItem* current);
    QTreeWidgetItem* addDataNode(QTreeWidgetItem* parent, const QString& text, const QString& id, const QString& name);
    bool probeSaysChildren(const QString& id) const;
    QString queryText(const NodeQuery& query, bool withTail, const QString& id, SqlParams& values) const;
    void setImage(QTreeWidgetItem* node, int image);
    void addPlaceholder(QTreeWidgetItem* node);
    void applySelectColor();
    QTreeWidgetItem* ancestorAtLevel(QTreeWidgetItem* node, int level) const;

    NodeQuery m_slots[2];
    QTreeWidgetItem* m_root = nullptr;
    bool m_hooked = false;
};
