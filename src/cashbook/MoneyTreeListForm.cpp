/*
 * Builds the tree, label, grid and button once, then turns two user choices, a tree node and a
 * find condition, into TypeId and FindCondition, from which the derived window lists its rows in
 * RefreshRows. FormCreate must run before FirstFind, because it gives the tree its database, root
 * and handlers. Loading starts true and holds back the refresh on node changes until FirstFind has
 * set both choices.
 */
#include "cashbook/MoneyTreeListForm.h"

#include "cashbook/MoneyKind.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignSeeding.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TMoneyTreeListForm::TMoneyTreeListForm(const MoneyTreeListSpec& spec, QWidget* owner)
    : TKXDForm(owner), m_firstLevelOnly(spec.firstLevelOnly)
{
    setObjectName(spec.formKey);
    setWindowTitle(spec.caption);
    FitToMainClientArea();
    GroupName = "单位收支管理";
    ProgramName = spec.programName;
    ShowMoveButtons();

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = spec.findCaption;
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setMaximumWidth(220);
    layout->addWidget(KXTreeView, 1);
    auto* side = new QVBoxLayout;
    KX3DLabel1 = new TKX3DLabel(Panel1);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    side->addWidget(KX3DLabel1);
    DBGrid1 = new TKXNDBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->OrderByDescriptions = true;
    // The form key and the layout table together name where this window's grid layout is stored,
    // so two windows with different keys keep separate layouts.
    BindGridToQuery(*DBGrid1, *Query, spec.formKey, spec.layoutTable);
    RestoreLayoutOnRightClick(*DBGrid1);
    side->addWidget(DBGrid1, 1);
    RowsButton = new QPushButton("收支明细资料", Panel1);
    RowsButton->setObjectName(spec.buttonName);
    connect(RowsButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { RowsButtonClick(); }); });
    side->addWidget(RowsButton, 0, Qt::AlignHCenter);
    layout->addLayout(side, 1);
}

void TMoneyTreeListForm::FormCreate()
{
    TKXDForm::FormCreate();
    // Node changes that arrive while the tree is being set up must not list rows, as there is no
    // find condition yet.
    Loading = true;
    // The records lists and finds of both windows read the cash book's design; a new database
    // gets the default one here as in the records window. The window still opens when it cannot
    // be written.
    try {
        EnsureDefaultDesign(MoneyKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
    FindFormDialog->ColorOnFocus = GFocusColor;
    FindFormDialog->ColorNotOnFocus = GEditColor;
    FindFormDialog->Color = GEditColor;
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = "收支类别";
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    // The queries are set for the node being expanded, at the time it expands, so the project
    // right is read afresh then.
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) {
        RunGuarded([this, node] {
            SetCodedTreeQueries(*KXTreeView, node, kMoneyTypeTree, MaySeeAllProjects(Rights.Currency));
            // This has to follow SetCodedTreeQueries: the empty probe must be the last one set, so
            // that first-level nodes are not probed for children.
            if (m_firstLevelOnly)
                KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
        });
    };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->HookEvents();
    TypeId = kTreeRootId;
}

bool TMoneyTreeListForm::RunFind()
{
    // A cancelled dialog leaves the previous condition and label as they were, so the rows on
    // screen still match the label.
    if (!FindFormDialog->Execute())
        return false;
    // The brackets let a window join the condition to its own terms with AND without an OR inside
    // it regrouping them; choosing all data gives an empty text instead of an empty pair of
    // brackets.
    FindCondition = FindFormDialog->GetAllData() ? QString() : "(" + FindFormDialog->GetConditions().join("") + ")";
    QString readable;
    FindFormDialog->GetConditionText(readable);
    KX3DLabel1->SetCaption("查找条件：" + readable);
    return true;
}

void TMoneyTreeListForm::FirstFind(const QString& noRowCondition)
{
    // Selecting the root may call KXTreeViewChange, which sets TypeId but lists nothing while
    // Loading is true. The flag is cleared after the find, so the rows are listed once, with the
    // type and the condition both in place.
    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        KX3DLabel1->SetCaption("查找条件：不显示资料");
        // Cancelling still goes on to RefreshRows; the caller's condition is what keeps the list
        // empty.
        FindCondition = noRowCondition;
    }
    Loading = false;
    RefreshRows();
}

void TMoneyTreeListForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    // Without a node the old type's rows must not stay on screen, so the query is closed and the
    // type goes back to the root.
    if (!node) {
        Query->CloseData();
        TypeId = kTreeRootId;
        return;
    }
    // The type is taken even while Loading, so that the refresh that ends FirstFind finds it set.
    TypeId = KXTreeView->GetNodeId(node);
    if (!Loading)
        RefreshRows();
}
