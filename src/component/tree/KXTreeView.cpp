/*
 * Shows a tree whose levels are read from the database only when a node is expanded. A node that
 * may have children starts with one hidden placeholder; on expansion, OnExpanding can set the
 * query slots, then ExpandNode swaps the placeholder for the rows of the children slot and probes
 * each new node to decide whether it gets a placeholder too. The two slots are shared by the whole
 * tree, so they must suit the node being loaded. Ids, names and marks live in item data on column
 * 0, separate from the displayed text.
 */
#include "component/tree/KXTreeView.h"

#include "foundation/MessageBoxes.h"
#include "framework/FormControls.h"

#include <QColor>
#include <QHeaderView>
#include <QSqlQuery>

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kRecordRole = Qt::UserRole + 2;
constexpr int kImageRole = Qt::UserRole + 3;
constexpr int kPlaceholderRole = Qt::UserRole + 4;

// Numeric ids bind as numbers, so that an integer column compares on both engines.
QVariant boundId(const QString& id, bool asText)
{
    // As a number, 001 would be sent as 1, so callers with text keys ask for text; an id such as
    // A01 stays text either way.
    bool isNumber = false;
    const qlonglong number = id.toLongLong(&isNumber);
    return asText || !isNumber ? QVariant(id) : QVariant(number);
}

}  // namespace

TKXTreeView::TKXTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("KXTreeView");
    setHeaderHidden(true);
    setColumnCount(1);
    applySelectColor();
}

void TKXTreeView::applySelectColor()
{
    setStyleSheet(QString("QTreeView::item:selected { background: %1; color: white; }").arg(ColourFromTColor(SelectColor).name()));
}

void TKXTreeView::HookEvents()
{
    // A second connection would run each handler twice per signal.
    if (m_hooked)
        return;
    m_hooked = true;
    connect(this, &QTreeWidget::itemExpanded, this, &TKXTreeView::TreeExpanding);
    connect(this, &QTreeWidget::itemCollapsed, this, &TKXTreeView::TreeCollapsed);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { TreeChange(current); });
}

void TKXTreeView::SetNodeQuery(int slot, const QString& sqlHead, const QString& sqlTail, const QString& idKind,
                               const QString& textSuffix, int padWidth, const SqlParams& headValues)
{
    if (slot != ChildrenSlot && slot != ProbeSlot)
        return;
    m_slots[slot] = {sqlHead, sqlTail, idKind, textSuffix, padWidth, headValues};
}

void TKXTreeView::ClearNodeQueries()
{
    m_slots[ChildrenSlot] = {};
    m_slots[ProbeSlot] = {};
}

QString TKXTreeView::queryText(const NodeQuery& query, bool withTail, const QString& id, SqlParams& values) const
{
    // The head's own values go first because its question marks precede the id's. A head ending in
    // PRIOR_ID = becomes PRIOR_ID = ? ORDER BY ORDER_ID with that tail; withTail matters only when
    // no id is bound.
    values = query.headValues;
    if (query.idKind.isEmpty())
        return withTail ? query.head + " " + query.tail : query.head;
    values << boundId(id, query.idKind.toUpper() == "C");
    return query.head + " ? " + query.tail;
}

bool TKXTreeView::probeSaysChildren(const QString& id) const
{
    const NodeQuery& probe = m_slots[ProbeSlot];
    // An empty head answers no without a query, which is how a window marks a level as the last.
    if (probe.head.isEmpty() || DataBaseName.isEmpty())
        return false;
    SqlParams values;
    const QString sql = queryText(probe, false, id, values);
    auto query = OpenSelectQuery(DataBaseName, sql, values);
    return query->isValid() && query->value(0).toDouble() > 0;  // opened on its first row
}

void TKXTreeView::addPlaceholder(QTreeWidgetItem* node)
{
    auto* placeholder = new QTreeWidgetItem(node, QStringList{kPlaceholderText});
    placeholder->setData(0, kPlaceholderRole, true);
    placeholder->setHidden(true);
    // A hidden child alone gives no expand button.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

QTreeWidgetItem* TKXTreeView::addDataNode(QTreeWidgetItem* parent, const QString& text, const QString& id,
                                          const QString& name)
{
    auto* node = parent ? new QTreeWidgetItem(parent, QStringList{text}) : new QTreeWidgetItem(this, QStringList{text});
    node->setData(0, kIdRole, id);
    node->setData(0, kNameRole, name);
    node->setData(0, kRecordRole, true);
    if (parent && parent->childCount() == 1)
        parent->setExpanded(true);
    // Kind A grants the expand button without asking the database; any other kind costs one probe
    // query per node when a head is set.
    if (m_slots[ProbeSlot].idKind.toUpper() == "A" || probeSaysChildren(id))
        addPlaceholder(node);
    return node;
}

void TKXTreeView::setImage(QTreeWidgetItem* node, int image)
{
    if (!node)
        return;
    node->setData(0, kImageRole, image);
    if (image >= 0 && image < Images.size())
        node->setIcon(0, Images.at(image));
}

void TKXTreeView::CreateRootNode()
{
    SelectColor = 0xC08000;
    applySelectColor();
    if (RootId.isEmpty() || RootName.isEmpty()) {
        ShowInfoBox("没有节点ID或没有节点名称，不能建立节点");
        return;
    }
    clear();
    // The probe slot must be set by now, since it decides whether the root gets a placeholder, and
    // without one ExpandNode loads nothing.
    m_root = addDataNode(nullptr, RootName, RootId, RootName);
    setImage(m_root, ImageClosed);
    m_root->setExpanded(true);
    if (!m_hooked)  // no expansion handler yet: load the first level straight away
        ExpandNode(m_root);
}

void TKXTreeView::TreeExpanding(QTreeWidgetItem* node)
{
    // Asked only before the first load, while the placeholder is still there; the handler has to
    // run before ExpandNode, which reads the slots it sets.
    if (OnExpanding && node->childCount() > 0 && IsPlaceholder(node->child(0)))
        OnExpanding(node);
    ExpandNode(node);
    setImage(node, ImageOpen);
}

void TKXTreeView::TreeCollapsed(QTreeWidgetItem* node)
{
    if (OnCollapsing)
        OnCollapsing(node);
}

void TKXTreeView::TreeChange(QTreeWidgetItem* current)
{
    // The flag swallows one selection change and resets itself.
    if (SetColor) {
        SetColor = false;
        return;
    }
    if (OnChange)
        OnChange(current);
}

void TKXTreeView::ExpandNode(QTreeWidgetItem* node)
{
    if (node) {
        // Anything other than a lone placeholder means the children are already read or there are
        // none, so reopening a node adds no duplicates.
        if (node->childCount() != 1 || !IsPlaceholder(node->child(0)))
            return;
        // With the placeholder gone the forced indicator must go too, or a node whose query
        // returns no rows would keep its expand button.
        delete node->takeChild(0);
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
    const NodeQuery& children = m_slots[ChildrenSlot];
    if (children.head.isEmpty())
        return;
    if (!children.idKind.isEmpty() && (!node || !node->data(0, kRecordRole).toBool())) {
        ShowInfoBox("节点空");
        return;
    }
    SqlParams values;
    const QString sql = queryText(children, true, node ? GetNodeId(node) : QString(), values);
    auto query = OpenSelectQuery(DataBaseName, sql, values);
    const NodeQuery slot = children;  // the window may reset the slots while nodes are added
    for (bool row = query->isValid(); row; row = query->next()) {
        const QString id = query->value(0).toString();
        const QString name = query->value(1).toString();
        QString text = name;
        // Padding touches only the shown text: width 3 turns 7 into 007 and 1234 into 234, while
        // the stored name stays whole.
        if (slot.padWidth != 0)
            text = ("000000000" + name).right(slot.padWidth);
        QTreeWidgetItem* child = addDataNode(node, text + slot.suffix, id, name);
        setImage(node, ImageClosed);
        setImage(child, child->childCount() > 0 ? ImageClosed : ImageLeaf);
    }
}

QTreeWidgetItem* TKXTreeView::AddNode(QTreeWidgetItem* parent, const QString& name, const QString& id)
{
    if (parent && parent->childCount() == 1 && IsPlaceholder(parent->child(0)))
        return nullptr;  // read with its siblings when the parent is expanded
    QTreeWidgetItem* node = addDataNode(parent, name, id, name);
    setImage(parent, ImageClosed);
    setImage(node, node->childCount() > 0 ? ImageClosed : ImageLeaf);
    return node;
}

QTreeWidgetItem* TKXTreeView::AddExpandPlaceholder(QTreeWidgetItem* ref, QTreeWidgetItem* node)
{
    if (!ref || ref->childCount() == 0 || IsPlaceholder(ref->child(0)) || !node)
        return nullptr;
    addPlaceholder(node);
    setImage(node, ImageOpen);
    return node->child(node->childCount() - 1);
}

void TKXTreeView::MarkExpandable(QTreeWidgetItem* node)
{
    // Only a childless node qualifies, as ExpandNode loads a node only when the placeholder is its
    // sole child.
    if (node && (node->childCount() == 0))
        addPlaceholder(node);
}

bool TKXTreeView::DeleteNode(QTreeWidgetItem* node, bool force)
{
    if (!node)
        return false;
    // A placeholder counts as a child, so a node whose children have not been read is refused as
    // well.
    if (node->childCount() > 0 && !force) {
        ShowInfoBox("请先删除该节点的子节点");
        return false;
    }
    while (node->childCount() > 0)
        DeleteNode(node->child(0), force);
    // Cleared before the item is freed, so that m_root is not left pointing at a deleted item.
    if (node == m_root)
        m_root = nullptr;
    delete node;
    if (QTreeWidgetItem* selected = currentItem())
        setImage(selected, selected->childCount() > 0 ? ImageClosed : ImageLeaf);
    return true;
}

void TKXTreeView::RenameNodes(const QString& id, const QString& newText)
{
    // Several items may carry the same id, so the whole tree is walked. Only the text changes
    // here; the stored name is changed by SetNodeName.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->data(0, kRecordRole).toBool() && GetNodeId(*it) == id)
            (*it)->setText(0, newText);
}

void TKXTreeView::SetNodeName(QTreeWidgetItem* node, const QString& name)
{
    if (node && node->data(0, kRecordRole).toBool())
        node->setData(0, kNameRole, name);
}

bool TKXTreeView::ClearNodes()
{
    clear();
    m_root = nullptr;
    return true;
}

QString TKXTreeView::GetNodeId(QTreeWidgetItem* node) const
{
    return node ? node->data(0, kIdRole).toString() : QString();
}

QString TKXTreeView::GetNodeName(QTreeWidgetItem* node) const
{
    return node ? node->data(0, kNameRole).toString() : QString();
}

QString TKXTreeView::GetParentNodeName(QTreeWidgetItem* node) const
{
    return node ? GetNodeName(node->parent()) : QString();
}

QTreeWidgetItem* TKXTreeView::ancestorAtLevel(QTreeWidgetItem* node, int level) const
{
    // Climbs only upwards: a level 3 node asked for level 1 goes up two parents, while the root
    // asked for level 1 comes back itself.
    while (node && Level(node) > level)
        node = node->parent();
    return node;
}

QString TKXTreeView::GetLevel1NodeId(QTreeWidgetItem* node) const { return GetNodeId(ancestorAtLevel(node, 1)); }

QString TKXTreeView::GetLevel1NodeName(QTreeWidgetItem* node) const { return GetNodeName(ancestorAtLevel(node, 1)); }

QString TKXTreeView::GetRootNodeId(QTreeWidgetItem* node) const { return GetNodeId(ancestorAtLevel(node, 0)); }

int TKXTreeView::Level(const QTreeWidgetItem* node)
{
    // Counts parents, so a top-level node is 0 and its child 1; null also gives 0.
    int level = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

bool TKXTreeView::IsPlaceholder(const QTreeWidgetItem* node)
{
    return node && node->data(0, kPlaceholderRole).toBool();
}

int TKXTreeView::ImageIndex(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kImageRole).toInt() : -1;
}
