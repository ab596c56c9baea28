#pragma once
// The layout of the small dialogs: their content above a row of buttons at the right.

#include <QLayout>
#include <QWidget>
#include <initializer_list>
#include <functional>

class QPushButton;

// Lays `content` out above `buttons` on the dialog.
void LayOutDialog(QWidget* dialog, QLayout* content, std::initializer_list<QWidget*> buttons);

// A named push button of the dialog that runs `clicked` when pressed.
QPushButton* DialogButton(QWidget* dialog, const char* name, const QString& caption, std::function<void()> clicked);
