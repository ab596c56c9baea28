/*
 * Shows a coded tree in a dialog and hands the chosen node back through the Selected fields. The
 * constructor builds the widgets and has PrepareCodedTree set the tree up for the given kind.
 * Button_okClick alone writes the result, so after a cancel the fields still hold the values of
 * the last accepted choice.
 */
#include "component/tree/SelectCodedTreeForm.h"

#include "component/tree/KXTreeView.h"
#include "foundation/MessageBoxes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSelectCodedTreeForm::TSelectCodedTreeForm(const CodedTreeKind& kind, const QString& caption,
                                           const QString& noneChosen, QWidget* parent)
    : QDialog(parent), m_noneChosen(noneChosen)
{
    setWindowTitle(caption);
    KXTreeView = new TKXTreeView(this);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setHeaderHidden(true);
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    ok->setDefault(true);
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_close");
    connect(ok, &QPushButton::clicked, this, &TSelectCodedTreeForm::Button_okClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through the OK button, so it meets the same refusals as OK itself.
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
    PrepareCodedTree(*KXTreeView, kind);
}

void TSelectCodedTreeForm::Button_okClick()
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // Level 0 is the root: with RootIsAChoice off it gets the message and the dialog stays open,
    // while a node at level 1 is taken.
    if (!node || (!RootIsAChoice && TKXTreeView::Level(node) == 0)) {
        ShowInfoBox(m_noneChosen);
        return;
    }
    SelectedTypeId = KXTreeView->GetNodeId(node);
    SelectedTypeName = KXTreeView->GetNodeName(node);
    SelectedLevel = TKXTreeView::Level(node);
    accept();
}
