#pragma once
// Gives every edit control of a window the user's preferred input method at once: text edits and
// lists take it, number and date edits and the grids have input methods off. Controls with tag
// 100 are left alone.

#include <QString>

class QWidget;

void ApplyImeToForm(QWidget* window, const QString& imeName);
