#pragma once
// Shared steps of the cash-book tests: a user with the cash-book rights, types inserted as stored
// rows, the closing day, and the tree walked as a user opens it.

#include "cashbook/MoneyKind.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/MoneyCellDelegate.h"
#include "component/kind/KindRecordStatements.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TreeSteps.h"

#include <gtest/gtest.h>

// The cash-book records a statement lists, opened with the records window's write statements, for
// an audit run outside its window.
struct MoneyRecordsQuery {
    explicit MoneyRecordsQuery(const QString& select, const SqlParams& values = {})
    {
        records.updateObject = &statements;
        records.connectionName = kMainDatabaseName;
        records.SetTableName("KX_INTO_OUT_MONEY_TABLE");
        records.setSql(select);
        records.setPositionalParams(values);
        records.OpenData();
    }
    TUpdateSql statements = KindRecordStatements(MoneyKind());
    TKXQuery records{nullptr};
};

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
        GFinancialFormat = false;
        SchemaDatabaseTest::TearDown();
    }

    // The digit boxes the grid draws each field in; 0 for a plain figure.
    static QList<int> digitBoxes(const TKXNDBGrid& grid, const QStringList& fields)
    {
        QList<int> boxes;
        for (const QString& field : fields) {
            const TFieldsData* d = TMoneyCellDelegate::FinancialDescription(grid.FieldsData(), field);
            boxes << (d ? d->DigitCount : 0);
        }
        return boxes;
    }

    // The background the grid gives each row of the list, white where it gives none.
    static QList<QColor> rowColours(TKXNDBGrid& grid, TKXQuery& list)
    {
        QList<QColor> colours;
        for (int row = 0; row < list.recordCount(); ++row) {
            TCellCanvas canvas{QFont(), QColor(Qt::white), QColor(Qt::black)};
            if (grid.OnApplyCellAttr)
                grid.OnApplyCellAttr(&grid, {&list, row, 0, "STATUS", {}}, canvas, QStyle::State_None);
            colours << canvas.brushColor;
        }
        return colours;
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

    static QTreeWidgetItem* node(TKXTreeView& tree, const QString& id) { return TreeNode(tree, id); }
    static QTreeWidgetItem* select(TKXTreeView& tree, const QString& id) { return SelectTreeNode(tree, id); }
    static void typeOver(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        TypeOver(edit, text);
    }

    static QString storedText(const QString& sql, const SqlParams& values = {})
    {
        return SelectFirstValue(kMainDatabaseName, sql, values).toString();
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};
