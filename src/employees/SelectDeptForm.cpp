/*
 * Lets the user pick one department from a tree. The caller sets RootId and RootName before
 * showing; showEvent then runs FormShow, which keeps or rebuilds the tree. Each change of the
 * current node writes SelectedId and SelectedName, so the choice is already in place when the OK
 * button accepts.
 */
#include "employees/SelectDeptForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/dialog/DialogLayout.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"

#include <QPushButton>
#include <QVBoxLayout>

TSelectDeptForm::TSelectDeptForm(QWidget* parent) : TDeptPicker(parent)
{
    setObjectName("SelectDeptForm");
    setWindowTitle("部门选择窗口");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint);

    KXTreeView = new TKXTreeView(this);
    KXTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { KXTreeViewChange(node); };
    KXTreeView->OnCollapsing = [this](QTreeWidgetItem* node) {
        KXTreeView->SetNodeImage(node, TKXTreeView::ImageClosed);
    };
    KXTreeView->HookEvents();
    // Goes through the button so that a double click meets the same check as OK. The button is
    // made just below, and the lambda reads the member at the time of the click.
    connect(KXTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { Button_ok->click(); });

    Button_ok = DialogButton(this, "Button_ok", "确定", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    auto* content = new QVBoxLayout;
    content->addWidget(KXTreeView);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    setFixedSize(320, 420);
}

int TSelectDeptForm::SelectedLevel() const { return TKXTreeView::Level(KXTreeView->currentItem()); }

void TSelectDeptForm::showEvent(QShowEvent* event)
{
    TDeptPicker::showEvent(event);
    FormShow();
}

void TSelectDeptForm::FormShow()
{
    // The tree is kept only if the last choice equals the root asked for now and a root node
    // exists. A chosen lower department or a new RootId from the caller leads to a rebuild with
    // the root selected.
    if (RootId == SelectedId && KXTreeView->RootNode())
        return;
    SelectedId = RootId;
    SelectedName = RootName;
    KXTreeView->RootId = RootId;
    KXTreeView->RootName = RootName;
    KXTreeView->ClearNodeQueries();
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->CreateRootNode();
    if (KXTreeView->RootNode())
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
}

void TSelectDeptForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    SetCodedTreeQueries(*KXTreeView, node, kDepartmentTree);
}

// Without a current node the selection falls back to the root, though Button_okClick then refuses
// to accept.
void TSelectDeptForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    SelectedId = node ? KXTreeView->GetNodeId(node) : RootId;
    SelectedName = node ? KXTreeView->GetNodeName(node) : RootName;
}

void TSelectDeptForm::Button_okClick()
{
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个业务单位节点");
        return;
    }
    accept();
}
