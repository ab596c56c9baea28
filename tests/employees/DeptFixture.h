/*
 * Gives department tests a logged-on session, direct inserts for departments and employees, and
 * helpers that reach tree nodes by department id. The session globals are set once the schema
 * fixture is up and reset in TearDown, so one test's company name or user does not reach the next.
 * The tree reads its branches when they are opened, so the helpers see just the nodes loaded so
 * far, and selectNode opens the path first.
 */
#pragma once
// A small department tree under the company "阳光物业" and a few employees:
//   001 财务部 (no employees)            002 工程部 (李四)
//                                          002001 维修组 (王五)   002002 电工组 (钱七)
//   003 保安部 (孙八); the company itself (赵六)

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "support/SchemaDatabase.h"
#include "support/UserFixture.h"

#include <QTreeWidgetItemIterator>

class DeptTreeTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
        GCompanyName = "阳光物业";
        LogOnAs("U1", "U1");
        GServerDate = "2026-03-04";
    }
    void TearDown() override
    {
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }

    void insertDept(const QString& id, const QString& name, const QString& parent, int order,
                    const QString& phone = {})
    {
        exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID, COMPANY_PHONE) "
             "VALUES (?, ?, ?, ?, ?)",
             {id, parent, name, order, phone});
    }
    void insertEmployee(const QString& number, const QString& name, const QString& dept)
    {
        // The record id is derived from the number: E02 is stored as RE02.
        exec("INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME) "
             "VALUES (?, ?, ?, ?)",
             {dept, "R" + number, number, name});
    }
    void insertSmallTree()
    {
        insertDept(kTreeRootId, "阳光物业", "G002", 1, "010-1");
        insertDept("001", "财务部", kTreeRootId, 1, "010-11");
        insertDept("002", "工程部", kTreeRootId, 2, "010-12");
        insertDept("003", "保安部", kTreeRootId, 3);
        insertDept("002001", "维修组", "002", 1, "010-121");
        insertDept("002002", "电工组", "002", 2);
        insertEmployee("E02", "李四", "002");
        insertEmployee("E03", "王五", "002001");
        insertEmployee("E05", "钱七", "002002");
        insertEmployee("E04", "赵六", kTreeRootId);
        insertEmployee("E06", "孙八", "003");
    }

    static QTreeWidgetItem* nodeOf(TKXTreeView& tree, const QString& id)
    {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
                return *it;
        return nullptr;
    }
    // Selects the node, opening its parents first as a user would.
    static QTreeWidgetItem* selectNode(TKXTreeView& tree, const QString& id)
    {
        tree.expandItem(tree.RootNode());
        // Each level adds three characters to the id: for 002001001 this opens 002, then 002001.
        // The root's id also enters the loop once, finds no node for its first three characters
        // and opens nothing.
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = nodeOf(tree, id.left(length)))
                tree.expandItem(parent);
        QTreeWidgetItem* item = id == kTreeRootId ? tree.RootNode() : nodeOf(tree, id);
        if (item)
            tree.setCurrentItem(item);
        return item;
    }
    static QStringList childIds(TKXTreeView& tree, QTreeWidgetItem* parent)
    {
        QStringList ids;
        // A null parent and an unread one both give an empty list.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(parent->child(i)))
                ids << tree.GetNodeId(parent->child(i));
        return ids;
    }
};
