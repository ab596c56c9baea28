#pragma once
// The keys of the shell's small dialogs: F3 clicks the confirming button and F4 the closing one
// anywhere in the window; Enter in one of the listed controls moves the focus to the next control
// in tab order, and Enter on the confirming button clicks it.

#include <QList>

class QAbstractButton;
class QWidget;

void InstallDialogKeys(QWidget* window, const QList<QWidget*>& moveOn, QAbstractButton* confirm,
                       QAbstractButton* close);
