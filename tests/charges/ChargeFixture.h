/*
 * Prepares a database and a signed-on user for each charge window test, and fails the test if a
 * dialog opened that it had not announced. SetUp creates the database before it writes the user U1
 * and points the session globals at him. A test then stores its rights and rows, opens a window,
 * and drives it through the tree and typing helpers. Message boxes and modal dialogs are answered
 * through the two members at the end, and storedText reads back what reached the database.
 */
#pragma once
// Shared steps of the charge window tests: a user with rights on the catalogue programs, the
// charge-type tree walked as a user opens it, and fields typed over as a user types.

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/RecordKeyDraw.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TreeSteps.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

inline const QStringList kAllRights{"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT"};

class ChargeWindowTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        GCurrentUserId = "U1";
        GCurrentUserName = "U1";
        ForgetDrawnKeys(kMainDatabaseName);  // each test starts on a fresh database
    }

    void TearDown() override
    {
        // A dialog that nobody queued steps for fails the test here, even when the checks in its
        // body passed.
        EXPECT_EQ(dialogs.unexpected(), 0);
        SchemaDatabaseTest::TearDown();
    }

    void grant(const QString& program, const QStringList& rights)
    {
        // All earlier rights of U1 go first, so a second call replaces the first instead of adding
        // to it. A test that needs rights on two programs at once must insert them itself.
        exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
        GrantRights("U1", "基本数据录入编辑", program, rights);
    }

    static QTreeWidgetItem* node(TKXTreeView& tree, const QString& id) { return TreeNode(tree, id); }
    static QTreeWidgetItem* select(TKXTreeView& tree, const QString& id) { return SelectTreeNode(tree, id); }

    static QStringList childNames(TKXTreeView& tree, const QString& id)
    {
        // A node that is not found gives an empty list, the same as a node without children.
        // Placeholder children are skipped because they stand for no stored type.
        QStringList names;
        QTreeWidgetItem* parent = node(tree, id);
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (!TKXTreeView::IsPlaceholder(parent->child(i)))
                names << parent->child(i)->text(0);
        return names;
    }

    static void typeOver(QLineEdit* edit, const QString& text) { TypeOver(edit, text); }

    static QString storedText(const QString& sql, const SqlParams& values = {})
    {
        // The first value comes back as text, so counts are compared with texts such as "2".
        return SelectFirstValue(kMainDatabaseName, sql, values).toString();
    }

    void insertType(const QString& id, const QString& name, const QString& parent, int order)
    {
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES (?, ?, ?, ?)",
             {id, name, parent, order});
    }

    // Both members are built with the fixture, so they are in place before SetUp and the test body
    // run.
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
