#pragma once
// A one-line box shows a figure whole or not at all: while the user is not in it, a figure too
// wide for the box is drawn as "###", as grid cells are, with the whole figure in the tooltip; a
// box scrolled to its end would show the last digits only and read as another number. Entering
// the box shows the text to edit as it is. A box holds figures when any of the tests given to it
// says so (its edit type, the field it is bound to).

#include <functional>

class QLineEdit;

void ShowFiguresWhole(QLineEdit* edit, std::function<bool()> holdsFigures);
// Whether the box draws its text as "###" now.
bool ShowsCutFigureMarks(const QLineEdit& edit);
