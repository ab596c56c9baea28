#pragma once
// Shared steps of the cash-book tests: a user with the cash-book rights, types inserted as stored
// rows, the closing day, and the tree walked as a user opens it.

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "framework/RecordKeyDraw.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

class CashBookTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
        GIsSystemUser = false;
        ForgetDrawnKeys(kMainDatabaseName);
        SaveSysOption(SysOption::AccountDay, "25");
    }

    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        SchemaDatabaseTest::TearDown();
    }

    void grant(const QString& group, const QString& program, const QStringList& rights)
    {
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", group, program, rights);
    }

    void insertType(const QString& id, const QString& name, int order = 1)
    {
        exec("INSERT INTO KX_MONEY_INTO_OUT_TYPE_TABLE (MONEY_TYPE_ID, MONEY_TYPE_NAME, PRIOR_ID, ORDER_ID) "
             "VALUES (?, ?, ?, ?)",
             {id, name, id.size() == 3 ? QString(kTreeRootId) : id.left(id.size() - 3), order});
    }

    static QTreeWidgetItem* node(TKXTreeView& tree, const QString& id)
    {
        if (id == kTreeRootId)
            return tree.RootNode();
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
                return *it;
        return nullptr;
    }

    // Selects the node, opening its parents first as a user would.
    static QTreeWidgetItem* select(TKXTreeView& tree, const QString& id)
    {
        tree.expandItem(tree.RootNode());
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = node(tree, id.left(length)))
                tree.expandItem(parent);
        QTreeWidgetItem* item = node(tree, id);
        if (item)
            tree.setCurrentItem(item);
        return item;
    }

    static void typeOver(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }

    static QString storedText(const QString& sql, const SqlParams& values = {})
    {
        return SelectFirstValue(kMainDatabaseName, sql, values).toString();
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
