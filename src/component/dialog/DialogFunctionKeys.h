#pragma once
// F3 clicks a small dialog's confirming button and F12 its closing one, from any of its controls.

class QAbstractButton;
class QWidget;

void InstallConfirmCloseKeys(QWidget* dialog, QAbstractButton* confirm, QAbstractButton* close);
