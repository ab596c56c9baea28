/*
 * Shows a project tree whose root's first level is queried when the root expands, and copies the
 * current node's id and name into public fields for the caller. Callers create the window, set
 * AllProjects, then show it; showEvent rebuilds a tree built for the other setting. Derived
 * windows adapt it through the caption, the tree's handlers and the checks made on OK.
 */
#include "component/pick/SelectRegionRootForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSelectRegionRootForm::TSelectRegionRootForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectRegionRootForm");
    setWindowTitle("物业项目选择窗口");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    m_tree = new TKXTreeView(this);
    m_tree->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    m_tree->OnCollapsing = [this](QTreeWidgetItem* node) { KXTreeViewCollapsing(node); };
    m_tree->OnChange = [this](QTreeWidgetItem* node) { KXTreeViewChange(node); };
    m_tree->HookEvents();
    m_tree->RootId = kTreeRootId;
    m_tree->RootName = "物业项目";
    m_tree->DataBaseName = kMainDatabaseName;
    // The button is looked up at the double click, not here, as it is created only further down;
    // the click then passes the same checks as OK.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { findChild<QPushButton*>("Button_ok")->click(); });

    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    connect(ok, &QPushButton::clicked, this, &TSelectRegionRootForm::Button_okClick);
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* content = new QVBoxLayout;
    content->addWidget(m_tree);
    LayOutDialog(this, content, {ok, close});
    resize(300, 400);
    buildTree();
}

void TSelectRegionRootForm::buildTree()
{
    // Keeps the scope this tree was built for, so that showEvent rebuilds only when AllProjects
    // has changed since.
    m_builtForAll = AllProjects;
    m_tree->ClearNodeQueries();
    m_tree->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    m_tree->CreateRootNode();
    m_tree->setCurrentItem(m_tree->RootNode());
}

void TSelectRegionRootForm::SetProjectCaption(const QString& caption)
{
    setWindowTitle(caption + "选择窗口");
    // The root's name has to be in place before buildTree makes the root node.
    m_tree->RootName = caption;
    RegionName = caption;
    m_noNodeText = "必须选择一个" + caption + "节点";
    buildTree();
}

void TSelectRegionRootForm::showEvent(QShowEvent* event)
{
    // The caller sets AllProjects after creating the window; the first level follows it.
    if (m_builtForAll != AllProjects)
        buildTree();
    QDialog::showEvent(event);
}

void TSelectRegionRootForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    // Queries left from the node expanded before must go; below level 0 none is set in their
    // place.
    m_tree->ClearNodeQueries();
    if (TKXTreeView::Level(node) == 0)
        SetFirstLevelQuery(*m_tree, kProjectTree, AllProjects);
}

void TSelectRegionRootForm::KXTreeViewCollapsing(QTreeWidgetItem* node)
{
    m_tree->SetNodeImage(node, TKXTreeView::ImageClosed);
}

void TSelectRegionRootForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    RegionId = m_tree->GetNodeId(node);
    RegionName = m_tree->GetNodeName(node);
}

void TSelectRegionRootForm::Button_okClick()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || (node == m_tree->RootNode() && !RootMayBeChosen)) {
        ShowInfoBox(m_noNodeText);
        return;
    }
    // A permitted root skips AcceptsNode, which is asked only about other nodes.
    if (node != m_tree->RootNode() && !AcceptsNode(node))
        return;
    accept();
}
