/*
 * Exercises a database-backed tree that loads a node's children when it is first expanded. The
 * fixture hooks OnExpanding to set the queries for the node being expanded, and counts those calls
 * to show when loading happens. Tests create the root, look nodes up by their shown text and
 * compare images, ids, names and child lists. Rows inserted in the middle of a test tell a fresh
 * load from a list already in memory.
 */
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "ProjectFixture.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace {

class KXTreeViewTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        tree.DataBaseName = kMainDatabaseName;
        tree.RootId = "G001";
        tree.RootName = "物业项目";
        tree.OnExpanding = [this](QTreeWidgetItem* node) {
            ++expansions;
            // allProjects is read at expansion time, so a test may change it after SetUp, provided
            // it does so before the node loads.
            SetCodedTreeQueries(tree, node, kProjectTree, allProjects);
        };
        tree.HookEvents();
        markRootExpandable();
    }

    // The root is always expandable, as the windows set it before they create it.
    void markRootExpandable() { tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A"); }

    QStringList childTexts(QTreeWidgetItem* node) const
    {
        QStringList texts;
        // Placeholders stand in for children not loaded yet and would otherwise show up as extra
        // texts.
        for (int i = 0; i < node->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(node->child(i)))
                texts << node->child(i)->text(0);
        return texts;
    }

    QTreeWidgetItem* child(const QString& text) const
    {
        // Searches the whole tree by shown text and takes the first match, so the texts a test
        // looks up should be unique.
        const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    TKXTreeView tree;
    bool allProjects = false;
    int expansions = 0;
};
TENEMO_ON_EVERY_ENGINE(KXTreeViewTest);

TEST_P(KXTreeViewTest, ProjectTreeShowsWhatTheUserMaySee)
{
    tree.CreateRootNode();
    ASSERT_NE(tree.RootNode(), nullptr);
    EXPECT_EQ(childTexts(tree.RootNode()), (QStringList{"丙苑", "甲苑"}));

    GIsSystemUser = true;
    markRootExpandable();
    tree.CreateRootNode();
    EXPECT_EQ(childTexts(tree.RootNode()), (QStringList{"丙苑", "甲苑", "乙苑"}));

    // The flag is global, so it goes back to false here; the third listing then owes its full
    // result to allProjects alone.
    GIsSystemUser = false;
    allProjects = true;
    markRootExpandable();
    tree.CreateRootNode();
    EXPECT_EQ(childTexts(tree.RootNode()), (QStringList{"丙苑", "甲苑", "乙苑"}));
}

TEST_P(KXTreeViewTest, LoadsChildrenOnceOnExpansion)
{
    allProjects = true;
    tree.CreateRootNode();
    QTreeWidgetItem* withChildren = child("甲苑");
    QTreeWidgetItem* leaf = child("乙苑");
    ASSERT_TRUE(withChildren && leaf);
    EXPECT_EQ(TKXTreeView::ImageIndex(tree.RootNode()), TKXTreeView::ImageOpen);
    EXPECT_EQ(TKXTreeView::ImageIndex(withChildren), TKXTreeView::ImageClosed);
    EXPECT_EQ(TKXTreeView::ImageIndex(leaf), TKXTreeView::ImageLeaf);
    EXPECT_EQ(leaf->childCount(), 0);
    EXPECT_EQ(withChildren->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(tree.GetNodeId(withChildren), "001");

    withChildren->setExpanded(true);
    EXPECT_EQ(childTexts(withChildren), (QStringList{"一栋", "二栋"}));
    QTreeWidgetItem* building = child("二栋");
    // Levels count from the root at 0, so root, project, building gives 2.
    EXPECT_EQ(TKXTreeView::Level(building), 2);
    EXPECT_EQ(tree.GetLevel1NodeId(building), "001");
    EXPECT_EQ(tree.GetLevel1NodeName(building), "甲苑");
    EXPECT_EQ(tree.GetParentNodeName(building), "甲苑");
    EXPECT_EQ(tree.GetRootNodeId(building), "G001");
    // The root has no level 1 ancestor and answers with its own id.
    EXPECT_EQ(tree.GetLevel1NodeId(tree.RootNode()), "G001");

    const int before = expansions;
    // A third building is added while the node is already loaded. If closing and reopening read
    // the database again, the counter would rise and the new name would appear.
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('001003', '三栋', '001', 3)");
    withChildren->setExpanded(false);
    withChildren->setExpanded(true);
    EXPECT_EQ(expansions, before);
    EXPECT_EQ(childTexts(withChildren), (QStringList{"一栋", "二栋"}));
}

TEST_P(KXTreeViewTest, AddAndDeleteNodes)
{
    ScopedPresenter boxes;
    allProjects = true;
    tree.CreateRootNode();
    QTreeWidgetItem* unopened = child("甲苑");
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('001003', '三栋', '001', 3)");
    // The children of this node are not loaded yet, so nothing is added; the row inserted above
    // arrives with the first expansion, which then lists it once.
    EXPECT_EQ(tree.AddNode(unopened, "三栋", "001003"), nullptr);

    // Refused with a message even though the children have not been loaded yet.
    EXPECT_FALSE(tree.DeleteNode(unopened, false));
    EXPECT_EQ(boxes->texts(), QStringList{"请先删除该节点的子节点"});

    unopened->setExpanded(true);
    EXPECT_EQ(childTexts(unopened), (QStringList{"一栋", "二栋", "三栋"}));

    QTreeWidgetItem* leaf = child("乙苑");
    QTreeWidgetItem* added = tree.AddNode(leaf, "新楼", "002001");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(tree.GetNodeName(added), "新楼");
    EXPECT_EQ(TKXTreeView::ImageIndex(added), TKXTreeView::ImageLeaf);
    EXPECT_EQ(TKXTreeView::ImageIndex(leaf), TKXTreeView::ImageClosed);

    EXPECT_TRUE(tree.DeleteNode(unopened, true));
    EXPECT_EQ(child("一栋"), nullptr);
    EXPECT_EQ(childTexts(tree.RootNode()), (QStringList{"丙苑", "乙苑"}));
    EXPECT_FALSE(tree.DeleteNode(nullptr, true));
}

TEST_P(KXTreeViewTest, RenameSelectionAndPlaceholders)
{
    ScopedPresenter boxes;
    allProjects = true;
    QStringList changes;
    tree.OnChange = [&](QTreeWidgetItem* node) { changes << tree.GetNodeName(node); };
    tree.SetColor = true;
    tree.CreateRootNode();
    tree.setCurrentItem(child("甲苑"));
    tree.setCurrentItem(child("乙苑"));
    EXPECT_EQ(changes, QStringList{"乙苑"});

    tree.RenameNodes("002", "乙苑二期");
    EXPECT_EQ(child("乙苑二期")->text(0), "乙苑二期");
    // RenameNodes changes the shown text of the node with that id and leaves its stored name,
    // which SetNodeName changes below.
    EXPECT_EQ(tree.GetNodeName(child("乙苑二期")), "乙苑");
    tree.SetNodeName(child("乙苑二期"), "乙苑二期");
    EXPECT_EQ(tree.GetNodeName(child("乙苑二期")), "乙苑二期");

    // A placeholder goes only under a node whose reference is loaded.
    QTreeWidgetItem* loaded = tree.RootNode();
    EXPECT_NE(tree.AddExpandPlaceholder(loaded, child("丙苑")), nullptr);
    EXPECT_EQ(tree.AddExpandPlaceholder(child("甲苑"), child("丙苑")), nullptr);

    tree.RootId.clear();
    markRootExpandable();
    tree.CreateRootNode();
    EXPECT_EQ(boxes->texts(), QStringList{"没有节点ID或没有节点名称，不能建立节点"});
    EXPECT_TRUE(tree.ClearNodes());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_P(KXTreeViewTest, PaddedTextsWithSuffix)
{
    TKXTreeView plain;
    plain.DataBaseName = kMainDatabaseName;
    plain.SetNodeQuery(TKXTreeView::ChildrenSlot,
                       "SELECT ROOM_TYPE_ID, ORDER_ID FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = 'G001'",
                       "ORDER BY ORDER_ID", "", "号", 3);
    // A null node stands for the top level. The first column is the id and the second the text,
    // padded to 3 digits and given the suffix: an order number of 1 reads 001号, while the id stays
    // 003.
    plain.ExpandNode(nullptr);
    ASSERT_EQ(plain.topLevelItemCount(), 3);
    EXPECT_EQ(plain.topLevelItem(0)->text(0), "001号");
    EXPECT_EQ(plain.GetNodeId(plain.topLevelItem(0)), "003");
}

}  // namespace
