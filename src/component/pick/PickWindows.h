#pragma once
// Installs the row picker as the pick window of the foundation's value pickers.

#include "foundation/TextValuePicker.h"

// The row picker on a one-column value list: the answer and the chosen value.
PickListAnswer ShowPickListInSelectForm(const PickListRequest& request, QString& chosen);

void InstallPickWindows();
