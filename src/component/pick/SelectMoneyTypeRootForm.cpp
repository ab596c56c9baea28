/*
 * Lets the user pick a node from the tree of income and expense types. The constructor builds the
 * tree and loads its first level at once, which is why ShowAllTypes is a constructor argument. OK
 * copies the node's level, id and name into members for the caller to read.
 */
#include "component/pick/SelectMoneyTypeRootForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSelectMoneyTypeRootForm::TSelectMoneyTypeRootForm(bool showAllTypes, QWidget* parent)
    : QDialog(parent), ShowAllTypes(showAllTypes)
{
    setObjectName("SelectMoneyTypeRootForm");
    setWindowTitle("单位收支类别选择窗口");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_tree = new TKXTreeView(this);
    m_tree->setObjectName("KXTreeView");
    m_tree->setCursor(Qt::PointingHandCursor);
    m_tree->OnCollapsing = [this](QTreeWidgetItem* node) { KXTreeViewCollapsing(node); };
    m_tree->HookEvents();

    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    connect(ok, &QPushButton::clicked, this, &TSelectMoneyTypeRootForm::Button_okClick);
    // A double click takes the same path as OK.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, ok, &QPushButton::click);

    auto* panel = new QHBoxLayout;
    panel->addStretch();
    panel->addWidget(ok);
    panel->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(panel);
    setFixedSize(324, 437);
    FormCreate();
}

// The database and first-level query must be set before ExpandNode, which loads the top nodes with
// them. The first node is preselected so that OK works immediately; an empty tree has no current
// node.
void TSelectMoneyTypeRootForm::FormCreate()
{
    m_tree->DataBaseName = kMainDatabaseName;
    SetFirstLevelQuery(*m_tree, kMoneyTypeTree, ShowAllTypes);
    m_tree->ExpandNode(nullptr);  // the first level as the tree's top nodes
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void TSelectMoneyTypeRootForm::KXTreeViewCollapsing(QTreeWidgetItem* node)
{
    m_tree->SetNodeImage(node, TKXTreeView::ImageClosed);
}

// Without a current node the window stays open and the Selected members are left unchanged.
void TSelectMoneyTypeRootForm::Button_okClick()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个档案类别节点");
        return;
    }
    SelectedLevel = TKXTreeView::Level(node);
    SelectedTypeId = m_tree->GetNodeId(node);
    SelectedTypeName = m_tree->GetNodeName(node);
    accept();
}
