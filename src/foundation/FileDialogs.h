#pragma once
// The program's file dialogs: Qt's own dialog (the same on every desktop, in Chinese), whose file
// list shows dates and sizes in the program's language rather than the machine's.

#include <QString>

class QFileDialog;

void PrepareFileDialog(QFileDialog& dialog);
// Prepares and runs the dialog modally; the chosen path, or empty when it was cancelled.
QString RunFileDialog(QFileDialog& dialog);
