#include "charges/SelectChargeTypeForm.h"

#include "charges/ChargeTypeTree.h"
#include "component/tree/KXTreeView.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSelectChargeTypeForm::TSelectChargeTypeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectChargeTypeForm");
    setWindowTitle(GChargeTypeCaption + "选择窗口");
    KXTreeView = new TKXTreeView(this);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    ok->setDefault(true);
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_close");
    connect(ok, &QPushButton::clicked, this, &TSelectChargeTypeForm::Button_okClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(KXTreeView, &QTreeWidget::itemDoubleClicked, ok, &QPushButton::click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KXTreeView, 1);
    layout->addLayout(buttons);
    resize(324, 437);
    PrepareChargeTypeTree(*KXTreeView);
}

void TSelectChargeTypeForm::Button_okClick()
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    if (!node) {
        ShowInfoBox("必须选择一个" + GChargeTypeCaption + "节点");
        return;
    }
    SelectedTypeId = KXTreeView->GetNodeId(node);
    SelectedTypeName = KXTreeView->GetNodeName(node);
    SelectedLevel = TKXTreeView::Level(node);
    accept();
}
