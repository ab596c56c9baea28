#pragma once
// The layout of the small dialogs: their content above a row of buttons at the right.

#include <QLayout>
#include <QWidget>
#include <initializer_list>

// Lays `content` out above `buttons` on the dialog.
void LayOutDialog(QWidget* dialog, QLayout* content, std::initializer_list<QWidget*> buttons);
