/*
 * Builds the common frame of small dialogs and their named buttons.
 */
#include "component/dialog/DialogLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutDialog(QWidget* dialog, QLayout* content, std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    // Added first, the stretch takes the free width and pushes the buttons to the right.
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    // Becomes the dialog's own layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(content);
    layout->addLayout(row);
}

QPushButton* DialogButton(QWidget* dialog, const char* name, const QString& caption, std::function<void()> clicked)
{
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, dialog, std::move(clicked));
    return button;
}
