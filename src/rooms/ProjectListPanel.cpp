#include "rooms/ProjectListPanel.h"

#include "component/edit/KX3DLabel.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ProjectListPanel BuildProjectListPanel(QWidget* panel, TKXQuery* query, const QString& formName,
                                       const QString& layoutTable)
{
    ProjectListPanel built;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    built.tree = new TKXTreeView(panel);
    built.tree->setObjectName("KXTreeView");
    built.tree->setMaximumWidth(220);
    layout->addWidget(built.tree);
    built.right = new QVBoxLayout;
    built.findLabel = new TKX3DLabel(panel);
    built.findLabel->setObjectName("KX3DLabel1");
    built.findLabel->SetAlignment(Qt::AlignHCenter);
    built.findLabel->SetCaption("查找条件：");
    built.right->addWidget(built.findLabel);
    built.grid = new TKXNDBGrid(panel);
    built.grid->setObjectName("DBGrid1");
    BindGridToQuery(*built.grid, *query, formName, layoutTable);
    RestoreLayoutOnRightClick(*built.grid);
    built.right->addWidget(built.grid, 1);
    layout->addLayout(built.right, 1);
    return built;
}

QHBoxLayout* AddCentredRow(const ProjectListPanel& panel, const QList<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    panel.right->addLayout(row);
    return row;
}
