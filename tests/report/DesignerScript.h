#pragma once
// The designer answered as a user works it: the first cell of the template retyped, saved and the
// window closed.

#include "foundation/ModalRunner.h"

#include <QString>

// `ownPreview`, when given, takes whether the designer's own preview was enabled.
ModalHandler RetypeFirstCellAndSave(const QString& text, bool* ownPreview = nullptr);
