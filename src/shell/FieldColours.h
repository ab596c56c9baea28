#pragma once
// The fields of the shell's dialogs show the program's edit colour, and its focus colour while
// they hold the focus.

#include <QList>

class QWidget;

void InstallFieldColours(const QList<QWidget*>& fields);
