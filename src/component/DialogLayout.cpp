/*
 * Stacks the content over a button row whose leading stretch pushes the buttons right. The dialog
 * must not have a layout yet.
 */
#include "component/DialogLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void LayOutDialog(QWidget* dialog, QLayout* content, std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(content);
    layout->addLayout(row);
}
